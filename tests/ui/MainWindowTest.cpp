// The main window against a fresh program folder: its frame, the current lottery, the list of
// drawings, hints and the ways out.
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "widgets/TDataSource.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// The second line carries a fifth number. For a Pick-4 lottery with one bonus number, that fifth
// number is the bonus.
const char* const kThreeDrawings = "1/2/2014 1 2 3 4\r\n1/3/2014 5 6 7 8 9\r\n1/4/2014 0 0 1 2\r\n";

// Returns the list's texts in the order they are listed.
QStringList Entries(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

// The player chooses entry `index` of a list.
void Choose(QComboBox* list, int index) {
    // setCurrentIndex alone does not emit activated. The signal is sent by hand, and -1 is
    // allowed, to run the handlers with nothing chosen.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

}  // namespace

// Each test function gets a fresh program folder. Some tests call Start, while others take
// Window() and call LoadPlayLottery themselves to reach the loading without the rest of the start.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;

    // Collects the controls of the fourth position: its label, panel, list and buttons, plus
    // DigitButtons 30 to 39. A Pick-3 lottery must hide all of them and a Pick-4 lottery must show
    // them.
    std::vector<QWidget*> Row4() {
        TfrmMaim& w = app_->Window();
        std::vector<QWidget*> row = {w.Label4, w.Panel13, w.RzComboBox4, w.RzBitBtn17, w.RzButton48, w.RzButton49,
                                     w.RzBitBtn4};
        for (int i = 30; i < 40; ++i) row.push_back(w.DigitButtons[static_cast<size_t>(i)]);
        return row;
    }

private slots:
    void init() { app_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { app_.reset(); }

    void frameHasEveryStageMenuAndPane() {
        TfrmMaim& w = app_->Start();
        QCOMPARE(w.RzPanel7->text(), QString("  Setup 1: Build  Tickets"));
        QCOMPARE(w.RzPanel5->text(), QString("  Setup 2: Filter."));
        QCOMPARE(w.RzPanel6->text(), QString("  Setup 3: Tickets."));
        // The main window must open at its fixed design size.
        QCOMPARE(w.size(), QSize(895, 646));

        struct Tool {
            const char* name;
            const char* caption;
            bool visible;
        };
        // Each tool button is looked up by its object name under TbrMain. Print, Online and Home
        // exist but are hidden.
        for (const Tool& t : {Tool{"BtnNew", "Lottery", true}, Tool{"BtnJumptoLine", "Drawings", true},
                              Tool{"BttPrediction", "Prediction", true}, Tool{"BtnOpen", "Load Project", true},
                              Tool{"BtnSave", "Save Project", true}, Tool{"BtnInsertImage", "Statistics", true},
                              Tool{"BtnOK", "Check Win", true}, Tool{"videoButton", "Video", true},
                              Tool{"BtnExit", "Exit", true}, Tool{"BtnPrint", "Print", false},
                              Tool{"onlineToolButton", "Online", false}, Tool{"BtnInternet", "Home", false}}) {
            REQUIRE_CHILD(b, QToolButton, w.TbrMain, t.name);
            QCOMPARE(b->text(), QString(t.caption));
            QCOMPARE(b->isVisible(), t.visible);
        }

        // There are 40 digit buttons named RzButton1 to RzButton40. For example, RzButton15 has
        // tag 15, is DigitButtons[14] and shows "4", because (15-1)%10 is 4.
        for (int tag = 1; tag <= 40; ++tag) {
            REQUIRE_CHILD(b, QPushButton, &w, QString("RzButton%1").arg(tag));
            QCOMPARE(b, w.DigitButtons[static_cast<size_t>(tag - 1)]);
            QCOMPARE(TfrmMaim::Tag(b), tag);
            QCOMPARE(b->text(), QString::number((tag - 1) % 10));
        }
        // There are 37 sum boxes, because 36 = 9+9+9+9 is the largest sum of four digits. Each
        // box's tag is its sum plus 1, so sum 0 has tag 1.
        for (int sum = 0; sum <= 36; ++sum) {
            REQUIRE_CHILD(box, QCheckBox, &w, QString("sumChecked%1").arg(sum));
            QCOMPARE(box->text(), QString::number(sum));
            QCOMPARE(TfrmMaim::Tag(box), sum + 1);
        }
        // Shown without a saved random count: the working state's default, not the design's "5".
        QCOMPARE(w.randomRzComboBox->currentText(), QString("1"));
        QCOMPARE(w.RzComboBox3->currentText(), QString("Random"));
        QCOMPARE(w.ComboRight->currentText(), QString("AND"));
        QCOMPARE(w.LabelPage->text(), QString("Total: 0 Pages."));  // as the working state writes it
        QCOMPARE(w.LabelTotal->text(), QString("Total: 0 Tickets."));
        // Tab 2 of the second page control is hidden at the start.
        QVERIFY(!w.RzPageControl2->isTabVisible(2));
        QVERIFY(w.condDBEditEh->isHidden());

        struct Item {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
            bool visible;
        };
        // An empty QKeySequence means the item has no shortcut. The visible flags pin which items
        // the menus offer.
        const Item items[] = {
            {"MnuWelcome", "Select Lottery", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), true},
            {"Exit1", "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4), true},
            {"ComprehensiveAnalyze1", "Base", QKeySequence(Qt::CTRL | Qt::Key_A), true},
            {"HotColdAnalyze1", "Hot-Cold", QKeySequence(), false},
            {"buildTickets1", "Tickets Generate ", QKeySequence(Qt::Key_F9), true},
            {"CheckWinning1", "Check Winning", QKeySequence(Qt::Key_F12), true},
            {"DeleteTag1", "Delete  ' ' Tag Tickets", QKeySequence(), true},
            {"Manual1", "Manual(&H)", QKeySequence(Qt::Key_F1), true},
            {"DrawingsUpdate1", "Drawings Update", QKeySequence(Qt::Key_F4), false},
            {"SelectAllFilters1", "Select All Filters", QKeySequence(), false},
            {"GenerateDefaultConditionLeast20Drawings1", "Generate Default Conditions - Last 10 Drawings",
             QKeySequence(), true},
            {"Goto1", "Goto Specify Page", QKeySequence(), false},
            {"Least2DrawingsSUMValue1", "The Last  2 Drawings SUM Value", QKeySequence(), true},
        };
        for (const Item& i : items) {
            REQUIRE_CHILD(a, QAction, &w, i.name);
            QCOMPARE(a->text(), QString(i.caption));
            QCOMPARE(a->shortcut(), i.shortcut);
            QCOMPARE(a->isVisible(), i.visible);
        }
        // There are 20 "before numbers" items with tags 1 to 20. Only the first ten are visible.
        for (int tag = 1; tag <= 20; ++tag) {
            QAction* a = w.BeforeNumbersItems[static_cast<size_t>(tag - 1)];
            QCOMPARE(TfrmMaim::Tag(a), tag);
            QCOMPARE(a->isVisible(), tag <= 10);
        }
        QCOMPARE(w.BeforeNumbersItems[0]->text(), QString("Last Drawing Numbers"));
        QCOMPARE(w.BeforeNumbersItems[19]->text(), QString("Un-Before 10 Drawings Numbers"));
        // Each menu button must carry its own popup menu.
        QCOMPARE(w.MenuButtonOne->menu(), w.PopupMenu1);
        QCOMPARE(w.MenuButtonTwo->menu(), w.PopupMenu2);
        QCOMPARE(w.MenuButtonThree->menu(), w.PopupMenu3);
        QCOMPARE(w.pickRzMenuButton->menu(), w.PopupMenu4);
        QCOMPARE(w.RzMenuButton1->menu(), w.PopupMenu5);

        // The filter grids show the filter rows with the shown and hidden columns of the stage.
        QVERIFY(DataMod->QueFilters.Active() && DataMod->QueTickets.Active());
        // The three filter grids share FiltersSource as their model and show the same columns: 0,
        // 1, 2 and 6. Columns 3, 4, 5 and 7 stay hidden.
        for (QTableView* grid : {w.DBGridEhFBase, w.DBGridEhAdv1, w.DBGridEhAdv2}) {
            QCOMPARE(grid->model(), w.FiltersSource);
            QVERIFY(grid->model()->rowCount() > 0);
            for (int c : {0, 1, 2, 6}) QVERIFY(!grid->isColumnHidden(c));
            for (int c : {3, 4, 5, 7}) QVERIFY(grid->isColumnHidden(c));
        }
        QCOMPARE(w.FiltersSource->headerData(2, Qt::Horizontal).toString(), QString("Filter Name"));
        QCOMPARE(w.TicketsSource->columnCount(), 3);
        // Extended selection lets the player select several tickets at once.
        QCOMPARE(w.DBGridEhTickets->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    void withoutLotterySetEveryDefaultApplies() {
        // Set before the start to show that the start resets them: CurrentPage goes back to 1 and
        // AssistantValue is emptied.
        Lottery().AssistantValue = "1 2";
        Lottery().CurrentPage = 9;
        TfrmMaim& w = app_->Start();
        const TLotterySettings& l = Lottery();
        QCOMPARE(l.LotteryName, std::string("Delaware Midday Pick-4"));
        QCOMPARE(l.MaxNumber, 9);
        QCOMPARE(l.DigitCount, 4);
        QCOMPARE(l.BonusCount, 1);
        // Path() ends with a separator, so the folder names follow it directly.
        QCOMPARE(l.LotteryDir, app_->Path() + "Delaware Midday Pick-4/");
        QCOMPARE(l.DrawingsFile, app_->Path() + "Drawings/Delaware_Midday_Pick-4.dat");
        QCOMPARE(l.TicketsFile, app_->Path() + "Data/Tickets.Txt");
        QCOMPARE(l.CurrentPage, 1);
        QVERIFY(!l.StatisticsFormOpen);
        QCOMPARE(l.AssistantValue, std::string());
        // The defaults are used without a Lottery_Set.ini being written.
        QVERIFY(!std::filesystem::exists(*app_ / "Lottery_Set.ini"));

        // The lottery folder is seeded from the template, whose program name titles everything.
        QVERIFY(std::filesystem::is_regular_file(l.LotteryDir + "Current_Set.ini"));
        QCOMPARE(w.windowTitle(), QString("Corvane"));
        QCOMPARE(w.RzFieldStatus->text(), QString("Corvane"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Corvane"));
        QCOMPARE(w.ProgramName, QString("Corvane"));
        QCOMPARE(w.Websiteurl, QString());

        QCOMPARE(w.LabelLotteryName->text(), QString("Lottery  Name: Delaware Midday Pick-4"));
        QCOMPARE(w.Label1->text(), QString("Positon 1:"));
        QCOMPARE(w.Label4->text(), QString("Positon 4:"));
        for (QWidget* c : Row4()) QVERIFY(c->isVisible());
        for (QCheckBox* box : w.sumChecked) QVERIFY(!box->isHidden());
        // No drawings file was written, so the list is empty and there are no last numbers.
        QCOMPARE(w.ComboDrawndata->count(), 0);
        QVERIFY(l.LastDrawn.empty());
    }

    void pick3HidesTheFourthRowAndHighSumsAndPick4ShowsThemAgain() {
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        TfrmMaim& w = app_->Start();
        QCOMPARE(Lottery().DigitCount, 3);
        for (QWidget* c : Row4()) QVERIFY2(c->isHidden(), qPrintable(c->objectName()));
        // Sums 28 to 36 are hidden because 27 = 9+9+9 is the largest sum of three digits.
        for (int sum = 0; sum <= 36; ++sum)
            QCOMPARE(w.sumChecked[static_cast<size_t>(sum)]->isHidden(), sum >= 28);
        QCOMPARE(w.Label1->text(), QString("Positon 1:"));
        QCOMPARE(w.Label3->text(), QString("Positon 3:"));

        // Rewriting Lottery_Set.ini and calling LoadPlayLottery switches the lottery without a
        // restart.
        WritePlayLottery(*app_, "Delaware Midday Pick-4", 4, "Delaware_Midday_Pick-4.dat");
        w.LoadPlayLottery();
        QCOMPARE(Lottery().DigitCount, 4);
        for (QWidget* c : Row4()) QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
        for (QCheckBox* box : w.sumChecked) QVERIFY(!box->isHidden());
        QCOMPARE(w.Label1->text(), QString("Position 1:"));
        QCOMPARE(w.Label4->text(), QString("Position 4:"));
        QCOMPARE(w.LabelLotteryName->text(), QString("Lottery  Name: Delaware Midday Pick-4"));
        // The selection memo follows the new lottery's positions, also without a working state.
        QCOMPARE(w.MemInfo->toPlainText(),
                 QString("Position 1: \nPosition 2: \nPosition 3: \nPosition 4: \nTotal: 0 Combinations."));
        // After going back to Pick-3, the memo must drop the fourth position again.
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        w.LoadPlayLottery();
        QVERIFY(!w.MemInfo->toPlainText().contains("Position 4"));
    }

    void listOfDrawingsFollowsTheChosenEntry() {
        WriteDrawings(*app_, "Delaware_Midday_Pick-4.dat", kThreeDrawings);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        QCOMPARE(Entries(w.ComboDrawndata), QStringList({"1/2/2014", "1/3/2014", "1/4/2014"}));
        // The newest, last line is chosen: entry 2 of 3, with the numbers of its drawing.
        QCOMPARE(w.ComboDrawndata->currentIndex(), 2);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({0, 0, 1, 2}));
        // The status pane shows the entry's date and numbers, joined by " - ".
        QCOMPARE(w.RzGlyphStatus1->text(), QString("1/4/2014 - 0 0 1 2"));

        Choose(w.ComboDrawndata, 1);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({5, 6, 7, 8, 9}));  // the bonus number too
        QCOMPARE(w.RzGlyphStatus1->text(), QString("1/3/2014 - 5 6 7 8 9"));

        // A file changed behind the list's back: an entry chosen is still the row it names.
        WriteDrawings(*app_, "Delaware_Midday_Pick-4.dat", "12/31/2013 9 9 9 9\r\n" + std::string(kThreeDrawings));
        Choose(w.ComboDrawndata, 0);
        QCOMPARE(w.RzGlyphStatus1->text(), QString("1/2/2014 - 1 2 3 4"));
        Choose(w.ComboDrawndata, 1);
        QCOMPARE(w.RzGlyphStatus1->text(), QString("1/3/2014 - 5 6 7 8 9"));

        // "Random Count:" and the hidden list rerun the handler on the entry of the list of drawings.
        Lottery().LastDrawn = {7};
        w.RzGlyphStatus1->clear();
        Choose(w.randomRzComboBox, 3);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({5, 6, 7, 8, 9}));
        QCOMPARE(w.RzGlyphStatus1->text(), QString("1/3/2014 - 5 6 7 8 9"));
        Lottery().LastDrawn = {7};
        // Even an index of -1 on the hidden list reruns the handler on the entry chosen in the
        // list of drawings.
        Choose(w.RzComboBox5, -1);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({5, 6, 7, 8, 9}));
    }

    // The New Jersey Pick-3 history (17,872 drawings): the drop-down opens at the chosen
    // drawing, and a click on a row chooses that drawing.
    void dropDownOfARealHistoryOpensAtTheChosenDrawing() {
        const std::string history = SharedDataPath("NJ_Evening_Pick-3.dat");
        // SharedDataPath yields an empty string when the history is not present, and the test is
        // then skipped.
        if (history.empty()) QSKIP("the shared histories are absent");
        std::filesystem::copy_file(history, *app_ / "Drawings/NJ_Evening_Pick-3.dat");
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        TfrmMaim& w = app_->Start();
        QCOMPARE(w.ComboDrawndata->count(), 17872);
        QCOMPARE(w.ComboDrawndata->itemText(0), QString("5/22/1975"));
        QCOMPARE(w.ComboDrawndata->currentText(), QString("8/21/2026"));

        // The popup opens asynchronously, so QTRY waits for its view to be shown.
        w.ComboDrawndata->showPopup();
        QAbstractItemView* rows = w.ComboDrawndata->view();
        QTRY_VERIFY(rows->isVisible());
        // The current row is the last one, 17871 = 17872 - 1, matching the chosen newest drawing.
        QCOMPARE(rows->currentIndex().row(), 17871);
        // A row's rectangle may run past the list's right edge: only its height is checked.
        const QRect shown = rows->viewport()->rect();
        QVERIFY(shown.contains(QPoint(0, rows->visualRect(rows->currentIndex()).bottom())));
        // The row two above the last must be in view too. It is clicked at the viewport's
        // horizontal middle.
        const QRect above = rows->visualRect(rows->model()->index(17869, 0));
        QVERIFY(shown.contains(QPoint(0, above.top())));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(shown.width() / 2, above.center().y()));
        QTRY_VERIFY(!rows->isVisible());
        QCOMPARE(w.ComboDrawndata->currentIndex(), 17869);
        QCOMPARE(w.RzGlyphStatus1->text(), QString("8/19/2026 - 5 6 4"));
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({5, 6, 4}));
    }

    // A line that is no drawing keeps its entry; the command that needs it, here the default
    // conditions over the newest drawings, reports it.
    void badDrawingLineKeepsItsEntryAndLeavesNoStaleNumbers() {
        WriteDrawings(*app_, "Delaware_Midday_Pick-4.dat", std::string(kThreeDrawings) + "\n1/5/2014 1 2  3\n");
        MessageBoxAnswerer shown;
        TfrmMaim& w = app_->Window();
        Lottery().LastDrawn = {7};
        w.LoadPlayLottery();
        // The box may come after the load returns, so its appearance is awaited.
        QTRY_COMPARE(shown.boxes.size(), 1);
        QCOMPARE(shown.boxes[0].text, QString::fromStdString(Lottery().DrawingsFile) +
                                          ", line 5 '1/5/2014 1 2  3': one blank stands between two numbers");
        QCOMPARE(Entries(w.ComboDrawndata), QStringList({"1/2/2014", "1/3/2014", "1/4/2014", "1/5/2014"}));
        QCOMPARE(w.ComboDrawndata->currentIndex(), 3);
        // Empty rather than the {7} set before the load: the bad line leaves no stale numbers
        // behind.
        QVERIFY(Lottery().LastDrawn.empty());
        // The bad line is shown as it stands in the file, including the double blank.
        QCOMPARE(w.RzGlyphStatus1->text(), QString("1/5/2014 - 1 2  3"));
        Choose(w.ComboDrawndata, 2);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({0, 0, 1, 2}));
    }

    // The history of 120 Pick-3 drawings under tests/fixtures, and the real New Jersey one,
    // each with line 100 changed to "9/15/1975 9 6  3".
    void badLineInsideAHistoryCostsOnlyItself_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("lines");
        QTest::newRow("fixture") << QString::fromStdString(FixturePath("lottery/Pick3_BadLine100.dat")) << 120;
        QTest::newRow("real") << QString::fromStdString(SharedDataPath("NJ_Evening_Pick-3.dat")) << 17872;
    }
    void badLineInsideAHistoryCostsOnlyItself() {
        QFETCH(QString, source);
        QFETCH(int, lines);
        if (source.isEmpty()) QSKIP("the shared histories are absent");
        std::string text;
        QVERIFY(ReadFileBytes(source.toStdString(), text));
        // The fixture may already contain the double-blank form. The single-blank form, 15
        // characters long, is replaced only when it is found.
        const size_t at = text.find("9/15/1975 9 6 3");
        QVERIFY(at != std::string::npos || text.find("9/15/1975 9 6  3") != std::string::npos);
        if (at != std::string::npos) text.replace(at, 15, "9/15/1975 9 6  3");
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", text);
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        MessageBoxAnswerer shown;
        TfrmMaim& w = app_->Start();
        QCOMPARE(shown.Shown(), QStringList());
        QCOMPARE(w.ComboDrawndata->count(), lines);
        QCOMPARE(w.ComboDrawndata->itemText(99), QString("9/15/1975"));
        QCOMPARE(w.ComboDrawndata->currentIndex(), lines - 1);
        QCOMPARE(DataMod->QueFilters.RecordCount() > 0, true);
        // The default conditions were built over the newest 20 drawings.
        TADOQuery q(&DataMod->daConnect);
        q.SetSQL("select count(*) from Filters where IncludePos = '1 2 3'");
        q.Open();
        QVERIFY(q.Fields(0).AsInteger() > 0);

        Choose(w.ComboDrawndata, 99);
        QCOMPARE(w.RzGlyphStatus1->text(), QString("9/15/1975 - 9 6  3"));
        QVERIFY(Lottery().LastDrawn.empty());
        Choose(w.ComboDrawndata, 100);
        QVERIFY(!Lottery().LastDrawn.empty());

        // Chosen as the latest, a drawing whose 20 take in line 100 makes the defaults report it.
        Choose(w.ComboDrawndata, 110);
        w.Default1->trigger();
        QTRY_COMPARE(shown.boxes.size(), 1);
        QCOMPARE(shown.boxes[0].text, QString::fromStdString(Lottery().DrawingsFile) +
                                          ", line 100 '9/15/1975 9 6  3': one blank stands between two numbers");
    }

    // A line of 10 MB is listed, shown and reported in a few words.
    void hugeLineIsShownCut() {
        const std::string huge(10'000'000, '5');
        WriteDrawings(*app_, "Delaware_Midday_Pick-4.dat",
                      std::string(kThreeDrawings) + std::string(10'000'000, 'L') + " 1 2 3 4\n" + huge + "\n");
        MessageBoxAnswerer shown;
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        QCOMPARE(w.ComboDrawndata->count(), 5);
        // Entry 3's date is cut to 200 characters followed by "...".
        QCOMPARE(w.ComboDrawndata->itemText(3), QString(200, 'L') + "...");
        // The last line is current and has no date, so the pane shows " - " followed by 197 digits
        // and "...". That is 3 + 197 = 200 characters before the dots.
        QCOMPARE(w.RzGlyphStatus1->text(), QString(" - ") + QString(197, '5') + "...");
        Choose(w.ComboDrawndata, 3);
        QCOMPARE(w.RzGlyphStatus1->text(), QString(200, 'L') + "...");
        // Although the date is cut, the numbers after it are still read.
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({1, 2, 3, 4}));
        QTRY_COMPARE(shown.boxes.size(), 1);
        // The report of the huge line stays under 400 characters.
        QVERIFY2(shown.boxes[0].text.size() < 400, qPrintable(shown.boxes[0].text.left(400)));
    }

    void blankLinesAreNoDrawings() {
        // Most editors end a file with an empty line; blank lines inside are skipped too.
        WriteDrawings(*app_, "Delaware_Midday_Pick-4.dat", std::string(kThreeDrawings) + "\n  \r\n\n");
        MessageBoxAnswerer shown;
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        // Blank lines raise no box.
        QCOMPARE(shown.boxes.size(), 0);
        QCOMPARE(Entries(w.ComboDrawndata), QStringList({"1/2/2014", "1/3/2014", "1/4/2014"}));
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({0, 0, 1, 2}));
    }

    void showHandlerRestoresTheSavedDrawingIndex() {
        WriteDrawings(*app_, "Delaware_Midday_Pick-4.dat", kThreeDrawings);
        // Writes a saved working state for the default lottery before the start: the drawing
        // index, the run count, a blog address and a program name. The program name becomes the
        // window title and the application name.
        app_->WriteFile("Delaware Midday Pick-4/Current_Set.ini",
                        "[LotteryParam]\nProgramName=Lotto Pro\nDraingsIndex=1\nRun=4\nBlog=https://b.example\n");
        TfrmMaim& w = app_->Start();
        QCOMPARE(w.ComboDrawndata->currentIndex(), 1);
        QCOMPARE(w.RunCount, 4);
        QCOMPARE(w.Blog, QString("https://b.example"));
        QCOMPARE(w.windowTitle(), QString("Lotto Pro"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Lotto Pro"));
        // The working state then reruns the drawing handler: the numbers follow the restored drawing.
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({5, 6, 7, 8, 9}));

        // Without a saved index (a lottery's first start), or with one beyond the list, the newest
        // drawing is chosen.
        TRzRegIniFile(Lottery().LotteryDir + "Current_Set.ini").WriteInteger("LotteryParam", "DraingsIndex", 3);
        w.FormShow();
        QCOMPARE(w.ComboDrawndata->currentIndex(), 2);
        TRzRegIniFile(Lottery().LotteryDir + "Current_Set.ini").DeleteKey("LotteryParam", "DraingsIndex");
        w.FormShow();
        QCOMPARE(w.ComboDrawndata->currentIndex(), 2);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({0, 0, 1, 2}));
        // Opening the popup puts the current drawing's date into the caption of the generate item.
        w.PopupMenu2Popup();
        QCOMPARE(w.GenerateCurrentDrawingsCondition1->text(), QString("Generate Current Drawings Conditions(1/4/2014)"));
    }

    void lotteryWithoutDrawingsShowsNoneOfTheFormerOnes_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("missing drawings file") << false;
        QTest::newRow("drawings file without lines") << true;
    }
    void lotteryWithoutDrawingsShowsNoneOfTheFormerOnes() {
        QFETCH(bool, fileExists);
        // The list is filled first, so that any entry left over after switching lotteries would
        // show.
        WriteDrawings(*app_, "Delaware_Midday_Pick-4.dat", kThreeDrawings);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        QCOMPARE(w.ComboDrawndata->count(), 3);

        WritePlayLottery(*app_, "Other Pick-4", 4, "Other.dat");
        // A missing file and an empty file must both leave the list empty.
        if (fileExists) WriteDrawings(*app_, "Other.dat", "");
        w.LoadPlayLottery();
        QCOMPARE(w.ComboDrawndata->count(), 0);
        QCOMPARE(w.ComboDrawndata->currentIndex(), -1);
        QVERIFY(Lottery().LastDrawn.empty());
        QCOMPARE(w.RzGlyphStatus1->text(), QString());
        Choose(w.ComboDrawndata, -1);  // nothing to choose: nothing changes
        QVERIFY(Lottery().LastDrawn.empty());
    }

    void lotteryNameThatIsNoFolderNameIsRefused_data() {
        QTest::addColumn<QString>("name");
        // Parent traversal, both separators, the dot names, a control character and the empty
        // name. Each one is written into Lottery_Set.ini as the lottery to play.
        for (const char* name : {"../evil", "a/b", "a\\b", ".", "..", "bad\x01name", ""}) QTest::newRow(name) << name;
    }
    void lotteryNameThatIsNoFolderNameIsRefused() {
        QFETCH(QString, name);
        WritePlayLottery(*app_, name.toStdString(), 3, "x.dat");
        {
            MessageBoxAnswerer watch;
            TfrmMaim& w = app_->Start();
            // Exactly one Error box is shown, and its text quotes the refused name.
            QCOMPARE(watch.boxes.size(), 1);
            QCOMPARE(watch.boxes.last().title, QString("Error"));
            QVERIFY2(watch.boxes.last().text.contains(name), qPrintable(watch.boxes.last().text));
            // Started on the default lottery instead, in a folder of the program folder.
            QCOMPARE(Lottery().LotteryName, std::string("Delaware Midday Pick-4"));
            QCOMPARE(Lottery().DigitCount, 4);
            QVERIFY(w.Panel13->isVisible());
        }
        // Nothing made where the name points, nor beside the program folder.
        namespace fs = std::filesystem;
        const fs::path appDir(app_->Path());
        // ".", ".." and the empty name stand for folders that already exist, so they are not
        // checked.
        if (!name.isEmpty() && name != "." && name != "..") QVERIFY(!fs::exists(appDir / name.toStdString()));
        QVERIFY(!fs::exists(appDir / "a"));
        // Path() ends with a separator, so the first parent_path only strips it and the second one
        // reaches the folder that holds the program folder. That is where "../evil" would point.
        QVERIFY(!fs::exists(appDir.parent_path().parent_path() / "evil"));
        QVERIFY(!fs::exists(appDir.parent_path().parent_path() / "Current_Set.ini"));

        // A later load keeps the lottery on display.
        MessageBoxAnswerer watch;
        WritePlayLottery(*app_, name.toStdString(), 3, "x.dat");
        app_->Window().LoadPlayLottery();
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(Lottery().LotteryName, std::string("Delaware Midday Pick-4"));
        QCOMPARE(Lottery().DigitCount, 4);
    }

    void hintsShowInTheStatusPane() {
        TfrmMaim& w = app_->Start();
        // The status tip event is sent directly, as a hover would send it.
        QStatusTipEvent enter(w.BtnNew->statusTip());
        QApplication::sendEvent(w.BtnNew, &enter);
        QCOMPARE(w.RzFieldStatus->text(), QString("Select a Lottery"));
        // Leaving a hinted control for one without a hint empties the pane.
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(w.LabelLastDrawing, &leave);
        QCOMPARE(w.RzFieldStatus->text(), QString());
        QVERIFY(w.RzGlyphStatus1->isVisible());  // the other panes stay
    }

    void everyWayOutClosesThroughTheCloseHandler_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Exit button") << 0;
        QTest::newRow("E&xit item") << 1;
        QTest::newRow("Alt+F4") << 2;
        QTest::newRow("close box") << 3;
    }
    void everyWayOutClosesThroughTheCloseHandler() {
        QFETCH(int, way);
        TfrmMaim& w = app_->Start();
        w.activateWindow();
        // The window must be active for the Alt+F4 key click to reach it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Exactly one Close event must reach the window whichever way out is used, so that the
        // close handler runs once.
        EventCounter closes(&w, QEvent::Close);
        switch (way) {
        case 0: w.BtnExit->click(); break;
        case 1: w.Exit1->trigger(); break;
        case 2: QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier); break;
        default: w.windowHandle()->close(); break;  // what the close box asks for
        }
        QCOMPARE(closes.count, 1);
        QVERIFY(!w.isVisible());
    }

    // A working state the player made read-only is not replaced at Exit: one box names it.
    void aReadOnlyWorkingStateIsNamedOnceAtExit() {
        namespace fs = std::filesystem;
        TfrmMaim& w = app_->Start();
        const std::string file = Lottery().LotteryDir + "Current_Set.ini";
        std::string before;
        QVERIFY(ReadFileBytes(file, before));
        // Read permission only, for everyone, so that the working state cannot be replaced at
        // Exit.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        MessageBoxAnswerer watch;
        w.BtnExit->click();
        QCOMPARE(watch.boxes.size(), 1);
        const QString text = watch.boxes.first().text;
        QVERIFY2(text.contains(QString::fromStdString(file)) && text.contains("read-only"), qPrintable(text));
        std::string after;
        QVERIFY(ReadFileBytes(file, after));
        // The file's bytes must be unchanged after Exit.
        QCOMPARE(after, before);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
