/*
 * Supports the widget tests. ProgramFixture builds a data module over the test's folder and, on
 * first use, the main window, publishing both through the program's globals and clearing them
 * before they are destroyed. MessageBoxAnswerer polls for the active modal widget, records each
 * message box and clicks a queued answer, passing any other modal window to a test's otherWindow
 * callback. ClosePreviewAfter and PrintFailingThenWell drive a paged preview through that
 * callback, making a PDF print fail by a file size limit or a revoked folder, and report what
 * happened.
 */
#include "common/UiTestSupport.h"

#include "lottery/LotterySettings.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "tickets/TicketsFile.h"
#include "widgets/U_Application.h"
#include "widgets/U_PagedPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

ProgramFixture::ProgramFixture() {
    // The program's fixed pauses only keep a window up long enough for a player to read it; a
    // test reads it at once, and would spend half its time asleep.
    SetFixedPauses(false);
    ResetLottery();
    // dataMod_ owns the module; the global DataMod only points at it and is nulled in the
    // destructor.
    dataMod_ = std::make_unique<TDataMod>(Path());
    dataMod_->DataModuleCreate();
    DataMod = dataMod_.get();
}

ProgramFixture::~ProgramFixture() {
    // The window is destroyed explicitly first, while DataMod still points at the module, whatever
    // order the members are declared in.
    window_.reset();
    frmMaim = nullptr;
    DataMod = nullptr;
}

void ProgramFixture::ResetLottery() {
    // Every setting returns to its default, then AppDir points at this test's folder.
    Lottery() = TLotterySettings();
    Lottery().AppDir = Path();
}

TfrmMaim& ProgramFixture::Window() {
    // Made on first use, so a test can set up files and settings before the window exists; frmMaim
    // mirrors it for code that reaches the window through the global.
    if (!window_) {
        window_ = std::make_unique<TfrmMaim>();
        frmMaim = window_.get();
    }
    return *window_;
}

TfrmMaim& ProgramFixture::Start() {
    TfrmMaim& w = Window();
    w.show();
    return w;
}

void ProgramFixture::Quit() {
    // close() sends the window its close event before it is destroyed; reset alone would skip
    // that.
    if (window_) window_->close();
    window_.reset();
    frmMaim = nullptr;
}

void WritePlayLottery(const TestAppDir& app, const std::string& name, int match, const std::string& drawingsFile) {
    TRzRegIniFile ini(app / "Lottery_Set.ini");
    ini.BeginUpdate();
    ini.WriteString("PlayLottery", "LotteryName", name);
    ini.WriteInteger("PlayLottery", "Match", match);
    // An empty drawingsFile leaves any existing LotteryFile key as it is.
    if (!drawingsFile.empty()) ini.WriteString("PlayLottery", "LotteryFile", drawingsFile);
    ini.EndUpdate();
}

void UseDrawings(const TestAppDir& app, const std::string& lines, const std::string& file) {
    WriteDrawings(app, file, lines);
    // The settings get the full path, so the program reads the file just written.
    Lottery().DrawingsFile = app / ("Drawings/" + file);
}

void UseDigitRunPick3(const TestAppDir& app) {
    Lottery().DigitCount = 3;
    Lottery().BonusCount = 1;
    Lottery().MaxNumber = 9;
    Lottery().LotteryDir = app / "Pick 3/";
    UseDrawings(app, DigitRunHistory(25));
}

std::string DigitRunHistory(int count, int firstDay) {
    std::string text;
    // Each line is a January 2020 date and three consecutive digits wrapping at 10: count 3,
    // firstDay 1 gives 1/1/2020 0 1 2, 1/2/2020 1 2 3 and 1/3/2020 2 3 4, each ended by CRLF.
    for (int i = 0; i < count; ++i)
        text += "1/" + std::to_string(firstDay + i) + "/2020 " + std::to_string(i % 10) + " " +
                std::to_string((i + 1) % 10) + " " + std::to_string((i + 2) % 10) + "\r\n";
    return text;
}

void FailMissingChild(const QObject* parent, const QString& name, const char* type, const char* file, int line) {
    const QString message = QString("no %1 named \"%2\" under \"%3\"").arg(QString(type), name, parent->objectName());
    // The failure is reported at the caller's file and line, naming the parent by object name.
    QTest::qFail(qPrintable(message), file, line);
}

QString GridCell(const QTableView* grid, int row, int column) {
    // Reads the model's display role as text.
    return grid->model()->index(row, column).data().toString();
}

QStringList GridColumn(const QTableView* grid, int column) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r) out << GridCell(grid, r, column);
    return out;
}

void MakeCurrentFilterRow(int tag) {
    TADOQuery& q = DataMod->QueFilters;
    q.Close();
    q.SetSQL("select * from Filters");
    q.Open();
    // Leaves the query on the first row whose Condition_Tag equals the tag, so code acting on the
    // current row acts on it; with no such row the test fails.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("Condition_Tag").AsString() == std::to_string(tag)) return;
    QFAIL("no row of the tag");
}

std::function<void(QWidget*)> ChooseFile(const QString& path) {
    // pending is shared with the deferred accept, so polls that see the same dialog before it is
    // accepted do not type the path again.
    auto pending = std::make_shared<bool>(false);
    return [path, pending](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        if (!dialog || *pending) return;
        *pending = true;
        // Qt's own file dialog names its file name field fileNameEdit.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // Out of the answerer's own call, so it can answer a question the dialog asks itself.
        QTimer::singleShot(0, [d = QPointer<QFileDialog>(dialog), pending] {
            *pending = false;
            // The QPointer is null if the dialog was destroyed meanwhile, and accept is then
            // skipped.
            if (d) QMetaObject::invokeMethod(d, "accept");
        });
    };
}

void WriteDrawings(const TestAppDir& app, const std::string& file, const std::string& lines) {
    app.WriteFile("Drawings/" + file, lines);
}

MessageBoxAnswerer::MessageBoxAnswerer() {
    // A timer keeps firing inside the nested event loop a modal box runs, so it reaches boxes the
    // code under test opens and waits on.
    connect(&timer_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_) return;  // a box clicked a moment ago may still be on top
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            handled_ = box;
            // Plain text counts as PlainText, or AutoText that Qt would not take for rich text; a
            // box without a default button records NoButton.
            boxes.append({box->windowTitle(), box->text(), box->icon(),
                          box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton,
                          box->textFormat() == Qt::PlainText ||
                              (box->textFormat() == Qt::AutoText && !Qt::mightBeRichText(box->text()))});
            // Answers are used in queue order: a queue of Yes, Cancel answers the first box Yes,
            // the second Cancel and a third No. A box without the answer's button gets Ok, else is
            // accepted.
            const auto answer = answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->accept();
        } else if (otherWindow && modal->isVisible()) {
            // This is called on every poll while the window stays on top, so callbacks must guard
            // against repeats themselves.
            otherWindow(modal);
        }
    });
    timer_.start(5);
}

QStringList MessageBoxAnswerer::Shown() const {
    QStringList out;
    // One entry per recorded box, in order, as title and text joined by " | ".
    for (const Box& b : boxes) out << b.title + " | " + b.text;
    return out;
}

EventCounter::EventCounter(QObject* target, QEvent::Type type) : target_(target), type_(type) {
    target->installEventFilter(this);
}

EventCounter::~EventCounter() {
    if (target_) target_->removeEventFilter(this);
}

bool EventCounter::eventFilter(QObject*, QEvent* event) {
    // Returning false lets every event still reach the target.
    if (event->type() == type_) ++count;
    return false;
}

void RevokeWriting(const std::string& folder) {
    // Leaves the owner only read and search rights; where writing is still possible, as for root,
    // the folder is removed instead, so a write into it fails either way.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (access(folder.c_str(), W_OK) == 0) std::filesystem::remove_all(folder);
}

void PrintToPdf(QPrintDialog* dialog, const QString& pdf, const std::function<void()>& checked) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    // Picks the PDF entry and file name field by the names Qt's own print dialog gives them;
    // checked is connected before Ok is clicked, so it runs on that accept.
    printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
    dialog->findChild<QLineEdit*>("filename")->setText(pdf);
    if (checked) QObject::connect(dialog, &QDialog::accepted, dialog, checked);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

bool ClosePreviewAfter(TPreviewDetour detour, MessageBoxAnswerer& boxes, const std::string& scratch,
                       const std::function<void()>& open) {
    const std::string folder = scratch + "/unwritable";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);  // from an earlier failed print
    const QString pdf = QString::fromStdString(folder + "/report.pdf");
    bool shown = false, leftOpen = false, closed = false;
    QPointer<QWidget> handled;
    boxes.otherWindow = [&](QWidget* window) {
        // handled holds the last window seen, so each appearance is acted on once.
        if (window == handled) return;
        handled = window;
        if (auto* preview = qobject_cast<TPagedPreview*>(window)) {
            shown = true;
            // Deferred out of the answerer's callback so dialogs the preview opens can be answered
            // by later polls.
            QTimer::singleShot(0, preview, [&, preview] {
                // The player has typed a zoom: the focus stays in the tool bar's edit.
                preview->activateWindow();
                // A failed wait only warns; the clicks go on regardless.
                if (!QTest::qWaitForWindowActive(preview)) qWarning("the preview is not active");
                QLineEdit* zoom = preview->ZoomBox->lineEdit();
                QTest::mouseClick(zoom, Qt::LeftButton);
                zoom->selectAll();
                QTest::keyClicks(zoom, "120");
                QTest::keyClick(zoom, Qt::Key_Return);
                // Page setup or print is clicked while the zoom edit holds focus; the preview must
                // outlive that detour, then hide on its close button.
                QAction* first =
                    detour == TPreviewDetour::PageSetupCancelled ? preview->PageSetupAction : preview->PrintAction;
                QTest::mouseClick(preview->PageBar->widgetForAction(first), Qt::LeftButton);
                leftOpen = preview->isVisible();
                if (!leftOpen) return;

                QTest::mouseClick(preview->PageBar->widgetForAction(preview->CloseAction), Qt::LeftButton);
                closed = !preview->isVisible();
            });
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(window);
                   dialog && detour == TPreviewDetour::PrintFailed) {
            // Writing to the folder is revoked as the dialog accepts, so the PDF cannot be
            // written.
            PrintToPdf(dialog, pdf, [folder] { RevokeWriting(folder); });
        } else {
            // Any other modal window, such as page setup or a print dialog outside PrintFailed, is
            // cancelled with Escape.
            QTest::keyClick(window, Qt::Key_Escape);
        }
    };
    open();
    // The callback captures locals by reference, so it is cleared before they go out of scope.
    boxes.otherWindow = nullptr;
    // True only when the preview appeared, outlived the detour and then closed on its close
    // button.
    return shown && leftOpen && closed;
}

namespace {

// Each file of `folder` with its content.
std::map<std::string, std::string> FolderContent(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // Only direct entries, keyed by file name; a folder that cannot be opened gives an empty map.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

}  // namespace

std::string WriteCountingTickets(const std::string& file, int count) {
    TicketsFileWriter out(file);
    for (int i = 0; i < count; ++i) {
        // Tickets count through 0000 to 9999 and wrap: i = 12345 gives n = 2345 and the ticket 2,
        // 3, 4, 5.
        const int n = i % 10000;
        out.WriteTicket({n / 1000, n / 100 % 10, n / 10 % 10, n % 10});
    }
    // Bytes are read back after Commit, so they are what the writer finally left.
    out.Commit();
    std::string bytes;
    ReadFileBytes(file, bytes);
    return bytes;
}

void AddPdfFailureRows() {
    // Rows of a data-driven test: the failure kind as an int, and whether a player's file already
    // sits where the PDF goes.
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("earlier");
    QTest::addRow("disk full") << int(TPdfFailure::NothingWritten) << false;
    QTest::addRow("disk full, earlier file") << int(TPdfFailure::NothingWritten) << true;
    QTest::addRow("disk fills, earlier file") << int(TPdfFailure::PartWritten) << true;
    QTest::addRow("folder turns read-only") << int(TPdfFailure::FolderUnwritable) << false;
}

QString PrintFailingThenWell(TPdfFailure failure, bool earlier, MessageBoxAnswerer& boxes, const std::string& pdf,
                             const std::function<void()>& open) {
    namespace fs = std::filesystem;
    const std::string folder = fs::path(pdf).parent_path().string();
    fs::create_directories(folder);
    std::map<std::string, std::string> before;
    if (earlier) {
        std::ofstream(pdf, std::ios::binary) << "the player's earlier file";
        // before holds all the folder may contain after the failed print: nothing, or this file
        // unchanged.
        before[fs::path(pdf).filename().string()] = "the player's earlier file";
    }
    QStringList problems;
    // Optional so the accept callback can set the limit and the preview code can lift it right
    // after the failed print.
    std::optional<FileSizeLimit> limit;
    bool failing = true, shown = false;
    QPointer<QWidget> handled;
    boxes.otherWindow = [&](QWidget* window) {
        if (window == handled) return;
        handled = window;
        if (auto* dialog = qobject_cast<QPrintDialog*>(window)) {
            // Out of the answerer's own call, so it can answer the dialog's question whether to
            // replace the file.
            QTimer::singleShot(0, dialog, [&, dialog] {
                PrintToPdf(dialog, QString::fromStdString(pdf), [&] {
                    // On the second print failing is false and nothing is restricted.
                    if (!failing) return;
                    // Other kinds limit file size instead: 0 bytes for NothingWritten, 4096
                    // otherwise, with SIGXFSZ left to the program only for OverFileSizeLimit.
                    if (failure == TPdfFailure::FolderUnwritable) return RevokeWriting(folder);
                    // Smaller than any page: the first pages still go in.
                    limit.emplace(failure == TPdfFailure::NothingWritten ? 0 : 4096,
                                  failure == TPdfFailure::OverFileSizeLimit ? TSizeSignal::LeftToTheProgram
                                                                            : TSizeSignal::Ignored);
                });
            });
        } else if (auto* preview = qobject_cast<TPagedPreview*>(window)) {
            // Once: the preview is the modal window again whenever a dialog over it goes.
            if (shown) return;
            shown = true;
            QTimer::singleShot(0, preview, [&, preview] {
                const auto print = [&] {
                    // Boxes recorded before this print are skipped; of the new ones only those
                    // titled Error are collected.
                    const qsizetype errors = boxes.boxes.size();
                    // The print dialog asks before it lets a file be replaced.
                    if (fs::exists(pdf)) boxes.answers.prepend(QMessageBox::Yes);
                    QTest::mouseClick(preview->PageBar->widgetForAction(preview->PrintAction), Qt::LeftButton);
                    QStringList said;
                    for (qsizetype b = errors; b < boxes.boxes.size(); ++b)
                        if (boxes.boxes[b].title == "Error") said << boxes.boxes[b].text;
                    return said;
                };
                const QStringList errors = print();
                // Lifted at once, so the checks and the good print run without it.
                limit.reset();
                // A folder the file cannot be made in stops the writer before a page is painted;
                // a limit met on the way is named as every other save names it.
                const QString told =
                    failure == TPdfFailure::FolderUnwritable
                        ? "Printing could not start. Cannot create file:  " + QString::fromStdString(pdf)
                        : "Printing did not finish. Cannot write file:  " + QString::fromStdString(pdf) +
                              " (File too large)";
                // Exactly one Error box must appear, beginning with the expected text.
                if (errors.size() != 1 || !errors[0].startsWith(told))
                    problems << "the failed print said: " + errors.join(" / ");
                // Any file left beyond before, or a changed earlier file, is listed by name and
                // size.
                if (FolderContent(folder) != before) {
                    QStringList left;
                    for (const auto& [name, content] : FolderContent(folder))
                        left << QString("%1 (%2 bytes)").arg(QString::fromStdString(name)).arg(content.size());
                    problems << "the folder holds after the failed print: " + left.join(", ");
                }
                if (!preview->isVisible()) {
                    problems << "the preview closed after the failed print";
                    return;
                }
                // RevokeWriting may have removed the folder or its write rights, so both are
                // restored for the good print.
                failing = false;
                fs::create_directories(folder);
                fs::permissions(folder, fs::perms::owner_all);
                if (const QStringList again = print(); !again.isEmpty())
                    problems << "the good print said: " + again.join(" / ");
                // The good print should close the preview; if it stays open it is rejected so it
                // does not linger.
                if (preview->isVisible()) {
                    problems << "the preview stayed open after the good print";
                    preview->reject();
                }
            });
        } else {
            // Any other modal window is cancelled with Escape.
            QTest::keyClick(window, Qt::Key_Escape);
        }
    };
    open();
    // Cleared before the locals it captures go out of scope.
    boxes.otherWindow = nullptr;
    if (!shown) problems << "no preview showed";
    // Empty when all went well; else each problem found, joined by "; ".
    return problems.join("; ");
}
