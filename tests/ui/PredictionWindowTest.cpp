// The prediction window over a small history: range and settings, the trend map and its
// next-drawing row, the verification page with its chart and frequency rows, the companion
// dialogs; and the main window's Prediction command over the real New Jersey history.
#include "common/UiTestSupport.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "app/U_Main.h"
#include "statistics/ui/U_DrawingsDisplay.h"
#include "statistics/ui/U_ExportForm.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_getnumForm.h"
#include "widgets/WindowsColor.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    std::string text;
    ReadFileBytes(path, text);
    return text;
}

// Saves what the window shows when CORVANE_SCREENSHOTS names a folder.
// The texts of field `field` of every row of work table `table`, in row order: the grids show
// the window's rows, and the tables still hold them.
QStringList TableColumn(const std::string& table, int field) {
    TADOQuery q(&DataMod->daConnect);
    q.SetSQL("select * from " + table);
    q.Open();
    QStringList texts;
    for (q.First(); !q.Eof(); q.Next()) texts << QString::fromStdString(q.Fields(field).AsString());
    return texts;
}

// The shape of the override cursor, -1 when there is none.
int OverrideCursorShape() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? static_cast<int>(cursor->shape()) : -1;
}

// The override cursor each message box found as it showed.
class BoxCursors : public QObject {
public:
    BoxCursors() { qApp->installEventFilter(this); }
    QList<int> shapes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) shapes << OverrideCursorShape();
        return false;
    }
};

void Screenshot(QWidget* w, const QString& name) {
    const QByteArray folder = qgetenv("CORVANE_SCREENSHOTS");
    if (!folder.isEmpty()) w->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

}  // namespace

class PredictionWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    std::unique_ptr<TPredictionForm> form_;

    TPredictionForm* Open() {
        form_ = std::make_unique<TPredictionForm>();
        PredictionForm = form_.get();
        form_->show();
        return form_.get();
    }
    void CloseForm() {
        if (form_) form_->close();
        form_.reset();
    }
    std::string NextFile() const { return Lottery().LotteryDir + "Num_Dis_Next.nxt"; }
    QTableView* Map() { return form_->distributingDBGridEh; }
    int LastRow() { return Map()->model()->rowCount() - 1; }
    void ClickMap(int row, int column) { form_->distributingDBGridEhCellClick(Map()->model()->index(row, column)); }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        UseDigitRunPick3(*app_);
    }
    void cleanup() {
        CloseForm();
        app_.reset();
    }

    void firstOpeningShowsTheLastTwentyAndSettingsComeBack() {
        TPredictionForm* f = Open();
        QCOMPARE(f->RzPageControl->currentIndex(), 0);
        QCOMPARE(f->fromComboBox->currentText(), QString("1/6/2020"));
        QCOMPARE(f->toComboBox->currentText(), QString("1/25/2020"));
        QCOMPARE(f->LabelTotal->text(), QString("Total Drawings: 20"));
        QCOMPARE(f->precountComboBox->currentText(), QString("3"));  // the settings file has no key
        QVERIFY(fs::is_directory(Lottery().LotteryDir));
        QCOMPARE(Map()->model()->rowCount(), 21);
        QCOMPARE(GridCell(Map(), 0, 1), QString("5 6 7"));
        QCOMPARE(GridCell(Map(), 0, 2 + 5), QString("5"));       // position 1 in block 1
        QCOMPARE(GridCell(Map(), 0, 12 + 6), QString("6"));      // position 2 in block 2
        QCOMPARE(GridCell(Map(), LastRow(), 0), QString("Next Drawing"));
        QCOMPARE(GridCell(Map(), LastRow(), 31), QString("="));
        QVERIFY(!Map()->isColumnHidden(31));
        QVERIFY(Map()->isColumnHidden(32));
        QCOMPARE(Map()->model()->headerData(13, Qt::Horizontal).toString(), QString("1"));
        QCOMPARE(Map()->model()->index(0, 13).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
        QCOMPARE(f->seposCheckList->count(), 4);
        QCOMPARE(f->seposCheckList->item(3)->checkState(), Qt::Unchecked);
        QVERIFY(!f->BitBtnBuild->isVisible());
        Screenshot(f, "prediction-trend");

        f->fromComboBox->setCurrentIndex(0);
        QCOMPARE(f->LabelTotal->text(), QString("Total Drawings: 25"));
        QCOMPARE(Map()->model()->rowCount(), 26);
        f->formulaComboBox->setCurrentIndex(2);
        f->signRadioButton->click();
        QVERIFY(f->signComboBox->isEnabled());
        f->signComboBox->setCurrentIndex(8);  // "b"
        QCOMPARE(GridCell(Map(), 0, 2), QString("b"));
        QCOMPARE(GridCell(Map(), LastRow(), 2), QString("="));  // the next-drawing row keeps its marks
        CloseForm();

        TRzRegIniFile ini(*app_ / "Current_Set.ini");
        QCOMPARE(ini.ReadInteger("LotteryParam", "DraingsIndex", -5), 0);
        QCOMPARE(ini.ReadInteger("LotteryParam", "DraingsIndex2", -5), 24);
        QCOMPARE(ini.ReadString("LotteryParam", "ProgramName", ""), std::string("Corvane"));
        QVERIFY(ini.ValueExists("LotteryParam", "DBGridEh-Color"));

        f = Open();
        QCOMPARE(f->fromComboBox->currentIndex(), 0);
        QCOMPARE(f->formulaComboBox->currentText(), QString("Formula-3"));
        QCOMPARE(f->LabelTotal->text(), QString("Total Drawings: 25"));
        QVERIFY(f->signRadioButton->isChecked());
        QVERIFY(f->signComboBox->isEnabled());
        QCOMPARE(GridCell(Map(), 0, 2), QString("b"));
    }

    // Esc and the close box, through the main window's modal opening, write every key back,
    // also when nothing was changed.
    void everyWayOfClosingWritesEveryKey() {
        const QStringList keys = QString(
                                     "DraingsIndex DraingsIndex2 Formulaindex Precount Pre Pre_1 Pre_2 Pre_3 "
                                     "digitRadioButton signRadioButton signComboBox DBGridEh-Title-Font-Size "
                                     "DBGridEh-Title-Font-Name DBGridEh-Title-Font-Color DBGridEh-Font-Name "
                                     "DBGridEh-Font-Size DBGridEh-Font-Color DBGridEh-Color")
                                     .split(' ');
        TfrmMaim& main = app_->Window();
        for (const bool escape : {true, false}) {
            TRzRegIniFile ini(*app_ / "Current_Set.ini");
            for (const QString& key : keys) ini.DeleteKey("LotteryParam", key.toStdString());
            MessageBoxAnswerer watch;
            QPointer<TPredictionForm> handled;
            watch.otherWindow = [&](QWidget* w) {
                auto* f = qobject_cast<TPredictionForm*>(w);
                if (!f || f == handled) return;
                handled = f;
                if (escape)
                    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
                else
                    f->windowHandle()->close();  // what the close box asks for
            };
            main.BttPredictionClick();
            QVERIFY(handled.isNull() && !PredictionForm);
            const TRzRegIniFile after(*app_ / "Current_Set.ini");
            for (const QString& key : keys)
                QVERIFY2(after.ValueExists("LotteryParam", key.toStdString()),
                         qPrintable((escape ? "Esc: " : "close box: ") + key));
        }
    }

    void positionsChoseTheBlocks() {
        TPredictionForm* f = Open();
        f->seposCheckList->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(SelectedPositions, (std::vector<int>{2, 3}));
        QCOMPARE(GridCell(Map(), 0, 2 + 6), QString("6"));   // position 2 now in block 1
        QCOMPARE(GridCell(Map(), 0, 12 + 7), QString("7"));
        QCOMPARE(GridCell(Map(), 0, 22 + 7), QString(""));
    }

    void nextDrawingMarksArePickedAndClearedForGood() {
        TPredictionForm* f = Open();
        QVERIFY(!fs::exists(NextFile()));
        ClickMap(LastRow(), 2 + 10 + 7);  // "7" of block 2
        QCOMPARE(GridCell(Map(), LastRow(), 19), QString("7"));
        QCOMPARE(TableColumn("DrawingsDistributing", 19).last(), QString("7"));
        std::string expected(30, '=');
        expected[17] = '7';
        QCOMPARE(ReadText(NextFile()), expected + "\r\n");
        ClickMap(0, 19);  // a drawing row: no mark
        QCOMPARE(ReadText(NextFile()), expected + "\r\n");

        MessageBoxAnswerer watch;
        QStringList picked;
        watch.otherWindow = [&picked](QWidget* w) {
            if (w != getmnuForm) return;
            picked = getmnuForm->Memo->toPlainText().split('\n');
            getmnuForm->RzBitBtn2->click();
        };
        f->getnumSpeedButtonClick();
        QCOMPARE(picked, (QStringList{"Position 1 Numbers: ", "Position 2 Numbers: 7 ", "Position 3 Numbers: "}));

        // A rebuild brings the marks back from the file; Clear rewrites the file too.
        f->fromComboBox->setCurrentIndex(3);
        QCOMPARE(GridCell(Map(), LastRow(), 19), QString("7"));
        f->ClearNextDrawingsNumbers1Click();
        QCOMPARE(GridCell(Map(), LastRow(), 19), QString("="));
        QCOMPARE(TableColumn("DrawingsDistributing", 19).last(), QString("="));
        f->fromComboBox->setCurrentIndex(4);
        QCOMPARE(GridCell(Map(), LastRow(), 19), QString("="));
        QCOMPARE(ReadText(NextFile()), std::string(30, '=') + "\r\n");
    }

    void aMissingDrawingsFileIsLaidDownEmpty() {
        std::remove(Lottery().DrawingsFile.c_str());
        TPredictionForm* f = Open();
        QVERIFY(fs::exists(Lottery().DrawingsFile));
        QCOMPARE(fs::file_size(Lottery().DrawingsFile), 0u);
        QCOMPARE(f->fromComboBox->count(), 0);
        QCOMPARE(f->LabelTotal->text(), QString("Total Drawings: 0"));
        QCOMPARE(Map()->model()->rowCount(), 0);
        MessageBoxAnswerer watch;
        QStringList picked;
        watch.otherWindow = [&picked](QWidget* w) {
            if (w != getmnuForm) return;
            picked = getmnuForm->Memo->toPlainText().split('\n');
            getmnuForm->close();
        };
        f->PickNestDrawingNumbers1Click();
        QCOMPARE(picked.size(), 3);
        f->ClearNextDrawingsNumbers1Click();
        QVERIFY(!fs::exists(NextFile()));
    }

    // The commands that compute over the drawings (over a whole history they take a moment)
    // show the wait cursor while they work and give the cursor back after; the box of a
    // refused verification waits for the player with the player's cursor.
    void commandsShowTheWaitCursorWhileTheyWork() {
        form_ = std::make_unique<TPredictionForm>();
        TPredictionForm* f = form_.get();
        PredictionForm = f;
        // Each command fills the rows it shows while it works.
        QList<int> during;
        for (QAbstractItemModel* rows : {static_cast<QAbstractItemModel*>(f->distributingSource),
                                         static_cast<QAbstractItemModel*>(f->validationSource)})
            connect(rows, &QAbstractItemModel::modelReset, f, [&during] { during << OverrideCursorShape(); });
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"opening", [f] { f->show(); }},
            {"range", [f] { f->fromComboBox->setCurrentIndex(12); }},  // ten drawings before it
            {"positions", [f] { f->seposCheckList->item(1)->setCheckState(Qt::Unchecked); }},
            {"sign", [f] { f->signRadioButton->click(); }},
            {"verification page", [f] { f->RzPageControl->setCurrentIndex(2); }},
            {"verification", [f] { f->BitBtnBuild->click(); }},
        };
        {
            const WaitCursorAtOnce atOnce;
            for (const auto& [name, run] : commands) {
                during.clear();
                run();
                QVERIFY2(!during.isEmpty(), name);
                for (int shape : during) QVERIFY2(shape == Qt::WaitCursor, name);
                QVERIFY2(QApplication::overrideCursor() == nullptr, name);
            }
        }
        // As the player has them, commands this short show neither the wait cursor, which would
        // only flicker, nor a waiting window, which would flash and take the activation.
        class WaitingWindows : public QObject {
        public:
            int shown = 0;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Show && watched->objectName() == "progresForm") ++shown;
                return false;
            }
        } waiting;
        qApp->installEventFilter(&waiting);
        const std::pair<const char*, std::function<void()>> shortCommands[] = {
            {"range", [f] { f->fromComboBox->setCurrentIndex(13); }},
            {"verification", [f] { f->BitBtnBuild->click(); }},
        };
        for (const auto& [name, run] : shortCommands) {
            during.clear();
            run();
            QVERIFY2(!during.isEmpty(), name);
            for (int shape : during) QVERIFY2(shape == -1, name);
            QVERIFY2(waiting.shown == 0, name);
        }
        qApp->removeEventFilter(&waiting);
        f->fromComboBox->setCurrentIndex(5);  // fewer than ten drawings before it
        BoxCursors boxes;
        MessageBoxAnswerer watch;
        f->BitBtnBuild->click();
        QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | Drawings data must >=10."});
        QCOMPARE(boxes.shapes, QList<int>{-1});
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void verificationPageRunsAtOnceWithChartAndFrequencyRows() {
        TPredictionForm* f = Open();
        // From on the sixth drawing: fewer than ten before it.
        {
            MessageBoxAnswerer watch;
            f->RzPageControl->setCurrentIndex(2);
            QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | Drawings data must >=10."});
        }
        QCOMPARE(f->BitBtnBuild->text(), QString("Verification"));
        QVERIFY(f->BitBtnBuild->isVisible());
        QVERIFY(!f->seposCheckList->isEnabled());
        QCOMPARE(f->validationDBGridEh->model()->rowCount(), 0);

        f->fromComboBox->setCurrentIndex(12);
        f->precountComboBox->setCurrentIndex(0);  // 3 digits
        f->BitBtnBuildClick();
        QTableView* grid = f->validationDBGridEh;
        QCOMPARE(grid->model()->rowCount(), 13);
        QCOMPARE(grid->model()->columnCount(), 7);
        // 1/13/2020 draws 2 3 4; its window 1/3..1/12 has each digit once per position, so
        // every position predicts 0 1 2: position 1 hits.
        QCOMPARE(GridCell(grid, 0, 0), QString("1/13/2020"));
        QCOMPARE(GridCell(grid, 0, 1), QString("2 3 4"));
        QCOMPARE(GridCell(grid, 0, 2), QString("0 1 2"));
        QCOMPARE(GridCell(grid, 0, 5), QString("2 X X"));
        QCOMPARE(GridCell(grid, 0, 6), QString("1"));
        // The design's widths at least, and each title whole.
        QVERIFY(grid->columnWidth(0) >= 70);
        QVERIFY(grid->columnWidth(5) >= 80);
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            QVERIFY(grid->columnWidth(c) >= grid->horizontalHeader()->sectionSizeHint(c));

        // The chart's points read back: one blue point per row, the Correct Count as Y.
        QCOMPARE(f->comChart2->chart()->title(), QString("Correct Count"));
        QCOMPARE(f->BarSeries1->color(), QColor(0, 0, 255));
        QCOMPARE(f->BarSeries1->count(), 13);
        for (int r = 0; r < 13; ++r) {
            QCOMPARE(f->BarSeries1->at(r).x(), double(r));
            QCOMPARE(f->BarSeries1->at(r).y(), GridCell(grid, r, 6).toDouble());
        }
        // The bottom axis names the points by their drawings, the newest always.
        auto* axis = qobject_cast<QCategoryAxis*>(f->comChart2->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        QVERIFY(!axis->categoriesLabels().isEmpty());
        QCOMPARE(axis->categoriesLabels().last(), GridCell(grid, 12, 0));
        QCOMPARE(axis->endValue(axis->categoriesLabels().last()), 12.0);
        QTableView* freq = f->DBGridEh1;
        QVERIFY(freq->model()->rowCount() >= 7);
        int total = 0;
        for (int r = 0; r < freq->model()->rowCount(); ++r)
            if (GridCell(freq, r, 0) == "Total") total = GridCell(freq, r, 1).toInt();
        QCOMPARE(total, 13);
        QCOMPARE(TableColumn("Validation", 0), GridColumn(grid, 0));
        QCOMPARE(TableColumn("tmp", 0), GridColumn(freq, 0));
        Screenshot(f, "prediction-verification");

        // Shown again, the page verifies again and charts it once.
        f->RzPageControl->setCurrentIndex(0);
        const QSignalSpy charted(f->BarSeries1, &QXYSeries::pointsReplaced);
        f->RzPageControl->setCurrentIndex(2);
        QCOMPARE(charted.count(), 1);
        QCOMPARE(f->BarSeries1->count(), 13);

        // From later than To: nothing verified, the chart and tmp drawn from the empty table.
        f->toComboBox->setCurrentIndex(11);
        f->BitBtnBuildClick();
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(f->BarSeries1->count(), 0);
        QCOMPARE(GridCell(freq, 0, 0), QString("Total"));
    }

    void displayDialogDefaultsAndClose() {
        TPredictionForm* f = Open();
        const int before = f->GridColor();
        MessageBoxAnswerer watch;
        watch.otherWindow = [](QWidget* w) {
            if (w != drdisForm) return;
            drdisForm->RzBitBtn1Click();
            drdisForm->RzBitBtn3Click();
        };
        f->setSpeedButtonClick();
        QCOMPARE(f->GridColor(), before);

        watch.otherWindow = [](QWidget* w) {
            if (w != drdisForm) return;
            QCOMPARE(TdrdisForm::BackColor(drdisForm->bcPanel), PredictionForm->GridColor());
            drdisForm->RzBitBtn1Click();
            drdisForm->RzBitBtn2Click();
        };
        f->setSpeedButtonClick();
        QCOMPARE(f->GridColor(), 14286847);
        QCOMPARE(f->CellFontColor(), 0x0000FF);
        QCOMPARE(f->CellFont().pointSize(), 8);
        QCOMPARE(f->TitleFont().pointSize(), 8);
        QCOMPARE(Map()->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        CloseForm();
        TRzRegIniFile ini(*app_ / "Current_Set.ini");
        QCOMPARE(ini.ReadInteger("LotteryParam", "DBGridEh-Font-Color", 0), 255);
        QCOMPARE(ini.ReadInteger("LotteryParam", "DBGridEh-Font-Size", 0), 8);
    }

    // A click on the drawings-font sample runs the font dialog and then the colour dialog; Ok
    // gives the map both. The samples stand on the dialog's one page. The font dialog opens on
    // the dialog's own font (the system's sans serif, 8 points, regular), each colour dialog on
    // the sample's colour as it is.
    void displayDialogChoosesTheFontAndItsColour() {
        TPredictionForm* f = Open();
        const QColor cellColour = WindowsColor(f->CellFontColor()), mapColour = WindowsColor(f->GridColor());
        MessageBoxAnswerer watch;
        QString page;
        QFont offered;
        QList<QColor> colours;
        QPointer<QWidget> handled;
        watch.otherWindow = [&](QWidget* w) {
            if (w == drdisForm) {
                if (w == handled) return;
                handled = w;
                if (auto* tabs = drdisForm->findChild<QTabWidget*>()) page = tabs->tabText(0);
                // Out of the answerer's own call, so it can answer the dialogs the clicks open.
                QTimer::singleShot(0, drdisForm, [] {
                    QTest::mouseClick(drdisForm->dfPanel, Qt::LeftButton);
                    QTest::mouseClick(drdisForm->bcPanel, Qt::LeftButton);
                    drdisForm->RzBitBtn2->click();
                });
            } else if (auto* font = qobject_cast<QFontDialog*>(w)) {
                offered = font->currentFont();
                QFont chosen("MS Sans Serif");
                chosen.setPointSize(14);
                font->setCurrentFont(chosen);
                font->accept();
            } else if (auto* colour = qobject_cast<QColorDialog*>(w)) {
                colours << colour->currentColor();
                colour->setCurrentColor(QColor(0, 0, 255));
                colour->accept();
            }
        };
        f->setSpeedButton->click();
        QCOMPARE(page, QString("Drawings Display Set "));
        QCOMPARE(QFontInfo(offered).family(), QFontInfo(QFont("sans-serif")).family());
        QCOMPARE(offered.pointSize(), 8);
        QVERIFY2(!offered.bold() && !offered.italic(), qPrintable(offered.toString()));
        QCOMPARE(colours, (QList<QColor>{cellColour, mapColour}));
        QCOMPARE(f->CellFont().pointSize(), 14);
        QCOMPARE(f->CellFontColor(), 0xFF0000);  // blue, as the settings store it
        QCOMPARE(f->GridColor(), 0xFF0000);
        QCOMPARE(Map()->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    }

    void exportDialogWritesOnlyWhenAsked() {
        TPredictionForm* f = Open();
        const std::string target = *app_ / "map";
        MessageBoxAnswerer watch;
        bool cancel = true;
        QPointer<QWidget> handled;
        watch.otherWindow = [&](QWidget* w) {
            if (w == exportForm && w != handled) {
                handled = w;
                exportForm->txtRadioButton->setChecked(true);
                // Out of the answerer's own call, so it can answer the Save As dialog.
                QTimer::singleShot(0, exportForm->RzBitBtn2, &QPushButton::click);
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog) return;
            if (cancel) return dialog->reject();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText(QString::fromStdString(target));
            QMetaObject::invokeMethod(dialog, "accept");
        };
        f->expSpeedButtonClick();
        QVERIFY(!fs::exists(target + ".txt"));
        cancel = false;
        f->expSpeedButtonClick();
        QVERIFY(fs::exists(target + ".txt"));
        const std::string text = ReadText(target + ".txt");
        QVERIFY(text.find("1/25/2020") != std::string::npos);
        QVERIFY(text.find("Next Drawing") != std::string::npos);
    }

    // The main window's command over the real history: the figures a player sees.
    void predictionCommandOverTheRealHistory() {
        const std::string real = SharedDataPath("NJ_Evening_Pick-3.dat");
        if (real.empty()) QSKIP("shared histories absent");
        fs::copy_file(real, *app_ / "Drawings/NJ.dat");
        Lottery().DrawingsFile = *app_ / "Drawings/NJ.dat";
        TfrmMaim& main = app_->Window();
        MessageBoxAnswerer watch;
        int step = 0;
        int rowsAfterMessage = -1;
        QPointer<TPredictionForm> handled;
        watch.otherWindow = [&](QWidget* w) {
            auto* f = qobject_cast<TPredictionForm*>(w);
            if (!f || f != PredictionForm || f == handled) return;
            handled = f;
            if (step++ == 0) {
                QCOMPARE(f->parent(), &main);
                QCOMPARE(f->fromComboBox->currentText(), QString("8/2/2026"));
                QCOMPARE(f->toComboBox->currentText(), QString("8/21/2026"));
                QCOMPARE(f->LabelTotal->text(), QString("Total Drawings: 20"));
                QCOMPARE(f->distributingDBGridEh->model()->rowCount(), 21);
                f->precountComboBox->setCurrentIndex(3);
                f->RzPageControl->setCurrentIndex(2);
                QTableView* grid = f->validationDBGridEh;
                QCOMPARE(grid->model()->rowCount(), 20);
                QCOMPARE(GridCell(grid, 19, 0), QString("8/21/2026"));
                QCOMPARE(GridCell(grid, 19, 5), QString("7 9 3"));
                QCOMPARE(GridCell(grid, 19, 6), QString("3"));
                f->fromComboBox->setCurrentIndex(10);
                f->BitBtnBuildClick();
                QCOMPARE(grid->model()->rowCount(), 17862);
                Screenshot(f, "prediction-real-verification");
                f->fromComboBox->setCurrentIndex(0);
                QCOMPARE(f->LabelTotal->text(), QString("Total Drawings: 17872"));
                QCOMPARE(f->distributingDBGridEh->model()->rowCount(), 17873);
                f->RzPageControl->setCurrentIndex(0);
                Screenshot(f, "prediction-real-trend");
                f->close();
            } else {
                QCOMPARE(f->fromComboBox->currentIndex(), 0);
                QCOMPARE(f->precountComboBox->currentText(), QString("6"));
                QCOMPARE(f->LabelTotal->text(), QString("Total Drawings: 17872"));
                // Out of the answerer's own call, so it can answer the message that follows.
                QTimer::singleShot(0, f, [f, &rowsAfterMessage] {
                    f->RzPageControl->setCurrentIndex(2);
                    rowsAfterMessage = f->validationDBGridEh->model()->rowCount();
                    f->close();
                });
            }
        };
        main.BttPredictionClick();
        QVERIFY(!PredictionForm);
        main.BttPredictionClick();
        QCOMPARE(step, 2);
        QCOMPARE(rowsAfterMessage, 0);
        // From the first drawing: the message and no rows.
        QCOMPARE(watch.Shown(), QStringList{ApplicationTitle() + " | Drawings data must >=10."});
    }
};

QTEST_MAIN(PredictionWindowTest)
#include "PredictionWindowTest.moc"
