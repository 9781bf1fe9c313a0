#pragma once
// The files the program keeps as its own: an export never replaces one of them, or the program
// would go on reading the export as its tickets, settings or database.
#include <string>
#include <vector>

struct TLotterySettings;

// "randomlines.txt" in the program folder; replaced whole, CR LF line ends.
std::string RandomLinesFile(const std::string& appDir);
// "Data/1000.Txt" for Pick-3, "Data/10000.Txt" otherwise: every combination, one per line.
std::string CombinationFile(const std::string& appDir, int digitCount);

// The tickets file, the databases, the settings files, the lottery's drawings file and working
// state, the random lines, the folder's lock and the shipped files the program reads (the
// combination files and the template of every lottery's working state), as `lottery` names
// them now.
std::vector<std::string> ProgramOwnFiles(const TLotterySettings& lottery);

// Throws EFileError naming `destination` when a save there would replace one of the program's
// own files (by its name, or the same file reached through a link or another name).
void RefuseProgramOwnFile(const std::string& destination, const TLotterySettings& lottery);
