// Each window shows the rows it last computed: the statistics window stays open beside the
// others, and nothing the main window, the prediction window or the Filters Assistant does
// changes its grids and charts, nor does a page change of the statistics window change theirs.
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "conditions/ui/U_BaseFilters.h"
#include "conditions/ui/U_FilterGridSource.h"
#include "evaluation/ui/U_FilterRepForm.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_StatisticForm.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sqlite3.h>

namespace {

const char* const kLottery = "Test Pick-3";

// What a grid shows: its size, titles and cells, a line each.
QStringList GridShown(const QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    QStringList shown{QString("%1 rows x %2 columns").arg(model->rowCount()).arg(model->columnCount())};
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c) titles << model->headerData(c, Qt::Horizontal).toString();
    shown << titles.join('|');
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
        shown << cells.join('|');
    }
    return shown;
}

QStringList LineShown(const QChartView* chart, const QLineSeries* series) {
    QStringList shown{chart->chart()->title()};
    for (const QPointF& p : series->points()) shown << QString("%1,%2").arg(p.x()).arg(p.y());
    return shown;
}

// The page shown by the statistics window: its grid, frequency grid and chart.
QStringList StatisticsShown() {
    const TStatisticPageWidgets& page =
        statisticForm->Pages.at(static_cast<size_t>(statisticForm->RzPageControl->ActivePageIndex()));
    QStringList shown = GridShown(page.Grid);
    if (page.FrequencyGrid) shown += GridShown(page.FrequencyGrid);
    if (page.Chart) shown += LineShown(page.Chart, page.Series);
    return shown;
}

QStringList PredictionShown(const TPredictionForm& f) {
    return GridShown(f.distributingDBGridEh) + GridShown(f.validationDBGridEh) + GridShown(f.DBGridEh1) +
           LineShown(f.comChart2, f.BarSeries1);
}

QStringList AssistantShown(const TassistantfilterForm& f) {
    QStringList shown = GridShown(f.DBGridEhdrawings) + GridShown(f.DBGridEhFBase);
    shown << f.Chart->chart()->title() << f.EditDefaultValue->text();
    for (int i = 0; i < f.Series31->count(); ++i) shown << QString::number(f.Series31->at(i));
    return shown;
}

// The statistics window's pages, chosen as a tab click chooses them.
void ChooseStatisticsPage(TStatisticPage page) {
    QTabBar* tabs = statisticForm->RzPageControl->Tabs();
    for (int t = 0; t < tabs->count(); ++t)
        if (tabs->tabText(t) == StatisticPageInfo(static_cast<int>(page)).Caption) tabs->setCurrentIndex(t);
    QCOMPARE(statisticForm->RzPageControl->ActivePageIndex(), static_cast<int>(page));
}

struct Closes {
    QWidget* window;
    ~Closes() { window->close(); }
};

// Runs `act` on the modal window (found by its global) that a click on `opener` opens, then
// closes it; message boxes on the way are answered (by `answers` when given).
template <class Window>
void WithWindow(const QPointer<Window>& window, QWidget* opener, const std::function<void(Window&)>& act,
                MessageBoxAnswerer* answers = nullptr) {
    std::optional<MessageBoxAnswerer> own;  // the verification's word on a short range
    if (!answers) answers = &own.emplace();
    bool ran = false;
    QTimer::singleShot(0, [&] {
        Window* f = window.data();
        if (!f) return;
        ran = true;
        const Closes closes{f};  // also when `act` fails a check
        act(*f);
    });
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(ran);
}

// The prediction window the main window's "Prediction" button opens.
void WithPrediction(TfrmMaim& main, const std::function<void(TPredictionForm&)>& act,
                    MessageBoxAnswerer* answers = nullptr) {
    WithWindow(PredictionForm, main.BttPrediction, act, answers);
}

// The models a window's grids show, each over rows the window holds.
using TShownModels = std::vector<QPointer<QAbstractItemModel>>;
TShownModels ModelsShownBy(const std::vector<QTableView*>& grids) {
    TShownModels models;
    for (const QTableView* grid : grids)
        if (std::find(models.begin(), models.end(), grid->model()) == models.end()) models.emplace_back(grid->model());
    return models;
}

// Those of `models` that are still there.
QStringList ModelsLeft(const TShownModels& models) {
    QStringList left;
    for (const QPointer<QAbstractItemModel>& model : models)
        if (model) left << model->metaObject()->className();
    return left;
}

// What holds the lottery database open on the data module's connection: a statement stopped in
// the middle of its rows, an unfinished transaction. Either keeps the filtering run, which writes
// its report through a connection of its own, from writing: such a connection, waiting for
// nobody, must have the database at once.
QStringList DatabaseHeldOpen() {
    QStringList held;
    sqlite3* db = DataMod->daConnect.Handle();
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st))
        if (sqlite3_stmt_busy(st)) held << QString("reading: %1").arg(sqlite3_sql(st));
    if (!sqlite3_get_autocommit(db)) held << "a transaction";
    TADOConnection run;
    run.SetBusyTimeout(0);
    run.Open(DataMod->daConnect.DatabasePath());
    try {
        run.ExecuteScript("begin exclusive; rollback");
    } catch (const EDatabaseError& e) {
        held << e.what();
    }
    return held;
}

// The Verification page's frequency grid and chart.
QString VerificationStats(const TPredictionForm& f) {
    return QString("%1 frequency rows, %2 points").arg(f.DBGridEh1->model()->rowCount()).arg(f.BarSeries1->count());
}

// The statistics window's Exit, as the player clicks it; the window is gone after.
void ExitStatistics() {
    QTest::mouseClick(statisticForm->ExitButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!statisticForm);
}

// The Filters Assistant that the Number Sum editor's assistant button opens.
void WithAssistant(const std::function<void(TassistantfilterForm&)>& act) {
    MakeCurrentFilterRow(6);  // Number Sum
    TbasefiltersForm editor;
    editor.show();
    WithWindow(assistantfilterForm, editor.RzBitBtn1, act);
}

}  // namespace

class WindowsOwnTheirRowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    std::unique_ptr<TfilterrepForm> report_;

    // The main window on a Pick-3 lottery of `drawings` drawings.
    TfrmMaim& Start(int drawings) {
        WriteDrawings(*app_, "Test.dat", DigitRunHistory(drawings));
        WritePlayLottery(*app_, kLottery, 3, "Test.dat");
        return app_->Start();
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        report_ = std::make_unique<TfilterrepForm>();
        filterrepForm = report_.get();
    }
    void cleanup() {
        CloseStatisticForm();
        report_.reset();
        app_.reset();
    }

    void statisticsWindowKeepsItsRowsWhileThePlayerWorksElsewhere() {
        TfrmMaim& main = Start(25);
        main.SumAnalyze1->trigger();
        QVERIFY(statisticForm);
        const QStringList before = StatisticsShown();
        QCOMPARE(before.first(), QString("20 rows x 9 columns"));
        QVERIFY(before.contains("16 rows x 3 columns"));  // the Sum column's frequencies
        const auto unchanged = [&before](const char* step) { QVERIFY2(StatisticsShown() == before, step); };

        // A filter ticked with the space bar on its check box.
        QTableView* grid = main.DBGridEhFBase;
        const QModelIndex tick = main.FiltersSource->index(0, main.FiltersSource->ColumnOfField("Checked"));
        grid->setCurrentIndex(tick);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Checked));
        unchanged("tick");
        main.SelectAllFilters2->trigger();
        unchanged("Select All");
        main.UnselectAllFilters2->trigger();
        unchanged("Unselect All");

        // Start Filtering over a page of tickets, to its report.
        Lottery().TicketsFile = *app_ / "Data/Tickets.Txt";
        {
            TicketsFileWriter out(Lottery().TicketsFile);
            for (int i = 0; i < 120; ++i) out.WriteTicket({i / 100 % 10, i / 10 % 10, i % 10});
            out.Commit();
        }
        LoadTicketPage({1, &DataMod->QueTickets, Lottery().TicketsFile, "Tickets"});
        DataMod->daConnect.Execute("update Filters set Checked='0'");
        DataMod->daConnect.Execute(
            "update Filters set Checked='1', \"Condition\"='1', IncludePos='1 2 3' where Condition_Caption='Odd'");
        {
            MessageBoxAnswerer answers;  // "Delete all failed lines ?": No
            bool reported = false;
            answers.otherWindow = [&reported](QWidget* window) {
                if (window != filterrepForm) return;
                reported = true;
                filterrepForm->close();
            };
            QTest::mouseClick(main.BitBtnFiltering, Qt::LeftButton);
            QVERIFY(reported);
        }
        unchanged("filtering");

        WithPrediction(main, [](TPredictionForm& f) {
            f.fromComboBox->setCurrentIndex(10);  // fifteen drawings, each with ten before it
            f.RzPageControl->setCurrentIndex(2);  // the verification page runs the verification
            QTest::mouseClick(f.BitBtnBuild, Qt::LeftButton);
            QCOMPARE(f.BitBtnBuild->text(), QString("Verification"));
            QVERIFY(f.DBGridEh1->model()->rowCount() > 0);
        });
        unchanged("prediction");

        WithAssistant([](TassistantfilterForm& f) {
            QTest::mouseClick(f.RzToolButtonLine, Qt::LeftButton);
            QVERIFY(f.DBGridEhFBase->model()->rowCount() > 0);
        });
        unchanged("assistant");
    }

    void otherWindowsKeepTheirRowsWhileTheStatisticsPageChanges() {
        TfrmMaim& main = Start(25);
        main.SumAnalyze1->trigger();
        QVERIFY(statisticForm);
        const TStatisticPage pages[] = {TStatisticPage::DrawingsDistributing, TStatisticPage::OddEven,
                                        TStatisticPage::Base};

        WithPrediction(main, [&pages](TPredictionForm& f) {
            f.RzPageControl->setCurrentIndex(2);
            const QStringList before = PredictionShown(f);
            QCOMPARE(before.first(), QString("21 rows x 82 columns"));
            for (TStatisticPage page : pages) {
                ChooseStatisticsPage(page);
                QVERIFY2(PredictionShown(f) == before, StatisticPageInfo(static_cast<int>(page)).Caption);
            }
        });

        ChooseStatisticsPage(TStatisticPage::Sum);
        WithAssistant([&pages](TassistantfilterForm& f) {
            const QStringList before = AssistantShown(f);
            for (TStatisticPage page : pages) {
                ChooseStatisticsPage(page);
                QVERIFY2(AssistantShown(f) == before, StatisticPageInfo(static_cast<int>(page)).Caption);
            }
        });
    }

    // The Assistant's grids hold its own rows: one that cannot read its drawings file shows its
    // error and empty grids, not the drawings of the Assistant closed before it, and a closed
    // Assistant takes its rows with it and leaves the lottery database free.
    void assistantThatCannotReadItsDrawingsShowsNoEarlierRows() {
        Start(25);
        TShownModels earlier;
        WithAssistant([&earlier](TassistantfilterForm& f) {
            QCOMPARE(f.DBGridEhdrawings->model()->rowCount(), 20);
            QVERIFY(f.DBGridEhFBase->model()->rowCount() > 0);
            const QAbstractItemModelTester drawings(f.DBGridEhdrawings->model(),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
            const QAbstractItemModelTester results(f.DBGridEhFBase->model(),
                                                   QAbstractItemModelTester::FailureReportingMode::QtTest);
            QTest::mouseClick(f.RzToolButtonLine, Qt::LeftButton);
            f.fromComboBox->setFocus();
            QTest::keyClick(f.fromComboBox, Qt::Key_Home);
            QCOMPARE(f.DBGridEhdrawings->model()->rowCount(), 25);
            earlier = ModelsShownBy({f.DBGridEhdrawings, f.DBGridEhFBase});
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(earlier.size(), size_t{2});
        QVERIFY2(ModelsLeft(earlier).isEmpty(), qPrintable(ModelsLeft(earlier).join(' ')));
        const QStringList held = DatabaseHeldOpen();
        QVERIFY2(held.isEmpty(), qPrintable(held.join('\n')));

        std::filesystem::rename(Lottery().DrawingsFile, Lottery().DrawingsFile + ".away");
        MessageBoxAnswerer answers;
        QStringList shown;
        answers.otherWindow = [&shown](QWidget* window) {
            auto* f = qobject_cast<TassistantfilterForm*>(window);
            if (!f || !shown.isEmpty()) return;
            shown = GridShown(f->DBGridEhdrawings) + GridShown(f->DBGridEhFBase);
            f->close();
        };
        MakeCurrentFilterRow(6);  // Number Sum
        TbasefiltersForm editor;
        editor.show();
        QTest::mouseClick(editor.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(answers.boxes.size(), 1);
        QCOMPARE(answers.boxes[0].text, "Cannot open file \"" + QString::fromStdString(Lottery().DrawingsFile) + "\"");
        QCOMPARE(shown, (QStringList{"0 rows x 2 columns", "Drawing|Numbers", "0 rows x 3 columns",
                                     "Value|Frequency|Percent"}));
    }

    // Both windows show table DrawingsDistributing, longer than what a grid reads at first: the
    // rows a grid has not shown yet still come from the rows its own window wrote.
    void longViewsOfOneTableKeepTheirRowsWhenTheOtherWindowRewritesIt() {
        TfrmMaim& main = Start(600);
        main.BtnInsertImageClick();
        ChooseStatisticsPage(TStatisticPage::DrawingsDistributing);
        statisticForm->fromComboBox->setCurrentIndex(0);
        QVERIFY(QTest::qWaitForWindowExposed(statisticForm));
        QStringList labels;
        for (int i = 0; i < statisticForm->fromComboBox->count(); ++i)
            labels << statisticForm->fromComboBox->itemText(i);
        QTableView* statisticsGrid = statisticForm->Grid(static_cast<int>(TStatisticPage::DrawingsDistributing));
        QCOMPARE(statisticsGrid->model()->rowCount(), 600);

        // The prediction rewrites the table with the last 20 drawings as it opens.
        WithPrediction(main, [&](TPredictionForm& f) {
            QCOMPARE(f.distributingDBGridEh->model()->rowCount(), 21);  // and the next drawing
            QCOMPARE(GridColumn(statisticsGrid, 0), labels);
            f.fromComboBox->setCurrentIndex(0);
            QCOMPARE(f.distributingDBGridEh->model()->rowCount(), 601);
            // The statistics window rewrites it with the last 20 drawings.
            statisticForm->fromComboBox->setCurrentIndex(580);
            QCOMPARE(GridColumn(statisticsGrid, 0), labels.mid(580));
            QCOMPARE(GridColumn(f.distributingDBGridEh, 0), labels + QStringList{"Next Drawing"});
        });
    }

    // A window that closes leaves nothing open behind it: its grids' models go with it, and with
    // them the rows it held (the prediction window's own query is a part of it too), and the
    // lottery database is free for the filtering run. The statistics window on Drawings
    // Distributing over a long history, then the prediction window on its map and verification.
    void closedWindowsLeaveNoQueryOpen() {
        TfrmMaim& main = Start(600);
        main.DrawingsDistributing1->trigger();
        QVERIFY(statisticForm);
        statisticForm->fromComboBox->setCurrentIndex(0);
        QCOMPARE(statisticForm->Grid(static_cast<int>(TStatisticPage::DrawingsDistributing))->model()->rowCount(), 600);
        const TShownModels statistics = ModelsShownBy(statisticForm->AllGrids());
        // A model of its own per grid: each page's rows and each chart's frequencies.
        QCOMPARE(ModelsLeft(statistics).size(), static_cast<qsizetype>(statisticForm->AllGrids().size()));
        QTest::mouseClick(statisticForm->ExitButton, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(ModelsLeft(statistics).isEmpty(), qPrintable(ModelsLeft(statistics).join(' ')));
        QVERIFY(!statisticForm);
        const QStringList heldAfterStatistics = DatabaseHeldOpen();
        QVERIFY2(heldAfterStatistics.isEmpty(), qPrintable(heldAfterStatistics.join('\n')));

        TShownModels prediction;
        WithPrediction(main, [&prediction](TPredictionForm& f) {
            QCOMPARE(f.distributingDBGridEh->model()->rowCount(), 21);
            f.RzPageControl->setCurrentIndex(2);
            QCOMPARE(f.validationDBGridEh->model()->rowCount(), 20);
            prediction = ModelsShownBy({f.distributingDBGridEh, f.validationDBGridEh, f.DBGridEh1});
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(prediction.size(), size_t{3});
        QVERIFY2(ModelsLeft(prediction).isEmpty(), qPrintable(ModelsLeft(prediction).join(' ')));
        QVERIFY(!PredictionForm);
        const QStringList heldAfterPrediction = DatabaseHeldOpen();
        QVERIFY2(heldAfterPrediction.isEmpty(), qPrintable(heldAfterPrediction.join('\n')));
    }

    // The Verification page charts only what its own verification computed: nothing before it,
    // nothing after a range it refuses, in a new window as in the same one.
    void verificationShowsOnlyWhatItVerified() {
        TfrmMaim& main = Start(60);
        WithPrediction(main, [](TPredictionForm& f) {
            f.fromComboBox->setCurrentIndex(10);  // 50 drawings, each with ten before it
            f.RzPageControl->setCurrentIndex(2);
            QCOMPARE(f.validationDBGridEh->model()->rowCount(), 50);
            QCOMPARE(f.BarSeries1->count(), 50);
        });

        MessageBoxAnswerer answers;
        WithPrediction(
            main,
            [&answers](TPredictionForm& f) {
                // The first drawing has none before it.
                f.fromComboBox->setCurrentIndex(0);
                f.RzPageControl->setCurrentIndex(2);
                QCOMPARE(answers.Shown().filter("Drawings data must >=10.").size(), 1);
                QCOMPARE(f.validationDBGridEh->model()->rowCount(), 0);
                QCOMPARE(VerificationStats(f), QString("0 frequency rows, 0 points"));

                f.fromComboBox->setCurrentIndex(10);
                QTest::mouseClick(f.BitBtnBuild, Qt::LeftButton);
                QCOMPARE(f.validationDBGridEh->model()->rowCount(), 50);
                QCOMPARE(f.BarSeries1->count(), 50);
                f.fromComboBox->setCurrentIndex(0);
                QTest::mouseClick(f.BitBtnBuild, Qt::LeftButton);
                QCOMPARE(answers.Shown().filter("Drawings data must >=10.").size(), 2);
                QCOMPARE(f.validationDBGridEh->model()->rowCount(), 0);
                QCOMPARE(VerificationStats(f), QString("0 frequency rows, 0 points"));
            },
            &answers);
    }

    // A new statistics window that cannot read its drawings file says so and shows no rows, not
    // those of the window closed before it.
    void aStatisticsWindowWithoutItsDrawingsShowsNoRows() {
        TfrmMaim& main = Start(25);
        main.SumAnalyze1->trigger();
        QCOMPARE(statisticForm->Grid(static_cast<int>(TStatisticPage::Sum))->model()->rowCount(), 20);
        ExitStatistics();
        std::filesystem::rename(Lottery().DrawingsFile, Lottery().DrawingsFile + ".away");

        MessageBoxAnswerer answers;
        main.SumAnalyze1->trigger();
        QVERIFY(statisticForm);
        QVERIFY2(!answers.Shown().filter("Cannot open file").isEmpty(), qPrintable(answers.Shown().join('\n')));
        for (QTableView* grid : statisticForm->AllGrids())
            QVERIFY2(grid->model()->rowCount() == 0, qPrintable(grid->objectName()));
        QCOMPARE(statisticForm->totalLabel->text(), QString());
    }
};

QTEST_MAIN(WindowsOwnTheirRowsTest)
#include "WindowsOwnTheirRowsTest.moc"
