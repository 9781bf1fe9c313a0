#pragma once
// Dot-files of a player's that look like temporary files of the program, and the program's own
// stale temporary files, for the tests that check a save or a start removes the latter only.
#include "platform/SafeFile.h"

#include <fstream>
#include <string>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The id of a process that has ended: no process runs under it.
inline pid_t EndedProcessId() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// Lays a file down as a killed writer or the player left it: not through the program's writer,
// whose clean-up would take the stale files planted before it.
inline void PlantFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Names no writer of the program gives a file, kept by every save and every start wherever they
// lie (a running writer's file among them). `ended` names no process, `running` a live one.
inline std::vector<std::string> PlayersLookAlikeNames(pid_t ended, pid_t running) {
    const std::string dead = std::to_string(ended), live = std::to_string(running);
    const std::string mark(kTemporaryFileMark);
    return {// As a new user tried them.
            ".notes.2023.backup", ".budget.2024.backup", ".x.30001.abcdef", ".week12.1999.before",
            // The same shape with a number no process has.
            ".notes." + dead + ".backup", ".x." + dead + ".abcdef", ".week12.pr2." + dead + ".AbC123",
            // Near the mark but not it.
            ".x.Corvane-tmp." + dead + ".abcdef", ".x.corvane-temp." + dead + ".abcdef",
            ".x.corvanetmp." + dead + ".abcdef", ".x.corvane-tmp" + dead + ".abcdef", ".x" + mark + dead + ".abcde",
            ".x" + mark + dead + ".abcdefg", ".x" + mark + dead + ".abc-ef", ".x" + mark + "0" + dead + ".abcdef",
            ".x" + mark + "." + dead + ".abcdef", ".x" + mark + "abcdef", "x" + mark + dead + ".abcdef",
            mark + dead + ".abcdef", ".x" + mark + dead + ".abcdef.bak",
            // A writer still running.
            ".Tickets.Txt" + mark + live + ".AbC123", ".Current_Set.ini" + mark + live + ".AbC123"};
}

// Earlier builds' unmarked shape for names of the program's files: it cannot be told from a
// player's copy of such a file, wherever it lies, and stays.
inline std::vector<std::string> UnmarkedProgramNames(pid_t ended) {
    const std::string dead = "." + std::to_string(ended) + ".AbC123";
    return {".Tickets.Txt.12.old123", ".Tickets.Txt" + dead, ".Current_Set.ini" + dead, ".randomlines.txt" + dead};
}

// The program's own temporary files of a writer that ended: removed by the next save or start.
inline std::vector<std::string> StaleMarkedNames(pid_t ended) {
    const std::string mark(kTemporaryFileMark);
    return {".Tickets.Txt" + mark + std::to_string(ended) + ".AbC123",
            ".notes.txt" + mark + std::to_string(ended) + ".a1B2c3"};
}
