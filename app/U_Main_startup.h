#pragma once
// The program's start-up up to the message loop: the splash, the main window, the data module
// and the filters report, which live as long as the program. The entry point runs it, then
// shows the main window from the loop; the start-up benchmark runs it the same way.
#include <memory>
#include <string>

class TDataMod;
class TfilterrepForm;
class TfrmMaim;

// The windows that live as long as the program, destroyed in reverse order of creation while
// the application object still exists.
struct TProgramWindows {
    std::unique_ptr<TfrmMaim> main;
    std::unique_ptr<TDataMod> dataMod;
    std::unique_ptr<TfilterrepForm> filterrep;

    TProgramWindows();
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;
};

// Settles a project load left unfinished in the program folder `appDir`. The program never goes
// on with work that is partly a project's and partly what was there before: while the load can
// be neither finished nor undone, the player is told why and may retry or quit. False when they
// quit.
bool SettleUnfinishedProjectLoad(TDataMod& dataMod, const std::string& appDir);

// Settles a save of several files (a project, a filter set) that a crash cut short, as the record
// in the program folder `appDir` tells, and tells the player in one box what became of it. One
// that cannot be settled yet (a file that cannot be put back) is told too, and tried again at the
// next start and before the next save or load; the player's work in the program folder is not
// part of it, so the program goes on.
void SettleSaveLeftUnfinished(const std::string& appDir);

// Takes the program folder for this process (one program per folder, for the life of the
// process). False, once the player was told why, when another running program holds it or no
// lock can be had on a folder this process can write. Then tries each thing the program saves
// there (the settings files, the lottery's working state, the tickets, the random lines, the
// drawings, the filters and the lottery's own copy of them, the database) and names in one box
// those that cannot be saved, each with its reason; no box when all can. The start goes on so
// that the work there can be looked at.
bool HoldProgramFolder(const std::string& appDir);

// The things the start-up tries to save.
enum class TSavedWork { Settings, WorkingState, Tickets, RandomLines, Drawings, Filters, Database };

// True after the start-up told the player that `what` cannot be saved at `path` (the file tried;
// the program folder for the database): the start's own refreshes of it are not tried, each
// could only fail with the same news.
bool StartFoundUnsavable(TSavedWork what, const std::string& path);

// Runs start-up on the program folder `appDir` (ends with "/"): the folder taken (null when
// it cannot be, and nothing read or written), stale temporary files removed,
// the splash shown for its second (no wait with the fixed pauses off), then the main window,
// the data module and the filters report created and the splash closed. The main window is
// left hidden. A project load a crash cut short is settled before any window reads a file;
// while it cannot be, the player may retry or quit. A save cut short is settled then too. Null when an exception
// escaped (it has been shown) or the player quit.
std::unique_ptr<TProgramWindows> StartProgram(const std::string& appDir);
