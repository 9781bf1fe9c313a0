// Random texts through every parser of outside text: each input either reads or fails with
// the parser's own error, and makes a bounded number of values (a runaway range trips the
// bound; the time an input takes is measured in bench/bench_parser_fuzz.cpp).
#include "common/RandomParserTexts.h"
#include "evaluation/ConditionParsers.h"
#include "lottery/DrawingsFile.h"
#include "lottery/U_generalunit.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

size_t ValuesIn(const TFilters_Structure& r) {
    // Each flat list counts its own length, and the three nested item lists count every inner
    // element.
    size_t n = r.SubCodes.size() + r.Logic.size() + r.Positions.size() + r.Values.size();
    for (const auto* lists : {&r.ItemNumbers, &r.ItemPositions, &r.ItemValues})
        for (const auto& list : *lists) n += list.size();
    return n;
}

// Runs `parse` on many random texts; it returns the number of values it made.
void Fuzz(const char* name, const std::function<size_t(const std::string&)>& parse) {
    // Each parser sees the same 3000 random texts, one at a time.
    for (const std::string& text : RandomParserTexts(3000)) {
        size_t values = 0;
        try {
            values = parse(text);
        } catch (const EConvertError&) {
        } catch (const EFilterConditionError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << ": unexpected " << e.what() << " for " << testing::PrintToString(text);
        }
        // When the parse threw, values stays 0. Otherwise no input may make more than twice
        // kMaxNumberListItems values.
        EXPECT_LE(values, 2 * kMaxNumberListItems) << name << ": " << testing::PrintToString(text);
    }
}

TEST(ParserFuzz, NumberListsAndLogicTexts) {
    Fuzz("ParseNumberList", [](const std::string& t) { return ParseNumberList(t).size(); });
    Fuzz("LogicFromText", [](const std::string& t) { return LogicFromText(t).size(); });
    Fuzz("LogicalConditionFromText", [](const std::string& t) { return LogicalConditionFromText(t).size(); });
    Fuzz("DrawingNumbers", [](const std::string& t) {
        const std::vector<int> numbers = DrawingNumbers(t);
        // Every number DrawingNumbers returns must lie between 0 and kHighestDrawnNumber.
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
            // "Odd" is given type "1" and the other captions type "3", so each parser behind
            // BuildFilterRecord gets texts from the same fuzz input.
            const std::string type = caption == std::string("Odd") ? "1" : "3";
            const auto r = BuildFilterRecord({type, t.substr(0, 3), caption, t, t.substr(t.size() / 2), t, "1"});
            // A text that BuildFilterRecord rejects counts as zero values.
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
        // Only the numbers part of the split line is parsed and counted.
        return DrawingNumbers(d.Numbers).size();
    });
}

}  // namespace
