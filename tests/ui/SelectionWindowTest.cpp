// The selection commands of the first stage: "Input" and the quick-pick lists through the
// input dialog, selection files, the SUM page and the picks from the drawing history.
#include "DigitPadTestSupport.h"
#include "common/UiTestSupport.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingHistory.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "app/U_Main.h"
#include "widgets/U_random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Gives the texts of the ticked SUM boxes in the order of sumChecked, which is by sum: boxes 36, 1
// and 10 ticked give {"1", "10", "36"}. The tests compare this with the sums a command should have
// ticked.
QStringList Ticked(const TfrmMaim& w) {
    QStringList out;
    for (const QCheckBox* box : w.sumChecked)
        if (box->isChecked()) out << box->text();
    return out;
}

// Answers the input dialog with the next text: Ok, or Cancel when the text is prefixed "!".
// What each dialog showed is recorded.
struct DialogScript {
    // Answers message boxes and hands every other window it meets to otherWindow, which the
    // constructor sets. Its boxes list is where the tests read the message boxes a command put up.
    MessageBoxAnswerer boxes;
    // Taken front first, one text for each dialog the answerer meets. Once it runs dry, the input
    // dialog is cancelled with an empty edit and a file dialog is rejected.
    QStringList texts;
    QStringList shown;  // "<caption> | <Label1> | <Label2> | <Edit1 text>"
    // The handler keeps this, so a DialogScript must stay in place and alive while the commands it
    // answers run. A copy would still write into the original.
    DialogScript() {
        boxes.otherWindow = [this](QWidget* w) {
            // A file dialog gets the next text as its file name and is accepted, which is how the
            // load and save commands are given a path.
            if (auto* file = qobject_cast<QFileDialog*>(w)) {
                if (texts.isEmpty()) return file->reject();
                file->findChild<QLineEdit*>("fileNameEdit")->setText(texts.takeFirst());
                QMetaObject::invokeMethod(file, "accept");
                return;
            }
            // A window that is neither a file dialog nor the input dialog is left alone.
            auto* form = qobject_cast<TrandomForm*>(w);
            if (!form) return;
            // Recorded before the edit is written, so the fourth field shows what the dialog
            // brought up by itself, such as the text typed the time before.
            shown << QStringList({form->windowTitle(), form->Label1->text(), form->Label2->text(),
                                  form->Edit1->text()})
                         .join(" | ");
            // "!" alone cancels the dialog with an empty edit.
            const QString text = texts.isEmpty() ? "!" : texts.takeFirst();
            const bool cancel = text.startsWith('!');
            // "!4 5" cancels with "4 5" left in the edit, while "4 5" answers Ok.
            form->Edit1->setText(cancel ? text.mid(1) : text);
            // Queued: a message box Ok puts up must find the answerer's timer free.
            QMetaObject::invokeMethod(cancel ? form->BitBtnCnacel : form->BitBtnOk, "click", Qt::QueuedConnection);
        };
    }
};

// setCurrentIndex alone does not emit activated, and activated is what the window's list handlers
// take, so the signal is sent by hand with the new index. An item the list lacks gives index -1.
void Choose(QComboBox* list, const QString& item) {
    list->setCurrentIndex(list->findText(item));
    emit list->activated(list->currentIndex());
}

}  // namespace

class SelectionWindowTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init and dropped by cleanup, so every test starts its own program folder and
    // window.
    std::unique_ptr<ProgramFixture> app_;

    // The drawings go into Test.dat only when some are given. The lottery written is a Pick-3 or
    // Pick-4 game over that file, and the window is started and has RzButton41 clicked before it
    // is handed back.
    TfrmMaim& Shown(int digitCount, const std::string& drawings = "") {
        if (!drawings.empty()) WriteDrawings(*app_, "Test.dat", drawings);
        WritePlayLottery(*app_, digitCount == 3 ? "Test Pick-3" : "Test Pick-4", digitCount, "Test.dat");
        TfrmMaim& w = app_->Start();
        w.RzButton41->click();
        return w;
    }
    // One entry per memo line: the tests read entry 1 for position 2 and the last entry for the
    // total.
    QStringList Memo() { return app_->Window().MemInfo->toPlainText().split('\n'); }
    QStringList SumMemo() { return app_->Window().sumRzMemo->toPlainText().split('\n'); }
    std::string CurrentSet(const std::string& section, const std::string& key) {
        return TRzRegIniFile(Lottery().LotteryDir + "Current_Set.ini").ReadString(section, key, "<none>");
    }

private slots:
    // QtTest calls init before and cleanup after each test function.
    void init() { app_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { app_.reset(); }

    void inputMarksEachListedDigitOnceOnItsRow() {
        TfrmMaim& w = Shown(4);
        w.RzButton51->click();
        DialogScript script;
        // The three texts answer the three clicks in turn: row 4 first, then row 2 twice.
        script.texts = {"0-2 8 2", "7 3", "9"};
        w.RzButton48->click();  // row 4
        QCOMPARE(script.shown.first(), QString("Input Numbers | Please inpute your numbers: | Formate: 0 4 7 9 | "));
        // "0-2 8 2" is read as the range 0 to 2, then 8, then 2 again, which is marked once: 0 1 2
        // 8.
        QCOMPARE(Marked(w, 4), QStringList({"0", "1", "2", "8"}));
        QCOMPARE(Strings(Lottery().PosSelection4), QStringList({"0", "1", "2", "8"}));
        // Row 1 keeps the ten digits that RzButton51 marked.
        QCOMPARE(Marked(w, 1).size(), 10);  // other rows keep theirs
        w.RzButton42->click();  // row 2: the list keeps the order typed, the memo shows digits ascending
        // Field 3 of what the second dialog showed is its edit, filled with the text typed the
        // time before.
        QCOMPARE(script.shown.last().section(" | ", 3), QString("0-2 8 2"));  // the last text comes back
        QCOMPARE(Strings(Lottery().PosSelection2), QStringList({"7", "3"}));
        QCOMPARE(Marked(w, 2), QStringList({"3", "7"}));
        QCOMPARE(Memo()[1], QString("Position 2:  3 7"));
        w.RzButton42->click();
        QCOMPARE(Marked(w, 2), QStringList({"9"}));
        QCOMPARE(Marked(w, 1).size(), 10);
        // The text stored is the last one Ok took, "9", and not the rows' contents.
        QCOMPARE(CurrentSet("Select", "SelectNumbers"), std::string("9"));

        // Numbers without a button are not kept; a bad list changes nothing and is shown.
        script.texts = {"12 5", "0-999999 x"};
        // 12 has no button on a pad of 0 to 9, so only 5 is kept.
        w.RzButton45->click();
        QCOMPARE(Strings(Lottery().PosSelection3), QStringList({"5"}));
        w.RzButton45->click();  // a failure is shown, the command goes no further
        // One box, naming the token that is not an integer.
        QCOMPARE(script.boxes.boxes.size(), 1);
        QCOMPARE(script.boxes.boxes.first().text, QString("'x' is not a valid integer value"));
        QCOMPARE(Strings(Lottery().PosSelection3), QStringList({"5"}));
    }

    void cancelKeepsThePadButStoresTheText() {
        TfrmMaim& w = Shown(4);
        DialogScript script;
        // "!4 5" cancels the first dialog with "4 5" in its edit. "" answers the second dialog
        // with Ok; that dialog stays open, meets the now empty script, and is cancelled with an
        // empty edit.
        script.texts = {"!4 5", ""};
        w.RzButton82->click();
        QVERIFY(Lottery().PosSelection1.empty());
        // Cancel still stores the edit's text, although the pad is left as it was.
        QCOMPARE(CurrentSet("Select", "SelectNumbers"), std::string("4 5"));
        w.RzButton82->click();  // Ok with an empty edit leaves the dialog open: then Cancel
        // Three shows: the first click's dialog, the second click's, and that same dialog again
        // after the refused Ok.
        QCOMPARE(script.shown.size(), 3);
        QCOMPARE(CurrentSet("Select", "SelectNumbers"), std::string(""));
        QVERIFY(Lottery().PosSelection1.empty());
    }

    void randomDrawsDistinctDigitsWithinTheBound() {
        TfrmMaim& w = Shown(4);
        w.RzButton51->click();
        DialogScript script;
        // "abc" and 11 are refused inside the dialog, which stays open for the next text.
        script.texts = {"abc", "11", "3"};
        Choose(w.RzComboBox2, "Random");
        QCOMPARE(script.shown.first(), QString("Random | Please input random numbers count: | It's must be integer! | "));
        // One box for each refused text, in the order they were typed.
        QCOMPARE(script.boxes.boxes.size(), 2);
        QCOMPARE(script.boxes.boxes[0].text, QString("Formate error!"));
        QCOMPARE(script.boxes.boxes[1].text, QString("The count can't be more than 10!"));
        // Three distinct digits are marked, and only on row 2.
        QCOMPARE(Marked(w, 2).size(), 3);
        QCOMPARE(Strings(Lottery().PosSelection2), Marked(w, 2));  // ascending, as the clicks built it
        for (int p : {1, 3, 4}) QCOMPARE(Marked(w, p).size(), 10);
        // The count is stored under the section and key as the window spells them.
        QCOMPARE(CurrentSet("Ramdom", "RamdomNumbers"), std::string("3"));

        script.texts = {"10"};
        Choose(w.RzComboBox1, "Random");  // row 1's clear is Clear All
        // Ten asked out of ten gives every digit.
        QCOMPARE(Marked(w, 1).size(), 10);
        for (int p : {2, 3, 4}) QVERIFY(Marked(w, p).isEmpty());
    }

    void fixedSetsMarkTheirRow() {
        TfrmMaim& w = Shown(4);
        w.RzButton51->click();
        Choose(w.RzComboBox3, "Odd");
        // Odd on row 3 marks row 3 and touches no other row.
        QCOMPARE(Marked(w, 3), QStringList({"1", "3", "5", "7", "9"}));
        QCOMPARE(Strings(Lottery().PosSelection3), QStringList({"1", "3", "5", "7", "9"}));
        QCOMPARE(Marked(w, 2).size(), 10);
        // Low on row 1 goes through Clear All first, so rows 2 to 4 are emptied.
        Choose(w.RzComboBox1, "Low");
        QCOMPARE(Marked(w, 1), QStringList({"0", "1", "2", "3", "4"}));
        for (int p : {2, 3, 4}) QVERIFY(Marked(w, p).isEmpty());
        Choose(w.RzComboBox4, "High");
        Choose(w.RzComboBox2, "Even");
        // The total is the product of the rows' counts: 5 × 5 × 0 × 5 = 0, because row 3 is empty.
        QCOMPARE(Memo().last(), QString("Total: 0 Combinations."));  // row 3 was cleared by row 1
        QCOMPARE(Strings(Lottery().PosSelection2), QStringList({"0", "2", "4", "6", "8"}));
        QCOMPARE(Strings(Lottery().PosSelection4), QStringList({"5", "6", "7", "8", "9"}));
    }

    void digitsAboveMaxNumberStayOffThePad() {
        // A Pick-3 game drawing 0 to 5 (its drawings too: a line holding 7 or 8 is no drawing of it).
        TRzRegIniFile(*app_ / "Lottery_Set.ini").WriteInteger("PlayLottery", "From", 5);
        // With "From" at 5, the pad and the drawings below stop at 5, as the checks that follow
        // show.
        TfrmMaim& w = Shown(3, "1/1/2014 5 0 1\n");
        for (int p = 1; p <= 3; ++p)
            for (int d = 0; d < 10; ++d)
                QCOMPARE(w.DigitButtons[static_cast<size_t>((p - 1) * 10 + d)]->isEnabled(), d <= 5);
        const QStringList upTo5 = {"0", "1", "2", "3", "4", "5"};
        // Index 7 is row 1's digit 7, which is disabled, so the click marks nothing.
        w.DigitButtons[7]->click();
        QVERIFY(Marked(w, 1).isEmpty());
        QCOMPARE(Memo().last(), QString("Total: 0 Combinations."));
        w.RzButton51->click();  // Select All
        for (int p = 1; p <= 3; ++p) QCOMPARE(Marked(w, p), upTo5);
        // Six digits on each of three rows: 6 × 6 × 6 = 216.
        QCOMPARE(Memo().last(), QString("Total: 216 Combinations."));

        Choose(w.RzComboBox2, "High");
        // High on a pad that stops at 5 leaves 5 alone, and the total falls to 6 × 1 × 6 = 36.
        QCOMPARE(Marked(w, 2), QStringList({"5"}));
        QCOMPARE(Memo().last(), QString("Total: 36 Combinations."));
        Choose(w.RzComboBox2, "Odd");
        QCOMPARE(Strings(Lottery().PosSelection2), QStringList({"1", "3", "5"}));
        // Odd gives three digits on row 2: 6 × 3 × 6 = 108.
        QCOMPARE(Memo().last(), QString("Total: 108 Combinations."));
        DialogScript script;
        script.texts = {"9 3 7", "8 9"};
        w.RzButton45->click();
        // 9 and 7 lie above 5 and are dropped, leaving 6 × 3 × 1 = 18.
        QCOMPARE(Strings(Lottery().PosSelection3), QStringList({"3"}));
        QCOMPARE(Memo().last(), QString("Total: 18 Combinations."));
        w.RzButton45->click();  // nothing typed can be built: the row is empty, the memo says so
        QVERIFY(Marked(w, 3).isEmpty());
        QCOMPARE(Memo().last(), QString("Total: 0 Combinations."));

        app_->WriteFile("wide.Num", "0-9\r\n6 2\r\n9\r\n\r\n");
        script.texts = {QString::fromStdString(*app_ / "wide.Num")};
        w.LoadSelectedNumbers1->trigger();
        QCOMPARE(Marked(w, 1), upTo5);
        QCOMPARE(Marked(w, 2), QStringList({"2"}));
        QVERIFY(Marked(w, 3).isEmpty());
        QCOMPARE(Strings(Lottery().PosSelection1), upTo5);
        w.BeforeNumbersItems[0]->trigger();  // "Last Drawing Numbers"
        // The one drawing, 5 0 1, puts each of its digits on its own row.
        QCOMPARE(Marked(w, 1), QStringList({"5"}));
        QCOMPARE(Marked(w, 2), QStringList({"0"}));
        QCOMPARE(Marked(w, 3), QStringList({"1"}));
        // One digit on each row: 1 × 1 × 1 = 1.
        QCOMPARE(Memo().last(), QString("Total: 1 Combinations."));

        // What the memo counts is what the build builds.
        w.RzButton51->click();
        QCOMPARE(Memo().last(), QString("Total: 216 Combinations."));
        w.BitBtnBuild->click();
        // The build makes as many lines as the memo counted: 216.
        QCOMPARE(script.boxes.Shown(),
                 QStringList({"Tip | Total generated: 216 lines!\nYou can use filters to further optimize!"}));
    }

    void savedSelectionLoadsBackOnEveryRow() {
        TfrmMaim& w = Shown(4);
        // Sets rows 1 to 4 from four texts, leaving row 3 empty.
        w.ApplySelectedNumbers("3 1", "0-9", "", "8");
        DialogScript script;
        const QString name = QString::fromStdString(*app_ / "picks");
        script.texts = {name};
        // The name given has no extension, and the file written is picks.Num.
        w.SaveSelectedNumbers1->trigger();
        std::string bytes;
        QVERIFY(ReadFileBytes(*app_ / "picks.Num", bytes));
        // One line per row: each digit is followed by a blank, lines end in CRLF, an empty row
        // gives an empty line, and row 1 keeps the order typed, 3 before 1.
        QCOMPARE(QString::fromStdString(bytes), QString("3 1 \r\n0 1 2 3 4 5 6 7 8 9 \r\n\r\n8 \r\n"));

        // Every row is full before the load, so a row the load leaves empty shows the file was
        // applied.
        w.RzButton51->click();
        script.texts = {name + ".Num"};
        w.LoadSelectedNumbers1->trigger();
        // The list keeps the file's order, while Marked below gives the pad's ascending order.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"3", "1"}));
        QCOMPARE(Lottery().PosSelection2.size(), size_t{10});
        QVERIFY(Lottery().PosSelection3.empty());
        QCOMPARE(Strings(Lottery().PosSelection4), QStringList({"8"}));
        QCOMPARE(Marked(w, 1), QStringList({"1", "3"}));
        QVERIFY(Marked(w, 3).isEmpty());

        // Lines after the fourth are not read.
        app_->WriteFile("long.Num", "2\r\n\r\n4 5\r\n6\r\n7\r\nnotes\r\n");
        script.texts = {QString::fromStdString(*app_ / "long.Num")};
        w.LoadSelectedNumbers1->trigger();
        // "notes" would fail as a number, so the absence of any box shows it is never parsed.
        QVERIFY(script.boxes.boxes.isEmpty());
        QCOMPARE(Strings(Lottery().PosSelection3), QStringList({"4", "5"}));
        QCOMPARE(Strings(Lottery().PosSelection4), QStringList({"6"}));
        QCOMPARE(Marked(w, 4), QStringList({"6"}));
        // Puts back the rows that the bad file must leave untouched.
        w.ApplySelectedNumbers("3 1", "0-9", "", "8");

        // A bad file changes nothing and says so.
        app_->WriteFile("bad.Num", "1\r\nx\r\n");
        script.texts = {QString::fromStdString(*app_ / "bad.Num")};
        w.LoadSelectedNumbers1->trigger();
        QCOMPARE(script.boxes.boxes.size(), 1);
        // Only the shape of the message is checked: whatever stands between its first two quotes
        // is put back in, so the file's path need not be spelled out here.
        QCOMPARE(script.boxes.boxes.first().text, "'" + script.boxes.boxes.first().text.section('\'', 1, 1) +
                                                      "' is not a numbers file.");
        // Row 1 still holds the rows applied before the bad load.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"3", "1"}));
    }

    // Each row gives a sum to tick, the total for that sum alone, the number of boxes, and the
    // total with every box ticked. Pick-3 has sums 0 to 27, so 28 boxes and 10^3 = 1000
    // combinations; Pick-4 has sums 0 to 36, so 37 boxes and 10^4 = 10000.
    void sumPageCountsTheTickedSums_data() {
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<int>("sum");
        QTest::addColumn<QString>("single");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("all");
        QTest::newRow("Pick-3") << 3 << 13 << "Total: 75 Combinations." << 28 << "Total: 1000 Combinations.";
        QTest::newRow("Pick-4") << 4 << 18 << "Total: 670 Combinations." << 37 << "Total: 10000 Combinations.";
    }
    void sumPageCountsTheTickedSums() {
        QFETCH(int, digitCount);
        QFETCH(int, sum);
        QFETCH(QString, single);
        QFETCH(int, boxes);
        QFETCH(QString, all);
        TfrmMaim& w = Shown(digitCount);
        // sumChecked is indexed by sum, so index 13 is the box for 13.
        w.sumChecked[static_cast<size_t>(sum)]->click();
        // The first memo line lists the ticked sums, each followed by a blank.
        QCOMPARE(SumMemo(), QStringList({QString("Checked SUM Value: %1 ").arg(sum), single}));
        w.sumchekedRzBitBtn->click();
        QCOMPARE(Ticked(w).size(), boxes);
        QCOMPARE(SumMemo().last(), all);
        w.sumclearRzBitBtn->click();
        QCOMPARE(SumMemo(), QStringList({"Checked SUM Value: ", "Total: 0 Combinations."}));
        // setChecked rather than click: the memo follows a box's state however that state changes.
        w.sumChecked[0]->setChecked(true);
        w.sumChecked[27]->setChecked(true);
        // For Pick-3, 0 and 27 are the lowest and highest sums, each made by one drawing only (000
        // and 999), hence 2. For Pick-4, box 27 is a middle sum and its count is not checked.
        if (digitCount == 3) QCOMPARE(SumMemo(), QStringList({"Checked SUM Value: 0 27 ", "Total: 2 Combinations."}));
    }

    void sumPageLaysOutFourToARowOverItsMemo() {
        TfrmMaim& w = Shown(4);
        // Page 2 is the SUM page. Its boxes are laid out only once it is shown, hence the wait.
        w.GenRzPageControl->setCurrentIndex(2);
        QTRY_VERIFY(w.sumChecked[36]->isVisible());
        for (int sum = 0; sum <= 36; ++sum) {
            const QCheckBox* box = w.sumChecked[static_cast<size_t>(sum)];
            // Sum 13 sits in the row of box 12 and in the column of box 1.
            const QCheckBox* rowStart = w.sumChecked[static_cast<size_t>(sum / 4 * 4)];
            QCOMPARE(box->y(), rowStart->y());
            QCOMPARE(box->x(), w.sumChecked[static_cast<size_t>(sum % 4)]->x());
        }
        // Without this check, boxes all on one line would still pass the two checks above.
        QVERIFY(w.sumChecked[4]->y() > w.sumChecked[0]->y());
        // The memo is written like the pad's: orange red, with its hint.
        for (const QPlainTextEdit* memo : {w.sumRzMemo, w.MemInfo}) {
            // QColor(255, 69, 0) is orange red.
            QCOMPARE(memo->palette().color(QPalette::Text), QColor(255, 69, 0));
            QCOMPARE(memo->toolTip(), QString("Selected Numbers Information"));
        }
    }

    void lastDrawingsSumsTickExactlyTheirBoxes() {
        // The sums of the first four numbers are 20, 10, 1 and 36. The fifth numbers, 9 and 12,
        // are left out: 1+2+3+4 gives 10.
        TfrmMaim& w = Shown(4, "1/1/2014 5 5 5 5\n1/2/2014 1 2 3 4 9\n1/3/2014 0 0 0 1\n1/4/2014 9 9 9 9 12\n");
        w.sumChecked[20]->setChecked(true);
        // The last three drawings give 10, 1 and 36, and box 20, ticked before, is cleared.
        w.Least3DrawingsSUMValue1->trigger();
        QCOMPARE(Ticked(w), QStringList({"1", "10", "36"}));
        QCOMPARE(SumMemo().first(), QString("Checked SUM Value: 1 10 36 "));
        w.Least30DrawingsSUMValue1->trigger();  // fewer drawings than asked: all of them
        QCOMPARE(Ticked(w), QStringList({"1", "10", "20", "36"}));
    }

    void lastDrawingsNumbersMarkPerPosition() {
        TfrmMaim& w = Shown(4, "1/1/2014 5 1 1 1\n1/2/2014 2 4 0 0\n1/3/2014 5 4 2 9\n1/4/2014 3 0 3 7\n");
        w.RzButton51->click();
        // The last drawing is 3 0 3 7.
        w.BeforeNumbersItems[0]->trigger();  // "Last Drawing Numbers"
        QCOMPARE(Marked(w, 1), QStringList({"3"}));
        QCOMPARE(Marked(w, 2), QStringList({"0"}));
        QCOMPARE(Marked(w, 3), QStringList({"3"}));
        QCOMPARE(Marked(w, 4), QStringList({"7"}));
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"3"}));
        w.BeforeNumbersItems[3]->trigger();  // "Last 4 Drawings Numbers"
        // Over the four drawings, position 1 drew 5, 2, 5 and 3, and 5 is listed once.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"2", "3", "5"}));
        // The rows hold 3, 3, 4 and 4 distinct digits.
        QCOMPARE(Memo().last(), QString("Total: %1 Combinations.").arg(3 * 3 * 4 * 4));
        // Index 9 asks for 10 drawings.
        w.BeforeNumbersItems[9]->trigger();  // 10 asked, 4 there: all four
        QCOMPARE(Strings(Lottery().PosSelection4), QStringList({"0", "1", "7", "9"}));
    }

    void hotAndColdPicksOnTheirOwnPositions() {
        std::string lines;
        // Position 1 drew 7 six times, 0 twice, 3 twice; the others only 0.
        for (int d : {7, 0, 7, 3, 7, 0, 7, 3, 7, 7}) lines += "1/1/2014 " + std::to_string(d) + " 0 0\n";
        TfrmMaim& w = Shown(3, lines);
        w.PickHotNumbersLast10Drawings1->trigger();
        // Four hot picks: 7, drawn six times, then 0 and 3, drawn twice each with the lower digit
        // first, then 1, the lowest digit not drawn at all.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"7", "0", "3", "1"}));
        QCOMPARE(Marked(w, 1), QStringList({"0", "1", "3", "7"}));
        // Position 2 drew only 0, so 0 leads and 1, 2 and 3 fill the picks.
        QCOMPARE(Strings(Lottery().PosSelection2), QStringList({"0", "1", "2", "3"}));
        // A Pick-3 game has no fourth row.
        QVERIFY(Lottery().PosSelection4.empty());
        QVERIFY(Marked(w, 4).isEmpty());
        w.PickColdNumbersLast20Drawings1->trigger();
        // Cold picks take undrawn digits from the top down: 9, 8, 6 and 5, passing over 7, which
        // was drawn.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"9", "8", "6", "5"}));
        // Position 3 drew only 0, so the picks run from 9 down to 6.
        QCOMPARE(Strings(Lottery().PosSelection3), QStringList({"9", "8", "7", "6"}));
    }

    void coldOfTheLast20RanksTwentyDrawings() {
        // The oldest ten drawings drew 9 at position 1; the newest twenty every digit twice.
        std::string lines;
        for (int i = 0; i < 10; ++i) lines += "1/1/2014 9 0 0\n";
        for (int i = 0; i < 20; ++i) lines += "1/2/2014 " + std::to_string(i % 10) + " 0 0\n";
        TfrmMaim& w = Shown(3, lines);
        w.PickColdNumbersLast20Drawings1->trigger();
        // Among the newest twenty drawings every digit was drawn twice, and the tie gives 9 8 7 6.
        // The older 9s lie outside the range.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"9", "8", "7", "6"}));
        w.PickColdNumbersLast30Drawings1->trigger();
        // Over thirty drawings 9 was drawn twelve times, so it leaves the cold picks.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"8", "7", "6", "5"}));
        w.PickHotNumbersLast30Drawings1->trigger();
        // Over the same thirty, 9 leads the hot picks, followed by 0, 1 and 2 from the tie.
        QCOMPARE(Strings(Lottery().PosSelection1), QStringList({"9", "0", "1", "2"}));
    }

    // A line that is no drawing among those a pick takes is named once in an "Error" box, as
    // every reader of drawings names it, and the pick comes from the range's other drawings.
    void picksPassOverABadLine_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("position");  // the pad's row read, or 0 for the SUM page's boxes
        QTest::addColumn<QStringList>("picked");
        // The last three lines are 1/10 to 1/12. The bad line is passed over, and 5 and 6 remain.
        QTest::newRow("last 3 drawings") << "BeforeNumbersItems2" << 1 << QStringList{"5", "6"};
        // Over the newest ten lines: 5 four times, 6 three times, 1 twice; never the older 9s.
        QTest::newRow("hot of the last 10") << "PickHotNumbersLast10Drawings1" << 1 << QStringList{"5", "6", "1", "0"};
        // Digits not drawn in the newest ten lines, highest first. 9 was drawn only earlier, and 7
        // appears only on the bad line, so both count as undrawn.
        QTest::newRow("cold of the last 10")
            << "PickColdNumbersLast10Drawings1" << 1 << QStringList{"9", "8", "7", "4"};
        // The two good lines give 5 + 1 + 2 = 8 and 6 + 1 + 2 = 9.
        QTest::newRow("sums of the last 3") << "Least3DrawingsSUMValue1" << 0 << QStringList{"8", "9"};
    }
    void picksPassOverABadLine() {
        QFETCH(QString, command);
        QFETCH(int, position);
        QFETCH(QStringList, picked);
        std::string lines;
        int day = 0;
        // Nine good lines for days 1 to 9, each with its first number from the list and 1 2 after
        // it.
        for (int d : {9, 9, 5, 5, 5, 6, 6, 1, 1})
            lines += "1/" + std::to_string(++day) + "/2014 " + std::to_string(d) + " 1 2\n";
        // The 1/10 line has two numbers, one of them 12, so it is no Pick-3 drawing. Two good
        // lines follow it.
        lines += "1/10/2014 7 12\n1/11/2014 5 1 2\n1/12/2014 6 1 2\n";
        MessageBoxAnswerer boxes;
        TfrmMaim& w = Shown(3, lines);
        QTRY_COMPARE(boxes.boxes.size(), 1);  // the start-up's default conditions name it
        // Cleared so that only the pick's own boxes are counted.
        boxes.boxes.clear();
        // The history reader gives the fault's text, and the pick's box must show that text word
        // for word.
        const std::vector<std::string> faults = TDrawingHistory::Read(Lottery().DrawingsFile, {3, 9}).Faults();
        QCOMPARE(faults.size(), size_t(1));

        // BeforeNumbersItems[2] is reached by index; the other commands are found by object name.
        QAction* pick = command == "BeforeNumbersItems2" ? w.BeforeNumbersItems[2] : w.findChild<QAction*>(command);
        QVERIFY(pick);
        pick->trigger();
        QTRY_COMPARE(boxes.Shown(), QStringList{"Error | " + QString::fromStdString(faults[0])});
        QCOMPARE(position ? Strings(Lottery().PosSelection(position)) : Ticked(w), picked);
        // Lets any queued box come up. The count staying at 1 shows the fault is named only once.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.boxes.size(), 1);
    }

    void picksFromTheRealHistory() {
        const std::string nj = SharedDataPath("NJ_Evening_Pick-3.dat");
        // Without the shared history file there is nothing to read, so the test is skipped.
        if (nj.empty()) QSKIP("the shared drawing histories are absent");
        std::string content;
        QVERIFY(ReadFileBytes(nj, content));
        TfrmMaim& w = Shown(3, content);
        w.BeforeNumbersItems[0]->trigger();
        QCOMPARE(Marked(w, 1), QStringList({"7"}));
        QCOMPARE(Marked(w, 2), QStringList({"9"}));
        QCOMPARE(Marked(w, 3), QStringList({"3"}));
        w.PickHotNumbersLast10Drawings1->trigger();
        // Four hot picks on each row.
        for (int p = 1; p <= 3; ++p) QCOMPARE(Marked(w, p).size(), 4);
        w.Least3DrawingsSUMValue1->trigger();
        QCOMPARE(Ticked(w), QStringList({"15", "19", "20"}));  // 5 6 4, 6 9 5, 7 9 3
    }
};

// Under the program's application object, so a failing command is shown as the program shows it.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    // The caption that message boxes carry during the tests.
    SetApplicationTitle("Corvane");
    SelectionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "SelectionWindowTest.moc"
