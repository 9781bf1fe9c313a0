// Random texts through every parser of outside text: each input either reads or fails with
// the parser's own error, within a bounded time and a bounded number of values.
#include "evaluation/ConditionParsers.h"
#include "lottery/DrawingsFile.h"
#include "lottery/U_generalunit.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Far above what any input takes; a quadratic step or a runaway range trips it.
constexpr auto kTimePerInput = std::chrono::seconds(2);

// Pieces the parsers give a meaning to, so random texts reach deep into them.
const std::vector<std::string> kPieces{
    "0", "1", "7", "9", "80", "81", "255", "256", "999999", "2147483647", "2147483648", "99999999999",
    " ", "  ", "-", "--", "+", "|", "$", "[", "]", "1", "AND", "OR", "null", "\t", "\r", "\n", "\0", "k",
    "t", "y", "w", "p", "x", "0-999999", "1-3", "3-1", "Odd", "Number Sum", "Successive", "|$1AND", "|$0",
    "\xC3\xA9", "\xFF"};

std::string RandomText(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(0, 40);
    std::uniform_int_distribution<size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    for (int n = count(rng); n > 0; --n) {
        if (rng() % 8 == 0)
            text += static_cast<char>(byte(rng));
        else
            text += kPieces[piece(rng)];
    }
    return text;
}

size_t ValuesIn(const TFilters_Structure& r) {
    size_t n = r.SubCodes.size() + r.Logic.size() + r.Positions.size() + r.Values.size();
    for (const auto* lists : {&r.ItemNumbers, &r.ItemPositions, &r.ItemValues})
        for (const auto& list : *lists) n += list.size();
    return n;
}

// Runs `parse` on many random texts; it returns the number of values it made.
void Fuzz(const char* name, const std::function<size_t(const std::string&)>& parse) {
    std::mt19937 rng(20261212);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = RandomText(rng);
        const auto start = std::chrono::steady_clock::now();
        size_t values = 0;
        try {
            values = parse(text);
        } catch (const EConvertError&) {
        } catch (const EFilterConditionError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << ": unexpected " << e.what() << " for " << testing::PrintToString(text);
        }
        EXPECT_LE(values, 2 * kMaxNumberListItems) << name << ": " << testing::PrintToString(text);
        EXPECT_LT(std::chrono::steady_clock::now() - start, kTimePerInput) << name << ": " << testing::PrintToString(text);
    }
}

TEST(ParserFuzz, NumberListsAndLogicTexts) {
    Fuzz("ParseNumberList", [](const std::string& t) { return ParseNumberList(t).size(); });
    Fuzz("LogicFromText", [](const std::string& t) { return LogicFromText(t).size(); });
    Fuzz("LogicalConditionFromText", [](const std::string& t) { return LogicalConditionFromText(t).size(); });
    Fuzz("DrawingNumbers", [](const std::string& t) {
        const std::vector<int> numbers = DrawingNumbers(t);
        for (int n : numbers) EXPECT_TRUE(n >= 0 && n <= kHighestDrawnNumber) << n;
        return numbers.size();
    });
}

TEST(ParserFuzz, ConditionMemos) {
    for (int tag : {22, 23, 24, 25})
        Fuzz("ParseCompositeCondition", [tag](const std::string& t) {
            TFilters_Structure r;
            ParseCompositeCondition(tag, t, r);
            return ValuesIn(r);
        });
    using Parser = void (*)(const std::string&, TFilters_Structure&);
    for (Parser parse : {&ParseGroupCondition, &ParseMustContainCondition, &ParseLockedCondition, &ParseHistoryCondition})
        Fuzz("condition list", [parse](const std::string& t) {
            TFilters_Structure r;
            parse(t, r);
            return ValuesIn(r);
        });
    for (const char* caption : {"Odd", "Range Filter", "Locked Numbers", "Delete History Drawings"})
        Fuzz("BuildFilterRecord", [caption](const std::string& t) {
            const std::string type = caption == std::string("Odd") ? "1" : "3";
            const auto r = BuildFilterRecord({type, t.substr(0, 3), caption, t, t.substr(t.size() / 2), t, "1"});
            return r ? ValuesIn(*r) : 0;
        });
}

TEST(ParserFuzz, TicketsFilesAndDrawingsFiles) {
    Fuzz("TicketsFileReader", [](const std::string& t) {
        TicketsFileReader in(t);
        size_t values = 0;
        while (in.Next()) values += in.Numbers().size();
        return values;
    });
    Fuzz("SplitDrawingLine", [](const std::string& t) {
        const TDrawing d = SplitDrawingLine(t);
        return DrawingNumbers(d.Numbers).size();
    });
}

}  // namespace
