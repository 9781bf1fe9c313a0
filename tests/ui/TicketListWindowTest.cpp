// The ticket list's commands in the main window: pages, tickets files and texts, adding and
// deleting, bonus numbers, number hits, the popup's enabling, the last drawings as tickets
// and the formatted export.
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "lottery/LotterySettings.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "tickets/ui/U_AddBonus.h"
#include "tickets/ui/U_CheckWinningForm.h"
#include "tickets/ui/U_GotoPage.h"
#include "tickets/ui/U_NumbersFrequency.h"
#include "tickets/ui/U_UumberStat.h"
#include "tickets/ui/U_formateexp.h"
#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"
#include "widgets/U_GridExport.h"
#include "widgets/U_random.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <filesystem>
#include <functional>
#include <memory>

namespace {


// Tickets "d0 d1 d2" for the ordinals 0..count-1 (digits of the ordinal), as a build writes them.
std::string TicketBytes(int count) {
    // Each ticket adds its three digits separated by "k" and ends with "ktw". A "p" follows every
    // hundredth ticket, and one more closes a partial last group. For example, ordinal 123 gives
    // "1k2k3ktw". A count of 130 puts a "p" after ticket 100 and after ticket 130, while a count
    // of 100 gives exactly one "p". A count of 0 gives an empty string.
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Only the last three decimal digits of the ordinal are used, so from 1000 on the tickets
        // repeat: i = 4900 and i = 5900 both give "9k0k0ktw".
        out += std::to_string(i / 100 % 10) + "k" + std::to_string(i / 10 % 10) + "k" + std::to_string(i % 10) + "ktw";
        if ((i + 1) % 100 == 0) out += "p";
    }
    // Without this, a count that is not a multiple of 100 would leave its last tickets unclosed.
    // An exact multiple already got its "p" inside the loop.
    if (count % 100) out += "p";
    return out;
}

// Answers the modal windows of a command: the next handler gets the window.
struct WindowScript {
    // Message boxes are answered and recorded here: the tests set `answers` and read `Shown()` and
    // `boxes`, whose entries read "title | text". Every other window a command opens reaches
    // `otherWindow`.
    MessageBoxAnswerer boxes;
    // Handlers are queued in the order the windows will appear. Each one is taken off the front
    // when it runs, so a test can check that the queue emptied and thereby that every expected
    // window did appear.
    QList<std::function<void(QWidget*)>> steps;
    WindowScript() {
        // A hidden window, or one that appears when nothing is queued, is left alone. A window the
        // script does not expect is therefore not handled and stays to the command.
        boxes.otherWindow = [this](QWidget* w) {
            if (!w->isVisible() || steps.isEmpty()) return;
            steps.takeFirst()(w);
        };
    }
    // A file dialog gets `name` typed and accepted.
    void File(const QString& name) {
        steps << [name](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            // The edit is found by its object name "fileNameEdit". The text typed there is the
            // name the dialog accepts, so the command sees it exactly as a user typing it would.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
            // Accepting is queued so it runs after this handler returns, inside the dialog's own
            // event loop, rather than while the dialog is still being shown.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        };
    }
    // The window must be a `Form`, or the step fails at QVERIFY. A handler queued for the wrong
    // form makes the test fail instead of filling the wrong window.
    template <class Form>
    void Then(std::function<void(Form&)> fill) {
        steps << [fill](QWidget* w) {
            auto* form = qobject_cast<Form*>(w);
            QVERIFY(form);
            fill(*form);
        };
    }
};

// Clicking through a queued call lets the form's handler finish first. The button's action, which
// may close the form or open another window, then runs from the event loop.
void Queued(QPushButton* button) { QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection); }

}  // namespace

class TicketListWindowTest : public QObject {
    Q_OBJECT

private:
    // Created afresh in init and dropped in cleanup, so each test starts from its own program
    // folder and a newly started window.
    std::unique_ptr<ProgramFixture> app_;

    // Drawings are written only when given. A digit count of 3 selects the Pick-3 lottery and any
    // other count the Pick-4 one. The bonus setting is written under the key "Bouns" before Start,
    // so the window reads it as it opens.
    TfrmMaim& Shown(int digitCount, const std::string& drawings = "", int bonus = 1) {
        if (!drawings.empty()) WriteDrawings(*app_, "Test.dat", drawings);
        WritePlayLottery(*app_, digitCount == 3 ? "Test Pick-3" : "Test Pick-4", digitCount, "Test.dat");
        TRzRegIniFile(*app_ / "Lottery_Set.ini").WriteInteger("PlayLottery", "Bouns", bonus);
        return app_->Start();
    }
    // The window on a tickets file of `count` tickets, page 1 shown.
    TfrmMaim& WithTickets(int count, int bonus = 1) {
        // Always a Pick-3 lottery with no drawings written.
        TfrmMaim& w = Shown(3, "", bonus);
        // The tickets file is replaced after the window started, so FullReload is needed to
        // recount it and show page 1.
        WriteFileAtomically(Lottery().TicketsFile, TicketBytes(count));
        w.FullReload();
        return w;
    }
    // Column 0 holds the ordinal and column 1 the ticket text, as the checks below show (for
    // example, "101" in row 0 of page 2).
    QString Cell(int row, int column) { return app_->Window().TicketsSource->index(row, column).data().toString(); }
    int Rows() { return app_->Window().TicketsSource->rowCount(); }
    // Page and total labels are joined with one space, so each check compares both at once.
    QString Labels() { return app_->Window().LabelPage->text() + " " + app_->Window().LabelTotal->text(); }

private slots:
    void init() { app_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { app_.reset(); }

    void lastDrawingsBecomeTickets() {
        std::string lines;
        // 250 drawings whose first number is i mod 10, each followed by "1 2". Only the last
        // drawing (i = 249) also carries " 12".
        for (int i = 0; i < 250; ++i) lines += "1/1/2000 " + std::to_string(i % 10) + " 1 2" + (i == 249 ? " 12" : "") + "\n";
        TfrmMaim& w = Shown(3, lines);
        w.Last10Drawings1->trigger();
        QCOMPARE(Labels(), QString("Total: 1 Pages. Total: 10 Tickets."));
        QCOMPARE(Cell(0, 1), QString("0 1 2"));
        // Row 9 is drawing 249, the newest: its 9, its "1 2", then the numbers 1 and 2 from " 12".
        // Row 0, "0 1 2", is drawing 240.
        QCOMPARE(Cell(9, 1), QString("9 1 2 1 2"));  // bonus 12: the numbers 1 and 2
        w.Last20Drawings1->trigger();
        QCOMPARE(Labels(), QString("Total: 1 Pages. Total: 20 Tickets."));
        w.Last500Drawings1->trigger();
        // Asking for the last 500 of only 250 drawings gives all 250: 250 at 100 a page makes 3
        // pages.
        QCOMPARE(Labels(), QString("Total: 3 Pages. Total: 250 Tickets."));
        QCOMPARE(Cell(0, 0), QString("1"));

        // Without a drawings file the tickets stay.
        std::filesystem::remove(Lottery().DrawingsFile);
        w.AllDrawings1->trigger();
        // The failed command leaves the 250 tickets from the last command as they were.
        QCOMPARE(Lottery().TicketCount, 250);
    }

    void firstTicketAddedAndTotalsFollow() {
        TfrmMaim& w = Shown(3);
        // Removing the tickets file makes the added ticket the first one, so the file then holds
        // exactly that ticket and the closing "p".
        std::filesystem::remove(Lottery().TicketsFile);
        WindowScript script;
        script.Then<TrandomForm>([](TrandomForm& f) {
            QCOMPARE(f.windowTitle(), QString("Add a Ticket"));
            QCOMPARE(f.Label2->text(), QString("Formate: 4 7 13 16 6 52"));
            f.Edit1->setText("1 2 3");
            Queued(f.BitBtnOk);
        });
        w.AddaTicket1->trigger();
        // One ticket alone is written as its digits, "ktw" and a closing "p", the same as
        // TicketBytes(1) would give for "1 2 3".
        QCOMPARE(ReadAll(Lottery().TicketsFile), std::string("1k2k3ktwp"));
        QCOMPARE(Labels(), QString("Total: 1 Pages. Total: 1 Tickets."));
        QCOMPARE(Cell(0, 1), QString("1 2 3"));
        // The text typed in the add dialog is kept in Current_Set.ini under AddSelect/AddNumbers,
        // for the next time the dialog opens.
        QCOMPARE(TRzRegIniFile(Lottery().LotteryDir + "Current_Set.ini").ReadString("AddSelect", "AddNumbers", ""),
                 std::string("1 2 3"));
    }

    void addedTicketOpensTheNextPage() {
        TfrmMaim& w = WithTickets(100);
        WindowScript script;
        script.Then<TrandomForm>([](TrandomForm& f) {
            // A fresh fixture has no kept text, so the edit starts empty.
            QCOMPARE(f.Edit1->text(), QString());
            f.Edit1->setText("4 7 13");
            Queued(f.BitBtnOk);
        });
        w.AddaTicket1->trigger();
        // 100 tickets fill page 1 exactly; the 101st makes a second page. The page shown stays 1
        // until Next is pressed.
        QCOMPARE(Labels(), QString("Total: 2 Pages. Total: 101 Tickets."));
        QCOMPARE(Lottery().CurrentPage, 1);
        w.BitBtnNext->click();
        QCOMPARE(Lottery().CurrentPage, 2);
        QCOMPARE(Cell(0, 0), QString("101"));
        QCOMPARE(Cell(0, 1), QString("4 7 13"));
    }

    void overlongTicketsAreRefusedOrShownCut() {
        TfrmMaim& w = WithTickets(2);
        WindowScript script;
        // Each call queues one answer for the add dialog, so each trigger below gets its own text.
        auto add = [&script](const QString& text) {
            script.Then<TrandomForm>([text](TrandomForm& f) {
                f.Edit1->setText(text);
                Queued(f.BitBtnOk);
            });
        };
        // A Pick-3 ticket holds its 3 digits and at most 10 bonus numbers.
        add("0-999999");
        // "0-999999" and "0-13" are both refused with the same box, and the count stays 2. Asking
        // for 14 numbers is already too many.
        w.AddaTicket1->trigger();
        add("0-13");
        w.AddaTicket1->trigger();
        QCOMPARE(script.boxes.Shown(), QStringList({"Error | A ticket holds at most 13 numbers.",
                                                    "Error | A ticket holds at most 13 numbers."}));
        QCOMPARE(Lottery().TicketCount, 2);
        add("0-12");
        // "0-12" is 13 numbers, 3 digits and 10 bonus numbers, the most a Pick-3 ticket holds. It
        // becomes ticket 3, shown as every number from 0 to 12.
        w.AddaTicket1->trigger();
        QCOMPARE(Labels(), QString("Total: 1 Pages. Total: 3 Tickets."));
        QCOMPARE(Cell(2, 1), QString("0 1 2 3 4 5 6 7 8 9 10 11 12"));

        // A text line of a million characters is one ticket; the grid shows its start.
        std::string longLine;
        // 500000 pairs of a digit and a space make a line of 1000000 characters ending in a space;
        // every tenth number is 9.
        for (int i = 0; i < 500000; ++i) longLine += i % 10 == 9 ? "9 " : "1 ";
        app_->WriteFile("long.Txt", "1 2 3\r\n" + longLine + "\r\n4 5 6\r\n");
        script.File(QString::fromStdString(*app_ / "long.Txt"));
        w.LoadFromTxtFile2->trigger();
        QCOMPARE(Labels(), QString("Total: 1 Pages. Total: 3 Tickets."));
        QCOMPARE(Cell(0, 1), QString("1 2 3"));
        // The grid cell holds only the first 200 characters followed by "...".
        QCOMPARE(Cell(1, 1), QString::fromStdString(longLine.substr(0, 200)) + "...");
        QCOMPARE(Cell(2, 1), QString("4 5 6"));
        // Grabbing the grid draws it with the million-character ticket on the page.
        QVERIFY(!w.DBGridEhTickets->grab().isNull());
        // The page table holds it as shown; a copy takes the whole ticket from the tickets file.
        QCOMPARE(TDataSource::ValueText(DataMod->QueTickets.CellValue(1, 1)), Cell(1, 1));
        w.DBGridEhTickets->selectRow(1);
        w.CopySelected1->trigger();
        // The copy has the ordinal, a tab, the ticket's 999999 characters without the line's final
        // space, a tab, a space, then CR LF. Compare this with the 200-character cut that the grid
        // shows.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString("2\t" + longLine.substr(0, 999999) + "\t \r\n"));
    }

    // A page is written to its table and then shown once: a reset per ticket refitted the grid's
    // columns over every row so far, a hundred times a page.
    void aPageChangeResetsTheGridOnce() {
        TfrmMaim& w = WithTickets(250);
        // Counts every model reset on the tickets source from here on, so only the page change
        // below is measured.
        QSignalSpy resets(w.TicketsSource, &QAbstractItemModel::modelReset);
        w.BitBtnNext->click();
        QCOMPARE(Cell(0, 0), QString("101"));
        // Page 2 of 250 tickets starts at ordinal 101 and holds a full 100 rows.
        QCOMPARE(w.TicketsSource->rowCount(), 100);
        // Closed while the page is written, opened once it is: never once per ticket.
        QVERIFY2(resets.count() <= 2, qPrintable(QString("%1 resets").arg(resets.count())));
    }

    void deleteTakesTheRowShown() {
        TfrmMaim& w = WithTickets(250);
        w.BitBtnNext->click();
        // Row 2 of page 2 is ordinal 103, ticket "1 0 2", since ordinal n shows the digits of n-1.
        w.DBGridEhTickets->setCurrentIndex(w.TicketsSource->index(2, 1));
        WindowScript script;
        // The first box is answered No and the second Yes, so the same command is seen both
        // refusing and deleting.
        script.boxes.answers = {QMessageBox::No, QMessageBox::Yes};
        w.DeleteaTicket1->trigger();
        QCOMPARE(Lottery().TicketCount, 250);
        w.DeleteaTicket1->trigger();
        QCOMPARE(script.boxes.Shown(), QStringList({"Delete ? | Delete current line?", "Delete ? | Delete current line?"}));
        // 249 tickets still need 3 pages, and the page shown stays 2.
        QCOMPARE(Labels(), QString("Total: 3 Pages. Total: 249 Tickets."));
        QCOMPARE(Lottery().CurrentPage, 2);
        // The ordinals are renumbered, so row 2 stays 103 while its ticket is the one that was
        // ordinal 104.
        QCOMPARE(Cell(2, 0), QString("103"));
        QCOMPARE(Cell(2, 1), QString("1 0 3"));  // ticket 104 moved up
        QCOMPARE(Cell(1, 1), QString("1 0 1"));
    }

    // The player selects ticket 3 and turns the wheel over the grid until it is out of view:
    // "Delete current line?" is asked with that ticket in view, and Yes deletes it.
    void deleteAsksWithTheCurrentTicketInView() {
        TfrmMaim& w = WithTickets(250);
        // The window must be shown for visual rectangles, mouse clicks and wheel events to have
        // real geometry.
        w.show();
        QTableView* grid = w.DBGridEhTickets;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(w.TicketsSource->index(2, 1)).center());
        // Row 2 of page 1 is ordinal 3, ticket "0 0 2".
        QCOMPARE(Cell(2, 1), QString("0 0 2"));
        const QPoint at = grid->viewport()->rect().center();
        // Three notches of -120 each scroll the grid down far enough that row 2 leaves the
        // viewport, which the check below confirms.
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(grid->viewport(), &wheel);
        }
        const auto inView = [grid] {
            return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()));
        };
        QVERIFY(!inView());
        WindowScript script;
        // No first: the grid stays as it was when asked.
        script.boxes.answers = {QMessageBox::No, QMessageBox::Yes};
        w.DeleteaTicket1->trigger();
        // Even answered No, the question leaves the current row scrolled into view and still on
        // row 2, and nothing is deleted.
        QVERIFY(inView());
        QCOMPARE(grid->currentIndex().row(), 2);
        QCOMPARE(Lottery().TicketCount, 250);
        w.DeleteaTicket1->trigger();
        QCOMPARE(script.boxes.Shown(),
                 QStringList({"Delete ? | Delete current line?", "Delete ? | Delete current line?"}));
        QCOMPARE(Lottery().TicketCount, 249);
        // Ticket "0 0 3", formerly row 3, moved up into row 2 after the Yes.
        QCOMPARE(Cell(2, 1), QString("0 0 3"));
    }

    // After a page change the page's first row is current and in view, so Delete Ticket takes
    // the row the player sees, wherever the grid was scrolled before.
    void deleteAfterPageChangesTakesTheFirstRowShown() {
        // 10000 tickets make 100 pages. Combo index 49 is page 50, whose first ordinal is 4901.
        TfrmMaim& w = WithTickets(10000);
        WindowScript script;
        script.Then<TgotoForm>([](TgotoForm& f) {
            f.ComboPage->setCurrentIndex(49);
            QTest::keyClick(f.ComboPage, Qt::Key_Return);
        });
        w.Goto1->trigger();
        QCOMPARE(Cell(0, 0), QString("4901"));
        QTableView* grid = w.DBGridEhTickets;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(w.TicketsSource->index(1, 1)).center());
        // Ctrl+End moves to the page's last row, 99, so every page change below starts from the
        // far end of the grid.
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex().row(), 99);
        // Next, Prior, Prior, Next visits pages 51, 50, 49 and 50. Each time, row 0 must become
        // current, selected and visible.
        for (QPushButton* page : {w.BitBtnNext, w.BitBtnPrior, w.BitBtnPrior, w.BitBtnNext}) {
            QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
            QTest::mouseClick(page, Qt::LeftButton);
            QCOMPARE(grid->currentIndex().row(), 0);
            QVERIFY(grid->selectionModel()->isRowSelected(0, {}));
            QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
        }
        QCOMPARE(Lottery().CurrentPage, 50);
        script.boxes.answers = {QMessageBox::Yes};
        w.DeleteaTicket1->trigger();
        QCOMPARE(script.boxes.Shown(), QStringList({"Delete ? | Delete current line?"}));
        QCOMPARE(Lottery().TicketCount, 9999);
        // Ordinal 4901 is i = 4900, digits "9 0 0"; its successor i = 4901 shows "9 0 1".
        QCOMPARE(Cell(0, 1), QString("9 0 1"));   // ticket 4901 ("9 0 0") went, 4902 moved up
        // Old ordinal 5001 (i = 5000, digits "0 0 0") moves from page 51 into the page's last row.
        QCOMPARE(Cell(99, 1), QString("0 0 0"));  // ticket 5001 moved up

        // Next on the last page moves to the first row too.
        Lottery().CurrentPage = Lottery().TotalPages;
        w.PageReload();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QTest::mouseClick(w.BitBtnNext, Qt::LeftButton);
        QCOMPARE(grid->currentIndex().row(), 0);
        // RecNo is 1-based, so 1 is the table's first record, matching grid row 0.
        QCOMPARE(DataMod->QueTickets.RecNo(), 1);
    }

    void gotoSortClearAndDeletePassed() {
        TfrmMaim& w = WithTickets(250);
        WindowScript script;
        script.Then<TgotoForm>([](TgotoForm& f) {
            // 250 tickets give 3 pages, listed from "1", with the current page preselected.
            QCOMPARE(f.ComboPage->count(), 3);
            QCOMPARE(f.ComboPage->currentText(), QString("1"));
            f.ComboPage->setCurrentIndex(2);
            QTest::keyClick(f.ComboPage, Qt::Key_Return);
        });
        w.Goto1->trigger();
        QCOMPARE(Lottery().CurrentPage, 3);
        QCOMPARE(Cell(0, 0), QString("201"));

        // Two tickets written directly: "5 1 3" ending in "yw" and "2 1" ending in "tw".
        WriteFileAtomically(Lottery().TicketsFile, "5k1k3kyw2k1ktwp");
        w.ArraySmallBig2->trigger();
        // Sorting orders the digits inside each ticket ("5 1 3" becomes "1 3 5", "2 1" becomes "1
        // 2") and keeps each ticket's ending.
        QCOMPARE(ReadAll(Lottery().TicketsFile), std::string("1k3k5kyw1k2ktwp"));
        // Reloaded so the grid and counts follow the sorted file before the next command.
        w.FullReload();
        w.DeleteTag2->trigger();  // the passed tickets go, the failed one now passes
        QCOMPARE(ReadAll(Lottery().TicketsFile), std::string("1k3k5ktwp"));
        QCOMPARE(Labels(), QString("Total: 1 Pages. Total: 1 Tickets."));

        script.boxes.answers = {QMessageBox::Yes};
        w.ClearTickets2->trigger();
        QCOMPARE(script.boxes.Shown(), QStringList({"Information | Clear All Tickets? "}));
        // A Yes to the question removes the file itself rather than leaving it empty, and the
        // totals drop to 0 pages and 0 tickets.
        QVERIFY(!FileExists(Lottery().TicketsFile));
        QCOMPARE(Labels(), QString("Total: 0 Pages. Total: 0 Tickets."));
        QCOMPARE(Rows(), 0);
    }

    void ticketsFileAndTextRoundTrip() {
        TfrmMaim& w = WithTickets(130);
        const std::string before = ReadAll(Lottery().TicketsFile);
        const QString copy = QString::fromStdString(*app_ / "copy");
        WindowScript script;
        script.File(copy);
        // The typed name "copy" gets ".Tck" added, and the saved bytes equal the live tickets
        // file.
        w.SavetoTicketsFile2->trigger();
        QCOMPARE(ReadAll(*app_ / "copy.Tck"), before);

        // No answers are queued here, so the Clear question gets No and the 130 tickets stay.
        w.ClearTickets2->trigger();  // answered No: nothing happens
        QCOMPARE(Lottery().TicketCount, 130);
        WriteFileAtomically(Lottery().TicketsFile, "9k9k9ktwp");
        script.File(copy + ".Tck");
        // Loading copy.Tck over the one-ticket file brings back the exact 130-ticket bytes.
        w.LoadTicketsFile2->trigger();
        QCOMPARE(ReadAll(Lottery().TicketsFile), before);
        QCOMPARE(Labels(), QString("Total: 2 Pages. Total: 130 Tickets."));

        script.File(QString::fromStdString(*app_ / "tickets"));
        w.SaveToTxtFile2->trigger();
        // The text save adds ".Txt" and writes each ticket as its digits each followed by a space,
        // then CR LF. The first 14 characters cover tickets "0 0 0" and "0 0 1".
        QCOMPARE(ReadAll(*app_ / "tickets.Txt").substr(0, 14), std::string("0 0 0 \r\n0 0 1 "));
        WriteFileAtomically(Lottery().TicketsFile, "");
        script.File(QString::fromStdString(*app_ / "tickets.Txt"));
        // Loading the text back into an emptied tickets file rebuilds exactly the bytes the save
        // came from.
        w.LoadFromTxtFile2->trigger();
        QCOMPARE(ReadAll(Lottery().TicketsFile), before);

        // A foreign file is refused and changes nothing.
        app_->WriteFile("bad.Tck", "<html>");
        script.File(QString::fromStdString(*app_ / "bad.Tck"));
        w.LoadTicketsFile2->trigger();
        // Two boxes so far: the earlier Clear question and the refusal of bad.Tck.
        QCOMPARE(script.boxes.boxes.size(), 2);
        QVERIFY(script.boxes.boxes.last().text.endsWith("is not a tickets file."));
        QCOMPARE(ReadAll(Lottery().TicketsFile), before);
    }

    // A folder in place of the tickets file cannot be read, by root either. The start and every
    // command that reads the file say so with its name and why, and no total reads as if the
    // tickets were gone.
    void anUnreadableTicketsFileIsNamedAndNeverCounted() {
        WritePlayLottery(*app_, "Test Pick-3", 3, "Test.dat");
        WriteDrawings(*app_, "Test.dat", "1/1/2000 1 2 3\n");
        // A folder named Data/Tickets.Txt sits where the tickets file belongs, so every read of it
        // fails.
        std::filesystem::create_directories(*app_ / "Data/Tickets.Txt");
        WindowScript script;
        TfrmMaim& w = app_->Start();
        // Each error box is expected to end with the file's path and " (Is a directory)".
        const QString why = QString::fromStdString(Lottery().TicketsFile) + " (Is a directory)";
        const QString uncounted = "Total: ? Pages. Total: ? Tickets.";
        // Returns the texts of the boxes shown since the last call and clears them, so each
        // command is checked for its own box only.
        auto texts = [&script] {
            QStringList out;
            for (const auto& box : script.boxes.boxes) out << box.text;
            script.boxes.boxes.clear();
            return out;
        };
        // The start itself shows one box, and the totals read "?" rather than 0.
        QCOMPARE(texts(), QStringList("File error!\n" + why));
        QCOMPARE(Labels(), uncounted);

        const QString saved = QString::fromStdString(*app_ / "saved");
        // Each entry is a command name, the action that runs it, and the text its box must begin
        // with. All of them must end with `why`.
        const std::vector<std::tuple<const char*, std::function<void()>, QString>> commands = {
            {"reload", [&] { RunGuarded([&] { w.FullReload(); }); }, "Failed to create a mapping file!\n"},
            {"save to txt", [&] { w.SaveToTxtFile1->trigger(); }, "Read File Error!\n"},
            {"save tickets file",
             [&] {
                 script.File(saved);
                 w.SavetoTicketsFile1->trigger();
             },
             "Cannot read file:  "},
            {"sort", [&] { w.ArraySmallBig1->trigger(); }, "Read File Error!\n"},
            {"number hits", [&] { w.StatNumbersCont1->trigger(); }, "Cannot read file:  "},
            {"add bonus", [&] { w.AddBonusNumber1->trigger(); }, "File read error!\n"},
            {"add ticket",
             [&] {
                 script.Then<TrandomForm>([](TrandomForm& f) {
                     f.Edit1->setText("1 2 3");
                     Queued(f.BitBtnOk);
                 });
                 w.AddaTicket1->trigger();
             },
             "Read File Error!\n"},
            {"print", [&] { w.RzBitBtn7->click(); }, "Read File Error!\n"},
            {"filtering", [&] { w.BitBtnFiltering->click(); }, "Cannot read file:  "},
            {"check winning",
             [&] {
                 // Check winning is scripted for two appearances of its form: the first posts
                 // BtnPost, the second closes it. The loop then checks that both handlers were
                 // used.
                 script.Then<TcheckForm>(
                     [](TcheckForm& f) { QMetaObject::invokeMethod(f.BtnPost, "click", Qt::QueuedConnection); });
                 script.Then<TcheckForm>([](TcheckForm& f) { f.close(); });
                 w.RzBitBtn5->click();
             },
             "File error!\n"},
            {"numbers statistics",
             [&] {
                 // The statistics form is handled the same way: its button is pressed once, then
                 // the form is closed at its second appearance.
                 script.Then<TnumstatForm>([](TnumstatForm& f) { Queued(f.statBitBtn); });
                 script.Then<TnumstatForm>([](TnumstatForm& f) { f.close(); });
                 w.RzBitBtn11->click();
             },
             "File error!\n"},
            {"formatted export",
             [&] {
                 // The export form's first step posts RzBitBtn2, the file dialog then gets the
                 // saved name, and RzBitBtn3 is posted at its next appearance.
                 script.Then<TforexpForm>([](TforexpForm& f) { Queued(f.RzBitBtn2); });
                 script.File(saved);
                 script.Then<TforexpForm>([](TforexpForm& f) { Queued(f.RzBitBtn3); });
                 w.RzBitBtn13->click();
             },
             "Read File Error!\n"},
        };
        // For each command, every queued step must have been used, exactly one box must be shown
        // with that command's lead and `why`, and the totals must still read "?".
        for (const auto& [name, run, lead] : commands) {
            run();
            QVERIFY2(script.steps.isEmpty(), name);
            QCOMPARE(texts(), QStringList(lead + why));
            QVERIFY2(Labels() == uncounted, qPrintable(name + (": " + Labels())));
        }
        // Clearing removes the tickets file, never a folder standing in its place.
        script.boxes.answers.prepend(QMessageBox::Yes);
        w.ClearTickets1->trigger();
        // The question is asked; after Yes comes the refusal naming the folder, which is still
        // there afterwards.
        QCOMPARE(texts(), QStringList({"Clear All Tickets? ", "Cannot delete file:  " + why}));
        QVERIFY(std::filesystem::is_directory(Lottery().TicketsFile));
        // Neither the saved tickets file nor a text file was created by the failed saves.
        QVERIFY(!FileExists(*app_ / "saved.Tck") && !FileExists(*app_ / "saved.txt"));
    }

    void popupEnablesByRowsAndBonus() {
        // A tickets file of 0 tickets is written empty, so the popup sees no rows.
        TfrmMaim& w = WithTickets(0);
        const QList<QAction*> byRows = {w.Goto1, w.SavetoTicketsFile2, w.SaveToTxtFile2, w.DeleteaTicket1,
                                        w.ArraySmallBig2, w.CopySelected1, w.AddBonusNumber2, w.StatNumbersCont2,
                                        w.DeleteTagX2, w.DeleteTag2, w.ClearTickets2};
        // The popup's enabling is computed in PopupMenu3Popup, so it is called before each check
        // as if the menu opened.
        w.PopupMenu3Popup();
        for (QAction* a : byRows) QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Adding a ticket and loading from a text file need no rows and stay enabled.
        QVERIFY(w.AddaTicket1->isEnabled());
        QVERIFY(w.LoadFromTxtFile2->isEnabled());
        WriteFileAtomically(Lottery().TicketsFile, TicketBytes(3));
        w.FullReload();
        w.PopupMenu3Popup();
        // Hidden items (Goto, Save Tickets File) never read as enabled.
        for (QAction* a : byRows) QVERIFY2(a->isEnabled() || !a->isVisible(), qPrintable(a->objectName()));
        QVERIFY(w.DeleteaTicket1->isEnabled());

        // The first window is quit before a second one starts, with bonus 0 written to
        // Lottery_Set.ini.
        app_->Quit();
        TfrmMaim& none = WithTickets(3, 0);  // a lottery without a bonus number
        none.PopupMenu3Popup();
        QVERIFY(!none.AddBonusNumber2->isEnabled());
        // Number hits still work without a bonus number, because they count the tickets' own
        // numbers.
        QVERIFY(none.StatNumbersCont2->isEnabled());
    }

    void bonusNumbersExpandTheTickets() {
        TfrmMaim& w = WithTickets(3);
        WindowScript script;
        script.Then<TbounsForm>([](TbounsForm& f) {
            // Nothing kept yet: Add Count "1", no list, "Random " checked.
            QCOMPARE(f.RzComboBox1->currentText(), QString("1"));
            // The fresh fixture keeps no list, so the dialog opens with Add Count "1", an empty
            // list and "Random " checked.
            QCOMPARE(f.RzEdit1->text(), QString());
            QVERIFY(f.RzCheckBox1->isChecked());
            f.RzEdit1->setText("3 1 2");
            // With the list "3 1 2" holding 3 numbers, combo index 3 asks for more than the list
            // holds. Ok then leaves the form open and changes nothing.
            f.RzComboBox1->setCurrentIndex(3);  // 4 of 3: Ok does nothing
            f.RzBitBtn1->click();
            QVERIFY(f.isVisible());
            f.RzComboBox1->setCurrentIndex(1);
            f.RzCheckBox1->setChecked(false);
            // Combo index 1 with Random off is accepted. The tickets go from 3 to 9, and the first
            // shows "0 0 0" with the bonus numbers 3 and 1.
            Queued(f.RzBitBtn1);
        });
        w.AddBonusNumber2->trigger();
        // This label text has no colons, unlike the one the other commands leave.
        QCOMPARE(Labels(), QString("Total 1 Pages. Total 9 Tickets."));
        QCOMPARE(Cell(0, 1), QString("0 0 0 3 1"));
        TRzRegIniFile ini(Lottery().LotteryDir + "Current_Set.ini");
        // The dialog's choices are kept in Current_Set.ini under AddBouns: combo index 1 is stored
        // as Count 1, the list under "Bumbers", and Random as 0.
        QCOMPARE(ini.ReadInteger("AddBouns", "Count", -1), 1);
        QCOMPARE(ini.ReadString("AddBouns", "Bumbers", ""), std::string("3 1 2"));
        QCOMPARE(ini.ReadInteger("AddBouns", "RandomChecked", -1), 0);

        // A random draw that could never end is refused by the dialog, then Close.
        script.Then<TbounsForm>([](TbounsForm& f) {
            QCOMPARE(f.RzEdit1->text(), QString("3 1 2"));
            // "4 4 4" holds one distinct number, so a random draw of two different numbers from it
            // is refused.
            f.RzEdit1->setText("4 4 4");
            f.RzCheckBox1->setChecked(true);
            Queued(f.RzBitBtn1);
        });
        // After the refusal the same form is still open, so its second handler closes it with
        // RzBitBtn3.
        script.Then<TbounsForm>([](TbounsForm& f) { Queued(f.RzBitBtn3); });
        w.AddBonusNumber2->trigger();
        QCOMPARE(script.boxes.Shown(), QStringList({"Corvane | The list holds fewer than 2 different numbers."}));
        QCOMPARE(Lottery().TicketCount, 9);
    }

    void numberHitsListsHotToCold() {
        TfrmMaim& w = Shown(3);
        // Tickets "1 2 3" and "3 4 5": 3 is counted twice, and 1, 2, 4 and 5 once each.
        WriteFileAtomically(Lottery().TicketsFile, "1k2k3ktw3k4k5ktwp");
        w.FullReload();
        QStringList memo;
        WindowScript script;
        script.Then<TfrequencyForm>([&memo](TfrequencyForm& f) {
            QCOMPARE(f.windowTitle(), QString("Numbers Hits"));
            memo = f.Memo->toPlainText().split('\n');
            Queued(f.RzBitBtn3);
        });
        w.StatNumbersCont2->trigger();
        // Hot to cold puts 3 first. The numbers seen once follow in ascending order. A row of 77
        // "=" follows, then 3's line showing its count of 2.
        QCOMPARE(memo.mid(0, 5), QStringList({"Tickets Store Numbers Hits: ", "", "Numbers (Hot->Cold): 3 1 2 4 5 ",
                                               QString(77, '='), " 3: 2  "}));
    }

    void copySelectedRowsToTheClipboard() {
        TfrmMaim& w = WithTickets(5);
        w.DBGridEhTickets->selectRow(1);
        w.CopySelected1->trigger();
        // Row 1 is ordinal 2, ticket "0 0 1". The copied line is ordinal, tab, ticket, tab, a
        // space and CR LF.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("2\t0 0 1\t \r\n"));
    }

    void formattedExportFromTheStrip() {
        TfrmMaim& w = WithTickets(3);
        WindowScript script;
        script.Then<TforexpForm>([this](TforexpForm& f) {
            // The list offers 4 formats with row 0 selected; row 3 writes each ticket's digits
            // joined by "-" after its ordinal.
            QCOMPARE(f.RzListBox->currentRow(), 0);
            QCOMPARE(f.RzListBox->count(), 4);
            f.RzListBox->setCurrentRow(3);
            Queued(f.RzBitBtn2);
        });
        script.File(QString::fromStdString(*app_ / "export"));
        script.Then<TforexpForm>([](TforexpForm& f) { Queued(f.RzBitBtn3); });
        w.RzBitBtn13->click();
        // The export name "export" gets a lowercase ".txt", and each line ends in CR LF.
        QCOMPARE(ReadAll(*app_ / "export.txt"), std::string("1. 0-0-0\r\n2. 0-0-1\r\n3. 0-0-2\r\n"));
    }

    // An export never replaces a file the program keeps, by its name or through a link; the
    // box names the file and why, and every file stays as it was.
    void exportsNeverReplaceTheProgramsOwnFiles() {
        TfrmMaim& w = WithTickets(130);
        namespace fs = std::filesystem;
        const std::string tickets = Lottery().TicketsFile;
        const std::string database = *app_ / "Data/Quintara_data.mdb";
        // Links whose names a save would produce point at the tickets file and at the lottery
        // database.
        fs::create_symlink(tickets, *app_ / "mine.Tck");
        fs::create_symlink(database, *app_ / "grid.html");
        const std::string ticketsBefore = ReadAll(tickets), databaseBefore = ReadAll(database);
        // A one-cell grid of its own gives the grid export something to write, apart from the main
        // window.
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem("7"));
        QTableView grid;
        grid.setModel(&model);
        WindowScript script;
        const QString own = " (the program keeps its own data in this file)";
        const std::vector<std::tuple<const char*, std::function<void()>, std::string>> exports = {
            {"Save To Txt File into Data/Tickets",
             [&] {
                 // "Data/Tickets" with ".Txt" added is the tickets file's own name.
                 script.File(QString::fromStdString(*app_ / "Data/Tickets"));
                 w.SaveToTxtFile2->trigger();
             },
             tickets},
            {"Formate Export into Data/Tickets.Txt",
             [&] {
                 script.Then<TforexpForm>([](TforexpForm& f) { Queued(f.RzBitBtn2); });
                 script.File(QString::fromStdString(tickets));
                 script.Then<TforexpForm>([](TforexpForm& f) { Queued(f.RzBitBtn3); });
                 w.RzBitBtn13->click();
             },
             tickets},
            {"Save Tickets File through a link to the tickets file",
             [&] {
                 script.File(QString::fromStdString(*app_ / "mine"));
                 w.SavetoTicketsFile2->trigger();
             },
             *app_ / "mine.Tck"},
            {"grid export through a link to the lottery database",
             [&] {
                 script.File(QString::fromStdString(*app_ / "grid.html"));
                 // The grid export is run through RunGuarded, as the reload is.
                 RunGuarded([&] { ExportGridToFile(&grid, true, kExportHtml); });
             },
             *app_ / "grid.html"},
        };
        // For each export, all its steps must be used and exactly one box must be shown. That box
        // names the path as chosen, a link's path rather than its target, with two spaces after
        // "file:".
        for (const auto& [name, run, refused] : exports) {
            script.boxes.boxes.clear();
            run();
            QVERIFY2(script.steps.isEmpty(), name);
            QCOMPARE(script.boxes.boxes.size(), 1);
            QVERIFY2(script.boxes.boxes[0].text == "Cannot write file:  " + QString::fromStdString(refused) + own,
                     qPrintable(name + (": " + script.boxes.boxes[0].text)));
        }
        QVERIFY(ReadAll(tickets) == ticketsBefore);
        QVERIFY(ReadAll(database) == databaseBefore);
        // The totals still read 130 tickets over 2 pages after all four refusals.
        QCOMPARE(Labels(), QString("Total: 2 Pages. Total: 130 Tickets."));
    }

    // Every file that ships and that the program reads is kept: Save To Txt File over it (by its
    // name, or through a link where the save's ending cannot reach it) is refused naming it, and
    // the file stays as it was.
    void exportsNeverReplaceAShippedFile() {
        TfrmMaim& w = WithTickets(130);
        namespace fs = std::filesystem;
        const std::vector<std::string> readByTheProgram = {"Current_Set.ini", "Data/1000.Txt", "Data/10000.Txt",
                                                           "Data/Filters_Data.mdb", "Data/Quintara_data.mdb"};
        // A file shipped later is read by the program too, and belongs in the table.
        const std::string pristine = fs::path(CORVANE_PRISTINE_APPDIR).string() + "/";
        std::vector<std::string> shipped;
        for (const auto& [path, bytes] : FilesUnder(pristine)) shipped.push_back(path.substr(pristine.size()));
        QCOMPARE(shipped, readByTheProgram);
        WindowScript script;
        for (const std::string& name : readByTheProgram) {
            const std::string file = *app_ / name;
            std::string target = file;
            if (!name.ends_with(".Txt")) {
                target = *app_ / (fs::path(name).filename().string() + ".Txt");
                fs::create_symlink(file, target);
            }
            const std::string before = ReadAll(file);
            script.boxes.boxes.clear();
            script.File(QString::fromStdString(target));
            w.SaveToTxtFile2->trigger();
            QVERIFY2(script.steps.isEmpty(), name.c_str());
            QCOMPARE(script.boxes.boxes.size(), 1);
            // The box names the typed path, not the file it reaches, with two spaces after
            // "file:".
            QCOMPARE(script.boxes.boxes[0].text, "Cannot write file:  " + QString::fromStdString(target) +
                                                     " (the program keeps its own data in this file)");
            QVERIFY2(ReadAll(file) == before, name.c_str());
        }
    }

    // Save To Txt File into the Data folder as "1000" is refused, and the SUM build still makes
    // its tickets from every three-digit combination.
    void saveToTxtOverTheCombinationsLeavesTheSumBuild() {
        TfrmMaim& w = WithTickets(130);
        WindowScript script;
        // "Data/1000" becomes Data/1000.Txt, one of the shipped files, so the save is refused.
        script.File(QString::fromStdString(*app_ / "Data/1000"));
        w.SaveToTxtFile2->trigger();
        QCOMPARE(script.boxes.boxes.size(), 1);
        QVERIFY(script.boxes.boxes[0].text.startsWith("Cannot write file:  " +
                                                      QString::fromStdString(*app_ / "Data/1000.Txt")));
        script.boxes.boxes.clear();
        // The build's third page is selected, checkbox 10 of `sumChecked` is set, and Build makes
        // the tickets from Data/1000.Txt, which must still be intact.
        w.GenRzPageControl->setCurrentIndex(2);
        w.sumChecked[10]->setChecked(true);
        w.BitBtnBuild->click();
        // 63 is the number of ordered digit triples 0 to 9 that sum to 10, and "0 1 9" is the
        // first of them.
        QCOMPARE(Labels(), QString("Total: 1 Pages. Total: 63 Tickets."));
        QCOMPARE(Cell(0, 1), QString("0 1 9"));
    }

    // A saved tickets file to which a text editor gave a final line end (and an empty line)
    // loads as it was saved.
    void aTicketsFileAnEditorEndedLoads_data() {
        QTest::addColumn<QString>("end");
        // Each row appends its ending to a saved 130-ticket file: a line feed, CR LF, or CR LF
        // twice.
        QTest::newRow("line feed") << "\n";
        QTest::newRow("CR LF") << "\r\n";
        QTest::newRow("empty last line") << "\r\n\r\n";
    }
    void aTicketsFileAnEditorEndedLoads() {
        QFETCH(QString, end);
        TfrmMaim& w = WithTickets(130);
        const std::string before = ReadAll(Lottery().TicketsFile);
        app_->WriteFile("edited.Tck", before + end.toStdString());
        // The live file is first replaced by one ticket, so a load that silently failed could not
        // pass the checks below.
        WriteFileAtomically(Lottery().TicketsFile, "9k9k9ktwp");
        w.FullReload();
        WindowScript script;
        script.File(QString::fromStdString(*app_ / "edited.Tck"));
        w.LoadTicketsFile2->trigger();
        // No box at all: the added line ends are accepted without a warning.
        QCOMPARE(script.boxes.Shown(), QStringList());
        QVERIFY(ReadAll(Lottery().TicketsFile) == before);
        QCOMPARE(Labels(), QString("Total: 2 Pages. Total: 130 Tickets."));
        QCOMPARE(Cell(0, 1), QString("0 0 0"));
    }

    // A file in the tickets file's place that is no tickets file (a text export, a page) is named
    // as such at the start, and no total reads as if the tickets were gone.
    void aForeignTicketsFileIsNamedAndNeverCounted_data() {
        QTest::addColumn<QString>("content");
        // The rows are a text export of two tickets, a web page, and 20000 proper tickets followed
        // by a text line.
        QTest::newRow("text export") << "0 0 0 \r\n0 0 1 \r\n";
        QTest::newRow("web page") << "<html><body>Please log in</body></html>";
        // Tickets first do not make it one: its end is text.
        QTest::newRow("long file ending in text") << QString::fromStdString(TicketBytes(20000)) + "\r\n1 2 3\r\n";
    }
    void aForeignTicketsFileIsNamedAndNeverCounted() {
        QFETCH(QString, content);
        WritePlayLottery(*app_, "Test Pick-3", 3, "Test.dat");
        WriteDrawings(*app_, "Test.dat", "1/1/2000 1 2 3\n");
        app_->WriteFile("Data/Tickets.Txt", content.toStdString());
        WindowScript script;
        // Start alone must name the file once, marked " (not a tickets file)", and leave the
        // totals as "?".
        app_->Start();
        QCOMPARE(script.boxes.boxes.size(), 1);
        QCOMPARE(script.boxes.boxes[0].text,
                 "File error!\n" + QString::fromStdString(Lottery().TicketsFile) + " (not a tickets file)");
        QCOMPARE(Labels(), QString("Total: ? Pages. Total: ? Tickets."));
    }

    // A name longer than its folder takes (counted in bytes, as the file system counts it) is
    // said in the file dialog while it is typed; a name that fits says nothing.
    void aNameTooLongIsSaidInTheFileDialog_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tooLong");
        // The limit is counted in UTF-8 bytes. 300 ASCII letters and 150 letters of QChar 0xE9
        // (two bytes each) both come to 300 bytes, over the limit; 255 ASCII letters is 255 bytes,
        // which fits.
        QTest::newRow("300 letters") << QString(300, 'n') << true;
        QTest::newRow("150 two-byte letters") << QString(150, QChar(0xE9)) << true;
        QTest::newRow("255 letters") << QString(255, 'n') << false;
    }
    void aNameTooLongIsSaidInTheFileDialog() {
        QFETCH(QString, name);
        QFETCH(bool, tooLong);
        TfrmMaim& w = WithTickets(3);
        WindowScript script;
        bool saidOnce = false, saidAfterShortName = true;
        // This handler is queued by hand rather than through File, so it can read the label twice
        // while the dialog is still open and then reject it.
        script.steps << [&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            QVERIFY(dialog);
            // The dialog is pointed at the program folder, so the name's length is judged against
            // that folder.
            dialog->setDirectory(QString::fromStdString(app_->Path()));
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name);
            const auto said = [dialog] {
                // The warning counts as said only if the label named "NameTooLongLabel" exists, is
                // visible and contains "too long".
                const auto* label = dialog->findChild<QLabel*>("NameTooLongLabel");
                return label && label->isVisible() && label->text().contains("too long");
            };
            saidOnce = said();
            edit->setText("short");
            saidAfterShortName = said();
            // Rejecting the dialog means nothing is saved for any of the names.
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        };
        w.SaveToTxtFile2->trigger();
        QVERIFY(script.steps.isEmpty());
        QCOMPARE(saidOnce, tooLong);
        QVERIFY(!saidAfterShortName);
    }

    void realHistoryAsTickets() {
        const std::string nj = SharedDataPath("NJ_Evening_Pick-3.dat");
        // The test is skipped when SharedDataPath gives an empty path for the history.
        if (nj.empty()) QSKIP("the shared drawing histories are absent");
        TfrmMaim& w = Shown(3, ReadAll(nj));
        WindowScript script;
        w.Last10Drawings1->trigger();
        QStringList ten;
        // Spaces are removed so each ticket reads as its three digits.
        for (int r = 0; r < Rows(); ++r) ten << Cell(r, 1).remove(' ');
        QCOMPARE(ten.join(' '), QString("090 060 397 433 747 335 457 564 695 793"));
        QCOMPARE(w.LabelTotal->text(), QString("Total: 10 Tickets."));

        w.AllDrawings1->trigger();
        // 17872 drawings at 100 a page make 179 pages.
        QCOMPARE(Labels(), QString("Total: 179 Pages. Total: 17872 Tickets."));
        for (const auto& [format, last] : {std::pair{2, "17872. 7 9 3"}, std::pair{3, "17872. 7-9-3"}}) {
            // `format` is copied into the lambda because a structured binding from the loop cannot
            // be captured directly.
            script.Then<TforexpForm>([format = format](TforexpForm& f) {
                f.RzListBox->setCurrentRow(format);
                Queued(f.RzBitBtn2);
            });
            script.File(QString::fromStdString(*app_ / "export"));
            script.Then<TforexpForm>([](TforexpForm& f) { Queued(f.RzBitBtn3); });
            w.FormateExport1->trigger();
            const QStringList exported = QString::fromStdString(ReadAll(*app_ / "export.txt")).split("\r\n");
            // The file ends in CR LF, so splitting it leaves one empty last element after the
            // 17872 lines.
            QCOMPARE(exported.size(), 17872 + 1);
            QCOMPARE(exported[17871], QString(last));
        }
        QStringList memo;
        script.Then<TfrequencyForm>([&memo](TfrequencyForm& f) {
            memo = f.Memo->toPlainText().split('\n');
            Queued(f.RzBitBtn3);
        });
        w.StatNumbersCont2->trigger();
        // 4 lines of header and rule plus one line for each digit 0 to 9.
        QCOMPARE(memo.size(), 4 + 10);  // every digit 0 to 9, hot to cold
        // Two spaces in "Numbers (Hot->Cold): " plus the one after each of the 10 digits.
        QCOMPARE(memo[2].count(' '), 2 + 10);

        w.BitBtnNext->click();
        w.DBGridEhTickets->setCurrentIndex(w.TicketsSource->index(2, 1));
        // Ticket row 3 is read before the delete; once row 2 is deleted, that ticket must show in
        // row 2.
        const QString third = Cell(3, 1);
        script.boxes.answers = {QMessageBox::Yes};
        w.DeleteaTicket1->trigger();
        // 17871 tickets still need 179 pages.
        QCOMPARE(Labels(), QString("Total: 179 Pages. Total: 17871 Tickets."));
        QCOMPARE(Cell(2, 1), third);
    }
};

int main(int argc, char** argv) {
    // The application object exists before any window the tests create.
    TApplication app(argc, argv);
    // The title set here is the title the bonus test expects on its refusal box, "Corvane".
    SetApplicationTitle("Corvane");
    TicketListWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TicketListWindowTest.moc"
