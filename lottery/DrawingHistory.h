#pragma once
// The drawing history of one command: the drawings file read once, each drawing's label, its
// numbers text and its parsed numbers, oldest first. The statistics pages, the assistant and
// the prediction take their drawings from it, and ranges of it by the chosen indexes (labels
// may repeat, so a range is never found by its label text). A line that is no drawing keeps
// its place: its label is listed, and taking the numbers of a history or range that holds it
// reports it.
#include "lottery/DrawingsFile.h"

#include <set>
#include <string>
#include <vector>

class TDrawingHistory {
public:
    TDrawingHistory() = default;
    // The drawings as split lines, blank lines left out; `source` names them in the error of a drawing whose numbers
    // are none: EConvertError "<source>, line <n>: <why>".
    explicit TDrawingHistory(const std::vector<TDrawing>& drawings, const std::string& source = {});

    // Reads the file once, each line checked for the current lottery's rule. A file that
    // cannot be read (a missing one included) gives no drawings and Readable() false.
    static TDrawingHistory Read(const std::string& path, const TDrawingsLottery& lottery);

    bool Readable() const { return readable_; }
    int Count() const { return static_cast<int>(labels_.size()); }
    bool Empty() const { return labels_.empty(); }

    // Per drawing, in file order: the label and the numbers text, both trimmed of blanks and
    // control characters (the numbers texts are what the calculators take), and the numbers.
    // The numbers, as texts or read, throw EDrawingsFileError for the first line that is no
    // drawing; the labels are always there.
    const std::vector<std::string>& Labels() const { return labels_; }
    const std::vector<std::string>& NumbersTexts() const {
        CheckDrawings();
        return texts_;
    }
    const std::vector<std::vector<int>>& Numbers() const {
        CheckDrawings();
        return numbers_;
    }
    // One drawing's numbers; throws EDrawingsFileError when its line is no drawing.
    const std::vector<int>& NumbersAt(int index) const;
    // Throws EDrawingsFileError for the first line that is no drawing.
    void CheckDrawings() const;
    // Why each line that is no drawing is none ("<path>, line <n> '<line>': <why>"), in file order.
    std::vector<std::string> Faults() const;
    // The history without its lines that are no drawing: what a command computes over, and
    // counts, when it goes on without them.
    TDrawingHistory WithoutFaults() const&;
    TDrawingHistory WithoutFaults() &&;  // moves a history without such lines, uncopied
    // How many drawings (lines that are drawings) stand before index `index`.
    int DrawingsBefore(int index) const;

    // The drawings from index `from` to index `to`, both included. A `to` at or before `from`,
    // or past the last drawing, runs to the end; a `from` outside the history gives none.
    TDrawingHistory Range(int from, int to) const;
    // The `count` drawings that end at index `last` (fewer when fewer lie before it); none when
    // `last` is outside the history or count < 1.
    TDrawingHistory EndingAt(int last, int count) const;

private:
    TDrawingHistory Slice(int first, int end) const;
    bool readable_ = true;
    std::vector<std::string> labels_;
    std::vector<std::string> texts_;
    std::vector<std::vector<int>> numbers_;
    struct Fault {
        int Index;
        std::string Message;
    };
    std::vector<Fault> faults_;  // the lines that are no drawing, by index, ascending
};

// The lines that are no drawing one window has named. A window that needs such lines names
// them all at once, each once, and computes over the other drawings.
class TNamedFaults {
public:
    // Those of `faults` this window has not named yet, in their order, from now on named.
    std::vector<std::string> NameNew(const std::vector<std::string>& faults);

private:
    std::set<std::string> named_;
};
