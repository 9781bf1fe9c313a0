// The check winning, printing and tickets numbers statistics windows: opened from the main
// window, run on small ticket sets and on the whole real history, saved and printed to PDF.
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "lottery/LotterySettings.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "tickets/ui/U_CheckWinningForm.h"
#include "tickets/ui/U_PrintForm.h"
#include "tickets/ui/U_UumberStat.h"
#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"
#include "widgets/U_PagedPreview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {


// The full Pick-3 set, 000 to 999, as a build writes it, `times` over.
std::string FullPick3Bytes(int times = 1) {
    std::string out;
    for (int i = 0; i < 1000 * times; ++i) {
        // For i = 7 this appends "0k0k7ktw"; for i = 123 it appends "1k2k3ktw".
        out += std::to_string(i / 100 % 10) + "k" + std::to_string(i / 10 % 10) + "k" + std::to_string(i % 10) + "ktw";
        // The mark falls after i = 99, 199, …, so one set of 1000 carries ten of them.
        if ((i + 1) % 100 == 0) out += "p";
    }
    return out;
}

// Standard output of a tool the install script provides.
QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return "<" + program + " failed>";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the page count from the "Pages:" line of pdfinfo; mid(6) skips those six characters.
// Returns -1 when no such line exists, which includes the failure text from Run.
int PdfPages(const std::string& pdf) {
    for (const QString& line : Run("pdfinfo", {QString::fromStdString(pdf)}).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Types `name` into the next "Save As" dialog and accepts it.
void SaveAs(MessageBoxAnswerer& boxes, const std::string& name) {
    boxes.otherWindow = [name](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return;
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
        // Queued, so the accept runs from the event loop after the hook returns rather than inside
        // the call that reported the window.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
}

}  // namespace

// Qt Test runs the private slots in declaration order. Each one gets a fresh program folder and
// settings through the fixture that init creates and cleanup destroys.
class CheckWindowsTest : public QObject {
    Q_OBJECT

private:
    // Owns the program folder for one test function; `*app_ / name` gives paths inside it.
    std::unique_ptr<ProgramFixture> app_;

    // The drawings and lottery settings are written before Start, so the main window reads them
    // when it comes up. The bonus value is stored under the key spelled "Bouns", as the settings
    // file uses it.
    TfrmMaim& Shown(int digitCount, const std::string& drawings, int bonus = 0) {
        WriteDrawings(*app_, "Test.dat", drawings);
        WritePlayLottery(*app_, digitCount == 3 ? "Test Pick-3" : "Test Pick-4", digitCount, "Test.dat");
        TRzRegIniFile(*app_ / "Lottery_Set.ini").WriteInteger("PlayLottery", "Bouns", bonus);
        return app_->Start();
    }
    // The default drawings make "1/2/2000 7 9 3" the later drawing, which the check window
    // preselects. The tickets are written after the window is up, and FullReload makes it read
    // them.
    TfrmMaim& WithTickets(const std::string& bytes, const std::string& drawings = "1/1/2000 1 2 3\n1/2/2000 7 9 3\n") {
        TfrmMaim& w = Shown(3, drawings);
        WriteFileAtomically(Lottery().TicketsFile, bytes);
        w.FullReload();
        return w;
    }
    // Always saves into the program folder. When the shots environment variable is set, a second
    // copy goes to that folder under the same name.
    QString Screenshot(QWidget& w, const char* name) {
        const QString path = QString::fromStdString(*app_ / name);
        w.grab().save(path);
        if (qEnvironmentVariableIsSet("CORVANE_SHOTS")) w.grab().save(qEnvironmentVariable("CORVANE_SHOTS") + "/" + name);
        return path;
    }

private slots:
    void init() { app_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { app_.reset(); }

    // The hook logs each visible new window as "objectName title" and closes it at once. Each of
    // the five commands (two for check, one for print, two for statistics) therefore adds exactly
    // one entry, in trigger order.
    void commandsOpenTheWindows() {
        TfrmMaim& w = WithTickets(FullPick3Bytes());
        MessageBoxAnswerer boxes;
        QStringList opened;
        boxes.otherWindow = [&opened](QWidget* window) {
            if (!window->isVisible()) return;
            opened << window->objectName() + " " + window->windowTitle();
            window->close();
        };
        w.CheckWinning1->trigger();
        w.RzBitBtn5->click();
        w.PrintTickets2->trigger();
        w.NumbersStatistics1->trigger();
        w.RzBitBtn11->click();
        QCOMPARE(opened, (QStringList{"checkForm Check Winning", "checkForm Check Winning", "printForm Print to Paper",
                                      "numstatForm Tickets Numbers Statistics",
                                      "numstatForm Tickets Numbers Statistics"}));
        // Each opening is a new window, gone when it closes.
        QVERIFY(!checkForm);

        // No ticket on display: no print dialog.
        std::filesystem::remove(Lottery().TicketsFile);
        // Once the tickets file is gone and reloaded, the print button must stop at an information
        // box. `opened` staying at 5 shows that no print window was created.
        w.FullReload();
        w.RzBitBtn7->click();
        QCOMPARE(boxes.Shown(), QStringList{"Information | Tickets is emptry!"});
        QCOMPARE(opened.size(), 5);
    }

    // Against 7 9 3, the full set splits by exact hits: 3 hits in 1 ticket; 2 hits in 3 × 9 = 27;
    // 1 hit in 3 × 81 = 243; 0 hits in 729. The four "=" checks below must report these totals in
    // order.
    void checkCountsHitsOfTheFullSet() {
        WithTickets(FullPick3Bytes());
        MessageBoxAnswerer boxes;
        TcheckForm form;
        form.show();
        QCOMPARE(form.fromComboBox->count(), 2);
        QCOMPARE(form.fromComboBox->currentText(), QString("1/2/2000"));
        QCOMPARE(form.winRzEdit->text(), QString("7 9 3"));
        QCOMPARE(form.winfhRzComboBox->currentText(), QString("="));
        QStringList counts;
        for (int i = 0; i < form.winRzComboBox->count(); ++i) counts << form.winRzComboBox->itemText(i);
        QCOMPARE(counts, (QStringList{"3", "2", "1", "0"}));

        // The counts combo lists "3", "2", "1", "0", so index i checks for 3 − i exact hits.
        for (int i = 0; i < 4; ++i) {
            form.winRzComboBox->setCurrentIndex(i);
            form.BtnPost->click();
        }
        QCOMPARE(boxes.Shown(), (QStringList{"Information | Total: 1 tickets.", "Information | Total: 27 tickets.",
                                            "Information | Total: 243 tickets.", "Information | Total: 729 tickets."}));
        // The grid keeps the last check (0 hits), and its first row is 0 0 0, which shares no
        // digit with 7 9 3. Ticket text ends with a blank.
        QCOMPARE(form.DataSource->rowCount(), 729);
        QCOMPARE(form.DataSource->index(0, 2).data().toString(), QString("0 0 0 "));
        // A check after the player went down the grid shows its first row, current.
        QTableView* grid = form.checkDBGridEh;
        // Clicks row 1 and then jumps to the last row (728 of 729). This way the next check starts
        // from a moved, non-zero current row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(form.DataSource->index(1, 1)).center());
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex().row(), 728);
        form.BtnPost->click();
        QCOMPARE(grid->currentIndex().row(), 0);
        QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));

        // Another drawing from the list; ">" 2 lists the one ticket with three hits.
        form.fromComboBox->setCurrentIndex(0);
        // setCurrentIndex alone does not run the change handler, so the test calls it to load "1 2
        // 3" into the edit.
        form.fromComboBoxChange();
        QCOMPARE(form.winRzEdit->text(), QString("1 2 3"));
        form.winfhRzComboBox->setCurrentIndex(0);
        form.winRzComboBox->setCurrentIndex(1);
        // Index 0 of the comparison combo is ">" and index 1 of the counts is 2, so this asks for
        // more than 2 hits. Only ticket 1 2 3 qualifies; it is the 124th entry of the set (index
        // 123), so column 1 shows 124.
        form.CheckTickets();
        QCOMPARE(form.DataSource->index(0, 1).data().toString(), QString("124"));
        Screenshot(form, "check.png");

        // Typed numbers that are no list; then no tickets at all.
        form.winRzEdit->setText("7 x 3");
        // A bad number list leaves the grid as it was: the one row from the ">" 2 check.
        form.CheckTickets();
        QCOMPARE(boxes.Shown().last(), QString("Error | Win number formate error!"));
        QCOMPARE(form.DataSource->rowCount(), 1);
        std::filesystem::remove(Lottery().TicketsFile);
        // The check reads the tickets file again, so the deleted file gives the empty-tickets box
        // rather than a check of the old rows.
        form.CheckTickets();
        QCOMPARE(boxes.Shown().last(), QString("Information | Tickets is emptry!"));

        form.Clear1->trigger();
        QCOMPARE(form.DataSource->rowCount(), 0);
    }

    // The "=" 2 check against 7 9 3 gives the 27 tickets worked out above; 7 9 0 is one of them.
    void checkRowsSavedAsWorkbookTextAndPage() {
        WithTickets(FullPick3Bytes());
        MessageBoxAnswerer boxes;
        TcheckForm form;
        form.show();
        form.winRzComboBox->setCurrentIndex(1);  // "=" 2: 27 tickets
        form.CheckTickets();
        // The hook names every following save "check". The workbook, text and HTML saves each add
        // their own extension, giving check.xlsx, check.txt and check.html.
        SaveAs(boxes, *app_ / "check");
        form.SaveToExcel1->trigger();
        const QString sheet = Run("unzip", {"-p", QString::fromStdString(*app_ / "check.xlsx"), "xl/worksheets/sheet1.xml"});
        const QString strings = Run("unzip", {"-p", QString::fromStdString(*app_ / "check.xlsx"), "xl/sharedStrings.xml"});
        // One sheet row for the header plus one for each of the 27 tickets.
        QCOMPARE(sheet.count("<row "), 1 + 27);
        QVERIFY2(strings.contains("Ticket_No") && strings.contains("7 9 0 "), qPrintable(strings.left(400)));
        form.SaveGridToTxtT1->trigger();
        // The text export writes a tab-separated header and CRLF line ends; the ID column starts
        // at 1.
        QVERIFY(ReadAll(*app_ / "check.txt").starts_with("ID\tTicket_No\tTickets\tHits\r\n1\t"));
        form.SaveGridToHtmlH1->trigger();
        QVERIFY(ReadAll(*app_ / "check.html").find("7 9 0 ") != std::string::npos);
    }

    void emptyDrawingsFileStillChecksTypedNumbers() {
        // An empty drawings string leaves the drawings file with no lines.
        WithTickets(FullPick3Bytes(), "");
        MessageBoxAnswerer boxes;
        TcheckForm form;
        form.show();
        // The box comes after show, from the event loop, so QTRY_COMPARE polls until it appears.
        QTRY_COMPARE(boxes.Shown(), QStringList{"Information | There is no drawing to check."});
        QCOMPARE(form.fromComboBox->count(), 0);
        form.winRzEdit->setText("1 2 3");
        // With the default "=" 3, the typed 1 2 3 matches exactly one ticket of the full set.
        form.CheckTickets();
        QCOMPARE(boxes.Shown().last(), QString("Information | Total: 1 tickets."));
    }

    // A line that is no drawing (line 100 of 120 is "9/15/1975 9 6  3") costs only itself:
    // the counts are all there, typed numbers and the other drawings are checked.
    void badDrawingLineCostsOnlyItself() {
        // The fixture has 120 lines. The bad one still becomes a list entry, so the combo keeps
        // one item per line.
        const std::string fixture = FixturePath("lottery/Pick3_BadLine100.dat");
        WithTickets(FullPick3Bytes(), ReadAll(fixture));
        MessageBoxAnswerer boxes;
        TcheckForm form;
        form.show();
        QCOMPARE(form.fromComboBox->count(), 120);
        QStringList counts;
        for (int i = 0; i < form.winRzComboBox->count(); ++i) counts << form.winRzComboBox->itemText(i);
        QCOMPARE(counts, (QStringList{"3", "2", "1", "0"}));
        // Typed numbers bypass the drawings file, so the bad line cannot affect them; 9 6 3
        // matches one ticket exactly.
        form.winRzEdit->setText("9 6 3");
        form.BtnPost->click();
        QCOMPARE(boxes.Shown(), QStringList{"Information | Total: 1 tickets."});

        form.fromComboBox->setCurrentIndex(99);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // window's selection handling. Index 99 is the 100th line.
        emit form.fromComboBox->activated(99);
        // The edit shows the line's numbers as written, double blank included. The error box
        // arrives later, hence the polling compare.
        QCOMPARE(form.winRzEdit->text(), QString("9 6  3"));
        QTRY_COMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Shown().last(), "Error | " + QString::fromStdString(Lottery().DrawingsFile) +
                                           ", line 100 '9/15/1975 9 6  3': one blank stands between two numbers");
        form.fromComboBox->setCurrentIndex(100);
        // The next line parses as usual: its numbers fill the edit, and the check finds its one
        // matching ticket.
        emit form.fromComboBox->activated(100);
        QCOMPARE(form.winRzEdit->text(), QString("4 0 6"));
        form.BtnPost->click();
        QCOMPARE(boxes.Shown().last(), QString("Information | Total: 1 tickets."));
        QCOMPARE(form.DataSource->index(0, 2).data().toString(), QString("4 0 6 "));
    }

    // Needs the real evening history from the shared data; the test is skipped when that file
    // cannot be found.
    void realHistoryChecksEighteenTickets() {
        const std::string nj = SharedDataPath("NJ_Evening_Pick-3.dat");
        if (nj.empty()) QSKIP("the shared drawing histories are absent");
        TfrmMaim& w = Shown(3, ReadAll(nj));
        // Making tickets from all drawings gives one ticket for each of the 17872 drawings in the
        // history.
        w.AllDrawings1->trigger();
        QCOMPARE(Lottery().TicketCount, 17872);
        MessageBoxAnswerer boxes;
        TcheckForm form;
        form.show();
        QCOMPARE(form.winRzEdit->text(), QString("7 9 3"));
        // With the defaults ("=" 3 against the latest drawing 7 9 3), 18 tickets match. The 18th
        // row is ticket 17872, the last one made.
        form.BtnPost->click();
        QCOMPARE(boxes.Shown(), QStringList{"Information | Total: 18 tickets."});
        QCOMPARE(form.DataSource->index(17, 1).data().toString(), QString("17872"));
    }

    void printedPdfAndPreviewShowTheLayout() {
        const std::string nj = SharedDataPath("NJ_Evening_Pick-3.dat");
        if (nj.empty()) QSKIP("the shared drawing histories are absent");
        TfrmMaim& w = Shown(3, ReadAll(nj));
        // Ten tickets, one for each of the last ten drawings.
        w.Last10Drawings1->trigger();
        MessageBoxAnswerer boxes;
        {
            TprintForm form;
            form.show();
            // First opening: the design values.
            QCOMPARE(form.ComboBox1->currentText(), QString("1"));
            QCOMPARE(form.ComboBox2->currentText(), QString("5"));
            QVERIFY(form.CheckBox1->isChecked() && form.CheckBox3->isChecked() && form.CheckBox4->isChecked());
            QVERIFY(form.ComboBox2->isEnabled());
            // The column combo lists 1, 2, 3, …, so index 2 means 3 columns; the settings file
            // later stores the index, 2.
            form.ComboBox1->setCurrentIndex(2);  // 3 columns
            form.RzEdit1->setText("My Tickets");
            const std::string pdf = *app_ / "tickets.pdf";
            // Setting an output file name makes the form's printer write a PDF, so Print needs no
            // printer dialog.
            form.Printer()->setOutputFileName(QString::fromStdString(pdf));
            form.RzBitBtn2->click();
            const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
            QVERIFY2(text.contains("My Tickets") && text.contains("Print datetime"), qPrintable(text));
            // Three columns put tickets 1–3 on the first row. The ten tickets fill ceil(10 / 3) =
            // 4 rows, and ticket 10 sits alone on the last, at its start.
            QVERIFY2(text.contains(QRegularExpression("1\\. 0 9 0 +2\\. 0 6 0 +3\\. 3 9 7")), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression("\\n *10\\. 7 9 3")), qPrintable(text));
            QCOMPARE(PdfPages(pdf), 1);
            if (qEnvironmentVariableIsSet("CORVANE_SHOTS"))
                QFile::copy(QString::fromStdString(pdf), qEnvironmentVariable("CORVANE_SHOTS") + "/tickets.pdf");
            // The four ticket rows come after 3 + 1 + 1 lines; index 5 is the first ticket row,
            // padded to fixed column widths.
            QCOMPARE(form.PrintText().size(), size_t{3 + 1 + 1 + 4});  // the last block of 4 rows has no empty line
            QCOMPARE(QString::fromStdString(form.PrintText()[5]),
                     QString("    1. 0 9 0       2. 0 6 0       3. 3 9 7   "));

            // The preview paints the same pages.
            int previewPages = -1;
            QSize previewSize;
            // The guard records only the first preview and closes it, so the dialog returns before
            // the compare runs.
            boxes.otherWindow = [&previewPages, &previewSize](QWidget* window) {
                auto* preview = qobject_cast<TPagedPreview*>(window);
                if (!preview || previewPages >= 0) return;
                previewPages = preview->Pages()->PageCount();
                previewSize = window->size();
                window->close();
            };
            form.RzBitBtn1->click();
            QCOMPARE(previewPages, 1);
            // Readable even where the desktop does not maximise it.
            QVERIFY2(previewSize.width() >= 600 && previewSize.height() >= 450,
                     qPrintable(QString("%1 x %2").arg(previewSize.width()).arg(previewSize.height())));
            // "Select Printer" sets up the very printer Print uses; a cancelled set-up keeps it.
            bool setUp = false;
            // Rejecting the dialog is the cancelled set-up: the PDF output name chosen before must
            // survive it.
            boxes.otherWindow = [&setUp, &form](QWidget* window) {
                auto* dialog = qobject_cast<QPrintDialog*>(window);
                if (!dialog || setUp) return;
                setUp = dialog->printer() == form.Printer();
                dialog->reject();
            };
            form.RzBitBtn3->click();
            QVERIFY(setUp);
            QCOMPARE(form.Printer()->outputFileName(), QString::fromStdString(pdf));
            // Only where no printer is installed: an empty output name then leaves nothing to
            // print on.
            if (QPrinterInfo::availablePrinterNames().isEmpty()) {
                // Without a printer and without a PDF file chosen there is nothing to print on.
                form.Printer()->setOutputFileName({});
                form.RzBitBtn2->click();
                QCOMPARE(boxes.Shown(), QStringList{"Error! | Please install the printer!"});
            }
            // Unchecking the first box disables the second combo at once.
            form.CheckBox1->setChecked(false);
            QVERIFY(!form.ComboBox2->isEnabled());
            Screenshot(form, "print.png");
            // OK closes the form and writes its choices to Print_Set.ini, which the next block
            // reads back.
            form.BitBtnOk->click();
        }
        // The choices come back; the file was written whole with its six keys.
        const std::string ini = ReadAll(*app_ / "Print_Set.ini");
        QVERIFY2(ini.find("ComboBox1=2") != std::string::npos && ini.find("RzEdit1=My Tickets") != std::string::npos &&
                     ini.find("CheckBox1=0") != std::string::npos,
                 ini.c_str());
        {
            TprintForm form;
            form.show();
            // Stored index 2 comes back as the text "3".
            QCOMPARE(form.ComboBox1->currentText(), QString("3"));
            QCOMPARE(form.RzEdit1->text(), QString("My Tickets"));
            QVERIFY(!form.CheckBox1->isChecked() && !form.ComboBox2->isEnabled());
        }
        // A stored file with only the title: every box unchecked.
        WriteFileAtomically(*app_ / "Print_Set.ini", "[Print_Set]\r\nRzEdit1=x\r\n");
        TprintForm form;
        form.show();
        QVERIFY(!form.CheckBox1->isChecked() && !form.CheckBox3->isChecked() && !form.CheckBox4->isChecked());
        QVERIFY(!form.ComboBox2->isEnabled());
        QCOMPARE(form.ComboBox2->currentText(), QString("5"));

        // Many tickets make many pages, in the preview and on paper alike.
        w.AllDrawings1->trigger();
        form.CheckBox1->setChecked(true);
        const std::string pdf = *app_ / "all.pdf";
        form.Printer()->setOutputFileName(QString::fromStdString(pdf));
        form.RzBitBtn2->click();
        const int pages = PdfPages(pdf);
        QVERIFY2(pages > 100, qPrintable(QString::number(pages)));
        // Extracts only the last page (-f and -l both set to it), which must end with the last
        // ticket.
        QVERIFY(Run("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages), "-layout",
                                  QString::fromStdString(pdf), "-"})
                    .contains("17872. 7 9 3"));
    }

    // Closing the tickets preview after a print or page set-up that was cancelled or failed:
    // the tool bars' edits lose their focus while the preview goes, which must reach no part of it.
    void thePreviewClosesAfterACancelledOrFailedPrint() {
        WithTickets(FullPick3Bytes());
        TprintForm form;
        form.show();
        // A fresh answerer per detour keeps the box count per detour. Only the failed print may
        // show a box, exactly one; the print form must stay open after each detour.
        for (TPreviewDetour detour :
             {TPreviewDetour::PrintCancelled, TPreviewDetour::PageSetupCancelled, TPreviewDetour::PrintFailed}) {
            MessageBoxAnswerer boxes;
            QVERIFY(ClosePreviewAfter(detour, boxes, *app_ / "print", [&form] { form.RzBitBtn1->click(); }));
            const bool failed = detour == TPreviewDetour::PrintFailed;
            QCOMPARE(boxes.boxes.size(), failed ? 1 : 0);
            if (failed) QVERIFY(boxes.Shown()[0].startsWith("Error | Printing could not start."));
            QVERIFY(form.isVisible());
        }
        form.BitBtnOk->click();
    }

    // Tickets that cannot be written into their PDF: the preview says so and leaves the folder as
    // it was; its next print writes every ticket.
    void ticketsThatCannotBeWrittenSaySoAndTheNextPrintIsWhole_data() { AddPdfFailureRows(); }
    // Each data row, filled by AddPdfFailureRows, gives a failure kind and whether it happens
    // earlier. The helper returns its list of problems, which must be empty.
    void ticketsThatCannotBeWrittenSaySoAndTheNextPrintIsWhole() {
        QFETCH(int, failure);
        QFETCH(bool, earlier);
        WithTickets(FullPick3Bytes());
        TprintForm form;
        form.show();
        const std::string pdf = *app_ / "out/tickets.pdf";
        MessageBoxAnswerer boxes;
        const QString problems =
            PrintFailingThenWell(TPdfFailure(failure), earlier, boxes, pdf, [&form] { form.RzBitBtn1->click(); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        // The first and last tickets of the full set, 0 0 0 and 999 as entry 1000, show that the
        // later print is complete.
        QVERIFY2(text.contains(QRegularExpression("\\b1\\. 0 0 0\\b")) &&
                     text.contains(QRegularExpression("\\b1000\\. 9 9 9\\b")),
                 qPrintable(text.right(300)));
        form.BitBtnOk->click();
    }

    // A PDF name no save would take is refused with its reason before Qt's print dialog checks
    // it: that check opens the name (creating the file a dangling link leads to) and removes
    // what it made (the link). The folder stays as it was and the dialog stays open.
    void aPdfNameNoSaveTakesIsRefusedBeforeTheDialogTouchesIt_data() {
        // Each row names a bad kind of PDF name and the words the refusal box must contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("dangling link") << "dangling"
                                       << "the symbolic link cannot be followed";
        QTest::newRow("looping link") << "looping"
                                      << "the symbolic link cannot be followed";
        QTest::newRow("name too long") << "long"
                                       << "File name too long";
    }
    void aPdfNameNoSaveTakesIsRefusedBeforeTheDialogTouchesIt() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        namespace fs = std::filesystem;
        // The link targets are relative to the link's folder. "dangling" points to
        // pdfs/real/missing.pdf, which does not exist, and "looping" points to itself. The "long"
        // name is 304 characters, beyond the usual 255-byte limit on a file name.
        WithTickets(FullPick3Bytes());
        const std::string folder = *app_ / "pdfs";
        fs::create_directories(folder + "/real");
        std::string pdf = folder + "/report.pdf";
        if (kind == "dangling") fs::create_symlink("real/missing.pdf", pdf);
        if (kind == "looping") fs::create_symlink("report.pdf", pdf);
        if (kind == "long") pdf = folder + "/" + std::string(300, 'n') + ".pdf";
        // Lists paths relative to the folder, with each link's target added, and sorts them. A
        // created file, a removed link or a changed target therefore shows up as a difference.
        const auto listing = [&folder] {
            QStringList names;
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                QString name = QString::fromStdString(entry.path().lexically_relative(folder).string());
                if (entry.is_symlink())
                    name += " -> " + QString::fromStdString(fs::read_symlink(entry.path()).string());
                names << name;
            }
            names.sort();
            return names;
        };
        const QStringList before = listing();
        TprintForm form;
        form.show();
        MessageBoxAnswerer boxes;
        bool previewDone = false, dialogDone = false, dialogStayed = false;
        // Each window is handled once. The preview gets its Print clicked and is then closed; the
        // dialog gets the PDF name, has its visibility recorded and is rejected. Both run as
        // zero-time timers tied to their window, so they act after the window is up and are
        // dropped if it is destroyed first.
        boxes.otherWindow = [&](QWidget* window) {
            if (auto* preview = qobject_cast<TPagedPreview*>(window); preview && !previewDone) {
                previewDone = true;
                QTimer::singleShot(0, preview, [preview] {
                    QTest::mouseClick(preview->PageBar->widgetForAction(preview->PrintAction), Qt::LeftButton);
                    preview->reject();
                });
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && !dialogDone) {
                dialogDone = true;
                QTimer::singleShot(0, dialog, [&, dialog] {
                    PrintToPdf(dialog, QString::fromStdString(pdf));
                    dialogStayed = dialog->isVisible();
                    dialog->reject();
                });
            }
        };
        form.RzBitBtn1->click();
        // The hook captures locals by reference, so it is cleared before any later window could
        // reach it.
        boxes.otherWindow = nullptr;
        QVERIFY(dialogDone);
        // Exactly one box: the refusal naming the path and the reason, with no second box from the
        // print itself.
        QCOMPARE(boxes.boxes.size(), 1);
        const QString said = boxes.boxes[0].text;
        QVERIFY2(said.contains(QString::fromStdString(pdf)) && said.contains(reason), qPrintable(said));
        QVERIFY(dialogStayed);
        QCOMPARE(listing(), before);
        form.BitBtnOk->click();
    }

    // A PDF whose folder can no longer be written: Print and the preview's Print say why, and
    // the dialog and the preview stay open. Qt's print dialog checks the file itself, so the
    // folder turns read-only after that check, as a shared or removable folder may.
    void aPrintThatCannotStartSaysWhy() {
        // First half: Print from the form after the PDF name was set through Select Printer and
        // the folder was then made read-only.
        WithTickets(FullPick3Bytes());
        const std::string folder = *app_ / "out";
        std::filesystem::create_directories(folder);
        const QString pdf = QString::fromStdString(folder + "/tickets.pdf");
        const QString why = "Error | Printing could not start. Cannot create file:  " + pdf;
        MessageBoxAnswerer boxes;
        TprintForm form;
        form.show();
        boxes.otherWindow = [&](QWidget* window) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(window)) PrintToPdf(dialog, pdf);
        };
        form.RzBitBtn3->click();
        QCOMPARE(form.Printer()->outputFileName(), pdf);
        // Writing is revoked only after the dialog accepted the name, matching a folder that
        // changes after Qt's own check.
        RevokeWriting(folder);
        form.RzBitBtn2->click();
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY2(boxes.Shown()[0].startsWith(why), qPrintable(boxes.Shown()[0]));
        QVERIFY(form.isVisible());

        // The preview's Print, the folder writable when the print dialog checks it.
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        bool stillOpen = false;
        QPointer<QWidget> handled;
        // The QPointer turns null when its window is destroyed. A window already handled is
        // skipped, but a new window is always handled, even one reusing the same address.
        boxes.otherWindow = [&](QWidget* window) {
            if (window == handled) return;
            handled = window;
            if (auto* dialog = qobject_cast<QPrintDialog*>(window)) {
                // Writing is revoked from inside PrintToPdf, after the dialog has checked the
                // file.
                PrintToPdf(dialog, pdf, [&folder] { RevokeWriting(folder); });
            } else if (auto* preview = qobject_cast<TPagedPreview*>(window)) {
                QTimer::singleShot(0, preview, [preview, &stillOpen] {
                    QTest::mouseClick(preview->PageBar->widgetForAction(preview->PrintAction), Qt::LeftButton);
                    stillOpen = preview->isVisible();
                    preview->reject();
                });
            }
        };
        form.RzBitBtn1->click();
        // The second failure adds exactly one box, with the same reason. No PDF was left behind.
        QCOMPARE(boxes.boxes.size(), 2);
        QVERIFY2(boxes.Shown()[1].startsWith(why), qPrintable(boxes.Shown()[1]));
        QVERIFY(stillOpen);
        QVERIFY(!QFile::exists(pdf));
        form.BitBtnOk->click();
    }

    void aLargeTicketsFileKeepsEveryPage() {
        // 200,000 tickets in one column: 240,000 lines, far taller than one laid-out text can be.
        WithTickets(FullPick3Bytes(200));
        MessageBoxAnswerer boxes;
        TprintForm form;
        form.show();
        // One column and no date, so each ticket takes its own line and only ticket lines fill the
        // pages.
        form.ComboBox1->setCurrentText("1");
        form.CheckBox3->setChecked(false);
        int pages = -1;
        QString lastShown;
        // Only the first preview counts. Jumping to its last page must show that same number in
        // the page edit, so no page is lost.
        boxes.otherWindow = [&pages, &lastShown](QWidget* window) {
            auto* preview = qobject_cast<TPagedPreview*>(window);
            if (!preview || pages >= 0) return;
            pages = preview->Pages()->PageCount();
            preview->LastPageAction->trigger();
            lastShown = preview->PageEdit->text();
            preview->close();
        };
        form.RzBitBtn1->click();
        QVERIFY2(pages > 2000, qPrintable(QString::number(pages)));
        QCOMPARE(lastShown, QString::number(pages));

        // The last page alone, as a page range chosen for the printer: it ends with the last ticket.
        const std::string pdf = *app_ / "last.pdf";
        form.Printer()->setOutputFileName(QString::fromStdString(pdf));
        // A page range of the last page alone. It must print as one page holding entry 200000 (i =
        // 199999, digits 9 9 9), followed at the end of the text by the page number.
        form.Printer()->setPrintRange(QPrinter::PageRange);
        form.Printer()->setFromTo(pages, pages);
        form.RzBitBtn2->click();
        QCOMPARE(PdfPages(pdf), 1);
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        QVERIFY2(text.contains(QRegularExpression("\\b200000\\. 9 9 9\\b")), qPrintable(text.right(300)));
        QVERIFY2(text.contains(QRegularExpression(QString("\\b%1\\s*$").arg(pages))), qPrintable(text.right(300)));
        form.BitBtnOk->click();
    }

    void everyTicketPrintedInOrder_data() {
        QTest::addColumn<int>("columns");
        // One row per column count, from a single column up to sixteen.
        for (int columns : {1, 4, 8, 16}) QTest::addRow("%d columns", columns) << columns;
    }
    void everyTicketPrintedInOrder() {
        QFETCH(int, columns);
        TfrmMaim& w = WithTickets(FullPick3Bytes());
        const std::string pdf = *app_ / "tickets.pdf";
        MessageBoxAnswerer boxes;
        // PrintTickets2 opens the print form modally, so the hook does the work: it sets the
        // columns, turns off the date, prints to the PDF and closes with OK.
        boxes.otherWindow = [&](QWidget* window) {
            auto* form = qobject_cast<TprintForm*>(window);
            if (!form || !form->isVisible()) return;
            form->ComboBox1->setCurrentText(QString::number(columns));
            form->CheckBox3->setChecked(false);  // no date: its digits are no ticket
            form->Printer()->setOutputFileName(QString::fromStdString(pdf));
            form->RzBitBtn2->click();
            form->BitBtnOk->click();
        };
        w.PrintTickets2->trigger();
        if (qEnvironmentVariableIsSet("CORVANE_SHOTS"))
            QFile::copy(QString::fromStdString(pdf),
                        qEnvironmentVariable("CORVANE_SHOTS") + QString("/tickets-%1.pdf").arg(columns));
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        // Matches come in text order, so ticket numbers must rise by one with no gap or repeat.
        // Entry n must hold the digits of n − 1; for example, printed = 42 expects "43. 0 4 2".
        QRegularExpressionMatchIterator entries = QRegularExpression("(\\d+)\\. (\\d(?: \\d)*)").globalMatch(text);
        int printed = 0;
        while (entries.hasNext()) {
            const QRegularExpressionMatch entry = entries.next();
            const QString expected =
                QString("%1. %2 %3 %4").arg(printed + 1).arg(printed / 100).arg(printed / 10 % 10).arg(printed % 10);
            QCOMPARE(entry.captured(0), expected);
            ++printed;
        }
        QCOMPARE(printed, 1000);
        // Every font on the paper is 7 pt or larger (sizes given at three times, to a third of a point).
        const QString fonts = Run("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "3", QString::fromStdString(pdf)});
        QRegularExpressionMatchIterator sizes = QRegularExpression("<fontspec [^>]*size=\"(\\d+)\"").globalMatch(fonts);
        QVERIFY2(sizes.hasNext(), qPrintable(fonts.left(500)));
        while (sizes.hasNext()) QVERIFY2(sizes.next().captured(1).toInt() >= 3 * 7, qPrintable(fonts.left(500)));
    }

    void numbersStatisticsOfTheFullSet() {
        WithTickets(FullPick3Bytes());
        MessageBoxAnswerer boxes;
        {
            TnumstatForm form;
            form.show();
            // The defaults are the pair count (second button) with only occurring pairs shown; the
            // first button counts single digits.
            QVERIFY(form.nsRadioButton2->isChecked() && form.onlyCheckBox->isChecked());
            form.nsRadioButton1->setChecked(true);
            form.statBitBtn->click();
            // Digit d occurs in 1000 − 729 = 271 tickets of the full set. Ten digits give 2710
            // appearances in all, so each share is 271 / 2710 = 10.00%.
            QCOMPARE(form.DataSource->rowCount(), 10);
            for (int r = 0; r < 10; ++r) {
                QCOMPARE(form.DataSource->index(r, 2).data().toString(), QString("271"));
                QCOMPARE(form.DataSource->index(r, 3).data().toString(), QString("10.00%"));
            }
            QCOMPARE(form.DataSource->headerData(2, Qt::Horizontal).toString(), QString("Appear Count"));
            QCOMPARE(form.nsDBGridEh->columnWidth(1), 110);

            // Pairs of only a few tickets: the check box hides the pairs that never occur.
            WriteFileAtomically(Lottery().TicketsFile, "1k2k3k4ktw4k3k2k1ktwp");
            form.nsRadioButton2->setChecked(true);
            form.statBitBtn->click();
            QCOMPARE(form.DataSource->rowCount(), 6);
            QCOMPARE(form.DataSource->index(0, 1).data().toString(), QString("1 2"));
            QCOMPARE(form.DataSource->index(0, 3).data().toString(), QString("16.67%"));
            // Unchecked, all 100 pairs from "0 0" to "9 9" are listed; the ones that never occur
            // show 0.00%.
            form.onlyCheckBox->click();
            QCOMPARE(form.DataSource->rowCount(), 100);
            QCOMPARE(form.DataSource->index(0, 3).data().toString(), QString("0.00%"));
            QCOMPARE(form.DataSource->index(99, 1).data().toString(), QString("9 9"));
            // The window is made active and a cell made current, so the screenshot shows a focused
            // selection.
            QApplication::setActiveWindow(&form);
            form.nsDBGridEh->setFocus();
            form.nsDBGridEh->setCurrentIndex(form.DataSource->index(12, 2));
            Screenshot(form, "numstat.png");

            // The grid saved as a workbook.
            SaveAs(boxes, *app_ / "pairs.xlsx");
            // 101 sheet rows: the header plus the 100 pairs.
            form.SaveToExcel1->trigger();
            QCOMPARE(Run("unzip", {"-p", QString::fromStdString(*app_ / "pairs.xlsx"), "xl/worksheets/sheet1.xml"})
                         .count("<row "),
                     101);
            form.nsRadioButton3->setChecked(true);
            // Leaves the third button and the unchecked box in place when the window closes. The
            // next window must come back with the same choices.
            form.RzBitBtn3->click();
        }
        // No step above, the saves included, may show any message box.
        QVERIFY(boxes.Shown().isEmpty());
        TnumstatForm form;
        form.show();
        QVERIFY(form.nsRadioButton3->isChecked() && !form.nsRadioButton2->isChecked());
        QVERIFY(!form.onlyCheckBox->isChecked());

        // A missing tickets file counts as empty: every share 0.00%.
        std::filesystem::remove(Lottery().TicketsFile);
        // With no tickets file, the digit count still lists all ten digits, each at 0.00%.
        form.nsRadioButton1->setChecked(true);
        form.statBitBtn->click();
        QCOMPARE(form.DataSource->rowCount(), 10);
        QCOMPARE(form.DataSource->index(9, 3).data().toString(), QString("0.00%"));
    }
};

int main(int argc, char** argv) {
    // The application object must exist before any window; the title is set before Qt Test runs
    // the slots.
    TApplication app(argc, argv);
    SetApplicationTitle("Corvane");
    CheckWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CheckWindowsTest.moc"
