// The main window's first stage and tickets grid: the digit pad and its selection lists, the
// memo, the three builds with the grid, labels and page buttons that show their tickets.
#include "DigitPadTestSupport.h"
#include "common/FileSizeLimit.h"
#include "common/UiTestSupport.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "widgets/TDataSource.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "app/U_Main.h"
#include "tickets/U_buildtickets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The flag ReadFileBytes returns is dropped, so callers compare only the bytes it left in the
// string; the tests use this to check that a refused build leaves the tickets file byte for byte
// as it was.
std::string FileBytes(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// Reads the display text of one grid cell from TicketsSource. The tests use column 0 for the
// ticket ID, column 1 for the ticket's digits and column 2 for the Tag.
QString Cell(const TfrmMaim& w, int row, int column) {
    return w.TicketsSource->index(row, column).data().toString();
}

}  // namespace

// Each test slot gets a fresh ProgramFixture from init() and drops it in cleanup(), so selections,
// tickets and pages never carry over from one test to the next.
class TicketsWindowTest : public QObject {
    Q_OBJECT

private:
    // Owned here and replaced before every test function. The helpers below all go through it, so
    // they are only valid between init() and cleanup().
    std::unique_ptr<ProgramFixture> app_;

    // The window shown on a lottery of `digitCount` positions with nothing selected.
    TfrmMaim& Shown(int digitCount) {
        // Any count other than 3 gets the Pick-4 name, so only 3 and 4 are meaningful here. The
        // lottery is written before Start() so that the started window reads it.
        WritePlayLottery(*app_, digitCount == 3 ? "Test Pick-3" : "Test Pick-4", digitCount);
        TfrmMaim& w = app_->Start();
        w.RzButton41->click();
        return w;
    }
    QPushButton* Digit(int position, int digit) {
        // Buttons are stored ten per position, with 1-based positions and digits 0 to 9. For
        // example, position 2 and digit 3 give index (2-1)*10+3 = 13, and position 4 and digit 9
        // give 39.
        return app_->Window().DigitButtons[static_cast<size_t>((position - 1) * 10 + digit)];
    }
    // The memo holds one line per visible position and then a total line, so index 0 is position 1
    // and last() is the total.
    QStringList Memo() { return app_->Window().MemInfo->toPlainText().split('\n'); }
    std::string TicketsFile() { return Lottery().TicketsFile; }
    // Builds with the page on display, answering the boxes; returns what they said.
    QStringList Build() {
        // The answerer must exist before the click so that every box raised during the build is
        // answered rather than left blocking. Each entry it records reads "title | text".
        MessageBoxAnswerer boxes;
        app_->Window().BitBtnBuild->click();
        return boxes.Shown();
    }

private slots:
    // Qt Test runs init before every test function, and again for each data row; cleanup runs
    // after each one.
    void init() { app_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { app_.reset(); }

    void digitClickTogglesAndKeepsDigitOrder() {
        TfrmMaim& w = Shown(4);
        // A click from code runs the row's handler: mark, list and memo follow each click.
        Digit(1, 7)->click();
        Digit(1, 2)->click();
        Digit(1, 5)->click();
        // The digits were clicked as 7, 2, 5 but are stored in ascending order.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"2", "5", "7"}));
        QCOMPARE(Marked(w, 1), QStringList({"2", "5", "7"}));
        QCOMPARE(Memo().first(), QString("Position 1:  2 5 7"));
        // A second click on a marked digit unmarks it and removes it from the list.
        Digit(1, 5)->click();
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"2", "7"}));
        QCOMPARE(Marked(w, 1), QStringList({"2", "7"}));
        // A player's click runs the same handler.
        QTest::mouseClick(Digit(3, 9), Qt::LeftButton);
        QCOMPARE(Strings(Lottery().PosSelection3), QStringList({"9"}));
        // The total is the product of the list sizes, 2*0*1*0 = 0, so any empty position makes it
        // zero.
        QCOMPARE(Memo(), QStringList({"Position 1:  2 7", "Position 2: ", "Position 3:  9", "Position 4: ",
                                      "Total: 0 Combinations."}));
    }

    // A Pick-3 memo has no Position 4 line: the memo shows only the lottery's positions.
    void nothingSelectedShowsEmptyPositions_data() {
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<QStringList>("memo");
        QTest::newRow("Pick-4") << 4
                                << QStringList({"Position 1: ", "Position 2: ", "Position 3: ", "Position 4: ",
                                                "Total: 0 Combinations."});
        QTest::newRow("Pick-3") << 3
                                << QStringList({"Position 1: ", "Position 2: ", "Position 3: ",
                                                "Total: 0 Combinations."});
    }
    // The window returned by Shown is not needed; only the memo text is compared.
    void nothingSelectedShowsEmptyPositions() {
        QFETCH(int, digitCount);
        QFETCH(QStringList, memo);
        Shown(digitCount);
        QCOMPARE(Memo(), memo);
    }

    // Digits 3 and 8 are already marked before RzBitBtn2 fills row 2. The expected list of ten
    // shows they are neither duplicated nor dropped, and row 1 stays untouched.
    void allMarksTheRestOfItsRow() {
        TfrmMaim& w = Shown(4);
        Digit(2, 3)->click();
        Digit(2, 8)->click();
        w.RzBitBtn2->click();
        const QStringList all = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QCOMPARE(Strings(Lottery().PosSelection2), all);
        QCOMPARE(Marked(w, 2), all);
        QVERIFY(Lottery().PosSelection1.empty());
        QCOMPARE(Memo()[1], "Position 2:  " + all.join(' '));
    }

    // The total is 10 to the power of the digit count: 10^4 = 10000 and 10^3 = 1000.
    void selectAllMarksVisibleRows_data() {
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<QString>("total");
        QTest::newRow("Pick-4") << 4 << "Total: 10000 Combinations.";
        QTest::newRow("Pick-3: hidden fourth row left alone") << 3 << "Total: 1000 Combinations.";
    }
    // The loop covers all four rows even for Pick-3, where row 4 (p > digitCount) must keep both
    // its marks and its list empty.
    void selectAllMarksVisibleRows() {
        QFETCH(int, digitCount);
        QFETCH(QString, total);
        TfrmMaim& w = Shown(digitCount);
        w.RzButton51->click();
        for (int p = 1; p <= 4; ++p) {
            const int expected = p <= digitCount ? 10 : 0;
            QCOMPARE(Marked(w, p).size(), expected);
            QCOMPARE(static_cast<int>(Lottery().PosSelection(p).size()), expected);
        }
        // Pick-3 gives 3 position lines plus the total, 4 lines in all.
        QCOMPARE(Memo().size(), digitCount + 1);
        QCOMPARE(Memo().last(), total);
    }

    void clearOfRowOneClearsAllOthersOnlyTheirRow() {
        TfrmMaim& w = Shown(4);
        w.RzButton51->click();
        QCOMPARE(Memo().last(), QString("Total: 10000 Combinations."));
        // Clearing one row of a full pad drops the total to 10*0*10*10 = 0.
        w.RzButton43->click();  // row 2 only; the memo follows
        QVERIFY(Lottery().PosSelection2.empty());
        QVERIFY(Marked(w, 2).isEmpty());
        QCOMPARE(Lottery().PosSelection1.size(), size_t{10});
        QCOMPARE(Memo().last(), QString("Total: 0 Combinations."));
        QCOMPARE(Memo()[1], QString("Position 2: "));
        w.RzButton83->click();  // row 1: every position, memo refreshed
        for (int p = 1; p <= 4; ++p) {
            QVERIFY(Lottery().PosSelection(p).empty());
            QVERIFY(Marked(w, p).isEmpty());
        }
        QCOMPARE(Memo().last(), QString("Total: 0 Combinations."));
    }

    // Per position: the text passed in, the list the settings must hold, the buttons that must
    // show as marked (always in ascending order) and the memo's first line. In the first row, "3
    // 1" keeps its order in the list and memo while the marks read 1 3, and "0-2" expands to 0, 1,
    // 2.
    void applySelectedNumbers_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QStringList>>("lists");
        QTest::addColumn<QList<QStringList>>("marks");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("list order kept, ranges")
            << QStringList({"3 1", "", "0-2", ""})
            << QList<QStringList>({{"3", "1"}, {}, {"0", "1", "2"}, {}})
            << QList<QStringList>({{"1", "3"}, {}, {"0", "1", "2"}, {}}) << "Position 1:  3 1";
        // A bad text such as "x" at position 2 empties positions 2 to 4 even though "3" and "4"
        // are valid. Position 1, applied earlier, keeps 1 2.
        QTest::newRow("a bad list empties it and the ones after it")
            << QStringList({"1 2", "x", "3", "4"}) << QList<QStringList>({{"1", "2"}, {}, {}, {}})
            << QList<QStringList>({{"1", "2"}, {}, {}, {}}) << "Position 1:  1 2";
        // A number without a digit button cannot be built into tickets: it is not kept.
        QTest::newRow("numbers beyond the digits are dropped")
            << QStringList({" 12 4 ", "10", "5", "6"}) << QList<QStringList>({{"4"}, {}, {"5"}, {"6"}})
            << QList<QStringList>({{"4"}, {}, {"5"}, {"6"}}) << "Position 1:  4";
    }
    // The expected total is recomputed from the lists. Every data row has an empty position, so
    // each total works out to 0; for example, the first row gives 2*0*3*0.
    void applySelectedNumbers() {
        QFETCH(QStringList, texts);
        QFETCH(QList<QStringList>, lists);
        QFETCH(QList<QStringList>, marks);
        QFETCH(QString, firstLine);
        TfrmMaim& w = Shown(4);
        w.RzButton51->click();  // marks from before are cleared first
        // Called directly rather than through a button, with one text per position.
        w.ApplySelectedNumbers(texts[0], texts[1], texts[2], texts[3]);
        for (int p = 1; p <= 4; ++p) {
            QCOMPARE(Strings(Lottery().PosSelection(p)), lists[p - 1]);
            QCOMPARE(Marked(w, p), marks[p - 1]);
        }
        QCOMPARE(Memo().first(), firstLine);
        int total = 1;
        for (const QStringList& l : lists) total *= static_cast<int>(l.size());
        QCOMPARE(Memo().last(), QString("Total: %1 Combinations.").arg(total));
    }

    // Two digits at each of four positions give 2^4 = 16 tickets. They are ordered like counting,
    // from 1 1 1 1 and 1 1 1 2 up to 2 2 2 2, with IDs starting at 1 and an empty Tag shown as a
    // single space.
    void buildOfSixteenShowsPageOne() {
        TfrmMaim& w = Shown(4);
        for (int p = 1; p <= 4; ++p) {
            Digit(p, 1)->click();
            Digit(p, 2)->click();
        }
        QCOMPARE(Memo().last(), QString("Total: 16 Combinations."));
        QCOMPARE(w.BitBtnBuild->text(), QString("Building  Tickets >>"));
        QCOMPARE(Build(), QStringList({"Tip | Total generated: 16 lines!\nYou can use filters to further optimize!"}));
        QCOMPARE(CountTickets(TicketsFile()), 16);
        // Sixteen tickets fit on one page; the next test shows a page holds 100 rows.
        QCOMPARE(w.LabelPage->text(), QString("Total: 1 Pages."));
        QCOMPARE(w.LabelTotal->text(), QString("Total: 16 Tickets."));
        QCOMPARE(w.DBGridEhTickets->toolTip(), QString("Current Page: 1"));
        QCOMPARE(w.TicketsSource->rowCount(), 16);
        QCOMPARE(Cell(w, 0, 0), QString("1"));
        QCOMPARE(Cell(w, 0, 1), QString("1 1 1 1"));
        QCOMPARE(Cell(w, 1, 1), QString("1 1 1 2"));
        QCOMPARE(Cell(w, 15, 0), QString("16"));
        QCOMPARE(Cell(w, 15, 1), QString("2 2 2 2"));
        QCOMPARE(Cell(w, 15, 2), QString(" "));
        // The tickets take the width the ID and Tag columns leave, on a wider window too.
        QTableView* grid = w.DBGridEhTickets;
        // The Tag width is taken before the resize so the check after it can show that only the
        // ticket column absorbed the extra 400 pixels.
        const int tag = grid->columnWidth(2);
        QCOMPARE(grid->columnWidth(0), 45);
        QVERIFY(grid->columnWidth(1) >= 96);
        QCOMPARE(grid->columnWidth(0) + grid->columnWidth(1) + tag, grid->viewport()->width());
        w.resize(w.width() + 400, w.height());
        // QTRY_COMPARE waits for the relayout that follows the resize instead of checking at once.
        QTRY_COMPARE(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2), grid->viewport()->width());
        QCOMPARE(grid->columnWidth(2), tag);
        QCOMPARE(w.Label1->text(), QString("Positon 1:"));
        QCOMPARE(w.Label4->text(), QString("Positon 4:"));
    }

    // All 10000 combinations at 100 per page give 100 pages, and the grid holds only the current
    // page.
    void everyDigitBuildsHundredPagesToWalkThrough() {
        TfrmMaim& w = Shown(4);
        w.RzButton51->click();
        QCOMPARE(Build().size(), 1);
        QCOMPARE(w.LabelPage->text(), QString("Total: 100 Pages."));
        QCOMPARE(w.LabelTotal->text(), QString("Total: 10000 Tickets."));
        QCOMPARE(w.TicketsSource->rowCount(), 100);

        // On page 1 the prior button changes nothing: the page stays 1 and the first ID stays 1.
        w.BitBtnPrior->click();  // no page before the first
        QCOMPARE(Lottery().CurrentPage, 1);
        QCOMPARE(Cell(w, 0, 0), QString("1"));
        w.BitBtnNext->click();
        QCOMPARE(Lottery().CurrentPage, 2);
        QCOMPARE(w.DBGridEhTickets->toolTip(), QString("Current Page: 2"));
        // Page n begins at ID (n-1)*100+1, so page 2 begins at 101. The ticket with ID k is k-1
        // written as four digits, so ID 101 is 100, shown as "0 1 0 0".
        QCOMPARE(Cell(w, 0, 0), QString("101"));
        QCOMPARE(Cell(w, 0, 1), QString("0 1 0 0"));
        QCOMPARE(Cell(w, 99, 0), QString("200"));
        // 120 clicks are more than the 98 pages left, and the page stops at 100, whose IDs run
        // from 9901 to 10000 ("9 9 9 9").
        for (int i = 0; i < 120; ++i) w.BitBtnNext->click();  // stops at the last page
        QCOMPARE(Lottery().CurrentPage, 100);
        QCOMPARE(w.TicketsSource->rowCount(), 100);
        QCOMPARE(Cell(w, 0, 0), QString("9901"));
        QCOMPARE(Cell(w, 99, 0), QString("10000"));
        QCOMPARE(Cell(w, 99, 1), QString("9 9 9 9"));
        w.BitBtnPrior->click();
        QCOMPARE(w.DBGridEhTickets->toolTip(), QString("Current Page: 99"));
        QCOMPARE(Cell(w, 0, 0), QString("9801"));
        QCOMPARE(w.LabelPage->text(), QString("Total: 100 Pages."));
    }

    // The message names the first empty position: for Pick-3 with only position 1 given, that is
    // 2; with nothing given, it is 1.
    void emptyPositionIsNamedAndNothingIsBuilt_data() {
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<QList<int>>("selected");  // positions given the digit 1
        QTest::addColumn<QString>("message");
        QTest::newRow("Pick-3, positions 2 and 3 empty") << 3 << QList<int>({1}) << "Positon 2 can't empty.";
        QTest::newRow("Pick-4, position 4 empty") << 4 << QList<int>({1, 2, 3}) << "Positon 4 can't empty.";
        QTest::newRow("Pick-4, nothing selected") << 4 << QList<int>() << "Positon 1 can't empty.";
    }
    void emptyPositionIsNamedAndNothingIsBuilt() {
        QFETCH(int, digitCount);
        QFETCH(QList<int>, selected);
        QFETCH(QString, message);
        TfrmMaim& w = Shown(digitCount);
        w.RzButton51->click();
        // A full build followed by a move to page 2 sets up a state that the refused build must
        // leave alone: the file's bytes, page 2, its first ID of 101, and the earlier total of
        // 1000 or 10000.
        Build();  // tickets before: every combination
        const std::string before = FileBytes(TicketsFile());
        w.BitBtnNext->click();
        w.RzButton83->click();
        for (int p : selected) Digit(p, 1)->click();

        QCOMPARE(Build(), QStringList({"Information | " + message}));
        QCOMPARE(FileBytes(TicketsFile()), before);
        QCOMPARE(Lottery().CurrentPage, 2);
        QCOMPARE(Cell(w, 0, 0), QString("101"));
        QCOMPARE(w.LabelTotal->text(), QString("Total: %1 Tickets.").arg(digitCount == 3 ? 1000 : 10000));
    }

    void randomPageGeneratesLinesAndBuildsThem() {
        TfrmMaim& w = Shown(4);
        // Index 1 is the random page, where the build button adds to the tickets.
        w.GenRzPageControl->setCurrentIndex(1);
        QCOMPARE(w.BitBtnBuild->text(), QString("Add to Tickets >>"));
        w.randomRzComboBox->setCurrentIndex(w.randomRzComboBox->findText("200"));
        // RzButton85 fills the list with the chosen count of lines, each four single digits
        // separated by spaces. It also writes them to randomlines.txt in AppDir, one per line with
        // CRLF endings and in the list's order.
        w.RzButton85->click();
        QCOMPARE(w.randomRzListBox->count(), 200);
        const QRegularExpression line("^[0-9] [0-9] [0-9] [0-9]$");
        for (int i = 0; i < 200; ++i) QVERIFY(line.match(w.randomRzListBox->item(i)->text()).hasMatch());
        std::string file;
        QVERIFY(ReadFileBytes(Lottery().AppDir + "randomlines.txt", file));
        QCOMPARE(QString::fromStdString(file).count("\r\n"), 200);
        QVERIFY(QString::fromStdString(file).startsWith(w.randomRzListBox->item(0)->text() + "\r\n"));

        QCOMPARE(Build().size(), 1);
        // 200 tickets at 100 per page make 2 pages, and the first ticket is the first random line.
        QCOMPARE(w.LabelPage->text(), QString("Total: 2 Pages."));
        QCOMPARE(w.LabelTotal->text(), QString("Total: 200 Tickets."));
        QCOMPARE(Cell(w, 0, 1), w.randomRzListBox->item(0)->text());

        // Pages 0 and 2 share the same button text, which differs from the random page's.
        w.GenRzPageControl->setCurrentIndex(0);
        QCOMPARE(w.BitBtnBuild->text(), QString("Generate Tickets >>"));
        w.GenRzPageControl->setCurrentIndex(2);
        QCOMPARE(w.BitBtnBuild->text(), QString("Generate Tickets >>"));
    }

    // With three digits the sum runs from 0 to 27 (9+9+9). Sum 1 yields exactly 0 0 1, 0 1 0 and 1
    // 0 0 in ascending order, while 30 and 36 add nothing.
    void sumPageBuildsTheCheckedSums_data() {
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QStringList>("tickets");
        QTest::newRow("only 27") << QList<int>({27}) << QStringList({"9 9 9"});
        QTest::newRow("only 0") << QList<int>({0}) << QStringList({"0 0 0"});
        QTest::newRow("sums beyond 27 are not used") << QList<int>({1, 30, 36}) << QStringList({"0 0 1", "0 1 0", "1 0 0"});
    }
    void sumPageBuildsTheCheckedSums() {
        QFETCH(QList<int>, checked);
        QFETCH(QStringList, tickets);
        TfrmMaim& w = Shown(3);
        w.GenRzPageControl->setCurrentIndex(2);
        // sumChecked is indexed by the sum itself, so it holds boxes up to at least index 36.
        for (int sum : checked) w.sumChecked[static_cast<size_t>(sum)]->setChecked(true);
        QCOMPARE(Build().size(), 1);
        QCOMPARE(w.TicketsSource->rowCount(), tickets.size());
        for (int i = 0; i < tickets.size(); ++i) QCOMPARE(Cell(w, i, 1), tickets[i]);
    }

    void failedBuildLeavesTicketsAndGrid_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("position1");
        // A fresh fixture has not generated random lines, so the random page's build has nothing
        // to read.
        QTest::newRow("random page without its lines file") << 1 << "1";
        // Only a hand-edited state can hold it; the build refuses it all the same.
        QTest::newRow("a number without a digit button") << 0 << "12";
    }
    // The single ticket 1 2 3 4 (digit p at position p) is built first, so the checks afterwards
    // can tell that the failed build left both the file and the grid as they were.
    void failedBuildLeavesTicketsAndGrid() {
        QFETCH(int, page);
        QFETCH(QString, position1);
        TfrmMaim& w = Shown(4);
        for (int p = 1; p <= 4; ++p) Digit(p, p)->click();
        Build();
        const std::string before = FileBytes(TicketsFile());
        // Writes straight to the settings and bypasses the digit pad, whose handlers would not
        // keep a 12.
        Lottery().PosSelection1 = {position1.toStdString()};
        w.GenRzPageControl->setCurrentIndex(page);
        // Calling the handler directly, rather than through click(), lets the thrown Exception
        // reach the check.
        QVERIFY_THROWS_EXCEPTION(Exception, w.BitBtnBuildClick());
        QCOMPARE(FileBytes(TicketsFile()), before);
        QCOMPARE(w.TicketsSource->rowCount(), 1);
        QCOMPARE(Cell(w, 0, 1), QString("1 2 3 4"));
        QCOMPARE(w.LabelTotal->text(), QString("Total: 1 Tickets."));
    }

    // A database that may not grow past a file size limit (`ulimit -f`), as on a full disk: the
    // page change says so once, naming the database and the reason as every save names them.
    void aPageChangePastAFileSizeLimitSaysSoOnce() {
        TfrmMaim& w = Shown(4);
        w.RzButton51->click();
        Build();
        // The path is read before the limit is set, from the data module's connection, and the
        // expected message names it.
        const QString database = QString::fromStdString(DataMod->daConnect.DatabasePath());
        MessageBoxAnswerer boxes;
        {
            // The limit covers only the page change: it ends with this scope, before the box is
            // checked and before cleanup writes anything.
            const FileSizeLimit limit(4096);
            w.BitBtnNext->click();
        }
        // Exactly one box is expected, so the failing save must not be reported twice.
        QCOMPARE(boxes.Shown(), QStringList{"Corvane | Cannot write file:  " + database + " (File too large)"});
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TicketsWindowTest)
#include "TicketsWindowTest.moc"
