#pragma once
// The drawings file: one drawing a line, oldest first; a line is a label, one blank, and the
// drawing's numbers. Every reader splits and checks lines here.
#include "platform/Exceptions.h"

#include <string>
#include <vector>

// A drawing's numbers lie in 0..80, the largest number of any game the program plays.
constexpr int kHighestDrawnNumber = 80;

struct TDrawing {
    std::string Label;    // text before the first blank ("" for a line without a blank)
    std::string Numbers;  // text after the first blank (the whole line when it has none)
};

// A line of a drawings file that is no drawing; what() names the file and the line. A
// conversion error, as the number list's own error it carries.
class EDrawingsFileError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

TDrawing SplitDrawingLine(const std::string& line);
// The numbers of a drawing's text (blanks and control characters around it ignored). Throws
// EConvertError for a text that is no number list or holds a number above 80.
std::vector<int> DrawingNumbers(const std::string& numbersText);
// Reads every drawing of the file. Blank lines (a final empty line most editors write) are no
// drawings and are skipped. False when the file cannot be read (missing included); `drawings`
// is then empty. Throws EDrawingsFileError for a line without numbers, whose numbers are no
// number list, or with a number above 80: "<path>, line <n> '<line>': <reason>". With
// `numbers`, each drawing's numbers as read come too, so nobody parses the file twice.
bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings,
                      std::vector<std::vector<int>>* numbers = nullptr);
