#pragma once
// What the program writes in its folder, tried at start-up: a save that cannot succeed is named
// to the player once, with its reason, and a database it cannot write keeps the windows' work
// tables where the program can write.
#include <string>
#include <vector>

class TADOConnection;

// "" when a save of `path` can be made now: what a save does first is done (the target checked,
// a marked temporary file made beside it) and undone, and the file stays as it was. Else the
// message a save would fail with, naming the file and the reason. A file in a folder that is
// missing is tried as the making of that folder.
std::string SaveRefusal(const std::string& path);

// "" when `connection` can write its main database; else SQLite's reason. A write is begun
// and rolled back: the file and its journal stay as they were.
std::string DatabaseWriteRefusal(TADOConnection& connection);

// The tables every window fills from the rows it computed and reads back from no other window:
// the work tables, the check winning and the numbers statistics tables.
bool IsScratchTable(const std::string& table);

// Gives `connection` temporary tables in the place of its main database's scratch tables, of
// their names and columns: SQLite keeps them beside its other temporary files, where this
// process can write, and the windows' writes go there by the same names. For a main database
// the program cannot write.
void KeepScratchTablesAside(TADOConnection& connection);

// One thing the program saves that cannot be saved now.
struct TUnsavable {
    std::string What;  // "the tickets", "the settings", ...
    std::string Why;   // the message its save would fail with
};

// The start-up's message about `unsavable` in the program folder `appDir`; "" when it is empty.
std::string UnsavableWorkMessage(const std::string& appDir, const std::vector<TUnsavable>& unsavable);
