#pragma once
// Projects: a snapshot of the current lottery's work in a ".pr2" file (a copy of the lottery's
// Current_Set.ini) and a folder beside it named like the file without its ending, holding
// "Tickets.Txt", "randomlines.txt" and "Filters_Data.mdb". A project names no lottery: loading
// applies it to the current one. The load runs as one transaction (lottery/ProjectLoad.h) under a
// record in the program folder (lottery/ProjectLoadRecord.h).
#include "lottery/LotterySettings.h"
#include "lottery/ProjectLoad.h"
#include "lottery/ProjectLoadRecord.h"

#include <string>
#include <vector>

class TADOConnection;

// The chosen name with ".pr2" appended unless it already ends in ".pr2" or ".PR2".
std::string ProjectFileName(const std::string& chosen);
// The project's folder: the project file's path without its ".pr2" or ".PR2" ending.
std::string ProjectFolder(const std::string& projectFile);

// `randomLinesFile` is the program's random lines file (the random build's).

// The message for a project whose folder would not be one plain folder name beside its file
// ("...pr2" names the parent folder), or whose file's name is longer than the file system takes
// ("... is too long ..."); "" when the name can be used.
std::string ProjectNameRefusal(const std::string& projectFile);

// Writes the project of the current lottery (EFileError with ProjectNameRefusal's message, and
// nothing written, for a name it refuses): first its folder (one level; EFileError "Cannot
// create:<folder> directory." when it can be neither found nor made, and then nothing is
// written), then the .pr2 file, the tickets (an absent tickets file saves as no tickets), the
// random lines (or none) and the filters through the staging file. Each part is written whole
// or not at all; the messages of the parts that failed are returned, none when all is saved.
std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile);

// Applies a project to the current lottery: its working state file, the tickets file, the
// filters and, when the project has them, the random lines. Every file the project needs is
// checked first (EFileError "Cannot find file:  <path>"); then all of it is applied or, when
// anything fails, none of it. The new files are staged beside their targets and the old ones
// copied aside under a journal in the program folder, the filters committed, then the files
// renamed into place; RecoverProjectLoad settles a load that a crash cut short, and runs first
// here. Returns what that tells the player ("" mostly).
std::string LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                             const std::string& randomLinesFile, const std::string& projectFile);
