/*
 * Turns the checked rows of table Filters into TFilters_Structure records for a run.
 * CheckedFilterRecords reads the rows, and BuildFilterRecord picks a reader by Condition_Type:
 * type 1 reads a value list, type 2 the composite reader of the tag, type 3 the reader that the
 * caption's kind names. The condition-list readers share ReadConditionList, which walks the
 * bar-separated lines of a memo, lets a head handler fill one list, sends each bracket to its own
 * list and reads the logic tail; ParseInto then appends the result to the record. Conversion
 * failures arrive as EConvertError, and BuildFilterRecord rethrows them as EFilterConditionError
 * naming the caption.
 */
#include "evaluation/ConditionParsers.h"

#include "evaluation/FilterKinds.h"
#include "platform/Dataset.h"
#include "platform/LineReader.h"
#include "lottery/U_generalunit.h"

#include <charconv>
#include <functional>
#include <string_view>

namespace {

std::string TrimStr(std::string_view s) { return std::string(TrimText(s)); }


[[noreturn]] void ConvertError(std::string_view text) { ThrowNotAnInteger(text); }

int StrToInt(std::string_view text) { return NumberFromText(text); }

// AND or empty gives LogicAnd and OR gives LogicOr; any other text is a number list that counts
// against the caller's budget.
LogicList LogicFromText(const std::string& text, size_t& budget) {
    if (text == "AND" || text.empty()) return {LogicAnd};
    if (text == "OR") return {LogicOr};
    return ParseNumberList(text, budget);
}

// What one condition-list parser makes of a line's head, and the list each bracket goes to.
struct LineForm {
    std::function<void(const std::string& head, TFilters_Structure& out, size_t& budget)> head;
    // One list per bracket, in bracket order: for composite lines the first bracket goes to
    // ItemPositions and the second to ItemValues.
    std::vector<FilterNumberLists TFilters_Structure::*> brackets;
};

// The line loop all four condition-list parsers share. The lists are filled on a scratch
// record and handed over only when the whole memo was read.
TFilters_Structure ReadConditionList(const std::string& memo, const LineForm& form) {
    TFilters_Structure out;
    // An empty memo gives an empty record with default logic.
    if (memo.empty()) return out;
    // Every number of every line counts against one bound: many lines of long ranges must
    // not add up to more than a single list may hold.
    size_t budget = kMaxNumberListItems;
    std::string_view rest(memo);
    // Trace with a Group line "7[1,2][3]|$1OR": head "7" goes to ItemNumbers, "1,2" to
    // ItemPositions, "3" to ItemValues, then the rest "|$1OR" ends the loop and flag 1 gives
    // LogicOr.
    while (rest.find('|') != std::string_view::npos) {
        if (rest.front() == '|') {
            // A bar followed by '$' starts the logic tail; any other leading bar only separates
            // two lines and is dropped.
            if (rest.find('$') == 1) break;
            rest.remove_prefix(1);
        }
        // A line must carry its brackets; one without them would never move the reading on.
        const std::size_t headEnd = rest.find('[');
        if (headEnd == std::string_view::npos) ConvertError(rest);
        form.head(std::string(rest.substr(0, headEnd)), out, budget);
        // The whole line is kept so that a bracket error names the line and not just the rest of
        // it.
        const std::string_view line = rest;
        for (auto list : form.brackets) {
            const std::size_t open = rest.find('[');
            if (open == std::string_view::npos) ConvertError(line);
            rest.remove_prefix(open + 1);
            const std::size_t close = rest.find(']');
            if (close == std::string_view::npos) ConvertError(line);
            (out.*list).push_back(ParseNumberList(TrimStr(rest.substr(0, close)), budget));
        }
        // After the last bracket, rest starts at that bracket's content; skipping past its ']'
        // puts the next line's bar in front.
        rest.remove_prefix(rest.find(']') + 1);
    }
    // Logic tail: "|$" (or whatever two characters stand there), a flag digit, the logic text.
    if (rest.size() < 3) ConvertError(rest);
    const std::string_view flag = rest.substr(2, 1);
    if (flag[0] < '0' || flag[0] > '9') ConvertError(flag);
    // Only flag 1 reads the logic text; any other digit gives AND and ignores the text.
    if (StrToInt(flag) == 1)
        out.Logic = LogicFromText(std::string(rest.substr(3)), budget);
    else
        out.Logic = {LogicAnd};
    return out;
}

template <class T>
void Append(std::vector<T>& to, std::vector<T>& from) {
    // The elements are moved, so from keeps moved-from entries and is not meant to be used
    // afterwards.
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

void ParseInto(const std::string& memo, const LineForm& form, TFilters_Structure& record) {
    // The memo is read into a scratch record first, so a line that throws leaves the record
    // unchanged.
    TFilters_Structure parsed = ReadConditionList(memo, form);
    Append(record.SubCodes, parsed.SubCodes);
    Append(record.ItemNumbers, parsed.ItemNumbers);
    Append(record.ItemPositions, parsed.ItemPositions);
    Append(record.ItemValues, parsed.ItemValues);
    // Logic replaces the record's logic instead of being appended.
    record.Logic = std::move(parsed.Logic);
}

void NumbersHead(const std::string& head, TFilters_Structure& out, size_t& budget) {
    out.ItemNumbers.push_back(ParseNumberList(head, budget));
}

}  // namespace

LogicList LogicFromText(const std::string& text) {
    // A fresh budget of kMaxNumberListItems for a single logic text.
    size_t budget = kMaxNumberListItems;
    return LogicFromText(text, budget);
}

LogicList LogicalConditionFromText(const std::string& text) {
    const std::string word = TrimStr(text);
    if (word == "AND" || word.empty()) return {LogicAnd};
    if (word == "OR") return {LogicOr};
    return ParseNumberList(text);
}

// True for AND, OR or any text ParseNumberList accepts; only a conversion error gives false, other
// exceptions pass through.
bool LogicalConditionAccepted(const std::string& text) {
    const std::string_view word = TrimText(text);
    if (word == "AND" || word == "OR") return true;
    try {
        ParseNumberList(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

void ParseCompositeCondition(int tag, const std::string& memo, TFilters_Structure& record) {
    const TFilterKind* kind = FindFilterKind(tag);
    // An unknown tag gives no names, so every line of its memo is refused.
    const std::span<const std::string_view> names = kind ? kind->Functions : std::span<const std::string_view>();
    // A name the tag does not have is refused: a line without its sub-code would shift every
    // later line onto the wrong positions and values.
    auto subCode = [&names](const std::string& head, TFilters_Structure& out, size_t&) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == head) {
                // Sub-codes are 1-based: the second name of the kind gives 2.
                out.SubCodes.push_back(static_cast<int>(i) + 1);
                return;
            }
        ConvertError(head);
    };
    ParseInto(memo, {subCode, {&TFilters_Structure::ItemPositions, &TFilters_Structure::ItemValues}}, record);
}

void ParseGroupCondition(const std::string& memo, TFilters_Structure& record) {
    ParseInto(memo, {NumbersHead, {&TFilters_Structure::ItemPositions, &TFilters_Structure::ItemValues}}, record);
}

void ParseMustContainCondition(const std::string& memo, TFilters_Structure& record) {
    // MustContain lines have a single bracket, their positions.
    ParseInto(memo, {NumbersHead, {&TFilters_Structure::ItemPositions}}, record);
}

void ParseLockedCondition(const std::string& memo, TFilters_Structure& record) {
    auto lockedNumber = [](const std::string& head, TFilters_Structure& out, size_t& budget) {
        // Each locked number counts one against the budget, like one list item.
        if (budget == 0) ConvertError(head);
        --budget;
        out.SubCodes.push_back(StrToInt(head));
    };
    ParseInto(memo,
              {lockedNumber,
               {&TFilters_Structure::ItemNumbers, &TFilters_Structure::ItemPositions, &TFilters_Structure::ItemValues}},
              record);
}

void ParseHistoryCondition(const std::string& memo, TFilters_Structure& record) {
    // Trace "1,2|3,4|5": drawings [1,2] and [3,4], then the segment after the last bar, [5], gives
    // the positions.
    FilterNumberLists drawings;
    std::vector<int> positions;
    if (!memo.empty()) {
        // One bound for the whole memo, as for the other condition lists.
        size_t budget = kMaxNumberListItems;
        std::string_view rest(memo);
        for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
            drawings.push_back(ParseNumberList(TrimStr(rest.substr(0, bar)), budget));
            rest.remove_prefix(bar + 1);
        }
        positions = ParseNumberList(TrimStr(rest), budget);
    }
    Append(record.ItemNumbers, drawings);
    Append(record.Positions, positions);
}

std::optional<TFilters_Structure> BuildFilterRecord(const TFilterRow& row) {
    const std::string& type = row.Condition_Type;
    // Types other than 1, 2 and 3 give nullopt, and the caller skips the row.
    if (type != "1" && type != "2" && type != "3") return std::nullopt;
    auto refuse = [&row](const char* what) {
        throw EFilterConditionError("Filter Name: [" + row.Condition_Caption + "] condition " + what);
    };
    // An empty Condition is refused for every type, even though types 2 and 3 read Condition_Memo.
    if (row.Condition.empty()) refuse("is empty!");

    TFilters_Structure record;
    const std::string& caption = row.Condition_Caption;
    if (type == "1") {
        try {
            record.Values = ParseNumberList(row.Condition);
        } catch (const EConvertError&) {
            refuse("formate error!");
        }
        record.Kind = StrToInt(row.Condition_Tag);
        record.Positions = ParseNumberList(row.IncludePos);
    } else if (type == "2") {
        try {
            // The tag is read inside the try because the composite reader needs it to look up the
            // kind's names.
            record.Kind = StrToInt(row.Condition_Tag);
            ParseCompositeCondition(record.Kind, row.Condition_Memo, record);
        } catch (const EConvertError&) {
            refuse("formate error!");
        }
    } else {
        try {
            // The run reads a list row by the reader of the kind its caption names.
            const TFilterKind* kind = FindFilterKindByCaption(caption);
            // A caption with no kind falls back to Values; Values and Composite kinds read nothing
            // in this branch.
            switch (kind ? kind->Parser : TConditionParser::Values) {
            case TConditionParser::Group: ParseGroupCondition(row.Condition_Memo, record); break;
            case TConditionParser::MustContain: ParseMustContainCondition(row.Condition_Memo, record); break;
            case TConditionParser::Locked: ParseLockedCondition(row.Condition_Memo, record); break;
            case TConditionParser::History: ParseHistoryCondition(row.Condition_Memo, record); break;
            case TConditionParser::Values:
            case TConditionParser::Composite: break;
            }
        } catch (const EConvertError&) {
            refuse("formate error!");
        }
        record.Kind = StrToInt(row.Condition_Tag);
    }
    // Type is the single digit already checked above, so it is 1, 2 or 3.
    record.Type = type[0] - '0';
    record.Caption = caption;
    record.Hold = row.HoldRemove == "1";
    // Hits starts at zero for each run.
    record.Hits = 0;
    return record;
}

std::vector<TFilters_Structure> CheckedFilterRecords(TADOQuery& rows) {
    std::vector<TFilters_Structure> records;
    // The query object is reused, so it is closed before its SQL changes.
    rows.Close();
    rows.SetSQL("select * from Filters where Checked='1'");
    rows.Open();
    auto text = [&rows](const char* field) { return rows.FieldByName(field).AsString(); };
    try {
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const TFilterRow row{text("Condition_Type"), text("Condition_Tag"), text("Condition_Caption"),
                                 text("Condition"),      text("IncludePos"),    text("Condition_Memo"),
                                 text("HoldRemove")};
            // Rows of other types give nullopt and are left out.
            if (auto record = BuildFilterRecord(row)) records.push_back(std::move(*record));
        }
    } catch (...) {
        // On any failure the query is closed before the error moves on, and the records read so
        // far are dropped.
        rows.Close();
        throw;
    }
    rows.Close();
    return records;
}
