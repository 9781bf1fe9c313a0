// Condition lists as the advanced editors write and read them: lines of every form, memos,
// .Ffl files, the number groups, and the round trip editor -> memo -> record -> filtering.
#include "common/TestAppDir.h"
#include "conditions/ConditionGroups.h"
#include "conditions/ConditionLists.h"
#include "conditions/DrawingsConditions.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<int>;
using Lines = std::vector<std::string>;
using enum TConditionLineForm;

// ---- Lines ---------------------------------------------------------------------------------

TEST(ConditionLine, BuiltFromTheEditorsFields) {
    // Fields are given in the order Head, RangeLast, Companions, Positions, Condition. Each
    // position is written with a blank after it, inside its own brackets.
    struct Row {
        TConditionLineForm form;
        TConditionLineFields fields;
        std::string line;
    };
    // Range puts the lower end first. Group and Divided trim their number lists. Must Contain
    // drops the condition. Locked puts its companions in brackets before the positions. Composite
    // keeps the condition exactly as typed.
    const std::vector<Row> rows{
        {Composite, {"Odd", "", "", {1, 2, 3}, "1-2"}, "Odd[1 2 3 ][1-2]"},
        {Composite, {"Number Sum", "", "", {1, 2, 3, 4}, "10-20"}, "Number Sum[1 2 3 4 ][10-20]"},
        {Range, {"0", "4", "", {1, 2, 3, 4}, "1"}, "0-4[1 2 3 4 ][1]"},
        {Range, {"7", "3", "", {1, 2, 3}, "1"}, "3-7[1 2 3 ][1]"},  // typed downwards: lowest first
        {Group, {" 1 3 5 ", "", "", {1, 2, 3}, "2"}, "1 3 5[1 2 3 ][2]"},
        {MustContain, {"1 3", "", "", {1, 2, 3}, "ignored"}, "1 3[1 2 3 ]"},
        {Locked, {"03", "", "1 5", {1, 2, 3, 4}, "1-2"}, "03[1 5][1 2 3 4 ][1-2]"},
        {Locked, {"03", "", "1 5", {1, 3}, "1"}, "03[1 5][1 3 ][1]"},
        {Locked, {"00", "", "1", {}, "1"}, "00[1][][1]"},  // no position: "[]"
        {Divided, {"0 3 6 9 ", "", "", {1, 2, 3}, "2"}, "0 3 6 9[1 2 3 ][2]"},  // the panel's trailing blank
        {Multiple, {"2 4 5 8", "", "", {1, 2, 3, 4}, "0-1"}, "2 4 5 8[1 2 3 4 ][0-1]"},
        {Composite, {"Odd", "", "", {1}, " 1 "}, "Odd[1 ][ 1 ]"},  // the condition as typed
    };
    for (const Row& r : rows) EXPECT_EQ(BuildConditionLine(r.form, r.fields), r.line);
}

TEST(ConditionLine, ReadBackIntoTheFields) {
    struct Row {
        TConditionLineForm form;
        std::string line;
        std::string head, rangeLast, companions;
        Ints positions;
        std::string condition;
    };
    // A Locked head stays as written ("3" is not padded to "03"), and its companions are trimmed.
    // Positions beyond a lottery's digits, such as 9, are read without complaint.
    const std::vector<Row> rows{
        {Range, "0-4[1 2 ][1]", "0", "4", "", {1, 2}, "1"},
        {Composite, "Odd[1 2 3 ][1-2]", "Odd", "", "", {1, 2, 3}, "1-2"},
        {MustContain, "1 3[1 2 3 ]", "1 3", "", "", {1, 2, 3}, ""},
        {Locked, "3[1 5][1 3 ][1]", "3", "", "1 5", {1, 3}, "1"},
        {Locked, "07[ 2 4 ][1 2 ][0-1]", "07", "", "2 4", {1, 2}, "0-1"},
        {Divided, "0 3 6 9[1 2 3 ][2]", "0 3 6 9", "", "", {1, 2, 3}, "2"},
        {Group, "1 3 5", "1 3 5", "", "", {}, ""},  // no bracket: empty parts, nothing reported
        {Composite, "Odd[1 2 9 ]", "Odd", "", "", {1, 2, 9}, ""},
    };
    for (const Row& r : rows) {
        const TConditionLineFields f = ReadConditionLine(r.form, r.line);
        EXPECT_EQ(f.Head, r.head) << r.line;
        EXPECT_EQ(f.RangeLast, r.rangeLast) << r.line;
        EXPECT_EQ(f.Companions, r.companions) << r.line;
        EXPECT_EQ(f.Positions, r.positions) << r.line;
        EXPECT_EQ(f.Condition, r.condition) << r.line;
    }
    // A position that is not a number refuses the whole line.
    EXPECT_THROW(ReadConditionLine(Composite, "Odd[1 x][1]"), EConvertError);
}

TEST(ConditionLine, FormsOfTheKinds) {
    using enum TConditionTag;
    const std::vector<std::pair<TConditionTag, TConditionLineForm>> rows{
        {AdvNumberCount, Composite},
        {AdvNumberSum, Composite},
        {SuccessiveNumberFilter, Composite},
        {RangeFilter, Range},
        {NumberGroupsFilter, Group},
        {MustContainTheNumbers, MustContain},
        {LockedNumbers, Locked},
        {DividedBy3, Divided},
        {DividedBy10, Divided},
        {MultipleFilter, Multiple},
        {DeleteHistoryDrawings, History},
        {HotColdFilter, HotCold},
    };
    // LineFormOfKind writes the form into its second argument and reports whether the kind has
    // one. Both Divided by kinds share the Divided form.
    for (const auto& [tag, form] : rows) {
        TConditionLineForm got{};
        ASSERT_TRUE(LineFormOfKind(tag, got)) << TagNumber(tag);
        EXPECT_EQ(got, form) << TagNumber(tag);
    }
    TConditionLineForm got{};
    // Odd has no line form, so the call returns false.
    EXPECT_FALSE(LineFormOfKind(Odd, got));
}

TEST(Positions, TextsAndChecks) {
    // PositionsText separates positions with blanks. LinePositionsText puts a blank after each
    // one, as the lines' brackets hold them.
    EXPECT_EQ(PositionsText({1, 2, 3, 4}), "1 2 3 4");
    EXPECT_EQ(PositionsText({}), "");
    EXPECT_EQ(LinePositionsText({1, 3}), "1 3 ");
    using Checks = std::vector<bool>;
    // Blank text ticks the first n items, where n is the third argument: 4 of 5 here, and 3 of 4
    // in the range case.
    EXPECT_EQ(CheckedPositionItems("", 5, 4), (Checks{true, true, true, true, false}));
    EXPECT_EQ(CheckedPositionItems(" \t", 5, 4), (Checks{true, true, true, true, false}));
    // Position 9 lies beyond the five items and is skipped rather than refused.
    EXPECT_EQ(CheckedPositionItems("2 9", 5, 4), (Checks{false, true, false, false, false}));
    EXPECT_EQ(CheckedPositionItems("1-3", 4, 3), (Checks{true, true, true, false}));
    // Text that is not a number refuses the whole check.
    EXPECT_THROW(CheckedPositionItems("a", 4, 3), EConvertError);
}

// ---- Memo ----------------------------------------------------------------------------------

TEST(ConditionMemo, Written) {
    struct Row {
        TConditionList list;
        std::string memo;
    };
    // The memo is the lines joined by "|", then "|$", the flag digit (1 or 0), and the logic text
    // as given, even a count such as "1-2 5".
    const std::vector<Row> rows{
        {{{"Odd[1 2 3 ][1-2]", "Even[1 2 3 ][1]"}, true, "OR"}, "Odd[1 2 3 ][1-2]|Even[1 2 3 ][1]|$1OR"},
        {{{"03[1 5][1 2 3 4 ][1-2]", "07[2 4][1 2 ][0-1]"}, true, "AND"},
         "03[1 5][1 2 3 4 ][1-2]|07[2 4][1 2 ][0-1]|$1AND"},
        {{{"Odd[1 2 3 ][1]"}, false, "1-2 5"}, "Odd[1 2 3 ][1]|$01-2 5"},
        // Blank lines, from the list or the text editor, are never written.
        {{{"Odd[1 ][1]", "", "  ", "Even[1 ][1]", ""}, true, "AND"}, "Odd[1 ][1]|Even[1 ][1]|$1AND"},
        // No line: no condition (not a bare "$0AND", which no filtering run reads).
        {{{}, false, "AND"}, ""},
        {{{"", " "}, true, "OR"}, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(WriteConditionMemo(r.list), r.memo);

    // Any memo written marks the row's Condition with "......". Clearing it empties both Condition
    // and memo but keeps the included positions.
    const TConditionRow row = ConditionListRow({{"Odd[1 2 3 ][1-2]"}, false, "AND"}, {1, 2, 3});
    EXPECT_EQ(row.Condition, "......");
    EXPECT_EQ(row.Condition_Memo, "Odd[1 2 3 ][1-2]|$0AND");
    EXPECT_EQ(row.IncludePos, "1 2 3");
    const TConditionRow cleared = ConditionListRow({{}, false, "AND"}, {1, 2});
    EXPECT_EQ(cleared.Condition, "");
    EXPECT_EQ(cleared.Condition_Memo, "");
    EXPECT_EQ(cleared.IncludePos, "1 2");
}

TEST(ConditionMemo, ReadBack) {
    struct Row {
        std::string memo;
        TConditionList list;
    };
    // An empty memo and a bare "$0AND" both read as no lines, flag off, AND. The older words "&&"
    // and "##" read as AND and OR. A line left empty between "||" is kept when reading, although
    // writing would drop it.
    const std::vector<Row> rows{
        {"", {{}, false, "AND"}},
        {"$0AND", {{}, false, "AND"}},
        {"Odd[1 2 3 ][1-2]|Even[1 2 3 ][1]|$1OR", {{"Odd[1 2 3 ][1-2]", "Even[1 2 3 ][1]"}, true, "OR"}},
        {"Odd[1 2 3 ][1]|$11-2 5", {{"Odd[1 2 3 ][1]"}, true, "1-2 5"}},
        {"Odd[1 2 3 ][1]|$0&&", {{"Odd[1 2 3 ][1]"}, false, "AND"}},
        {"Odd[1 2 3 ][1]|$1##", {{"Odd[1 2 3 ][1]"}, true, "OR"}},
        {"Odd[1 2 3 ][1]||Even[1 2 3 ][1]|$1AND", {{"Odd[1 2 3 ][1]", "", "Even[1 2 3 ][1]"}, true, "AND"}},
        {"Odd[1 ][1]|$xAND", {{"Odd[1 ][1]"}, false, "AND"}},  // a flag that is no digit checks nothing
    };
    for (const Row& r : rows) EXPECT_EQ(ReadConditionMemo(r.memo), r.list) << r.memo;
    // Written back with the new word.
    EXPECT_EQ(WriteConditionMemo(ReadConditionMemo("Odd[1 2 3 ][1]|$1&&")), "Odd[1 2 3 ][1]|$1AND");
}

// ---- .Ffl ----------------------------------------------------------------------------------

TEST(FflFile, Names) {
    // The ".Ffl" suffix is matched by case, so ".ffl" and ".FFL" both get another one appended.
    EXPECT_EQ(FflFileName("rules"), "rules.Ffl");
    EXPECT_EQ(FflFileName("rules.Ffl"), "rules.Ffl");
    EXPECT_EQ(FflFileName("rules.ffl"), "rules.ffl.Ffl");
    EXPECT_EQ(FflFileName("rules.FFL"), "rules.FFL.Ffl");
}

TEST(FflFile, LayoutsAndRoundTrip) {
    TempDir dir;
    const TFflContent locked{{1, 2, 3, 4}, {{"03[1 5][1 2 3 4 ][1-2]", "", "07[2 4][1 2 ][0-1]"}, true, "AND"}};
    SaveFflFile(dir / "locked.Ffl", TFflLayout::ConditionList, locked);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(dir / "locked.Ffl", bytes));
    EXPECT_EQ(bytes, "1 2 3 4\r\n1AND\r\n03[1 5][1 2 3 4 ][1-2]\r\n07[2 4][1 2 ][0-1]\r\n");
    // The last argument is the item count that positions are checked against. Position 9 fails
    // against it in the bad files below.
    const TFflContent back = LoadFflFile(dir / "locked.Ffl", TFflLayout::ConditionList, 5);
    EXPECT_EQ(back.Positions, (Ints{1, 2, 3, 4}));
    EXPECT_EQ(back.List, (TConditionList{{"03[1 5][1 2 3 4 ][1-2]", "07[2 4][1 2 ][0-1]"}, true, "AND"}));

    const TFflContent history{{1, 2, 3, 4}, {{"1 2 3 4 5", "5 6 7 8 9", "3 1 2 3 4"}}};
    // A drawing list has no logic line, so the drawings follow the positions directly.
    EXPECT_EQ(FflText(TFflLayout::DrawingList, history), "1 2 3 4\r\n1 2 3 4 5\r\n5 6 7 8 9\r\n3 1 2 3 4\r\n");
    EXPECT_EQ(FflText(TFflLayout::DrawingList, {{}, {}}), "\r\n");  // no position: an empty line 1
}

TEST(FflFile, ReadFromTheTextsOtherWritersLeave) {
    struct Row {
        std::string text;
        TFflLayout layout;
        Ints positions;
        TConditionList list;
    };
    // Lines may end in LF, CR or CRLF, and a last line needs no ending. Blank lines are skipped.
    // An empty first line means no positions. A drawing list reads as flag off, AND.
    const std::vector<Row> rows{
        {"1 2 3\n0OR\nOdd[1 2 3 ][1]\n", TFflLayout::ConditionList, {1, 2, 3}, {{"Odd[1 2 3 ][1]"}, false, "OR"}},
        {"1 2 3\r1&&\r", TFflLayout::ConditionList, {1, 2, 3}, {{}, true, "AND"}},  // older word, CR ends
        {"\r\n1##\r\nA\r\n\r\nB", TFflLayout::ConditionList, {}, {{"A", "B"}, true, "OR"}},
        {"1 3\n1 2 3\n\n4 5 6\n", TFflLayout::DrawingList, {1, 3}, {{"1 2 3", "4 5 6"}, false, "AND"}},
        // A condition-list file in the drawings editor: its logic line is a drawing line.
        {"1 2\n1AND\n1 2 3\n", TFflLayout::DrawingList, {1, 2}, {{"1AND", "1 2 3"}, false, "AND"}},
    };
    for (const Row& r : rows) {
        const TFflContent c = ReadFflText(r.text, r.layout, 5);
        EXPECT_EQ(c.Positions, r.positions) << r.text;
        EXPECT_EQ(c.List, r.list) << r.text;
    }
}

TEST(FflFile, ABadFileIsRefusedWhole) {
    // Each of these refuses the whole file. The cases are no line, no logic line, a logic line
    // without its flag digit, a position beyond the five items, position 0, and a position that is
    // not a number.
    const std::vector<std::pair<std::string, TFflLayout>> bad{
        {"", TFflLayout::DrawingList},                   // no line
        {"1 2 3\r\n", TFflLayout::ConditionList},        // no logic line
        {"1 2 3\r\nAND\r\nOdd[1 ][1]", TFflLayout::ConditionList},  // no flag digit
        {"1 9\r\n1AND\r\n", TFflLayout::ConditionList},  // position without an item
        {"1 0\r\n1 2 3\r\n", TFflLayout::DrawingList},
        {"x\r\n1 2 3\r\n", TFflLayout::DrawingList},
    };
    for (const auto& [text, layout] : bad) EXPECT_THROW(ReadFflText(text, layout, 5), EConvertError) << text;

    TempDir dir;
    // File problems throw EFileError rather than EConvertError: a missing file, and one a byte
    // over kMaxFflFileBytes.
    EXPECT_THROW(LoadFflFile(dir / "missing.Ffl", TFflLayout::DrawingList, 5), EFileError);
    WriteFileAtomically(dir / "big.Ffl", std::string(kMaxFflFileBytes + 1, '1'));
    EXPECT_THROW(LoadFflFile(dir / "big.Ffl", TFflLayout::DrawingList, 5), EFileError);
}

// ---- Number groups -------------------------------------------------------------------------

TEST(NumberGroups, RemaindersAndMultiples) {
    // The arguments are divisor, remainders and highest number. The group holds every number from
    // 0 to the highest whose remainder is listed. For example, 3 with {0, 2} gives 0, 2, 3, 5, 6,
    // 8, 9, and no remainders give an empty group.
    EXPECT_EQ(ResidueGroup(3, {0}, 9), (Ints{0, 3, 6, 9}));
    EXPECT_EQ(ResidueGroup(3, {0, 2}, 9), (Ints{0, 2, 3, 5, 6, 8, 9}));
    EXPECT_EQ(ResidueGroup(4, {1}, 9), (Ints{1, 5, 9}));
    EXPECT_EQ(ResidueGroup(4, {2}, 9), (Ints{2, 6}));
    EXPECT_EQ(ResidueGroup(10, {7}, 9), (Ints{7}));
    EXPECT_EQ(ResidueGroup(5, {}, 9), Ints{});

    // Each number from 0 to 9 falls into exactly one class in these rows: the first of 7, 5, 3, 2
    // that divides it, or 1's class when none does. So 0 goes to 7, 6 goes to 3 and not 2, and 5
    // leaves out 0.
    EXPECT_EQ(MultipleGroup({7}, 9), (Ints{0, 7}));
    EXPECT_EQ(MultipleGroup({5}, 9), (Ints{5}));
    EXPECT_EQ(MultipleGroup({3}, 9), (Ints{3, 6, 9}));
    EXPECT_EQ(MultipleGroup({2}, 9), (Ints{2, 4, 8}));
    EXPECT_EQ(MultipleGroup({1}, 9), (Ints{1}));
    EXPECT_EQ(MultipleGroup({7, 1}, 9), (Ints{0, 1, 7}));
    EXPECT_EQ(MultipleGroup({5, 3, 2}, 9), (Ints{2, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(MultipleGroup({7, 5, 3, 2, 1}, 20).size(), 21u);  // every number in one class

    EXPECT_EQ(NumberListText(ResidueGroup(3, {0}, 9)), "0 3 6 9");
    // TwoDigitListText pads each number to two digits and keeps the given order.
    EXPECT_EQ(TwoDigitListText({3, 1, 7, 12}), "03 01 07 12");
}

TEST(NumberGroups, LockedNumberChoicesOfferZero) {
    // The choices start at 00 and run up to the highest number, always with two digits.
    EXPECT_EQ(LockedNumberItems(9), (Lines{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"}));
    const Lines twelve = LockedNumberItems(12);
    EXPECT_EQ(Lines(twelve.end() - 3, twelve.end()), (Lines{"10", "11", "12"}));
}

TEST(NumberPanel, InputMarksEachListedNumberOnce) {
    auto digits = [](int n) { return n >= 0 && n <= 9; };
    // Each listing toggles a number's mark. The result keeps the order in which the numbers were
    // first listed.
    EXPECT_EQ(ToggleListedNumbers({3, 1, 7}, digits), (Ints{3, 1, 7}));
    EXPECT_EQ(TwoDigitListText(ToggleListedNumbers({3, 1, 7}, digits)), "03 01 07");
    // A number listed three times ends up marked again, in its first place. The number 12 fails
    // the accept test and is ignored.
    EXPECT_EQ(ToggleListedNumbers({3, 1, 3}, digits), (Ints{1}));  // listed twice: unmarked
    EXPECT_EQ(ToggleListedNumbers({3, 1, 3, 3}, digits), (Ints{3, 1}));
    EXPECT_EQ(ToggleListedNumbers({12}, digits), Ints{});
    auto notFive = [](int n) { return n >= 0 && n <= 9 && n != 5; };  // the locked number's button
    EXPECT_EQ(ToggleListedNumbers({5, 2}, notFive), (Ints{2}));
}

TEST(NumberPanel, RandomDrawsDifferentNumbersWithinTheBound) {
    // A fixed seed makes the 200 rounds the same on every run.
    std::mt19937 gen(7);
    auto next = [&gen](int m) { return std::uniform_int_distribution<int>(0, m - 1)(gen); };
    const Ints drawable{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Ints seen(10, 0);
    for (int round = 0; round < 200; ++round) {
        Ints drawn = DrawPanelNumbers(3, drawable, next);
        ASSERT_EQ(drawn.size(), 3u);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
        for (int n : drawn) ++seen[static_cast<std::size_t>(n)];
    }
    // Every digit turns up at least once, including the last of the drawable list.
    for (int n = 0; n < 10; ++n) EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << n;  // 9 too
    // Asking for all ten drawable numbers is allowed, and asking for none gives an empty list.
    // Asking for more numbers than can be drawn throws.
    EXPECT_EQ(DrawPanelNumbers(10, drawable, next).size(), 10u);
    EXPECT_EQ(DrawPanelNumbers(0, drawable, next), Ints{});
    EXPECT_THROW(DrawPanelNumbers(11, drawable, next), EConvertError);
}

// ---- Drawings-based conditions -------------------------------------------------------------

TEST(DrawingsCondition, SettingsDefaultsAndRoundTrip) {
    TempDir dir;
    const std::string ini = dir / DrawingsConditionIniName(TDrawingsConditionKind::History);
    // With no file present, the settings fall back to the defaults. The five position flags have
    // the first four ticked.
    const TDrawingsConditionSettings defaults =
        ReadDrawingsConditionSettings(ini, TDrawingsConditionKind::History, 30, 5, 1);
    EXPECT_EQ(defaults, (TDrawingsConditionSettings{10, 29, {true, true, true, true, false}}));

    const TDrawingsConditionSettings stored{3, 7, {false, true, false, true, true}};
    WriteDrawingsConditionSettings(ini, TDrawingsConditionKind::History, stored);
    EXPECT_EQ(ReadDrawingsConditionSettings(ini, TDrawingsConditionKind::History, 30, 5, 1), stored);
    // The other kind keeps its own file and section.
    EXPECT_EQ(ReadDrawingsConditionSettings(dir / "Hot-Cold Filter.ini", TDrawingsConditionKind::HotCold, 30, 5, 1),
              defaults);
    std::string text;
    ASSERT_TRUE(ReadFileBytes(ini, text));
    // The stored file holds the section "[DHD]" and a key for the fourth position.
    EXPECT_NE(text.find("[DHD]"), std::string::npos);
    EXPECT_NE(text.find("pos4"), std::string::npos);
}

TEST(DrawingsCondition, HotAndColdFromTheWholeRanking) {
    // Counts at positions 1 to 4: 3 three times, 1 and 2 twice, 4 to 8 once, 0 and 9 never.
    const Lines drawings{"1 2 3 4 5", "5 6 7 8 9", "3 1 2 3 4"};
    const THotColdNumbers hc = ComputeHotColdNumbers(drawings, {1, 2, 3, 4}, 9);
    // The number of hot and cold numbers is the highest number divided by 3, so 9 / 3 = 3. Ties
    // rank low numbers first among the hot, so 1 comes before 2.
    EXPECT_EQ(hc.Hot, "03 01 02");
    // Among the cold, ties rank high numbers first. The two never-drawn numbers come out as 9 then
    // 0, and 8 is picked from those drawn once.
    EXPECT_EQ(hc.Cold, "09 00 08");  // 0 is a digit like any other
    const THotColdNumbers none = ComputeHotColdNumbers({}, {1, 2, 3}, 9);
    // With no drawings every count is zero, so the order alone decides: 0, 1, 2 are hot and 9, 8,
    // 7 are cold.
    EXPECT_EQ(none.Hot, "00 01 02");
    EXPECT_EQ(none.Cold, "09 08 07");
    EXPECT_EQ(ComputeHotColdNumbers(drawings, {1, 2, 3, 4}, 2).Hot, "");  // 2 / 3 = 0 of each
    // A bonus position past a drawing's numbers counts nothing.
    EXPECT_EQ(ComputeHotColdNumbers({"1 1 1"}, {1, 5}, 9).Hot, "01 00 02");
    // A drawing that is not made of numbers refuses the computation.
    EXPECT_THROW(ComputeHotColdNumbers({"1 x"}, {1}, 9), EConvertError);
}

TEST(DrawingsCondition, Memos) {
    EXPECT_EQ(HistoryConditionMemo({"1 2 3 4 5", "5 6 7 8 9", "3 1 2 3 4"}, {1, 2, 3, 4}),
              "1 2 3 4 5|5 6 7 8 9|3 1 2 3 4|1 2 3 4");
    // A history memo is the non-blank drawing lines joined by "|", with the positions as the last
    // part. Having no drawings gives an empty memo.
    EXPECT_EQ(HistoryConditionMemo({"1 2 3", "", "4 5 6"}, {1, 2}), "1 2 3|4 5 6|1 2");
    EXPECT_EQ(HistoryConditionMemo({}, {1, 2, 3, 4}), "");
    const THistoryCondition h = ReadHistoryConditionMemo("1 2 3 4 5|5 6 7 8 9|1 2 3 4");
    EXPECT_EQ(h.Lines, (Lines{"1 2 3 4 5", "5 6 7 8 9"}));
    EXPECT_EQ(h.Positions, "1 2 3 4");

    const THotColdCondition hc{"01 02 03", "1-2", "09 08 07", "0-1"};
    const std::string memo = HotColdConditionMemo(hc, {1, 2, 3, 4});
    // The hot line and the cold line each carry the positions and their condition. They are joined
    // as a two-line list with the flag on and AND.
    EXPECT_EQ(memo, "01 02 03[1 2 3 4 ][1-2]|09 08 07[1 2 3 4 ][0-1]|$1AND");
    EXPECT_EQ(ReadHotColdMemo(memo), hc);
    EXPECT_EQ(ReadHotColdMemo("01 02[x][1]"), THotColdCondition{});  // no "|"
    // The part before the first "|" gives the hot numbers and condition, and the bracketed
    // positions are not kept. An empty part after it leaves the cold fields empty.
    EXPECT_EQ(ReadHotColdMemo("01 02[x][1]|"), (THotColdCondition{"01 02", "1", "", ""}));
}

// ---- Editor -> memo -> record -> filtering -------------------------------------------------

// The record of a row as Start Filtering builds it.
TFilters_Structure Record(const std::string& type, int tag, const std::string& caption, const std::string& memo,
                          const std::string& condition = "......") {
    // The fields go in the order type, tag, caption, condition, empty included positions, memo,
    // "1". A failed build is reported, and a default record is returned so the test can go on.
    std::optional<TFilters_Structure> r =
        BuildFilterRecord({type, std::to_string(tag), caption, condition, "", memo, "1"});
    EXPECT_TRUE(r.has_value());
    return r ? *r : TFilters_Structure{};
}

// Tickets of a Pick-3 game with every number 000 to 999 that pass the one condition.
int PassingPick3Tickets(const TFilters_Structure& record) {
    const std::vector<TPreparedFilter> prepared = PrepareFilters({record});
    // This is a snapshot of a three-digit lottery whose numbers run up to 9.
    const TFilterSnapshot snapshot{9, 3, {}};
    int passed = 0;
    for (int n = 0; n < 1000; ++n) {
        const int ticket[] = {n / 100, n / 10 % 10, n % 10};
        if (ConditionMet(prepared[0], ticket, snapshot)) ++passed;
    }
    return passed;
}

std::string Memo(TConditionLineForm form, const std::vector<TConditionLineFields>& lines, bool flag,
                 const std::string& logic) {
    // Each field set is made into a line of the given form, then the list is written as the row's
    // memo.
    TConditionList list{{}, flag, logic};
    for (const TConditionLineFields& f : lines) list.Lines.push_back(BuildConditionLine(form, f));
    return WriteConditionMemo(list);
}

TEST(EditorRoundTrip, ConditionsFilterAsWritten) {
    const Ints p123{1, 2, 3};
    const std::vector<TConditionLineFields> oddEven{{"Odd", "", "", p123, "1-2"}, {"Even", "", "", p123, "1"}};
    // Each digit is odd in 5 of 10 cases, so k odd digits occur in C(3,k) × 125 tickets. Odd 1-2
    // gives 375 + 375 = 750. Even 1 is the same as odd 2, which gives 375. Their OR is therefore
    // 750 and their AND 375.
    EXPECT_EQ(PassingPick3Tickets(Record("2", 22, "Adv Number Count", Memo(Composite, oddEven, true, "OR"))), 750);
    EXPECT_EQ(PassingPick3Tickets(Record("2", 22, "Adv Number Count", Memo(Composite, oddEven, true, "AND"))), 375);
    // Exactly one distinct number from 0 to 4: for each of the 5 numbers d, 6³ − 5³ = 91 tickets,
    // and 5 × 91 = 455.
    EXPECT_EQ(PassingPick3Tickets(Record("3", 25, "Range Filter", Memo(Range, {{"0", "4", "", p123, "1"}}, false, "AND"))),
              455);
    // Holding both 1 and 3 gives 1000 − 729 − 729 + 512 = 54.
    EXPECT_EQ(PassingPick3Tickets(Record("3", 27, "Must Contain the Numbers",
                                         Memo(MustContain, {{"1 3", "", "", p123, ""}}, false, "AND"))),
              54);
    // "Divided by 3", remainder 0: the group 0 3 6 9, exactly one member among the digits.
    const std::string divided =
        Memo(Divided, {{NumberListText(ResidueGroup(3, {0}, 9)), "", "", p123, "1"}}, false, "AND");
    EXPECT_EQ(divided, "0 3 6 9[1 2 3 ][1]|$0AND");
    // Exactly one distinct member: for each of the 4 members, 7³ − 6³ = 127 tickets, and 4 × 127 =
    // 508.
    EXPECT_EQ(PassingPick3Tickets(Record("3", 29, "Divided by 3", divided)), 508);
    // Locked 05 with companion 1 at every position, one companion required.
    EXPECT_EQ(PassingPick3Tickets(Record("3", 28, "Locked Numbers",
                                         Memo(Locked, {{"05", "", "1", p123, "1"}}, false, "AND"))),
              729 + 54);  // no 5, or a 5 with a 1
}

TEST(EditorRoundTrip, DrawingsConditionsFilterAsWritten) {
    // One listed drawing 1 2 3 at positions 1 to 3 removes exactly that ticket.
    EXPECT_EQ(PassingPick3Tickets(Record("3", 38, "Delete History Drawings", HistoryConditionMemo({"1 2 3"}, {1, 2, 3}))),
              999);
    // The hot 1 among the digits and the cold 9 not.
    const std::string hotCold = HotColdConditionMemo({"01", "1", "09", "0"}, {1, 2, 3});
    // Tickets with a 1 and no 9: 729 have no 9, and 512 of those also have no 1, which leaves 729
    // − 512 = 217.
    EXPECT_EQ(PassingPick3Tickets(Record("3", 39, "Hot-Cold Filter", hotCold)), 729 - 512);
}

TEST(EditorRoundTrip, RealHistoryDrawingsOfTheLastHundred) {
    const std::string file = SharedDataPath("NJ_Evening_Pick-3.dat");
    // SharedDataPath returns an empty path when the shared data is not present.
    if (file.empty()) GTEST_SKIP() << "the shared drawing histories are absent";
    const TDrawingHistory history = TDrawingHistory::Read(file, {3, 9});
    const Lines& labels = history.Labels();
    const int from = static_cast<int>(std::find(labels.begin(), labels.end(), "3/11/2026") - labels.begin());
    // A label that is not found gives an index equal to the label count, which fails here.
    ASSERT_LT(from, history.Count());
    const Lines listed = history.Range(from, history.Count() - 1).NumbersTexts();
    ASSERT_EQ(listed.size(), 100u);
    // The 100 listed drawings remove 1000 − 907 = 93 tickets.
    EXPECT_EQ(PassingPick3Tickets(Record("3", 38, "Delete History Drawings", HistoryConditionMemo(listed, {1, 2, 3}))),
              907);
}

// Every memo an editor writes from number-list entries builds a record: random editor states
// of every form, with heads as the panel leaves them, blank lines and all logic choices.
TEST(EditorRoundTrip, EveryWrittenMemoBuildsARecord) {
    std::mt19937 gen(2026);
    auto pick = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    // A list holds 0 to maxItems digits. One list in three that is not empty ends in a blank.
    auto numbers = [&](int maxItems) {
        std::string t;
        const int count = pick(maxItems + 1);
        for (int i = 0; i < count; ++i) t += (i ? " " : "") + std::to_string(pick(10));
        if (count && pick(3) == 0) t += " ";  // the number panel's trailing blank
        return t;
    };
    auto positions = [&] {
        Ints p;
        for (int i = 1; i <= 5; ++i)
            if (pick(2)) p.push_back(i);
        return p;
    };
    // A count is either one number from 0 to 3 or a range from 0-2 to 0-3.
    auto counts = [&] { return pick(2) ? std::to_string(pick(4)) : std::to_string(pick(3)) + "-" + std::to_string(pick(4)); };
    // The choices include the older words and count forms. CurrentLogicWord turns each into what
    // the editor stores.
    const Lines logics{"AND", "OR", "1", "0-2", "&&", "##"};
    struct Kind {
        std::string type, caption;
        int tag;
        TConditionLineForm form;
    };
    const std::vector<Kind> kinds{
        {"2", "Adv Number Count", 22, Composite}, {"2", "Adv Number Sum", 23, Composite},
        {"2", "Successive Number Filter", 24, Composite}, {"3", "Range Filter", 25, Range},
        {"3", "Number Groups Filter", 26, Group}, {"3", "Must Contain the Numbers", 27, MustContain},
        {"3", "Locked Numbers", 28, Locked}, {"3", "Divided by 5", 31, Divided}, {"3", "Multiple Filter", 37, Multiple},
    };
    const Lines lockedItems = LockedNumberItems(9);
    for (int round = 0; round < 400; ++round) {
        const Kind& kind = kinds[static_cast<std::size_t>(pick(static_cast<int>(kinds.size())))];
        std::vector<std::string> functions;
        if (kind.tag == 22) functions = {"Odd", "Even", "High", "Low", "Prime"};
        if (kind.tag == 23) functions = {"Number Sum", "Prime Sum", "The Unit Number Sum"};
        if (kind.tag == 24) functions = {"Successive", "Successive 5"};
        TConditionList list{{}, pick(2) == 1, CurrentLogicWord(logics[static_cast<std::size_t>(pick(6))])};
        const int lineCount = pick(5);
        for (int i = 0; i < lineCount; ++i) {
            // One line in six is empty or only blanks. The memo writer must drop these lines.
            if (pick(6) == 0) {
                list.Lines.push_back(pick(2) ? "" : "  ");
                continue;
            }
            TConditionLineFields f;
            f.Positions = positions();
            f.Condition = counts();
            switch (kind.form) {
            case Composite: f.Head = functions[static_cast<std::size_t>(pick(static_cast<int>(functions.size())))]; break;
            case Range: f.Head = std::to_string(pick(10)); f.RangeLast = std::to_string(pick(10)); break;
            case Locked: f.Head = lockedItems[static_cast<std::size_t>(pick(10))]; f.Companions = numbers(3); break;
            // The other forms (Group, Must Contain, Divided, Multiple) take a number list as their
            // head, and that list may be empty.
            default: f.Head = numbers(4); break;
            }
            list.Lines.push_back(BuildConditionLine(kind.form, f));
        }
        const TConditionRow row = ConditionListRow(list, positions());
        // Only the lines that are not blank reach the memo, so these are the ones counted.
        const int written = static_cast<int>(NonBlankLines(list.Lines).size());
        // A list with no written line leaves the row without a condition, and building a record
        // from it throws.
        if (written == 0) {
            EXPECT_EQ(row.Condition, "");
            EXPECT_THROW(BuildFilterRecord({kind.type, std::to_string(kind.tag), kind.caption, row.Condition,
                                            row.IncludePos, row.Condition_Memo, "1"}),
                         EFilterConditionError);
            continue;
        }
        std::optional<TFilters_Structure> record;
        ASSERT_NO_THROW(record = BuildFilterRecord({kind.type, std::to_string(kind.tag), kind.caption, row.Condition,
                                                    row.IncludePos, row.Condition_Memo, "1"}))
            << row.Condition_Memo;
        ASSERT_TRUE(record);
        // Each written line becomes one entry of the record's item positions.
        EXPECT_EQ(static_cast<int>(record->ItemPositions.size()), written) << row.Condition_Memo;
        // And it reads back into the editor as written.
        const TConditionList back = ReadConditionMemo(row.Condition_Memo);
        // Reading the memo back gives the written lines, and writing them again reproduces the
        // memo byte for byte.
        EXPECT_EQ(back.Lines, NonBlankLines(list.Lines));
        EXPECT_EQ(WriteConditionMemo(back), row.Condition_Memo);
    }
}

}  // namespace
