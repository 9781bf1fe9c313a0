#pragma once
// Set-up shared by the window suites: a fresh program folder with its data module open, the
// main window started and quit as the program does, the files a lottery starts from, and an
// answerer for the modal message boxes a command puts up.
#include "app/U_Main.h"
#include "common/FileSizeLimit.h"
#include "common/TestAppDir.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_WindowParts.h"

#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>

// A fresh program folder the program runs on: Lottery() as at start with AppDir set to it and
// the data module created on it. DataMod (and frmMaim once the window exists) point at this
// one's while it lives; the window goes first, the folder last.
class ProgramFixture : public TestAppDir {
public:
    ProgramFixture();
    ~ProgramFixture();

    // The settings as at a new start of the program on this folder.
    void ResetLottery();
    // The main window, made (not shown) on first use.
    TfrmMaim& Window();
    // The main window shown, as at start-up.
    TfrmMaim& Start();
    // Closes the main window as the close box does, then frees it.
    void Quit();

private:
    std::unique_ptr<TDataMod> dataMod_;
    std::unique_ptr<TfrmMaim> window_;
};

// Lottery_Set.ini's lottery to play; an empty `drawingsFile` leaves LotteryFile to its default.
void WritePlayLottery(const TestAppDir& app, const std::string& name, int match, const std::string& drawingsFile = "");
// Drawings/<file> with the given lines.
void WriteDrawings(const TestAppDir& app, const std::string& file, const std::string& lines);

// Writes Drawings/<file> and makes it the lottery's drawings file.
void UseDrawings(const TestAppDir& app, const std::string& lines, const std::string& file = "t.dat");

// The current lottery a Pick-3 with a bonus number, its folder "Pick 3/", over 25 drawings of
// DigitRunHistory.
void UseDigitRunPick3(const TestAppDir& app);

// `count` drawings labelled 1/<firstDay>/2020, 1/<firstDay + 1>/2020, ... with the digits of
// i, i+1, i+2 (mod 10), so drawing i has the sum 3 * (i % 10) + 3 (mod-10 wraps aside).
std::string DigitRunHistory(int count, int firstDay = 1);

// The text of a grid's cell, and of a whole column, as the grid shows them.
QString GridCell(const QTableView* grid, int row, int column);
QStringList GridColumn(const QTableView* grid, int column);

// A control the test needs by its object name: `parent`'s child of type T named `name`. When
// there is none, records a test failure naming the type and the name and returns null.
void FailMissingChild(const QObject* parent, const QString& name, const char* type, const char* file, int line);
template <class T>
T* RequiredChild(const QObject* parent, const QString& name, const char* file, int line) {
    T* child = parent->findChild<T*>(name);
    if (!child) FailMissingChild(parent, name, T::staticMetaObject.className(), file, line);
    return child;
}
// Declares `var`, `parent`'s child of `Type` named `name`; like QVERIFY, a missing one ends the
// test function with a failure.
#define REQUIRE_CHILD(var, Type, parent, name)                             \
    Type* var = RequiredChild<Type>((parent), (name), __FILE__, __LINE__); \
    if (!var) return

// Makes the Filters row of `tag` the current row, as the grids do before an editor opens.
void MakeCurrentFilterRow(int tag);

// For MessageBoxAnswerer::otherWindow: answers a file dialog with `path` typed into its name box.
std::function<void(QWidget*)> ChooseFile(const QString& path);

// While it lives, a command shows the wait cursor as it starts, not only once it runs long: for
// tests of what the cursor shows while a command works.
class WaitCursorAtOnce {
public:
    WaitCursorAtOnce() : delay_(std::exchange(TBusyCursor::DelayMs, 0)) {}
    ~WaitCursorAtOnce() { TBusyCursor::DelayMs = delay_; }
    WaitCursorAtOnce(const WaitCursorAtOnce&) = delete;
    WaitCursorAtOnce& operator=(const WaitCursorAtOnce&) = delete;

private:
    int delay_;
};

// Counts the events of one type that reach `target` while it lives.
class EventCounter : public QObject {
public:
    EventCounter(QObject* target, QEvent::Type type);
    ~EventCounter() override;
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> target_;
    QEvent::Type type_;
};

// Answers every message box that comes up while it lives, from a timer that runs in the box's
// own event loop: with the next of `answers`, or No when none is left; a box without that
// button gets OK. Each box is recorded. Any other modal window goes to `otherWindow`.
// Only one should live at a time: two would race for the same box.
class MessageBoxAnswerer : public QObject {
public:
    struct Box {
        QString title, text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
        // The box shows its text as it is, not laid out as rich text.
        bool textAsItIs = true;
    };

    MessageBoxAnswerer();

    QList<QMessageBox::StandardButton> answers;
    QList<Box> boxes;
    std::function<void(QWidget*)> otherWindow;

    // "<title> | <text>" of each box so far.
    QStringList Shown() const;

private:
    QTimer timer_;
    QPointer<QWidget> handled_;
};

class QPrintDialog;

// Takes from the player the right to write into `folder`: it turns read-only, or, for a user
// whom that does not stop (root), it is gone.
void RevokeWriting(const std::string& folder);

// Answers a print dialog as the player does: "Print to File (PDF)" with `pdf` typed in, then
// its Print button; `checked` runs when the dialog has checked the file and closes.
void PrintToPdf(QPrintDialog* dialog, const QString& pdf, const std::function<void()>& checked = {});

// What the player does in a print preview before closing it.
enum class TPreviewDetour {
    PrintCancelled,      // Print, then Esc in the print dialog
    PageSetupCancelled,  // Page Setup, then Esc
    PrintFailed,         // Print into a PDF in `scratch` that turns unwritable once the dialog checked it
};

// Runs `open`, which brings up a print preview, and drives that preview with real clicks: the
// detour, then the preview's Close. True when a preview showed, the detour left it open, and the
// Close click closed it.
bool ClosePreviewAfter(TPreviewDetour detour, MessageBoxAnswerer& boxes, const std::string& scratch,
                       const std::function<void()>& open);

// A PDF that cannot be written, made so once the print dialog has checked the file.
enum class TPdfFailure {
    NothingWritten,     // the disk is full: not a byte goes in
    PartWritten,        // the disk fills on the way
    FolderUnwritable,   // the folder turns read-only (for root, which that does not stop, it is gone)
    OverFileSizeLimit,  // the file size limit is reached on the way, its signal left to the program
};

// Writes `count` Pick-4 tickets counting up from 0000 into `file`, as a build writes them, and
// gives back the file's bytes; a million keep a run with conditions busy for a good part of a
// second.
std::string WriteCountingTickets(const std::string& file, int count);

// QtTest data rows for PrintFailingThenWell: columns "failure" (a TPdfFailure) and "earlier"
// (a file of the PDF's name is there before).
void AddPdfFailureRows();

// Runs `open`, which brings up a print preview, and prints from it into `pdf` with real clicks,
// in a folder of its own: once failing as `failure` says, then with the folder and the disk
// sound again. With `earlier`, a file of that name is there before. Returns what went otherwise
// than the player is owed: one "Error" box naming the file, the preview still open and the
// folder as it was (no empty or partial PDF, no temporary file, the earlier file unchanged);
// then the good print closing the preview. Empty when all went so; `pdf` then holds the pages.
QString PrintFailingThenWell(TPdfFailure failure, bool earlier, MessageBoxAnswerer& boxes, const std::string& pdf,
                             const std::function<void()>& open);
