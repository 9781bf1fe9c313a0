#pragma once
// Projects: a snapshot of the current lottery's work in a ".pr2" file (a copy of the lottery's
// Current_Set.ini) and a folder beside it named like the file without its ending, holding
// "Tickets.Txt", "randomlines.txt" and "Filters_Data.mdb". A project names no lottery: loading
// applies it to the current one.
#include "lottery/LotterySettings.h"

#include <string>
#include <vector>

class TADOConnection;

// The chosen name with ".pr2" appended unless it already ends in ".pr2" or ".PR2".
std::string ProjectFileName(const std::string& chosen);
// The project's folder: the project file's path without its ".pr2" or ".PR2" ending.
std::string ProjectFolder(const std::string& projectFile);

// `randomLinesFile` is the program's random lines file (the random build's).

// Writes the project of the current lottery: first its folder (one level; EFileError "Cannot
// create:<folder> directory." when it can be neither found nor made, and then nothing is
// written), then the .pr2 file, the tickets (an absent tickets file saves as no tickets), the
// random lines (or none) and the filters through the staging file. Each part is written whole
// or not at all; the messages of the parts that failed are returned, none when all is saved.
std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile);

// Applies a project to the current lottery: its working state file, the tickets file, the
// filters and, when the project has them, the random lines. Every file the project needs is
// checked first (EFileError "Cannot find file:  <path>"); then all of it is applied or, when
// anything fails, none of it.
void LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery, const std::string& randomLinesFile,
                      const std::string& projectFile);
