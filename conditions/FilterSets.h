#pragma once
// Filter sets: the whole table Filters saved under a name and loaded back. On disk a set is an
// empty marker file "<name>.FLT" and beside it a folder "<name>" holding "Filters_Data.mdb",
// a copy of the table with all its columns.
#include <functional>
#include <string>

class TADOConnection;

// The marker of a chosen name: the name itself when it ends in ".FLT", ".Flt" or ".flt",
// otherwise the name followed by ".FLT".
std::string FilterSetMarkerPath(const std::string& chosen);

// The folder of a marker: its path without the four-character ending. Throws Exception when
// the set's name is no plain path component ("", "." and "..", or control characters).
std::string FilterSetFolder(const std::string& markerPath);

// The set's database beside its marker: "<folder>/Filters_Data.mdb".
std::string FilterSetDatabase(const std::string& markerPath);

// The project ("<folder>.pr2" or ".PR2") whose saved filters a save of this set would replace:
// the set's database is there and a project of the same name beside it keeps its filters there
// too. "" for none.
std::string ProjectOwningFilterSet(const std::string& markerPath);

// The filter set ("<folder>.FLT", ".Flt" or ".flt") whose filters a save of the project
// `projectFile` would replace: the project's folder holds its database and its marker stands
// beside the folder. "" for none.
std::string FilterSetSharingProjectFolder(const std::string& projectFile);

// The question before a save that replaces the filters a filter set and a project of the same
// name keep in their one folder: for the set `chosen` names, and for the project file
// `projectFile`. "" when the save replaces only its own.
std::string FilterSetSaveQuestion(const std::string& chosen);
std::string ProjectSaveFiltersQuestion(const std::string& projectFile);

// Saves the lottery database's rows as the set `chosen` names: the folder (created when
// missing; Exception "Cannot create <folder>" when it cannot be), its database written whole
// through the staging file, and only then the marker. A marker's name longer than the file
// system takes is refused first (EFileError "... (File name too long)"), and so is a database or
// marker that cannot be saved (a read-only file, a dangling or looping link): nothing is written
// then. A project of the same name that tells the sums of its files is told the new filters in
// the same save. A failure later leaves every file as it was (EFileError naming them); a save cut
// short is settled from its record in the program folder `appDir`. Returns the marker's path.
std::string SaveFilterSet(TADOConnection& lotteryDb, const std::string& appDir, const std::string& chosen);

// Replaces the lottery database's rows by the rows of the set whose marker is `markerPath`,
// in one transaction from the set's database opened read-only; `beforeCommit` runs inside it.
// Throws Exception for a file that does not end in ".flt" (any letter case), EFileError
// "Cannot find file:  <path>" when the set's database is missing, EDatabaseError when it is no
// database or has no table Filters with the eleven columns; the rows are then unchanged.
void LoadFilterSet(TADOConnection& lotteryDb, const std::string& markerPath,
                   const std::function<void()>& beforeCommit = {});
