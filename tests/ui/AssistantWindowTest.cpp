// The Filters Assistant window over a small history: its range and positions, the bar and line
// views as their series hold them, chart pages, the hand-back of its value, picture and print,
// and the main window's openers.
#include "common/UiTestSupport.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "conditions/ui/U_BaseFilters.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "conditions/ui/U_ConditionEditors.h"
#include "conditions/ui/U_adv1filtersForm.h"
#include "conditions/ui/U_adv2Form.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "evaluation/FilterKinds.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "app/U_Main.h"
#include "widgets/TDataSource.h"
#include "widgets/U_WindowParts.h"

#include <QBarSet>
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Makes the row with this tag the current one of DataMod->QueFilters, then reads its Condition
// field. The tests use it after an editor's Ok to see what was written.
std::string ConditionOfTag(int tag) {
    MakeCurrentFilterRow(tag);
    return DataMod->QueFilters.FieldByName("Condition").AsString();
}

// What the assistant showed when an editor opened it; it closes with `close`.
struct Seen {
    // Each field is read from the open assistant: its window title, its bar chart's title, the
    // header of the first column of DBGridEhFBase, and the text of EditDefaultValue, which is the
    // proposal.
    QString title, chartTitle, firstColumn, proposal;
    // A copy of AssistantPositions as it stood when the window was looked at, taken before `close`
    // runs.
    std::vector<int> positions;
};
// The zero-delay timer fires on a later pass of the event loop, which the tests expect to be the
// loop that runs while the editor's button has the assistant open. `seen` is captured by
// reference, so it must outlive that opening. `close` is captured by value.
void WatchAssistant(Seen& seen, std::function<void(TassistantfilterForm&)> close) {
    QTimer::singleShot(0, [&seen, close] {
        TassistantfilterForm* f = assistantfilterForm.data();
        // With no assistant open, nothing is recorded and `close` is not called. `seen` then keeps
        // whatever an earlier watch stored, which matters where one `Seen` is reused across
        // openings.
        if (!f) return;
        seen.title = f->windowTitle();
        seen.chartTitle = f->Chart->chart()->title();
        seen.firstColumn = f->DBGridEhFBase->model()->headerData(0, Qt::Horizontal).toString();
        seen.proposal = f->EditDefaultValue->text();
        seen.positions = AssistantPositions;
        close(*f);
    });
}

// A picture of the window for a person to look at, when CORVANE_SHOTS names a folder.
void Shot(QWidget& window, const char* name) {
    // An empty or unset variable returns at once, so ordinary runs write no pictures.
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(100);  // the charts lay out their changes in the event loop
    // `grab` paints the widget off screen. The file name joins the folder and `name`, so the
    // extension of `name` chooses the image format.
    window.grab().save(folder + "/" + name);
}

// Pixels of `widget` that the screen still shows from an earlier paint: the window's stored
// picture, as the player sees it, against a fresh paint of the whole widget.
int StalePixels(QWidget* widget) {
    QTest::qWait(100);  // the charts lay out their changes in the event loop, then paint
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    // Takes the on-screen pixels of the widget's top-level window, cut to the widget's rectangle
    // by its offset inside that window. Both images are converted to RGB32 so their pixels compare
    // channel by channel.
    const QImage shown = widget->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // A fresh paint of the widget, made now, which is what the screen should match if nothing
    // stale remains.
    const QImage fresh = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Returns -1 when the two images differ in size, for example when the screen grab is clipped.
    // The callers compare the result with 0, so -1 fails them too.
    if (shown.size() != fresh.size()) return -1;
    int stale = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = fresh.pixelColor(x, y);
            // A pixel counts as stale only when its red, green and blue differences add up to more
            // than 60. For example, (200,200,200) against (180,180,180) sums to 60 and is not
            // counted, while against (179,179,179) it sums to 63 and is counted.
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60)
                ++stale;
        }
    return stale;
}

}  // namespace

class AssistantWindowTest : public QObject {
    Q_OBJECT

private:
    // Each test gets a new fixture from init(), and cleanup() destroys it, so settings and
    // drawings do not carry over between tests.
    std::unique_ptr<ProgramFixture> app_;


    // Opens the assistant as `opening` says, runs `act` on it while it is up, and returns the
    // value it handed back.
    std::string Run(const TAssistantOpening& opening, const std::function<void(TassistantfilterForm&)>& act,
                    QWidget* owner = nullptr) {
        // The timer is set before RunFiltersAssistant, which the tests expect to stay inside while
        // the window is up, so `act` runs against the open window. If `act` leaves the window
        // visible, it is closed, so the call always returns. The return value is whatever
        // RunFiltersAssistant hands back.
        QTimer::singleShot(0, [act] {
            TassistantfilterForm* form = assistantfilterForm.data();
            if (!form) return;
            act(*form);
            if (form->isVisible()) form->close();
        });
        return RunFiltersAssistant(owner, opening);
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        // The lottery's shape is set before the drawings are loaded: three digits, one bonus
        // number, numbers up to 9. The base history is 25 drawings.
        Lottery().DigitCount = 3;
        Lottery().BonusCount = 1;
        Lottery().MaxNumber = 9;
        UseDrawings(*app_, DigitRunHistory(25));
    }
    void cleanup() { app_.reset(); }

    // With 25 drawings loaded, the window's range starts at the sixth drawing and covers the last
    // 20. The from list still offers all 25.
    void barViewOfTheLastTwentyDrawings() {
        Lottery().AssistantValue = "0-99";  // an earlier kind's proposal never reaches this one
        const std::string value = Run(SumAssistantOpening(3), [](TassistantfilterForm& f) {
            QCOMPARE(f.windowTitle(), QString("Filters Assistant - Number Sum"));
            QCOMPARE(f.fromComboBox->count(), 25);
            QCOMPARE(f.fromComboBox->currentText(), QString("1/6/2020"));
            QCOMPARE(f.toComboBox->currentText(), QString("1/25/2020"));
            QCOMPARE(f.Label->text(), QString("Total: 20 Drawings"));
            QCOMPARE(f.DBGridEhdrawings->model()->rowCount(), 20);
            // The first row of the shown range is the drawing 5 6 7, whose sum is the smallest
            // value, 3.
            QCOMPARE(f.DBGridEhdrawings->model()->index(0, 1).data().toString(), QString("5 6 7"));
            QCOMPARE(AssistantPositions, (std::vector<int>{1, 2, 3}));
            QVERIFY(f.Chart->isVisibleTo(&f));
            QVERIFY(!f.Chart2->isVisibleTo(&f));
            // Drawings 5..24: the sums 3 to 24 (and 17, 10 where the digits wrap).
            const QStringList values = GridColumn(f.DBGridEhFBase, 0);
            const QStringList counts = GridColumn(f.DBGridEhFBase, 1);
            QCOMPARE(f.DBGridEhFBase->model()->headerData(0, Qt::Horizontal).toString(), QString("Number Sum"));
            // The rows above "Total" are the distinct values, so the index of "Total" is also the
            // number of distinct values and of bars.
            const int total = static_cast<int>(values.indexOf("Total"));
            QVERIFY(total > 0);
            QCOMPARE(counts[total], QString("20"));
            QCOMPARE(values.mid(total), (QStringList{"Total", "Max", "Min", "Average"}));
            // A bar per distinct value, as high as its count, labelled with the value.
            QCOMPARE(f.Series31->count(), total);
            for (int i = 0; i < total; ++i) QCOMPARE(QString::number(f.Series31->at(i)), counts[i]);
            QCOMPARE(f.Chart->chart()->title(), QString("Number Sum (Position: 1,2,3)"));
            // The proposal is built as Min-Max: row total+2 holds Min and row total+1 holds Max.
            // Here that gives 3-24.
            QCOMPARE(f.EditDefaultValue->text(), counts[total + 2] + "-" + counts[total + 1]);
            Shot(f, "bar.png");
            f.BitBtnOkDefault->click();
        });
        // Ok hands back the proposal, and the same text is stored in Lottery().AssistantValue.
        QCOMPARE(value, std::string("3-24"));
        QCOMPARE(Lottery().AssistantValue, std::string("3-24"));
    }

    void lineViewHasAPointPerDrawingAndPages() {
        UseDrawings(*app_, DigitRunHistory(120));
        Run(SumAssistantOpening(3), [](TassistantfilterForm& f) {
            // The index is set without signals, so fromComboBoxChange() is called by hand to
            // recompute. The codeSelectionsStartNoRefill test shows that setting the index alone
            // does not refill.
            SetItemIndex(f.fromComboBox, 0);
            f.fromComboBoxChange();
            QCOMPARE(f.Label->text(), QString("Total: 120 Drawings"));
            f.RzToolButtonLine->click();
            QVERIFY(f.Chart2->isVisibleTo(&f));
            QVERIFY(!f.Chart->isVisibleTo(&f));
            // The line view adds "Max Frequency" and "Min Frequency" rows to the statistics under
            // "Total".
            QCOMPARE(GridColumn(f.DBGridEhFBase, 0).mid(GridColumn(f.DBGridEhFBase, 0).indexOf("Total")),
                     (QStringList{"Total", "Max Frequency", "Min Frequency", "Max", "Min", "Average"}));
            // The first page: drawings 0..49 at their sums.
            QCOMPARE(f.BarSeries1->count(), 50);
            // Each point's x is the drawing's index in the range and its y is that drawing's sum.
            // Drawing 7 is 7 8 9, so its point is (7, 24).
            QCOMPARE(f.BarSeries1->at(0), QPointF(0, 3));
            QCOMPARE(f.BarSeries1->at(7), QPointF(7, 7 + 8 + 9));
            // 120 drawings at 50 points a page give pages of 50, 50 and 20, so there are 3 pages.
            QCOMPARE(f.ChartPages(f.Chart2), 3);
            QCOMPARE(f.Chart2->chart()->title(), QString("Number Sum (Position: 1,2,3)"));
            f.BtnLeft->click();  // on the first page nothing changes
            QCOMPARE(f.ChartPage(f.Chart2), 1);
            f.BtnRight->click();
            f.BtnRight->click();
            QCOMPARE(f.ChartPage(f.Chart2), 3);
            // The third page holds drawings 100 to 119: 20 points, the first at x = 100.
            QCOMPARE(f.BarSeries1->count(), 20);
            QCOMPARE(f.BarSeries1->at(0).x(), 100.0);
            // Right on the last page leaves the page at 3, as Left did on the first.
            f.BtnRight->click();
            QCOMPARE(f.ChartPage(f.Chart2), 3);
            Shot(f, "line.png");
            // Back to bars: the hidden line chart keeps its points.
            f.RzToolButtonBar->click();
            QVERIFY(f.Chart->isVisibleTo(&f));
            // The count is still 20, the third page's points, after the switch back to bars.
            QCOMPARE(f.BarSeries1->count(), 20);
        });
    }

    void lineChartKeepsNoLabelOfAnEarlierRange() {
        // The window as painted on screen: a value label of the points shown before must not stay.
        UseDrawings(*app_, DigitRunHistory(120));
        Run(SumAssistantOpening(3), [](TassistantfilterForm& f) {
            // The clicks and keys go through QTest as real input events. The window must be
            // exposed before the screen can be grabbed.
            QTest::mouseClick(f.RzToolButtonLine, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QCOMPARE(StalePixels(f.Chart2->viewport()), 0);
            f.fromComboBox->setFocus();
            // Up, Up and Home each move the from list and so change the range. After each one, no
            // pixel of the former points may remain.
            for (const int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Home}) {
                QTest::keyClick(f.fromComboBox, Qt::Key(key));
                QCOMPARE(StalePixels(f.Chart2->viewport()), 0);
            }
            // Paging must also leave nothing stale: one Right moves from page 1 to page 2.
            QTest::mouseClick(f.BtnRight, Qt::LeftButton);
            QCOMPARE(f.ChartPage(f.Chart2), 2);
            QCOMPARE(StalePixels(f.Chart2->viewport()), 0);
        });
    }

    void rangeByTheChosenDrawings() {
        // Labels repeat: the range starts at the chosen drawing, not the first of its label.
        UseDrawings(*app_, "a 1 1 1\r\nb 2 2 2\r\na 3 3 3\r\nb 4 4 4\r\nc 5 5 5\r\n");
        Run(GridAssistantOpening(TagNumber(TConditionTag::NumberSum), "Number Sum", 3, 1),
            [](TassistantfilterForm& f) {
                // With fewer than 20 drawings, no from entry is chosen at opening, the total is 0
                // and the proposal is empty.
                QCOMPARE(f.fromComboBox->currentIndex(), -1);  // fewer than 20 drawings
                QCOMPARE(f.Label->text(), QString("Total: 0 Drawings"));
                QCOMPARE(f.EditDefaultValue->text(), QString());
                struct Case {
                    int from, to;
                    QString first;
                    int count;
                } cases[] = {{2, 3, "a", 2}, {3, 1, "b", 2}, {1, 1, "b", 4}, {0, 4, "a", 5}};
                for (const Case& c : cases) {
                    SetItemIndex(f.fromComboBox, c.from);
                    SetItemIndex(f.toComboBox, c.to);
                    f.fromComboBoxChange();
                    QCOMPARE(f.DBGridEhdrawings->model()->rowCount(), c.count);
                    QCOMPARE(f.DBGridEhdrawings->model()->index(0, 0).data().toString(), c.first);
                }
                SetItemIndex(f.fromComboBox, 2);
                SetItemIndex(f.toComboBox, 3);
                f.fromComboBoxChange();
                // Indexes 2 and 3 cover the drawings 3 3 3 and 4 4 4, whose sums are 9 and 12, so
                // the proposal is 9-12.
                QCOMPARE(f.EditDefaultValue->text(), QString("9-12"));
                // Unticking position 2 recomputes over positions 1 and 3.
                f.seposCheckList->item(1)->setCheckState(Qt::Unchecked);
                QCOMPARE(AssistantPositions, (std::vector<int>{1, 3}));
                QCOMPARE(f.EditDefaultValue->text(), QString("6-8"));
                QCOMPARE(f.Chart->chart()->title(), QString("Number Sum (Position: 1,3)"));
            });
    }

    void handBack() {
        // "Closel(&C)" hands back nothing, the tool bar's Close the proposal shown.
        QCOMPARE(Run(SumAssistantOpening(3), [](TassistantfilterForm& f) { f.BitBtnCnacel->click(); }), std::string());
        // BtnCancel closes the window and still returns the proposal, 3-24 over the default last
        // 20 drawings.
        QCOMPARE(Run(SumAssistantOpening(3), [](TassistantfilterForm& f) { f.BtnCancel->click(); }),
                 std::string("3-24"));
        // A kind without a statistic shows no proposal, whatever an earlier opening left.
        Lottery().AssistantValue = "3-24";
        const std::string none = Run(GridAssistantOpening(TagNumber(TConditionTag::LockedNumbers), "Locked Numbers", 3, 1),
                                     [](TassistantfilterForm& f) {
                                         QCOMPARE(f.EditDefaultValue->text(), QString());
                                         // Locked Numbers yields no statistic rows at all, so Ok
                                         // hands back an empty string.
                                         QCOMPARE(f.DBGridEhFBase->model()->rowCount(), 0);
                                         f.BitBtnOkDefault->click();
                                     });
        QCOMPARE(none, std::string());
    }

    void codeSelectionsStartNoRefill() {
        // setCurrentIndex from code does not trigger the refill, so the label keeps its opening
        // total of 20.
        Run(SumAssistantOpening(3), [](TassistantfilterForm& f) {
            f.fromComboBox->setCurrentIndex(0);
            QCOMPARE(f.Label->text(), QString("Total: 20 Drawings"));
        });
    }

    void pictureAndPrint() {
        // A path inside the fixture's app folder, given without an extension.
        const std::string picture = *app_ / "chart";
        Run(SumAssistantOpening(3), [&](TassistantfilterForm& f) {
            f.SaveChartPicture(QString::fromStdString(picture));
            // The save appends ".Bmp". A size above 1000 bytes shows that a real image was
            // written.
            QVERIFY(std::filesystem::file_size(picture + ".Bmp") > 1000);
            // An existing name asks; No writes nothing.
            std::filesystem::resize_file(picture + ".Bmp", 10);
            {
                MessageBoxAnswerer answerer;
                answerer.answers = {QMessageBox::No};
                f.SaveChartPicture(QString::fromStdString(picture + ".Bmp"));
                QCOMPARE(answerer.Shown(), QStringList{"Replace? | File exists replace it? "});
            }
            // Still 10 bytes: answering No left the file untouched.
            QCOMPARE(std::filesystem::file_size(picture + ".Bmp"), std::uintmax_t{10});
            {
                MessageBoxAnswerer answerer;
                answerer.answers = {QMessageBox::Yes};
                // The name is again given without its extension. The window still finds the
                // existing file, asks, and on Yes writes it in full.
                f.SaveChartPicture(QString::fromStdString(picture));
            }
            QVERIFY(std::filesystem::file_size(picture + ".Bmp") > 1000);
            // Through the tool bar, picking the existing file: the window's own question alone.
            std::filesystem::resize_file(picture + ".Bmp", 10);
            {
                MessageBoxAnswerer answerer;
                // Two answers are queued, but only one question may come up. The file chooser
                // picks the existing file, and the window's own question is the one answered.
                answerer.answers = {QMessageBox::Yes, QMessageBox::No};
                answerer.otherWindow = ChooseFile(QString::fromStdString(picture + ".Bmp"));
                f.BtnSave->click();
                QCOMPARE(answerer.Shown(), QStringList{"Replace? | File exists replace it? "});
            }
            QVERIFY(std::filesystem::file_size(picture + ".Bmp") > 1000);
            // Print starts the job at once: no print dialog comes up. Without a printer it asks
            // for one, as "Print to Paper" does.
            {
                MessageBoxAnswerer answerer;
                QStringList dialogs;
                // Any other dialog that opens is recorded by class name and rejected, so a print
                // dialog would be seen and would not block the test.
                answerer.otherWindow = [&dialogs](QWidget* w) {
                    dialogs << w->metaObject()->className();
                    qobject_cast<QDialog*>(w)->reject();
                };
                f.BtnPrint->click();
                QCOMPARE(dialogs, QStringList());
                // The printer question is checked only on a machine without printers. Elsewhere
                // only the absence of dialogs is checked.
                if (QPrinterInfo::availablePrinterNames().isEmpty())
                    QCOMPARE(answerer.Shown(), QStringList{"Error! | Please install the printer!"});
            }

            // PrintChart is given a PDF printer, so the chart goes to a file whose size is checked
            // after the window closes.
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(*app_ / "chart.pdf"));
            f.PrintChart(printer);
        });
        QVERIFY(std::filesystem::file_size(*app_ / "chart.pdf") > 1000);
    }

    void baseEditorTakesTheProposal() {
        // Row 6 is the Number Sum row, as the assistant's title confirms below.
        MakeCurrentFilterRow(6);
        TbasefiltersForm form;
        form.show();
        // Unchecking the third entry leaves positions 1 and 3, which the assistant receives as its
        // positions.
        form.seposCheckList->SetChecked(2, false);
        form.filterEdit->setText("1-2");
        Seen seen;
        // The first opening closes with BitBtnCnacel, so the edit keeps its own text, 1-2.
        WatchAssistant(seen, [](TassistantfilterForm& f) { f.BitBtnCnacel->click(); });
        form.RzBitBtn1->click();
        QCOMPARE(form.filterEdit->text(), QString("1-2"));  // "Closel(&C)" hands back nothing
        QCOMPARE(seen.title, QString("Filters Assistant - Number Sum"));
        QCOMPARE(seen.positions, (std::vector<int>{1, 3}));
        // The second opening closes with Ok, so the edit takes the proposal. Ok on the editor then
        // writes it to the row's Condition.
        WatchAssistant(seen, [](TassistantfilterForm& f) { f.BitBtnOkDefault->click(); });
        form.RzBitBtn1->click();
        QCOMPARE(form.filterEdit->text(), seen.proposal);
        QVERIFY(!seen.proposal.isEmpty());
        form.BitBtnOk->click();
        QCOMPARE(ConditionOfTag(6), seen.proposal.toStdString());

        // A digit-place row: its place statistic, without the positions list.
        MakeCurrentFilterRow(TagNumber(TConditionTag::Position3Number));
        TbasefiltersForm place;
        place.show();
        WatchAssistant(seen, [](TassistantfilterForm& f) { f.BtnCancel->click(); });
        place.RzBitBtn1->click();
        QCOMPARE(seen.title, QString("Ten"));
        QCOMPARE(seen.chartTitle, QString("Position 3 Number (Position 3)"));
        QCOMPARE(place.filterEdit->text(), seen.proposal);  // the tool bar's Close hands it back too
    }

    void listEditorsHandTheirChoicesOver() {
        Seen seen;
        const auto take = [](TassistantfilterForm& f) { f.BitBtnOkDefault->click(); };
        MakeCurrentFilterRow(TagNumber(TConditionTag::SuccessiveNumberFilter));
        {
            Tadv1Form form;
            // The global adv1Form is pointed at this form for as long as the block runs.
            adv1Form = &form;
            form.setWindowTitle("Successive Number Filter");
            form.PrepareForKind(FilterKindOf(TConditionTag::SuccessiveNumberFilter));
            form.show();
            // The chosen entry in fnameRzComboBox decides the statistic. Its name becomes the
            // first column header of the assistant's grid.
            form.fnameRzComboBox->setCurrentIndex(5);
            WatchAssistant(seen, take);
            form.assitBtn->click();
            QCOMPARE(seen.title, QString("Filters Assistant - Successive Number Filter"));
            QCOMPARE(seen.firstColumn, QString("Successive 3"));
            QCOMPARE(form.fconditionEdit->text(), seen.proposal);
        }
        MakeCurrentFilterRow(TagNumber(TConditionTag::RangeFilter));
        {
            Tadv1Form form;
            form.setWindowTitle("Range Filter");
            form.PrepareForKind(FilterKindOf(TConditionTag::RangeFilter));
            form.show();
            // The chosen interval, 0 and 4, appears in the chart title as "(0-4)".
            form.Intervalt1ComboBox->setCurrentText("0");
            form.Intervalt2ComboBox->setCurrentText("4");
            WatchAssistant(seen, take);
            form.assitBtn->click();
            QCOMPARE(seen.chartTitle, QString("Range Filter (0-4) (Position: 1,2,3)"));
            QCOMPARE(form.fconditionEdit->text(), seen.proposal);
        }
        MakeCurrentFilterRow(TagNumber(TConditionTag::DividedBy3));
        {
            Tadv2Form form;
            adv2Form = &form;
            form.setWindowTitle("Divided by 3");
            form.PrepareForKind(FilterKindOf(TConditionTag::DividedBy3));
            form.show();
            // Ticking residue boxes 0 and 2 names the statistic "Divided by 3 (0,2)".
            form.ResidueBoxes.at(0)->click();
            form.ResidueBoxes.at(2)->click();
            WatchAssistant(seen, take);
            form.assitBtn->click();
            QCOMPARE(seen.firstColumn, QString("Divided by 3 (0,2)"));
            QCOMPARE(form.fconditionEdit->text(), seen.proposal);
        }
    }

    // A range chosen downwards in the Range editor opened from the filter grid: the assistant
    // computes the range the editor stores, and the stored line passes every drawing the
    // proposal came from.
    void rangeChosenDownwardsIsTheStoredRange() {
        // The editor is reached from the main window's filter grid, and every window shown goes
        // through `watch.otherWindow`.
        const int tag = TagNumber(TConditionTag::RangeFilter);
        TfrmMaim& main = app_->Window();
        MakeCurrentFilterRow(tag);
        MessageBoxAnswerer watch;
        QPointer<QWidget> editor;
        QString caption, chartTitle, proposal;
        QStringList drawings;
        watch.otherWindow = [&](QWidget* w) {
            // The assistant records its header, chart title, proposal and the drawings column of
            // its grid, then takes the proposal with Ok.
            if (auto* f = qobject_cast<TassistantfilterForm*>(w)) {
                caption = f->DBGridEhFBase->model()->headerData(0, Qt::Horizontal).toString();
                chartTitle = f->Chart->chart()->title();
                proposal = f->EditDefaultValue->text();
                drawings = GridColumn(f->DBGridEhdrawings, 1);
                f->BitBtnOkDefault->click();
                return;
            }
            auto* form = qobject_cast<Tadv1Form*>(w);
            // `editor` remembers the form already handled, so a second showing of the same editor
            // does not start the sequence again.
            if (!form || form == editor) return;
            editor = form;
            // From is set above To in index order. The caption below shows the assistant uses the
            // range as 3-7.
            form->Intervalt1ComboBox->setCurrentIndex(7);
            form->Intervalt2ComboBox->setCurrentIndex(3);
            // Out of the answerer's own call, so it can answer the assistant.
            QTimer::singleShot(0, form, [form] {
                // The order is assistant, add, then Ok. The assistant's Ok fills the condition,
                // add keeps it in the editor, and Ok stores the row.
                form->assitBtn->click();
                form->addBitBtn->click();
                form->BitBtnOk->click();
            });
        };
        // This returns once the editor's Ok has closed the editor.
        OpenConditionEditor(&main);
        QCOMPARE(caption, QString("Range Filter (3-7)"));
        QCOMPARE(chartTitle, QString("Range Filter (3-7) (Position: 1,2,3)"));
        QCOMPARE(drawings.size(), 20);
        // For each drawing, count how many of its numbers lie in 3..7. For example, 5 6 7 counts 3
        // and 8 9 0 counts 0. Low and high are the smallest and largest counts.
        int low = 99, high = -1;
        for (const QString& d : drawings) {
            int in = 0;
            for (const QString& n : d.split(' ')) in += n.toInt() >= 3 && n.toInt() <= 7;
            low = std::min(low, in);
            high = std::max(high, in);
        }
        // The expected proposal is a single number when every drawing has the same count, and
        // low-high otherwise.
        QCOMPARE(proposal, low == high ? QString::number(low) : QString("%1-%2").arg(low).arg(high));

        MakeCurrentFilterRow(tag);
        TADOQuery& row = DataMod->QueFilters;
        const std::string memo = row.FieldByName("Condition_Memo").AsString();
        // The memo's first '|' section holds the range, the positions and the proposal in
        // brackets.
        QCOMPARE(QString::fromStdString(memo).section('|', 0, 0), "3-7[1 2 3 ][" + proposal + "]");
        // A prepared filter is built from the stored row's Condition, IncludePos and memo, so the
        // check uses exactly what was written.
        const TPreparedFilter filter(
            *BuildFilterRecord({"3", std::to_string(tag), "Range Filter", row.FieldByName("Condition").AsString(),
                                row.FieldByName("IncludePos").AsString(), memo, "1"}));
        TFilterSnapshot snapshot;
        snapshot.DigitCount = 3;
        for (const QString& d : drawings) {
            const QStringList n = d.split(' ');
            const int ticket[] = {n[0].toInt(), n[1].toInt(), n[2].toInt()};
            // Every drawing the proposal came from must pass the stored filter. A failure names
            // the drawing.
            QVERIFY2(ConditionMet(filter, ticket, snapshot), qPrintable(d));
        }
    }

    // The New Jersey evening history: the base editor's assistant proposes 4-20 for Number Sum
    // over the last 20 drawings, Ok writes it, and the row alone passes 896 of 1,000 tickets.
    void newJerseyNumberSumThroughTheBaseEditor() {
        const std::string file = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";
        // The test is skipped when the shared real history is absent.
        if (!std::filesystem::exists(file)) QSKIP("no real history");
        Lottery().DrawingsFile = file;
        MakeCurrentFilterRow(6);
        TbasefiltersForm form;
        form.show();
        form.seposCheckList->SetChecked(4, false);
        Seen seen;
        WatchAssistant(seen, [](TassistantfilterForm& f) { f.BitBtnOkDefault->click(); });
        form.RzBitBtn1->click();
        form.BitBtnOk->click();
        QCOMPARE(ConditionOfTag(6), std::string("4-20"));
        // The row is rebuilt with the written 4-20 and the row's stored positions, with an empty
        // memo.
        const TFilterRow row{"1", "6", "Number Sum", "4-20", DataMod->QueFilters.FieldByName("IncludePos").AsString(), "",
                             "1"};
        const TPreparedFilter filter(*BuildFilterRecord(row));
        TFilterSnapshot snapshot;
        snapshot.DigitCount = 3;
        int passed = 0;
        for (int n = 0; n < 1000; ++n) {
            // n runs over every three-digit ticket. For example, 472 becomes {4, 7, 2}.
            const int ticket[] = {n / 100, n / 10 % 10, n % 10};
            passed += ConditionMet(filter, ticket, snapshot);
        }
        QCOMPARE(passed, 896);
    }

    // A three-digit lottery has no thousands: a double click on the base grid's row 41 hands the
    // row's own tag, so nothing is computed and nothing is proposed.
    void baseGridDoubleClickOnPick3Row41ComputesNothing() {
        // A history and a play file are written first, and Start then opens the main window with
        // them.
        WriteDrawings(*app_, "Test.dat", DigitRunHistory(25));
        WritePlayLottery(*app_, "Test Pick-3", 3, "Test.dat");
        TfrmMaim& w = app_->Start();
        TADOQuery& q = DataMod->QueFilters;
        int row = -1;
        // Scans column 5 for the text 41. The loop stops at the first match, and -1 means no such
        // row.
        for (int r = 0; r < q.RecordCount() && row < 0; ++r)
            if (TDataSource::ValueText(q.CellValue(r, 5)) == "41") row = r;
        QVERIFY(row >= 0);
        MessageBoxAnswerer watch;
        bool seen = false;
        QString title, proposal;
        QStringList values;
        watch.otherWindow = [&](QWidget* window) {
            auto* f = qobject_cast<TassistantfilterForm*>(window);
            // Only the first assistant shown is recorded and closed.
            if (!f || seen) return;
            seen = true;
            title = f->windowTitle();
            proposal = f->EditDefaultValue->text();
            values = GridColumn(f->DBGridEhFBase, 0);
            f->BtnCancel->click();
        };
        QTableView* grid = w.DBGridEhFBase;
        int column = 0;
        while (grid->isColumnHidden(column)) ++column;
        const QModelIndex cell = grid->model()->index(row, column);
        grid->scrollTo(cell);
        const QPoint at = grid->visualRect(cell).center();
        // The single click selects the row before the double click opens the assistant on it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(seen);
        QVERIFY(title.startsWith("Filters Assistant - "));
        QVERIFY2(proposal.isEmpty(), qPrintable(proposal));
        QVERIFY2(values.size() <= 1, qPrintable(values.join(',')));  // "Total" at most
        // Quit closes the window opened by Start.
        app_->Quit();
    }

    void mainWindowOpeners() {
        TfrmMaim& main = app_->Window();
        QString title;
        bool positionsShown = true;
        QString editText;
        // Fails if no assistant is open. It records the title, whether the positions list shows
        // and the proposal, then closes the window.
        const auto look = [&] {
            TassistantfilterForm* f = assistantfilterForm.data();
            QVERIFY(f);
            title = f->windowTitle();
            positionsShown = f->seposCheckList->isVisibleTo(f);
            editText = f->EditDefaultValue->text();
            f->close();
        };
        // Each opener is preceded by a fresh timer, because a single-shot fires once.
        QTimer::singleShot(0, look);
        main.gensteRzBitBtnClick();
        QCOMPARE(title, QString("Hundred"));  // a three-digit lottery's first place
        QVERIFY(!positionsShown);
        // The first place proposes 0-9 over the last 20 drawings.
        QCOMPARE(editText, QString("0-9"));
        QTimer::singleShot(0, look);
        main.RzBitBtn17Click();
        // RzBitBtn17Click opens the last place, which for three digits is "Units".
        QCOMPARE(title, QString("Units"));
        Lottery().DigitCount = 4;
        // With four digits and one drawing loaded, the same opener shows a "Position 1" title
        // instead of a place name.
        UseDrawings(*app_, "d1 1 2 3 4\r\n");
        QTimer::singleShot(0, look);
        main.gensteRzBitBtnClick();
        QCOMPARE(title, QString("Filters Assistant - Position 1"));
        QTimer::singleShot(0, look);
        main.assistantRzBitBtn2Click();
        QCOMPARE(title, QString("Filters Assistant - Number Sum"));
        // The Number Sum opener shows the positions list, unlike the place openers.
        QVERIFY(positionsShown);
    }
};

QTEST_MAIN(AssistantWindowTest)
#include "AssistantWindowTest.moc"
