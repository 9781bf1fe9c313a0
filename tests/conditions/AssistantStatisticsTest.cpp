// The Filters Assistant's core: the two value views, the statistic of each kind family, the
// openers' set-ups, and the figures of the real New Jersey history.
#include "conditions/AssistantStatistics.h"

#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "evaluation/FilterKinds.h"
#include "platform/Exceptions.h"
#include "lottery/DrawingHistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

TEST(AssistantViews, BarsAndRowsInTextOrderWithTheProposal) {
    const TValueView view = ValueDistribution({"8", "9", "10", "11"}, "Odd", "Position: 1,2,3,4");
    // Values are ordered as text, not as numbers, so "10" and "11" come before "8" and "9". Each
    // of the four values occurs once, giving 1/4 = 25.00% each. Max, Min and Average are still
    // numeric: Max is 11, Min is 8, and (8 + 9 + 10 + 11) / 4 = 9.50.
    EXPECT_EQ(view.Rows, (Rows{{"10", "1", "25.00%"},
                               {"11", "1", "25.00%"},
                               {"8", "1", "25.00%"},
                               {"9", "1", "25.00%"},
                               {"Total", "4", "100%"},
                               {"Max", "11", ""},
                               {"Min", "8", ""},
                               {"Average", "9.50", ""}}));
    // There is one point per distinct value. X is the value's place in the text order and Y is its
    // count, so "9", the fourth, has X 3 and Y 1.
    ASSERT_EQ(view.Points.size(), 4u);
    EXPECT_EQ(view.Points[0].Label, "10");
    EXPECT_EQ(view.Points[3].Label, "9");
    EXPECT_EQ(view.Points[3].X, 3);
    EXPECT_EQ(view.Points[3].Y, 1);
    EXPECT_EQ(view.Title, "Odd (Position: 1,2,3,4)");
    // The proposal spans the numeric Min to Max, "8-11".
    EXPECT_EQ(view.Proposal, "8-11");
}

TEST(AssistantViews, LineViewAddsTheCountExtremesAndAPointPerDrawing) {
    const Texts values{"1", "1", "1", "3"};
    // With values 1, 1, 1, 3, the share of "1" is 3/4 = 75.00%. Average comes out at 2.00 here,
    // while the mean of the four values would be 1.50.
    const Rows bar = ValueDistribution(values, "Odd", "Position: ").Rows;
    EXPECT_EQ(bar, (Rows{{"1", "3", "75.00%"},
                         {"3", "1", "25.00%"},
                         {"Total", "4", "100%"},
                         {"Max", "3", ""},
                         {"Min", "1", ""},
                         {"Average", "2.00", ""}}));
    // The line view takes one label per value in order. Its rows 3 and 4 are the highest and
    // lowest counts among the bars (3 for "1", 1 for "3"), placed before the Max row.
    const TValueView line = ValueFrequency(values, {"a", "b", "c", "d", "e"}, "Odd", "Position: ");
    EXPECT_EQ(line.Rows[3], (std::vector<std::string>{"Max Frequency", "3", ""}));
    EXPECT_EQ(line.Rows[4], (std::vector<std::string>{"Min Frequency", "1", ""}));
    EXPECT_EQ(line.Rows[5], (std::vector<std::string>{"Max", "3", ""}));
    // Here there is one point per drawing rather than per distinct value, and Y is the drawing's
    // value: the fourth drawing holds 3.
    ASSERT_EQ(line.Points.size(), 4u);
    EXPECT_EQ(line.Points[3].Y, 3);
    EXPECT_EQ(line.Points[3].Label, "d");  // the labels after the last value are not shown
    EXPECT_EQ(line.Proposal, "1-3");
    // Passing fewer labels than values throws rather than leaving points without a label.
    EXPECT_THROW(ValueFrequency(values, {"a", "b"}, "Odd", ""), std::out_of_range);
}

TEST(AssistantViews, EdgeCases) {
    struct Case {
        Texts values;
        std::optional<std::string> proposal;
        std::string firstShare;
    } cases[] = {
        {{"2", "5", "5"}, "2-5", "33.33%"},
        {Texts(20, "3"), "3", "100.00%"},
        {{"0", "0", "2"}, "0-2", "66.67%"},
    };
    for (const Case& c : cases) {
        const TValueView view = ValueDistribution(c.values, "X", "");
        EXPECT_EQ(view.Proposal, c.proposal);
        EXPECT_EQ(view.Rows[0][2], c.firstShare);
    }
    // No values: the Total row alone, no bars, the title, and no proposal.
    const TValueView empty = ValueDistribution({}, "Odd", "Position: 1");
    EXPECT_EQ(empty.Rows, (Rows{{"Total", "0", "100%"}}));
    EXPECT_TRUE(empty.Points.empty());
    EXPECT_EQ(empty.Title, "Odd (Position: 1)");
    EXPECT_FALSE(empty.Proposal);
}

// This builds the statistic the Assistant computes. The drawings are parsed from their text,
// positions default to 1 to 4, the editor's choice defaults to none, and the lottery defaults to
// four digits.
TAssistantStatistic Statistic(int tag, const Texts& drawings, std::vector<int> positions = {1, 2, 3, 4},
                              std::optional<TAssistantEditorChoice> editor = {}, int digitCount = 4) {
    TAssistantInput input;
    input.ConditionTag = tag;
    input.Drawings = ParseDrawings(drawings);
    input.Positions = std::move(positions);
    input.DigitCount = digitCount;
    input.Editor = std::move(editor);
    return AssistantStatistic(input);
}

constexpr int Tag(TConditionTag tag) { return TagNumber(tag); }

TEST(AssistantStatistic, BaseKinds) {
    const Texts drawings{"1 2 3 4", "2 2 3 9", "5 5 5 5"};
    // Odd at positions 2 and 4 reads the 2nd and 4th digits: (2, 4) gives 0, (2, 9) gives 1, (5,
    // 5) gives 2.
    const TAssistantStatistic odd = Statistic(Tag(TConditionTag::Odd), drawings, {2, 4});
    EXPECT_TRUE(odd.Computed);
    EXPECT_EQ(odd.Values, (Texts{"0", "1", "2"}));
    EXPECT_EQ(odd.Caption, "Odd");
    EXPECT_EQ(odd.PositionsText, "Position: 2,4");
    EXPECT_TRUE(odd.WindowCaption.empty());

    const TAssistantStatistic units = Statistic(Tag(TConditionTag::Units3NumberCount), drawings);
    EXPECT_EQ(units.Caption, "Units (3) number count");
    EXPECT_EQ(units.Values, (Texts{"1", "1", "0"}));

    // Three drawings yield one value fewer than the drawings.
    EXPECT_EQ(Statistic(Tag(TConditionTag::SameLastDrawn), drawings).Values.size(), 2u);

    // Different Number Count names the window and ignores the positions.
    const TAssistantStatistic different = Statistic(Tag(TConditionTag::DifferentNumberCount), drawings, {});
    // These are the distinct digits of each drawing: 1 2 3 4 has 4, 2 2 3 9 has 3 (2, 3, 9), and 5
    // 5 5 5 has 1.
    EXPECT_EQ(different.Values, (Texts{"4", "3", "1"}));
    EXPECT_EQ(different.WindowCaption, "Different Number Count");
    EXPECT_EQ(different.PositionsText, "Different Number Count");

    // The digit-place rows' own tags and kinds without a statistic compute nothing.
    for (TConditionTag tag : {TConditionTag::Position1Number, TConditionTag::MustContainTheNumbers,
                              TConditionTag::LockedNumbers, TConditionTag::HotColdFilter})
        EXPECT_FALSE(Statistic(Tag(tag), drawings).Computed) << Tag(tag);
}

TEST(AssistantStatistic, SubStatisticsOfTheEditorsChoice) {
    TAssistantEditorChoice prime;
    // Function 4 of Adv Number Count is captioned "Prime". In 2 2 3 9, the digits 2, 2 and 3
    // count, which makes 3.
    prime.Function = 4;
    const TAssistantStatistic count = Statistic(Tag(TConditionTag::AdvNumberCount), {"2 2 3 9"}, {1, 2, 3, 4}, prime);
    EXPECT_EQ(count.Caption, "Prime");
    EXPECT_EQ(count.Values, (Texts{"3"}));

    TAssistantEditorChoice run3;
    run3.Function = 5;
    const TAssistantStatistic runs =
        Statistic(Tag(TConditionTag::SuccessiveNumberFilter), {"2 3 4 9", "1 2 3 4", "5 7 1 0"}, {1, 2, 3, 4}, run3);
    EXPECT_EQ(runs.Caption, "Successive 3");
    EXPECT_EQ(runs.Values, (Texts{"1", "0", "0"}));

    // Without the editor's choice, or with no item chosen, nothing is computed.
    EXPECT_FALSE(Statistic(Tag(TConditionTag::AdvNumberSum), {"1 2 3 4"}).Computed);
    TAssistantEditorChoice none;
    none.Function = -1;
    EXPECT_FALSE(Statistic(Tag(TConditionTag::AdvNumberSum), {"1 2 3 4"}, {1}, none).Computed);
}

TEST(AssistantStatistic, GroupsOfTheEditorsChoice) {
    TAssistantEditorChoice range;
    range.RangeFrom = "0";
    range.RangeTo = "4";
    // The count is of the range's numbers that the drawing holds, so the repeated 1 counts once.
    // In 1 1 4 9, only 1 and 4 lie in 0 to 4, which gives 2.
    const TAssistantStatistic zeroToFour =
        Statistic(Tag(TConditionTag::RangeFilter), {"1 1 4 9", "5 6 7 8"}, {1, 2, 3, 4}, range);
    EXPECT_EQ(zeroToFour.Caption, "Range Filter (0-4)");
    EXPECT_EQ(zeroToFour.Values, (Texts{"2", "0"}));
    // Ends chosen downwards stand for the same numbers as the line the editor stores.
    range.RangeFrom = "7";
    range.RangeTo = "3";
    const TAssistantStatistic downwards = Statistic(Tag(TConditionTag::RangeFilter), {"3 7 5 1"}, {1, 2, 3, 4}, range);
    EXPECT_EQ(downwards.Caption, "Range Filter (3-7)");
    // After reordering to 3-7, the drawing 3 7 5 1 holds 3, 5 and 7 of the range, which gives 3.
    EXPECT_EQ(downwards.Values, (Texts{"3"}));
    range.RangeTo = "";
    // An empty end cannot be read as a number, so the statistic throws instead of computing
    // nothing.
    EXPECT_THROW(Statistic(Tag(TConditionTag::RangeFilter), {"3 7 5 1"}, {1, 2, 3, 4}, range), EConvertError);

    TAssistantEditorChoice numbers;
    numbers.Numbers = " 1 1 5 ";
    const TAssistantStatistic groups =
        Statistic(Tag(TConditionTag::NumberGroupsFilter), {"1 0 5 5"}, {1, 2, 3, 4}, numbers);
    // The caption shows the numbers trimmed of their outer blanks. Each listed number the drawing
    // holds counts once per listing: 1, 1 and 5 give 3.
    EXPECT_EQ(groups.Caption, "Number Groups Filter (1 1 5)");
    EXPECT_EQ(groups.Values, (Texts{"3"}));
    // Without positions, no digit is looked at, so the count is 0.
    EXPECT_EQ(Statistic(Tag(TConditionTag::NumberGroupsFilter), {"1 0 5 5"}, {}, numbers).Values, (Texts{"0"}));
    // Numbers no drawing holds never match; a repeated one counts each time, as before.
    numbers.Numbers = "80-999999 1 1";
    EXPECT_EQ(Statistic(Tag(TConditionTag::NumberGroupsFilter), {"1 80 5 5"}, {1, 2, 3, 4}, numbers).Values,
              (Texts{"3"}));

    TAssistantEditorChoice residues;
    residues.Numbers = "0 3 6 9 2 5 8";
    residues.Ticks = "0,2";
    const TAssistantStatistic divided =
        Statistic(Tag(TConditionTag::DividedBy3), {"0 1 2 3"}, {1, 2, 3, 4}, residues);
    // The caption shows the ticked remainders, not the number list. Of 0 1 2 3, the digits 0, 2
    // and 3 are in the list, which gives 3.
    EXPECT_EQ(divided.Caption, "Divided by 3 (0,2)");
    EXPECT_EQ(divided.Values, (Texts{"3"}));
    residues.Ticks = "7,3";
    // The ticks appear in the caption in the order given, not sorted.
    EXPECT_EQ(Statistic(Tag(TConditionTag::MultipleFilter), {"0 1 2 3"}, {1}, residues).Caption,
              "Multiple Filter (7,3)");
}

TEST(AssistantStatistic, DigitPlaces) {
    const Texts three{"4 5 6", "7 8 9"};
    // In a three-digit lottery, the second place code and the first both read the first digit (4
    // and 7). Only the second names its window "Hundred".
    const TAssistantStatistic hundreds = Statistic(kAssistantPosition1 + 1, three, {}, {}, 3);
    EXPECT_EQ(hundreds.Values, (Texts{"4", "7"}));
    EXPECT_EQ(hundreds.WindowCaption, "Hundred");
    EXPECT_EQ(hundreds.Caption + " (" + hundreds.PositionsText + ")", "Position 2 Number (Position 2)");
    const TAssistantStatistic thousands = Statistic(kAssistantPosition1, three, {}, {}, 3);
    EXPECT_EQ(thousands.Values, (Texts{"4", "7"}));
    EXPECT_TRUE(thousands.WindowCaption.empty());
    // In a four-digit lottery, the fourth place reads the last digit and names its window "Units".
    EXPECT_EQ(Statistic(kAssistantPosition4, {"1 2 3 4"}).Values, (Texts{"4"}));
    EXPECT_EQ(Statistic(kAssistantPosition4, {"1 2 3 4"}).WindowCaption, "Units");
}

TEST(AssistantOpenings, EveryOpener) {
    const TAssistantOpening grid = GridAssistantOpening(Tag(TConditionTag::Odd), "Odd", 3, 1);
    EXPECT_EQ(grid.ConditionTag, Tag(TConditionTag::Odd));
    EXPECT_EQ(grid.CaptionSuffix, " - Odd");
    // Four positions are offered, and only the first three are ticked.
    EXPECT_EQ(grid.Positions, (std::vector<std::pair<std::string, bool>>{{"1", true}, {"2", true}, {"3", true},
                                                                         {"4", false}}));
    // A grid's Position 3 Number row opens the third place code, which is two past the first.
    EXPECT_EQ(GridAssistantOpening(Tag(TConditionTag::Position3Number), "Position 3 Number", 4, 0).ConditionTag,
              kAssistantPosition1 + 2);

    const char* places[] = {" - Thousand", " - Hundred", " - Ten", " - Units"};
    for (int p = 0; p < 4; ++p) {
        // Each Position n Number editor opens the matching place code. The caption names the
        // place, and no positions are offered.
        const TAssistantOpening place =
            EditorAssistantOpening(Tag(TConditionTag::Position1Number) + p, "", {{"1", true}});
        EXPECT_EQ(place.ConditionTag, kAssistantPosition1 + p);
        EXPECT_EQ(place.CaptionSuffix, places[p]);
        EXPECT_FALSE(place.ShowPositions);
        EXPECT_TRUE(place.Positions.empty());
    }
    const TAssistantOpening sum = EditorAssistantOpening(6, "Number Sum", {{"1", true}, {"2", false}, {"3", true}});
    EXPECT_EQ(TickedPositions(sum.Positions), (std::vector<int>{1, 3}));
    EXPECT_EQ(sum.CaptionSuffix, " - Number Sum");

    // The digit pad: a three-digit lottery's first three buttons are its hundreds, tens, units.
    struct Case {
        int position, digitCount, code;
    } pads[] = {{1, 4, 100}, {2, 4, 101}, {4, 4, 103}, {1, 3, 101}, {3, 3, 103}, {4, 3, 103}};
    for (const Case& c : pads) {
        const TAssistantOpening pad = PlaceAssistantOpening(c.position, c.digitCount);
        EXPECT_EQ(pad.ConditionTag, c.code) << c.position << "/" << c.digitCount;
        EXPECT_EQ(pad.CaptionSuffix, " - Position " + std::to_string(c.position));
        EXPECT_FALSE(pad.ShowPositions);
    }
    const TAssistantOpening digitSum = SumAssistantOpening(3);
    EXPECT_EQ(digitSum.ConditionTag, Tag(TConditionTag::NumberSum));
    EXPECT_EQ(TickedPositions(digitSum.Positions), (std::vector<int>{1, 2, 3}));
    // Even an empty position list keeps the "Position: " prefix.
    EXPECT_EQ(AssistantPositionsText({}), "Position: ");
    EXPECT_EQ(AssistantPositionsText({1, 2, 3, 4}), "Position: 1,2,3,4");
}

TEST(AssistantOpenings, PictureFileName) {
    // The suffix test is case-sensitive. Only an exact ".Bmp" is kept, and ".bmp" gets another
    // ".Bmp" appended.
    EXPECT_EQ(BitmapFileName("chart"), "chart.Bmp");
    EXPECT_EQ(BitmapFileName("chart.Bmp"), "chart.Bmp");
    EXPECT_EQ(BitmapFileName("chart.bmp"), "chart.bmp.Bmp");
}

// The New Jersey evening Pick-3 history: Odd over the last 100 drawings, and Number Sum over
// the last 20, whose proposal alone passes 896 of the 1,000 tickets.
TEST(AssistantRealHistory, NewJerseyFigures) {
    const std::string file = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";
    // The test is skipped, not failed, when the shared history is not there.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no real history";
    const TDrawingHistory history = TDrawingHistory::Read(file, {3, 9});
    // Range takes inclusive first and last indices, so Count() - 100 to Count() - 1 gives exactly
    // 100 drawings. The first label pins which stretch of the history is used.
    const TDrawingHistory last100 = history.Range(history.Count() - 100, history.Count() - 1);
    ASSERT_EQ(last100.Labels().front(), "3/11/2026");
    const TAssistantStatistic odd = Statistic(1, last100.NumbersTexts(), {1, 2, 3}, {}, 3);
    const TValueView oddView = ValueDistribution(odd.Values, odd.Caption, odd.PositionsText);
    EXPECT_EQ(Rows(oddView.Rows.begin(), oddView.Rows.begin() + 4),
              (Rows{{"0", "18", "18.00%"}, {"1", "36", "36.00%"}, {"2", "34", "34.00%"}, {"3", "12", "12.00%"}}));
    EXPECT_EQ(oddView.Proposal, "0-3");

    const TDrawingHistory last20 = history.Range(history.Count() - 20, history.Count() - 1);
    const TAssistantStatistic sum = Statistic(6, last20.NumbersTexts(), {1, 2, 3}, {}, 3);
    const TValueView sumView = ValueDistribution(sum.Values, sum.Caption, sum.PositionsText);
    ASSERT_EQ(sumView.Proposal, "4-20");

    // The fields go in the order type, tag, caption, condition, included positions, memo, and a
    // final "1". The proposal becomes the condition, over positions 1 2 3, with no memo.
    const auto record = BuildFilterRecord({"1", "6", "Number Sum", *sumView.Proposal, "1 2 3", "", "1"});
    ASSERT_TRUE(record);
    const TPreparedFilter filter(*record);
    TFilterSnapshot snapshot;
    snapshot.DigitCount = 3;
    int passed = 0;
    for (int n = 0; n < 1000; ++n) {
        // Each n from 0 to 999 is split into its three digits, so 407 becomes 4, 0, 7.
        const int ticket[] = {n / 100, n / 10 % 10, n % 10};
        // The bool result adds 1 for each ticket that passes.
        passed += ConditionMet(filter, ticket, snapshot);
    }
    EXPECT_EQ(passed, 896);
}

}  // namespace
