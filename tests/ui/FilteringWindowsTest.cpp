// The filtering run as the player meets it: Start Filtering's checks and messages, the wait
// dialog with its Abort question, the filters report and its three save commands.
#include "common/UiTestSupport.h"
#include "evaluation/ui/U_FilterRepForm.h"
#include "evaluation/ui/U_FilteringForm.h"
#include "evaluation/U_ThreadFiltering.h"
#include "platform/SafeFile.h"
#include "widgets/TDataSource.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_GridExport.h"
#include "app/U_Main.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {


// Builds a run snapshot with twenty held rows, kinds 1 to 20, each with the same ten values and
// four positions, joined by OR, so a run over the given file has twenty rows to weigh for each
// ticket.
TFilteringSnapshot BusySnapshot(const std::string& file) {
    TFilteringSnapshot s;
    for (int kind = 1; kind <= 20; ++kind) {
        TFilters_Structure r;
        r.Kind = kind;
        r.Type = 1;
        r.Values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        r.Positions = {1, 2, 3, 4};
        r.Hold = true;
        s.FiltersList.push_back(r);
    }
    s.LogicalCondition = "OR";
    s.TicketsFile = file;
    return s;
}

// Reads the first three columns of every FilterReport row through the program's own connection, in
// the order the query returns them, so a test can compare the stored report with the rows the
// window showed.
std::vector<std::vector<std::string>> ReportRows() {
    std::vector<std::vector<std::string>> rows;
    TADOQuery q(&DataMod->daConnect);
    q.SetSQL("select * from FilterReport");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) rows.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()});
    return rows;
}

}  // namespace

// Qt Test runs each private slot as a test and calls init before and cleanup after every one, so
// each test starts with a new program fixture and a new report window.
class FilteringWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    // Owns the report window that the global filterrepForm points at while a test runs; the tests
    // recognise the report among other windows by comparing against that global.
    std::unique_ptr<TfilterrepForm> report_;

    // The tickets file inside the fixture's folder; the tests write their tickets here and point
    // the lottery settings at it.
    std::string TicketsFile() const { return *app_ / "Data/Tickets.Txt"; }

    // The main window with the tickets file's first page on display.
    TfrmMaim& MainWithTickets() {
        TfrmMaim& w = app_->Window();
        // The settings and the loaded page name the same file, so the main window's state and the
        // file on disk agree before a run starts.
        Lottery().TicketsFile = TicketsFile();
        LoadTicketPage({1, &DataMod->QueTickets, TicketsFile(), "Tickets"});
        return w;
    }
    // Marks the Filters row with this caption as checked and gives it a condition and an
    // IncludePos list; the three values are bound to the placeholders in order, and a caption with
    // no row changes nothing.
    static void SetFilter(const std::string& caption, const std::string& condition, const std::string& positions) {
        DataMod->daConnect.Execute("update Filters set Checked='1', \"Condition\"=?, IncludePos=? where Condition_Caption=?",
                                   {condition, positions, caption});
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        report_ = std::make_unique<TfilterrepForm>();
        // Set before any test runs, so code that reaches the report through the global finds this
        // window.
        filterrepForm = report_.get();
    }
    void cleanup() {
        // Released in the reverse order of init.
        report_.reset();
        app_.reset();
    }

    // ---- Wait dialog ---------------------------------------------------------------------

    void waitDialogClosesByItselfWhenTheRunEnds() {
        // 150 tickets end the run quickly, and the dialog must then close itself, since nothing
        // here clicks it.
        WriteCountingTickets(TicketsFile(), 150);
        MessageBoxAnswerer watch;
        TfilteringForm dialog(nullptr, BusySnapshot(TicketsFile()));
        QCOMPARE(dialog.windowTitle(), QString("Filtering..."));
        QCOMPARE(dialog.LabelCaption->text(), QString("Please wait..."));
        QCOMPARE(dialog.BitBtnBuild->text(), QString("Abort"));
        QElapsedTimer clock;
        clock.start();
        dialog.exec();
        // exec returning at all shows that the dialog closed; the five-second bound catches a
        // close that only comes much later.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(watch.boxes.isEmpty());
        QCOMPARE(dialog.RunState()->Result, TFilteringResult::Finished);
        // Total counts every ticket read, 150 here.
        QCOMPARE(dialog.RunState()->Total, int64_t{150});
    }

    void abortAnsweredNoLetsTheRunFinish() {
        // The run cannot end while this test holds the report table's write lock: after the last
        // ticket it waits for the lock. So the run is still going when the question comes up, in
        // however fast or slow a build, and no long run is needed to make sure of it.
        WriteCountingTickets(TicketsFile(), 2000);
        TFilteringSnapshot snapshot = BusySnapshot(TicketsFile());
        snapshot.ReportDatabase = *app_ / "Data/Quintara_data.mdb";
        TADOConnection lock;
        lock.Open(snapshot.ReportDatabase);
        lock.ExecuteScript("BEGIN IMMEDIATE");
        MessageBoxAnswerer watch;
        // One answer is queued, so the single Abort question gets No.
        watch.answers = {QMessageBox::No};
        TfilteringForm dialog(nullptr, snapshot);
        dialog.open();
        dialog.BitBtnBuild->click();
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].title, QString::fromUtf8("Tip\uFF01"));
        QCOMPARE(watch.boxes[0].text, QString::fromUtf8("Abort filtering\uFF1F"));
        QCOMPARE(watch.boxes[0].icon, QMessageBox::Question);
        QCOMPARE(watch.boxes[0].defaultButton, QMessageBox::No);
        // After No the dialog stays open, its blink timer keeps running and the run is not marked
        // done.
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.Timer2->isActive());
        QVERIFY(!dialog.RunState()->Done);
        // Committing frees the lock; only then can the run finish and close the dialog, and 20
        // seconds covers slow builds.
        lock.ExecuteScript("COMMIT");
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 20000);
        // Still one box: a run that finishes after a No asks nothing more.
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(dialog.RunState()->Result, TFilteringResult::Finished);
        QCOMPARE(dialog.RunState()->Total, int64_t{2000});
    }

    void abortConfirmedStopsAndLeavesTheTicketsFile() {
        // A million tickets keep the run going through both questions; before holds the file's
        // bytes for the comparison after the abort.
        const std::string before = WriteCountingTickets(TicketsFile(), 1000000);
        MessageBoxAnswerer watch;
        // Answers are used in order: the question raised by Escape gets No, the one raised by the
        // Abort button gets Yes.
        watch.answers = {QMessageBox::No, QMessageBox::Yes};
        TfilteringForm dialog(nullptr, BusySnapshot(TicketsFile()));
        dialog.open();
        QTest::keyClick(&dialog, Qt::Key_Escape);  // Escape asks as Abort does
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY(dialog.isVisible());
        dialog.BitBtnBuild->click();
        QCOMPARE(watch.boxes.size(), 2);
        // After Yes the dialog closes at once, the run is done with Stopped, the file matches its
        // earlier bytes and neither timer is left running.
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.RunState()->Done);
        QCOMPARE(dialog.RunState()->Result, TFilteringResult::Stopped);
        QVERIFY(ReadAll(TicketsFile()) == before);
        QVERIFY(!dialog.Timer1->isActive() && !dialog.Timer2->isActive());
    }

    void abortAfterTheRunEndedClosesWithoutAQuestion() {
        // Ten tickets end the run quickly; once Done is set, Abort closes the dialog without
        // asking.
        WriteCountingTickets(TicketsFile(), 10);
        MessageBoxAnswerer watch;
        TfilteringForm dialog(nullptr, BusySnapshot(TicketsFile()));
        dialog.open();
        // QTRY_VERIFY keeps processing events and rechecks until its default timeout.
        QTRY_VERIFY(dialog.RunState()->Done);
        dialog.BitBtnBuild->click();
        QVERIFY(!dialog.isVisible());
        QVERIFY(watch.boxes.isEmpty());
    }

    void pleaseWaitBlinksNavyAndGreen() {
        WriteCountingTickets(TicketsFile(), 10);
        TfilteringForm dialog(nullptr, BusySnapshot(TicketsFile()));
        auto colour = [&] { return dialog.LabelCaption->palette().color(QPalette::WindowText); };
        // Before any tick the label is navy, (0, 0, 128).
        QCOMPARE(colour(), QColor(0, 0, 128));
        // Called directly rather than through the timer, so each call is one blink: navy to green
        // (0, 128, 0) and back.
        dialog.Timer2Timer();
        QCOMPARE(colour(), QColor(0, 128, 0));
        dialog.Timer2Timer();
        QCOMPARE(colour(), QColor(0, 0, 128));
    }

    // ---- Report window -------------------------------------------------------------------

    void reportShowsTheTableAndSavesIt() {
        TADOConnection& conn = DataMod->daConnect;
        // No filter records, 7 tickets and 3 failed give five rows, the separator and four totals
        // with Passed being 7 − 3 = 4; row 2, column 2 is Total Tickets' 7.
        WriteFilterReport(conn, FilterReportRows({}, 7, 3));
        TfilterrepForm& report = *filterrepForm;
        QCOMPARE(report.windowTitle(), QString("Filters Report"));
        report.show();
        QCOMPARE(report.DBGridEhFBase->model()->rowCount(), 5);
        QCOMPARE(report.DBGridEhFBase->model()->index(2, 2).data().toString(), QString("7"));
        QStringList items;
        for (QAction* a : report.editPopupMenu->actions()) items << a->text();
        // The grid's popup offers the three save commands in this order.
        QCOMPARE(items, (QStringList{"Save To Html", "Save To Txt", "Save To Excel"}));

        // The Save As dialog gets the chosen name (or a cancel); the replace question an answer.
        MessageBoxAnswerer watch;
        QString chosen;
        // Windows that are not file dialogs are left alone; a failing QCOMPARE or QVERIFY here
        // returns from the lambda only, but the test still fails.
        watch.otherWindow = [&chosen](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog) return;
            QCOMPARE(dialog->windowTitle(), QString("Save As"));
            // An empty name stands for the player cancelling the dialog.
            if (chosen.isEmpty()) return dialog->reject();
            // Typed into the name box, as a player would.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        };
        const std::string folder = *app_ / "v1.2";  // a dot in the folder name
        fs::create_directories(folder);

        // A name with no ending is saved as report.txt; the text has tab separators and CRLF line
        // ends, its separator row made of 6, 42 and 18 equals signs.
        chosen = QString::fromStdString(folder + "/report");
        report.SaveGridToTxtT1->trigger();
        QCOMPARE(QString::fromStdString(ReadAll(folder + "/report.txt")),
                 QString("ID\tFilter_Name\tTickets\r\n======\t%1\t%2\r\n\tTotal Selected\t0\r\n\tTotal Tickets\t7\r\n"
                         "\tTotal Passed\t4\r\n\tTotal Faild\t3\r\n")
                     .arg(QString(42, '='), QString(18, '=')));

        // An .html ending is kept as typed; finding the failed total's cell shows the report's
        // rows were written.
        chosen = QString::fromStdString(folder + "/report.html");
        report.SaveGridToHtmlH1->trigger();
        QVERIFY(ReadAll(folder + "/report.html").find("<td>Total Faild</td><td>3</td>") != std::string::npos);

        // The workbook gets the .xlsx ending; "PK" opens every zip file.
        chosen = QString::fromStdString(folder + "/report");
        report.SaveToExcel1->trigger();
        QVERIFY(ReadAll(folder + "/report.xlsx").starts_with("PK"));  // a zip: a real workbook

        // Replacing: No keeps the old file, Yes writes the new one.
        WriteFileAtomically(folder + "/report.txt", "old");
        chosen = QString::fromStdString(folder + "/report.txt");
        watch.answers = {QMessageBox::No};
        report.SaveGridToTxtT1->trigger();
        QCOMPARE(watch.boxes.last().title, QString("Tip!"));
        // The question puts the full chosen path between a full-width colon and the words Exists
        // Replace.
        QCOMPARE(watch.boxes.last().text,
                 QString::fromUtf8("File\uFF1A") + chosen + QString::fromUtf8("Exists Replace \uFF1F"));
        // No leaves the old content in place.
        QCOMPARE(QString::fromStdString(ReadAll(folder + "/report.txt")), QString("old"));
        watch.answers = {QMessageBox::Yes};
        report.SaveGridToTxtT1->trigger();
        QVERIFY(ReadAll(folder + "/report.txt").starts_with("ID\t"));

        // A cancelled dialog writes nothing.
        const auto filesBefore = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        chosen.clear();
        report.SaveGridToHtmlH1->trigger();
        QCOMPARE(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), filesBefore);
        // The Cancel button hides the report.
        report.BitBtnCnacel->click();
        QVERIFY(!report.isVisible());
    }

    void reportNumbersEveryRowAndClosesOnEscape() {
        // Twelve records named Filter 1 to Filter 12, with 20 tickets of which 5 failed.
        std::vector<TFilters_Structure> records(12);
        for (size_t i = 0; i < records.size(); ++i) records[i].Caption = "Filter " + std::to_string(i + 1);
        WriteFilterReport(DataMod->daConnect, FilterReportRows(records, 20, 5));
        QWidget owner;
        owner.show();
        TfilterrepForm report(&owner);
        // Owned by the given widget and not kept on top of all windows.
        QVERIFY(!(report.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(report.parentWidget(), &owner);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        // The ID column of the twelfth row holds 12: filter rows are numbered from 1.
        QCOMPARE(report.DBGridEhFBase->model()->index(11, 0).data().toString(), QString("12"));
        // The grid holds 12 filter rows, the separator and four totals, 17 rows, so its row header
        // must be wider than the text "17".
        for (QHeaderView* header : {report.DBGridEhFBase->verticalHeader()}) {
            const int needed = header->fontMetrics().horizontalAdvance("17");
            QVERIFY2(header->width() > needed, qPrintable(QString::number(header->width())));
        }
        // Escape pressed on the grid rather than on the window still closes the report.
        QTest::keyClick(report.DBGridEhFBase, Qt::Key_Escape);
        QVERIFY(!report.isVisible());
    }

    // Each row gives the name typed in Save As, the save kind (1 text, 2 workbook, 3 HTML, as the
    // rows show) and the name written.
    void exportEndings_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("written");
        // An ending is kept only when it is the kind's own in lower case, upper case or
        // capitalised; any other ending, such as .htm, .tXt or .xls, gets the kind's ending added,
        // and a dot in a folder name is no ending.
        QTest::newRow("no ending") << "/d/report" << 1 << "/d/report.txt";
        QTest::newRow("upper case kept") << "/d/report.TXT" << 1 << "/d/report.TXT";
        QTest::newRow("capitalised kept") << "/d/report.Html" << 3 << "/d/report.Html";
        QTest::newRow("htm is not html") << "/d/report.htm" << 3 << "/d/report.htm.html";
        QTest::newRow("mixed case appended") << "/d/report.tXt" << 1 << "/d/report.tXt.txt";
        QTest::newRow("workbook") << "/d/report.xls" << 2 << "/d/report.xls.xlsx";
        QTest::newRow("dot in folder") << "/d/v1.2/report.txt" << 1 << "/d/v1.2/report.txt";
        QTest::newRow("dots in name") << "/d/my.report.xlsx" << 2 << "/d/my.report.xlsx";
    }
    void exportEndings() {
        QFETCH(QString, chosen);
        QFETCH(int, kind);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(ExportFileName(chosen.toStdString(), kind)), written);
    }

    // ---- Start Filtering -----------------------------------------------------------------

    void logicalConditionIsChecked_data() {
        // Each row is the text typed into the logical condition box and whether Start Filtering
        // refuses it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // Accepted: AND with blanks around it, a number list and OR; refused: any other word, a
        // lower-case and, and a box holding only a blank.
        QTest::newRow("AND trimmed") << " AND " << false;
        QTest::newRow("number list") << "1-2 5" << false;
        QTest::newRow("OR") << "OR" << false;
        QTest::newRow("x") << "x" << true;
        QTest::newRow("lower case") << "and" << true;
        QTest::newRow("lone blank") << " " << true;
    }
    void logicalConditionIsChecked() {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        // No ticket on display: an accepted condition ends the command without a word.
        TfrmMaim& w = MainWithTickets();
        w.ComboRight->setEditText(text);
        MessageBoxAnswerer watch;
        w.BitBtnFilteringClick();
        // Refused text shows exactly one Error box with the information icon; accepted text shows
        // none.
        QCOMPARE(watch.boxes.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(watch.boxes[0].title, QString("Error"));
            QCOMPARE(watch.boxes[0].text, QString("[Logical Condition] formate error!"));
            QCOMPARE(watch.boxes[0].icon, QMessageBox::Information);
        }
    }

    // Each row is a checked Odd condition that cannot run and the message naming it.
    void checkedRowThatCannotRunStopsTheStart_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Filter Name: [Odd] condition is empty!";
        QTest::newRow("not a number list") << "2 x" << "Filter Name: [Odd] condition formate error!";
    }
    void checkedRowThatCannotRunStopsTheStart() {
        QFETCH(QString, condition);
        QFETCH(QString, message);
        // before keeps the file's bytes to show the refusal left it alone.
        const std::string before = WriteCountingTickets(TicketsFile(), 120);
        SetFilter("Odd", condition.toStdString(), "1 2 3 4");
        TfrmMaim& w = MainWithTickets();
        MessageBoxAnswerer watch;
        bool dialogShown = false;
        // Records whether the wait dialog, reached through the global filteringForm, ever showed.
        watch.otherWindow = [&dialogShown](QWidget* window) { dialogShown |= window == filteringForm; };
        w.BitBtnFilteringClick();
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].title, QString("Tip"));
        QCOMPARE(watch.boxes[0].text, message);
        QCOMPARE(watch.boxes[0].icon, QMessageBox::Information);
        // The refusal comes before the wait dialog opens.
        QVERIFY(!dialogShown);
        QVERIFY(ReadAll(TicketsFile()) == before);
    }

    void oddFilterOverAllPick4Tickets() {
        // Every combination of the digits 0 to 9 in four places: 10 × 10 × 10 × 10 = 10000
        // tickets.
        TicketBuildSpec spec;
        spec.DigitCount = 4;
        for (int d = 0; d <= 9; ++d) spec.Digits1.push_back(std::to_string(d));
        spec.Digits2 = spec.Digits3 = spec.Digits4 = spec.Digits1;
        spec.FileName = TicketsFile();
        BuildAllCombinations(spec);
        // With condition 2 over positions 1 to 4 the expected counts fit exactly two odd digits: 6
        // ways to place them × 5^4 digit choices = 3750 passed, and 10000 − 3750 = 6250 failed.
        SetFilter("Odd", "2", "1 2 3 4");
        TfrmMaim& w = MainWithTickets();

        MessageBoxAnswerer watch;
        watch.answers = {QMessageBox::Yes};  // "Delete all failed lines ?"
        std::vector<std::vector<std::string>> shown;
        // Copies every row the report window shows when it appears, then closes it.
        watch.otherWindow = [&shown](QWidget* window) {
            if (window != filterrepForm) return;
            auto* model = filterrepForm->DBGridEhFBase->model();
            for (int r = 0; r < model->rowCount(); ++r)
                shown.push_back({model->index(r, 0).data().toString().toStdString(),
                                 model->index(r, 1).data().toString().toStdString(),
                                 model->index(r, 2).data().toString().toStdString()});
            filterrepForm->close();
        };
        w.BitBtnFilteringClick();

        // One filter row with its 6250 failed tickets, the separator, then the totals: one filter
        // selected, 10000 tickets, 3750 passed, 6250 failed.
        const std::vector<std::vector<std::string>> expected{
            {"1", "Odd", "6250"},
            {"======", std::string(42, '='), std::string(18, '=')},
            {"", "Total Selected", "1"},
            {"", "Total Tickets", "10000"},
            {"", "Total Passed", "3750"},
            {"", "Total Faild", "6250"},
        };
        // The window and the FilterReport table hold the same rows.
        QVERIFY(shown == expected);
        QVERIFY(ReportRows() == expected);
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].title, QString("Tip!"));
        QCOMPARE(watch.boxes[0].text, QString("Delete all failed lines ?"));
        QCOMPARE(watch.boxes[0].icon, QMessageBox::Warning);
        // Yes to the delete question leaves only the 3750 passed tickets, on 38 pages, and the
        // lottery settings' counts follow the file.
        QCOMPARE(CountTickets(TicketsFile()), 3750);
        QCOMPARE(CountTicketPages(TicketsFile()), 38);
        QCOMPARE(Lottery().TicketCount, 3750);
        QCOMPARE(Lottery().TotalPages, 38);
    }

    void abortedRunSaysSoAndOffersNothing() {
        // A million tickets keep the run going long enough to be aborted.
        const std::string before = WriteCountingTickets(TicketsFile(), 1000000);
        // Five checked filters with condition 0-3 over all four positions.
        for (const char* caption : {"Odd", "Even", "High", "Low", "Prime"}) SetFilter(caption, "0-3", "1 2 3 4");
        TfrmMaim& w = MainWithTickets();
        // A report from an earlier run, so a report window opening now would show stale rows.
        WriteFilterReport(DataMod->daConnect, FilterReportRows({}, 7, 3));  // an earlier run's report
        MessageBoxAnswerer watch;
        watch.answers = {QMessageBox::Yes};  // "Abort filtering？"
        bool reportShown = false;
        bool aborted = false;
        bool aboveTheProgramOnly = false;
        // Called for each other window the answerer meets; only on the wait dialog's first
        // appearance does it check how the dialog is owned and queue one Abort click.
        watch.otherWindow = [&](QWidget* window) {
            reportShown |= window == filterrepForm;
            // Clicked from outside the answerer's timer, so that it can answer the question.
            if (window == filteringForm && !aborted) {
                aborted = true;
                // Owned by the main window, it stays above it and not above other programs.
                aboveTheProgramOnly = window->parentWidget() == &w && window->windowHandle()->transientParent() &&
                                      !(window->windowFlags() & Qt::WindowStaysOnTopHint);
                QTimer::singleShot(0, filteringForm->BitBtnBuild, &QPushButton::click);
            }
        };
        w.BitBtnFilteringClick();
        // Exactly two boxes, each as title and text: the Abort question, then the notice that the
        // tickets are unchanged, with no delete question after it.
        QCOMPARE(watch.Shown(), QStringList({QString::fromUtf8("Tip\uFF01 | Abort filtering\uFF1F"),
                                             "Tip | Filtering was aborted: the tickets are unchanged."}));
        QVERIFY(!reportShown);
        QVERIFY(aboveTheProgramOnly);
        // The file's bytes and the ticket count are as they were before the start.
        QVERIFY(ReadAll(TicketsFile()) == before);
        QCOMPARE(Lottery().TicketCount, 1000000);
    }

    void failedRunShowsTheErrorAndOffersNothing() {
        // Fifty tickets whose bytes and count must survive the failed run.
        const std::string before = WriteCountingTickets(TicketsFile(), 50);
        SetFilter("Odd", "2", "1 2 3 4");
        TfrmMaim& w = MainWithTickets();
        // The report cannot be written: the run fails before it changes anything.
        DataMod->daConnect.Execute("drop table FilterReport");
        MessageBoxAnswerer watch;
        bool reportShown = false;
        watch.otherWindow = [&reportShown](QWidget* window) { reportShown |= window == filterrepForm; };
        w.BitBtnFilteringClick();
        QCOMPARE(watch.boxes.size(), 1);  // the error, and no question afterwards
        // The error uses the critical icon.
        QVERIFY(watch.boxes[0].icon == QMessageBox::Critical);
        QVERIFY(!reportShown);
        QVERIFY(ReadAll(TicketsFile()) == before);
        QCOMPARE(Lottery().TicketCount, 50);
    }
};

// Generates main, which creates the application object the widgets need and runs every private
// slot of the class as a test.
QTEST_MAIN(FilteringWindowsTest)
#include "FilteringWindowsTest.moc"
