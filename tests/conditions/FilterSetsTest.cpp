// Filter sets on fixture databases: the marker and folder names, a save and load that give every
// row and column back, and sets that cannot be read changing nothing.
#include "common/TestAppDir.h"
#include "conditions/FilterSets.h"
#include "conditions/ProgramFolderWithWork.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/Projects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Reads every field of every Filters row as text, in rowid order, so two snapshots are equal only
// when the rows, their order and all their columns match; an empty table gives an empty vector.
Rows FilterRows(TADOConnection& db) {
    TADOQuery q(&db);
    q.SetSQL("select * from Filters order by rowid");
    q.Open();
    Rows rows;
    for (q.First(); !q.Eof(); q.Next()) {
        std::vector<std::string> row;
        for (int f = 0; f < q.FieldCount(); ++f) row.push_back(q.Fields(f).AsString());
        rows.push_back(row);
    }
    return rows;
}

// gtest builds a new fixture for each test, so each test gets its own app folder and connection;
// SetUp opens the fixture database inside that folder.
class FilterSets : public ::testing::Test {
protected:
    TestAppDir app;
    TADOConnection db;
    void SetUp() override { db.Open(app / "Data/Quintara_data.mdb"); }
};

TEST(FilterSetNames, MarkersAndFolders) {
    // Each pair is the chosen name and the marker it gives: ".FLT", ".flt" and ".Flt" count as the
    // ending and are kept as spelled, but ".fLt" does not count and gets ".FLT" added, and "v1.2"
    // shows that a dot inside the name is not taken for an ending.
    const std::vector<std::pair<std::string, std::string>> markers{
        {"/s/weekday", "/s/weekday.FLT"},   {"/s/weekday.FLT", "/s/weekday.FLT"}, {"/s/weekday.flt", "/s/weekday.flt"},
        {"/s/weekday.Flt", "/s/weekday.Flt"}, {"/s/weekday.fLt", "/s/weekday.fLt.FLT"}, {"/s/v1.2", "/s/v1.2.FLT"},
    };
    for (const auto& [chosen, marker] : markers) EXPECT_EQ(FilterSetMarkerPath(chosen), marker) << chosen;
    // The folder is the marker path without its ending, whichever of the accepted spellings it
    // has.
    EXPECT_EQ(FilterSetFolder("/s/weekday.FLT"), "/s/weekday");
    EXPECT_EQ(FilterSetFolder("/s/weekday.flt"), "/s/weekday");
    // A set's name is one plain path component.
    for (const char* bad : {"/s/.FLT", "/s/..FLT", "/s/...FLT", "/s/a\tb.FLT", ".FLT", "/s/.FLT/"})
        EXPECT_THROW(FilterSetFolder(bad), Exception) << bad;
}

TEST_F(FilterSets, SaveThenLoadGivesEveryRowAndColumnBack) {
    // The memo is passed as a bound parameter, and its brackets, pipe and dollar sign check that
    // such text survives the round trip; tag 6 gets a remark, so several columns carry values that
    // are not the defaults.
    db.Execute("update Filters set Checked = '1', \"Condition\" = '......', Condition_Memo = ?, IncludePos = '1 2 3' "
               "where Condition_Tag = '22'",
               {std::string("Odd[1 2 3 ][1-2]|$1OR")});
    db.Execute("update Filters set Remark = 'kept' where Condition_Tag = '6'");
    const Rows saved = FilterRows(db);

    // The marker is the chosen path plus ".FLT" and is an empty file; the rows are stored in a
    // database inside a folder of the same name.
    const std::string marker = SaveFilterSet(db, app.Path(), app / "weekday");
    EXPECT_EQ(marker, app / "weekday.FLT");
    EXPECT_EQ(app.ReadFile("weekday.FLT"), "");
    ASSERT_TRUE(FileExists(app / "weekday/Filters_Data.mdb"));

    // The columns are cleared on all rows and the tag 56 rows are deleted, so the load must bring
    // back deleted rows as well as changed values.
    db.Execute("update Filters set Checked = '0', \"Condition\" = '', Condition_Memo = '', Remark = ''");
    db.Execute("delete from Filters where Condition_Tag = '56'");
    LoadFilterSet(db, marker);
    EXPECT_EQ(FilterRows(db), saved);

    // Saving again under the marker's own name replaces the same pair.
    EXPECT_EQ(SaveFilterSet(db, app.Path(), app / "weekday.FLT"), marker);
    // After the second save the folder holds exactly one entry, so replacing the set leaves no
    // extra or temporary file beside its database.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.Path() + "weekday"), {}), 1);
}

TEST_F(FilterSets, AnEmptyTableSavesAndLoadsAsEmpty) {
    // "full" is saved while the table still has rows; "empty" is saved after they are deleted and
    // keeps its lower-case ending.
    const std::string marker = SaveFilterSet(db, app.Path(), app / "full");
    db.Execute("delete from Filters");
    const std::string empty = SaveFilterSet(db, app.Path(), app / "empty.flt");
    EXPECT_EQ(empty, app / "empty.flt");
    // Loading "full" and then "empty" shows that a load replaces the table's rows instead of
    // merging them: the empty set leaves no rows.
    LoadFilterSet(db, marker);
    EXPECT_FALSE(FilterRows(db).empty());
    LoadFilterSet(db, empty);
    EXPECT_TRUE(FilterRows(db).empty());
}

TEST_F(FilterSets, ASetThatCannotBeReadChangesNothing) {
    const Rows before = FilterRows(db);
    // Every refused load must throw and leave the Filters snapshot exactly as it was at the start.
    auto refused = [&](const std::string& marker) {
        EXPECT_THROW(LoadFilterSet(db, marker), Exception) << marker;
        EXPECT_EQ(FilterRows(db), before) << marker;
    };
    // The marker exists but its folder does not, so the load fails at the database path. The
    // expected message has two spaces after the colon.
    app.WriteFile("lost.FLT", "");  // no folder beside it
    try {
        LoadFilterSet(db, app / "lost.FLT");
        ADD_FAILURE() << "a set without its database loaded";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot find file:  " + app / "lost/Filters_Data.mdb");
    }
    // Files that are no filter set are named as such: no database, an empty file, a database
    // without table Filters, a table that lacks a column.
    const auto noFilterSet = [&](const std::string& name) {
        const std::string file = app / (name + "/Filters_Data.mdb");
        try {
            LoadFilterSet(db, app / (name + ".FLT"));
            ADD_FAILURE() << name << " loaded";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The file \"" + file + "\" is not a filter set: it is damaged, or it is a file of another kind.");
        }
        EXPECT_EQ(FilterRows(db), before) << name;
    };
    // Each of the four names gets an empty marker and a folder; the lines below then give each
    // folder a database that fails in a different way.
    for (const char* name : {"junk", "empty", "other", "short"}) {
        app.WriteFile(std::string(name) + ".FLT", "");
        std::filesystem::create_directory(app / name);
    }
    app.WriteFile("junk/Filters_Data.mdb", "not a database");
    app.WriteFile("empty/Filters_Data.mdb", "");
    CreateDatabaseFromScript(app / "other/Filters_Data.mdb", "CREATE TABLE Tickets (ID INTEGER);");
    CreateDatabaseFromScript(app / "short/Filters_Data.mdb", "CREATE TABLE Filters (ID INTEGER, Checked TEXT);"
                                                             "INSERT INTO Filters VALUES (1, '1');");
    for (const char* name : {"junk", "empty", "other", "short"}) noFilterSet(name);
    // A name without the set's ending is refused as it is, instead of having its last four
    // characters removed to find a folder.
    refused(app / "weekday.txt");  // not a marker: not cut to "weekd"
    // A failure inside the copy undoes it.
    SaveFilterSet(db, app.Path(), app / "good");
    // This update makes the table differ from the saved "good" set, so the equality check proves
    // that none of the set's rows stayed after the callback threw.
    db.Execute("update Filters set Checked = '1'");
    const Rows changed = FilterRows(db);
    EXPECT_THROW(LoadFilterSet(db, app / "good.FLT", [] { throw EDatabaseError("refused"); }), EDatabaseError);
    EXPECT_EQ(FilterRows(db), changed);
}

TEST_F(FilterSets, ASaveRefusedAtEitherFileWritesNothing) {
    namespace fs = std::filesystem;
    // A first save lays down the marker and the database; `saved` holds the database's bytes,
    // which every refused case must leave unchanged.
    const std::string marker = SaveFilterSet(db, app.Path(), app / "prot");
    const std::string database = app / "prot/Filters_Data.mdb";
    const std::string saved = app.ReadFile("prot/Filters_Data.mdb");
    db.Execute("update Filters set Checked = '1', \"Condition\" = '9'");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // Replaces the marker with a symbolic link to `to`; relinking to the marker itself makes a
    // link that points at itself.
    const auto relink = [&](const std::string& to) {
        fs::remove(marker);
        fs::create_symlink(to, marker);
    };
    // Each case gives the chosen name, the obstacle `lay` puts in place, and a part of the error
    // message that must appear in the thrown error.
    const struct {
        const char* what;
        std::string chosen;
        std::function<void()> lay;
        std::string told;
    } cases[] = {
        {"a read-only marker", "prot", [&] { fs::permissions(marker, readOnly); }, marker + " (the file is read-only)"},
        {"a read-only database", "prot", [&] { fs::permissions(database, readOnly); },
         database + " (the file is read-only)"},
        {"a dangling link as the marker", "prot", [&] { relink(app / "gone/x.FLT"); },
         marker + " (the symbolic link cannot be followed"},
        {"a looping link as the marker", "prot.FLT", [&] { relink(marker); },
         marker + " (the symbolic link cannot be followed"},
        {"a dangling link as a new set's marker", "fresh",
         [&] { fs::create_symlink(app / "gone/y.FLT", app / "fresh.FLT"); },
         app / "fresh.FLT (the symbolic link cannot be followed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.lay();
        try {
            SaveFilterSet(db, app.Path(), app / c.chosen);
            ADD_FAILURE() << "saved";
        } catch (const EFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << e.what();
        }
        // Whatever was refused, the existing database keeps its bytes, and neither the new set's
        // folder nor any folder a link points to gets created.
        EXPECT_EQ(app.ReadFile("prot/Filters_Data.mdb"), saved);
        EXPECT_FALSE(fs::exists(app / "fresh"));
        EXPECT_FALSE(fs::exists(app / "gone"));
        // Resets the obstacles for the next case: write permission is given back to the database
        // (this changes nothing if it was not read-only) and the marker is laid down again as a
        // plain empty file.
        fs::permissions(database, fs::perms::owner_write, fs::perm_options::add);
        fs::remove(marker);
        app.WriteFile("prot.FLT", "");
    }
    // Nothing in the way, it saves.
    EXPECT_EQ(SaveFilterSet(db, app.Path(), app / "prot"), marker);
    // With nothing in the way, the save goes through and the database changes, because of the
    // update made before the cases.
    EXPECT_NE(app.ReadFile("prot/Filters_Data.mdb"), saved);
}

// A same-named project file with either spelling of its ending owns the set's folder. A set alone
// has no owner, and so does a project file with no folder. The base name is the first letter of
// the first file.
TEST_F(FilterSets, AProjectOfTheSameNameOwnsTheSetsDatabase) {
    const struct {
        const char* what;
        std::vector<std::string> files;
        std::string owner;
    } cases[] = {
        {"a project beside", {"a.pr2", "a/Filters_Data.mdb"}, "a.pr2"},
        {"a project with the other ending", {"b.PR2", "b/Filters_Data.mdb", "b.FLT"}, "b.PR2"},
        {"a set alone", {"c.FLT", "c/Filters_Data.mdb"}, ""},
        {"a project file without its folder", {"d.pr2"}, ""},
    };
    for (const auto& c : cases) {
        for (const std::string& f : c.files) app.WriteFile(f, "");
        const std::string name = c.files[0].substr(0, 1);
        EXPECT_EQ(ProjectOwningFilterSet(FilterSetMarkerPath(app / name)), c.owner.empty() ? "" : app / c.owner)
            << c.what;
    }
}

// This is the reverse lookup. A marker owns the folder only when the folder holds its database, so
// a lone marker such as "d.FLT" gives "".
TEST_F(FilterSets, AFilterSetOfTheSameNameSharesTheProjectsFolder) {
    const struct {
        const char* what;
        std::vector<std::string> files;
        std::string project, set;
    } cases[] = {
        {"a set beside", {"a.FLT", "a/Filters_Data.mdb"}, "a.pr2", "a.FLT"},
        {"a set with the lower-case ending", {"b.flt", "b/Filters_Data.mdb", "b.PR2"}, "b.PR2", "b.flt"},
        {"a project alone", {"c.pr2", "c/Filters_Data.mdb"}, "c.pr2", ""},
        {"a marker without its database", {"d.FLT"}, "d.pr2", ""},
    };
    for (const auto& c : cases) {
        for (const std::string& f : c.files) app.WriteFile(f, "");
        EXPECT_EQ(FilterSetSharingProjectFolder(app / c.project), c.set.empty() ? "" : app / c.set) << c.what;
        // Its save asks before it replaces the set's filters, naming the set.
        EXPECT_EQ(ProjectSaveFiltersQuestion(app / c.project).empty(), c.set.empty()) << c.what;
        // When there is a set, the question names it by its full marker path in quotes.
        if (!c.set.empty()) {
            EXPECT_NE(ProjectSaveFiltersQuestion(app / c.project).find("of the filter set \"" + app / c.set + "\""),
                      std::string::npos)
                << c.what;
        }
    }
}

using FilterSetNamedLikeAProject = ProgramFolderWithWork;

TEST_F(FilterSetNamedLikeAProject, ReplacesTheProjectsFiltersAndTheProjectLoadsWithThem) {
    // The project is saved first, which creates week.pr2. Saving a set named "week" beside it then
    // replaces the filters in the folder they share. Reloading the project after clearing Filters
    // must bring back the set's rows.
    const std::string project = players / "week.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, app / "randomlines.txt", project).empty());
    db.Execute("update Filters set Checked = '1', \"Condition\" = '4'");
    const Rows set = FilterRows(db);
    SaveFilterSet(db, app.Path(), players / "week");
    db.Execute("update Filters set Checked = '0', \"Condition\" = ''");
    LoadProjectFiles(db, lottery, app / "randomlines.txt", project);
    EXPECT_EQ(FilterRows(db), set);
}

TEST_F(FilterSets, AFolderThatCannotBeMadeIsReportedBeforeTheMarker) {
    // A plain file named "taken" blocks the folder, so the error names that folder. No marker is
    // written, so the folder is made before the marker.
    app.WriteFile("taken", "a file where the folder would go");
    try {
        SaveFilterSet(db, app.Path(), app / "taken");
        ADD_FAILURE() << "saved over a file";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create " + app / "taken");
    }
    EXPECT_FALSE(FileExists(app / "taken.FLT"));
}

}  // namespace
