// The lottery catalogue: states and lotteries of a group, new lotteries, the choice written to
// Lottery_Set.ini.
#include "common/TestAppDir.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "lottery/LotteryCatalogue.h"
#include "lottery/U_DataMod.h"

#include <gtest/gtest.h>

namespace {

// The query is bound to the fixture's connection and reused by every step; each Open call below
// replaces its SQL and result.
class LotteryCatalogue : public ::testing::Test {
protected:
    TestAppDir app;
    TADOConnection db;
    TADOQuery query{&db};
    void SetUp() override { db.Open(TDataMod::LotteryDatabasePath(app.Path())); }

    // Reading walks the cursor from First to past the end, so a caller that reads the current row
    // afterwards must move it back first.
    std::vector<std::string> Column0() {
        std::vector<std::string> values;
        for (query.First(); !query.Eof(); query.Next()) values.push_back(query.Fields(0).AsString());
        return values;
    }
    // The last two strings are given as text; NewLotteryFile is expected to turn name "Ohio Pick"
    // with "9" and "4" into "Ohio Pick49.dat", the fifth field then the fourth.
    TNewLottery Ohio(const std::string& name) { return {"United States", "Ohio", name, "9", "4"}; }
};

TEST_F(LotteryCatalogue, StatesAndLotteriesOfAGroup) {
    // The states of a group come back sorted by name, one per row in column 0.
    OpenGroupStates(query, "Canada");
    EXPECT_EQ(Column0(), (std::vector<std::string>{"Ontario", "Quebec"}));
    OpenStateLotteries(query, "Canada", "Quebec");
    EXPECT_EQ(query.RecordCount(), 2);
    // Opening leaves the cursor on the first record, and that is the row PlayLotteryOfRow reads
    // next.
    EXPECT_EQ(query.RecNo(), 1);
    EXPECT_EQ(query.FieldByName("Lottery_Name").AsString(), "Quebec Pick-3");
    // The text columns become numbers: 9 as MaxNumber, 3 as DigitCount, 0 as BonusCount.
    const TPlayLottery play = PlayLotteryOfRow(query);
    EXPECT_EQ(play.LotteryName, "Quebec Pick-3");
    EXPECT_EQ(play.MaxNumber, 9);
    EXPECT_EQ(play.DigitCount, 3);
    EXPECT_EQ(play.BonusCount, 0);
    EXPECT_EQ(play.LotteryFile, "Quebec_Pick-3.dat");

    // Values are bound: a quote is a character like any other and finds nothing.
    OpenGroupStates(query, "Canada' or '1'='1");
    EXPECT_TRUE(query.IsEmpty());
}

TEST_F(LotteryCatalogue, RowWithNonNumericMatchIsRefused) {
    // The fifth value 'x' is not a number, so turning the row into a TPlayLottery throws
    // EConvertError instead of yielding a zero.
    db.Execute("insert into lottery values ('Other', 'Nowhere', 'Odd One', '9', 'x', '0', 'Odd One.dat')");
    OpenStateLotteries(query, "Other", "Nowhere");
    EXPECT_THROW(PlayLotteryOfRow(query), EConvertError);
}

TEST_F(LotteryCatalogue, NewLotteryRowAndItsDrawingsFile) {
    TNewLottery ohio = Ohio("Ohio Pick");
    // An empty refusal is the go-ahead; AppendNewLottery is only called after it.
    EXPECT_EQ(NewLotteryFile(ohio), "Ohio Pick49.dat");
    ASSERT_EQ(NewLotteryRefusal(query, ohio), "");
    AppendNewLottery(query, ohio);

    OpenStateLotteries(query, "United States", "Ohio");
    bool found = false;
    // Ohio may hold other lotteries, so the loop looks for the new one by name, and `found`
    // catches the case where it was never stored.
    for (query.First(); !query.Eof(); query.Next()) {
        if (query.FieldByName("Lottery_Name").AsString() != "Ohio Pick") continue;
        found = true;
        std::vector<std::string> fields;
        // The stored row has seven fields; the bonus field "0" is filled in even though
        // TNewLottery does not supply it.
        for (int f = 0; f < 7; ++f) fields.push_back(query.Fields(f).AsString());
        EXPECT_EQ(fields, (std::vector<std::string>{"United States", "Ohio", "Ohio Pick", "9", "4", "0",
                                                    "Ohio Pick49.dat"}));
    }
    EXPECT_TRUE(found);
}

TEST_F(LotteryCatalogue, NewLotteryNames) {
    AppendNewLottery(query, Ohio("Ohio Pick"));
    // "49.dat" is six characters, so `longest` plus the file suffix exactly fills
    // kMaxPathComponent; `longest` plus one more 'n' is refused.
    const std::string longest(kMaxPathComponent - 6, 'n');  // + "49.dat" fills a file name
    const struct {
        std::string typed;
        std::string refusal;
    } cases[] = {
        {"", "Lottery Name is empty!"},
        {"   ", "Lottery Name is empty!"},
        {"Ohio Pick", "Lottery Name already exist!"},
        {"  Ohio Pick ", "Lottery Name already exist!"},
        {"Arizona Pick-3", "Lottery Name already exist!"},
        {"a/b", "Lottery Name cannot be used as a folder name!"},
        {"a\\b", "Lottery Name cannot be used as a folder name!"},
        {"..", "Lottery Name cannot be used as a folder name!"},
        {".", "Lottery Name cannot be used as a folder name!"},
        {"tab\there", "Lottery Name cannot be used as a folder name!"},
        {longest + "n", "Lottery Name is too long!"},
        {std::string(kMaxPathComponent + 1, 'n'), "Lottery Name is too long!"},
        {longest, ""},
        {"O'Hare Pick", ""},
        {"Ohio Pick 2", ""},
    };
    // Names are trimmed before they are checked, which is why "  Ohio Pick " clashes with the
    // stored "Ohio Pick"; "Arizona Pick-3" clashes with a shipped row.
    for (const auto& c : cases) EXPECT_EQ(NewLotteryRefusal(query, Ohio(c.typed)), c.refusal) << c.typed;
}

// The name is stored as the test for existing names sees it.
TEST_F(LotteryCatalogue, NewLotteryNameIsStoredWithoutSurroundingBlanks) {
    // The blanks around the name must be gone both from the stored name and from the file name
    // derived from it.
    const TNewLottery hare = Ohio("  O'Hare Pick ");
    ASSERT_EQ(NewLotteryRefusal(query, hare), "");
    AppendNewLottery(query, hare);
    query.Close();
    // The query is closed and given a parameter, so the name with a quote is passed as a bound
    // value.
    query.SetSQL("select Lottery_Name, Lottery_File from lottery where Lottery_Name=?");
    query.Open({SqlValue{std::string("O'Hare Pick")}});
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.Fields(1).AsString(), "O'Hare Pick49.dat");
    EXPECT_EQ(NewLotteryRefusal(query, Ohio("O'Hare Pick")), "Lottery Name already exist!");
}

TEST_F(LotteryCatalogue, ChosenLotteryIsWrittenToLotterySet) {
    TRzRegIniFile ini(app / "Lottery_Set.ini");
    // Before anything is written, the stored choice reads as group 0.
    EXPECT_EQ(ReadSelectFormChoice(ini).Group, 0);
    TPlayLottery play{"Quebec Pick-3", 9, 3, 0, "Quebec_Pick-3.dat"};
    // {1, 1, 2} are Group, State and RecNo; a second TRzRegIniFile on the same path reads them
    // back, showing they reached the file.
    WriteChosenLottery(ini, play, {1, 1, 2});
    TRzRegIniFile reread(app / "Lottery_Set.ini");
    const TPlayLottery back = ReadPlayLottery(reread);
    EXPECT_EQ(back.LotteryName, "Quebec Pick-3");
    EXPECT_EQ(back.MaxNumber, 9);
    EXPECT_EQ(back.DigitCount, 3);
    EXPECT_EQ(back.BonusCount, 0);
    EXPECT_EQ(back.LotteryFile, "Quebec_Pick-3.dat");
    const TSelectFormChoice choice = ReadSelectFormChoice(reread);
    EXPECT_EQ(choice.Group, 1);
    EXPECT_EQ(choice.State, 1);
    EXPECT_EQ(choice.RecNo, 2);
}

}  // namespace
