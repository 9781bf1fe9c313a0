#pragma once
// Projects: a snapshot of the current lottery's work in a ".pr2" file (a copy of the lottery's
// Current_Set.ini, followed by the sums of its folder's files) and a folder beside it named like
// the file without its ending, holding "Tickets.Txt", "randomlines.txt" and "Filters_Data.mdb". A
// project names no lottery: loading applies it to the current one. The load runs as one
// transaction (lottery/ProjectLoad.h) under a record in the program folder
// (lottery/ProjectLoadRecord.h).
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

// What a save without random lines does with a random lines file in the project's folder that
// the program cannot tell as saved with the project (the project's file, of an earlier version,
// keeps no sums of its files): keeps it and refuses the save, or, once the player has said so,
// deletes it with the earlier project's other files.
enum class TUntoldRandomLines { Refuse, Delete };

// The question for such a file, before a save without random lines (`randomLinesFile` is not
// there) over `projectFile`; "" when there is none to ask of.
std::string UntoldRandomLinesQuestion(const std::string& randomLinesFile, const std::string& projectFile);

// Writes the project of the current lottery (EFileError with ProjectNameRefusal's message, and
// nothing written, for a name it refuses): its folder (one level; EFileError "Cannot
// create:<folder> directory." when it can be neither found nor made, and then nothing is
// written), then the tickets (an absent tickets file saves as no tickets), the random lines (or
// none: an earlier save's go; a file there that the project's file tells as another than its
// save's, or a link, is never deleted: EFileError "Cannot delete file:  <path> (it was not saved
// with the project ...)" and nothing written; one it tells nothing of goes only as `untold` says,
// else EFileError "Cannot delete file:  <path> (the program cannot tell ...)"), the filters
// through the staging file and last the .pr2 file, which ends with the sums of the folder's
// files. All of it or nothing (platform/SaveTogether.h): every part is checked and written beside
// its file, and every file it replaces kept, before any is replaced, each in one rename; a save
// cut short is settled from its record in the program folder. The messages of every part that
// failed are returned, none when all is saved; after a failure the earlier project is as it was,
// and a folder this save made is gone.
std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile,
                                          TUntoldRandomLines untold = TUntoldRandomLines::Refuse);

// The text of `projectFile` telling `filtersFile` as its folder's filters, for a save that replaces
// them (a filter set of the same name); "" when the project tells no sums of its files (an earlier
// build's), and nothing needs telling. EFileError when it cannot be read.
std::string ProjectFileWithFilters(const std::string& projectFile, const std::string& filtersFile);

// How a load takes a project whose folder holds whole files other than those saved with it (a
// tickets file edited by hand, a part restored from a copy): refused, or, once the player has said
// so, loaded as it is now (its next save tells the files as they are then).
enum class TChangedParts { Refuse, Load };

// The question for a project whose folder holds files other than those saved with it, naming each
// that differs; "" when it holds its own (or the project is of an earlier build, without sums).
// A project a save of which was cut short (the program's files from it lie beside its files) is
// refused by name with what to do (EFileError), as is a project file that cannot be read.
std::string ChangedProjectPartsQuestion(const std::string& projectFile);

// Applies a project to the current lottery: its working state file, the tickets file, the
// filters and, when the project has them, the random lines. Every file the project needs is
// checked first (EFileError "Cannot find file:  <path>", or the refusal of a save cut short when
// the program's files from one lie beside them), and a project whose folder does not hold the
// files saved with its file is refused (EFileError "... do not belong together ..."): always when
// a save of it was cut short, otherwise unless `changed` takes it as it is. A read-only target is
// refused by name. Then all of it is applied or, when anything fails, none of it. The new files
// are staged beside their targets and the old ones copied aside under a journal in the program
// folder, the filters committed, then the files renamed into place; RecoverProjectLoad settles a
// load that a crash cut short, and runs first here. Returns what that tells the player ("" mostly).
std::string LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                             const std::string& randomLinesFile, const std::string& projectFile,
                             TChangedParts changed = TChangedParts::Refuse);
