/*
 * Holds a drawing history as three parallel vectors of labels, numbers texts and parsed numbers,
 * which always have the same length and share indexes. The constructor parses split drawings and
 * throws on the first bad one, while Read takes a file reader's result and records bad lines in
 * faults_ instead. Each faulted line keeps its place in all three vectors. The number accessors
 * throw for faults, WithoutFaults drops them, and Range and EndingAt cut sub-histories through
 * Slice, which shifts the fault indexes to the new start.
 */
#include "lottery/DrawingHistory.h"

#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "lottery/U_generalunit.h"

#include <algorithm>

TDrawingHistory::TDrawingHistory(const std::vector<TDrawing>& drawings, const std::string& source) {
    labels_.reserve(drawings.size());
    texts_.reserve(drawings.size());
    numbers_.reserve(drawings.size());
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        // A blank line is no drawing; the lines after it keep their numbers in errors.
        if (TrimText(drawings[i].Label).empty() && TrimText(drawings[i].Numbers).empty()) continue;
        labels_.emplace_back(TrimText(drawings[i].Label));
        texts_.emplace_back(TrimText(drawings[i].Numbers));
        try {
            // A parse failure is rethrown with the source name and the 1-based input line, so no
            // history is built.
            numbers_.push_back(DrawingNumbers(texts_.back()));
        } catch (const EConvertError& e) {
            throw EConvertError(source + ", line " + std::to_string(i + 1) + ": " + e.what());
        }
    }
}

TDrawingHistory TDrawingHistory::Read(const std::string& path, const TDrawingsLottery& lottery) {
    TDrawingHistory history;
    std::vector<TDrawing> drawings;
    if (!ReadDrawingsFile(path, drawings, lottery)) {
        history.readable_ = false;
        return history;
    }
    // The reader has checked and parsed every line; its numbers are taken as they are.
    history.labels_.reserve(drawings.size());
    history.texts_.reserve(drawings.size());
    history.numbers_.reserve(drawings.size());
    for (TDrawing& d : drawings) {
        // Count() before the pushes is this drawing's index, and appending in file order keeps
        // faults_ ascending, which the binary searches need.
        if (!d.Fault.empty()) history.faults_.push_back({history.Count(), std::move(d.Fault)});
        history.labels_.push_back(std::move(d.Label));
        history.texts_.push_back(std::move(d.Numbers));
        history.numbers_.push_back(std::move(d.Drawn));
    }
    return history;
}

const std::vector<int>& TDrawingHistory::NumbersAt(int index) const {
    // This binary search depends on faults_ being sorted by index.
    const auto fault =
        std::lower_bound(faults_.begin(), faults_.end(), index, [](const Fault& f, int i) { return f.Index < i; });
    if (fault != faults_.end() && fault->Index == index) throw EDrawingsFileError(fault->Message);
    // at() throws std::out_of_range for an index outside the history.
    return numbers_.at(static_cast<size_t>(index));
}

void TDrawingHistory::CheckDrawings() const {
    if (!faults_.empty()) throw EDrawingsFileError(faults_.front().Message);
}

std::vector<std::string> TDrawingHistory::Faults() const {
    std::vector<std::string> messages;
    messages.reserve(faults_.size());
    for (const Fault& f : faults_) messages.push_back(f.Message);
    return messages;
}

TDrawingHistory TDrawingHistory::WithoutFaults() && {
    // A history without faults is moved out whole; otherwise the copying overload filters it.
    if (faults_.empty()) return std::move(*this);
    return static_cast<const TDrawingHistory&>(*this).WithoutFaults();
}

TDrawingHistory TDrawingHistory::WithoutFaults() const& {
    if (faults_.empty()) return *this;
    TDrawingHistory out;
    out.readable_ = readable_;
    auto fault = faults_.begin();
    // A single pass walks the sorted faults alongside the indexes and skips each faulted one.
    for (int i = 0; i < Count(); ++i) {
        if (fault != faults_.end() && fault->Index == i) {
            ++fault;
            continue;
        }
        const auto at = static_cast<size_t>(i);
        out.labels_.push_back(labels_[at]);
        out.texts_.push_back(texts_[at]);
        out.numbers_.push_back(numbers_[at]);
    }
    return out;
}

int TDrawingHistory::DrawingsBefore(int index) const {
    // Example: with faults at 1 and 3 and an index of 4, lower_bound finds two faults before it,
    // so 4 - 2 = 2 drawings come before it.
    index = std::clamp(index, 0, Count());
    const auto faults =
        std::lower_bound(faults_.begin(), faults_.end(), index, [](const Fault& f, int i) { return f.Index < i; });
    return index - static_cast<int>(faults - faults_.begin());
}

TDrawingHistory TDrawingHistory::Slice(int first, int end) const {
    TDrawingHistory out;
    // The caller must pass 0 <= first <= end <= Count(); fault indexes are shifted so that they
    // count from first.
    const auto b = static_cast<std::ptrdiff_t>(first), e = static_cast<std::ptrdiff_t>(end);
    out.labels_.assign(labels_.begin() + b, labels_.begin() + e);
    out.texts_.assign(texts_.begin() + b, texts_.begin() + e);
    out.numbers_.assign(numbers_.begin() + b, numbers_.begin() + e);
    for (const Fault& f : faults_)
        if (f.Index >= first && f.Index < end) out.faults_.push_back({f.Index - first, f.Message});
    return out;
}

TDrawingHistory TDrawingHistory::Range(int from, int to) const {
    if (from < 0 || from >= Count()) return Slice(0, 0);
    // Example with Count 10: Range(2, 5) gives Slice(2, 6), while Range(5, 5) and Range(5, 20)
    // both give Slice(5, 10).
    const int end = to > from && to < Count() ? to + 1 : Count();
    return Slice(from, end);
}

TDrawingHistory TDrawingHistory::EndingAt(int last, int count) const {
    if (count < 1 || last < 0 || last >= Count()) return Slice(0, 0);
    // Example: EndingAt(7, 3) gives Slice(5, 8), and EndingAt(1, 5) clamps first to 0, giving
    // Slice(0, 2).
    const int first = last - count + 1 > 0 ? last - count + 1 : 0;
    return Slice(first, last + 1);
}

std::vector<std::string> TNamedFaults::NameNew(const std::vector<std::string>& faults) {
    std::vector<std::string> fresh;
    for (const std::string& fault : faults)
        if (named_.insert(fault).second) fresh.push_back(fault);
    return fresh;
}
