/*
 * Turns a chosen name into a marker path, a sibling folder and that folder's database, and detects
 * a project of the same name that keeps its filters in the same folder. The path helpers feed one
 * another: marker, then folder, then database. A save writes the database, then, when one exists,
 * the project file, then the marker, all through SaveFilesTogether. A load checks the ending and
 * hands the database to LoadFiltersFromFile.
 */
#include "conditions/FilterSets.h"

#include "lottery/FiltersCopy.h"
#include "lottery/Projects.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The match is case-sensitive. The size test keeps the compare offset from wrapping when the text
// is shorter than the ending.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The cast to unsigned char keeps tolower away from negative char values, which would be
// undefined.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Only these three casings count as an existing ending. "x.fLt" becomes "x.fLt.FLT".
const char* const kMarkerEndings[] = {".FLT", ".Flt", ".flt"};

// Both saves keep their filters in the same folder: whichever is saved replaces the other's.
std::string SharedFiltersQuestion(const std::string& folder, const std::string& saved, const std::string& other,
                                  const std::string& otherFile) {
    return "The folder \"" + folder + "\" holds the saved filters of the " + other + " \"" + otherFile +
           "\". Saving the " + saved + " there replaces them: the " + other +
           " then loads with these filters. Replace them?";
}

}  // namespace

// For example, "sets/May" becomes "sets/May.FLT", and "sets/May.flt" stays as it is.
std::string FilterSetMarkerPath(const std::string& chosen) {
    for (const char* end : kMarkerEndings)
        if (EndsWith(chosen, end)) return chosen;
    return chosen + ".FLT";
}

std::string FilterSetFolder(const std::string& markerPath) {
    // The last four characters are cut whatever they are, so "sets/May.FLT" gives "sets/May". The
    // min keeps a name shorter than four characters from underflowing, which leaves "" and then
    // throws.
    const std::string folder = markerPath.substr(0, markerPath.size() - std::min<std::size_t>(4, markerPath.size()));
    const std::string name = fs::path(folder).filename().string();
    const bool control = std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    // A folder ending in "/" has no last component of its own. Control characters are 0x00 to 0x1F
    // and 0x7F.
    if (name.empty() || name == "." || name == ".." || control || EndsWith(folder, "/"))
        throw Exception("\"" + name + "\" is no name for a filter set");
    return folder;
}

std::string FilterSetDatabase(const std::string& markerPath) {
    return FilterSetFolder(markerPath) + "/Filters_Data.mdb";
}

std::string ProjectOwningFilterSet(const std::string& markerPath) {
    // A project counts only when the set's database already exists. ".pr2" is tried before ".PR2".
    if (!FileExists(FilterSetDatabase(markerPath))) return {};
    const std::string folder = FilterSetFolder(markerPath);
    for (const char* ending : {".pr2", ".PR2"})
        if (FileExists(folder + ending)) return folder + ending;
    return {};
}

std::string FilterSetSharingProjectFolder(const std::string& projectFile) {
    const std::string folder = ProjectFolder(projectFile);
    // The database must be in the project's folder, and then the first marker casing found beside
    // the folder is returned.
    if (!FileExists(folder + "/Filters_Data.mdb")) return {};
    for (const char* ending : kMarkerEndings)
        if (FileExists(folder + ending)) return folder + ending;
    return {};
}

std::string FilterSetSaveQuestion(const std::string& chosen) {
    const std::string marker = FilterSetMarkerPath(chosen);
    const std::string project = ProjectOwningFilterSet(marker);
    // The arguments read: the folder, what is being saved, the other owner's kind, and the other
    // owner's file.
    return project.empty() ? "" : SharedFiltersQuestion(FilterSetFolder(marker), "filter set", "project", project);
}

std::string ProjectSaveFiltersQuestion(const std::string& projectFile) {
    const std::string set = FilterSetSharingProjectFolder(projectFile);
    return set.empty() ? "" : SharedFiltersQuestion(ProjectFolder(projectFile), "project", "filter set", set);
}

std::string SaveFilterSet(TADOConnection& lotteryDb, const std::string& appDir, const std::string& chosen) {
    const std::string marker = FilterSetMarkerPath(chosen);
    const std::string folder = FilterSetFolder(marker);
    // The marker has the longest name the set writes: a name too long is told before anything is.
    const std::string tooLong = NameLengthRefusal(marker);
    // NameLengthRefusal gives "" for an acceptable name, and anything else is thrown before any
    // check or write.
    if (!tooLong.empty()) throw EFileError(tooLong);
    // Both files are checked before the folder is made or anything written.
    const std::string database = FilterSetDatabase(marker);
    // Each target goes through SaveDestination before TSaveTogether creates the folder.
    for (const std::string& target : {database, marker}) SaveDestination(target);
    TSaveTogether save{
        SaveRecordPath(appDir), "the filter set \"" + marker + "\"", folder, "Cannot create " + folder, {}};
    // The project writer below reads `written`, so the database entry has to stay first in Files.
    std::string written;  // the new database, beside it
    save.Files = {{database, [&](const std::string& path) {
                       SaveFiltersToFile(lotteryDb, FiltersStagingPath(appDir), path);
                       written = path;
                   }}};
    // A project of the same name keeps its filters there too: it tells the new ones, or its load
    // would take them for a file replaced since its save.
    const std::string project = ProjectOwningFilterSet(marker);
    // Only a project for which ProjectFileWithFilters yields text for the current database is
    // rewritten in this save.
    if (!project.empty() && !ProjectFileWithFilters(project, database).empty())
        save.Files.push_back({project, [&](const std::string& path) {
                                  // The project text is rebuilt against the path the database
                                  // writer actually wrote.
                                  WriteFileAtomically(path, ProjectFileWithFilters(project, written));
                              }});
    // The marker last: a set that can be picked always has its database.
    save.Files.push_back({marker, [](const std::string& path) { WriteFileAtomically(path, ""); }});
    // Any failure is collected, not thrown, so every entry is reported together.
    const std::vector<std::string> failures = SaveFilesTogether(save);
    if (failures.empty()) return marker;
    std::string told;
    // For example, failures "a" and "b" become the message "a\nb".
    for (const std::string& failure : failures) told += (told.empty() ? "" : "\n") + failure;
    throw EFileError(told);
}

void LoadFilterSet(TADOConnection& lotteryDb, const std::string& markerPath,
                   const std::function<void()>& beforeCommit) {
    // Lowering first accepts every casing here, "x.fLt" included, unlike FilterSetMarkerPath.
    if (!EndsWith(Lower(markerPath), ".flt")) throw Exception("\"" + markerPath + "\" is no filter set (*.FLT)");
    // FilterSetDatabase may itself throw when the marker's folder name is refused.
    LoadFiltersFromFile(lotteryDb, FilterSetDatabase(markerPath), beforeCommit);
}
