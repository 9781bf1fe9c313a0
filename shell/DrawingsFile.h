#pragma once
// The drawings file: one drawing a line, oldest first; a line is a label, one blank, and the
// drawing's numbers. Every reader splits lines here.
#include <string>
#include <vector>

struct TDrawing {
    std::string Label;    // text before the first blank ("" for a line without a blank)
    std::string Numbers;  // text after the first blank (the whole line when it has none)
};

TDrawing SplitDrawingLine(const std::string& line);
// False when the file cannot be read (missing included); `drawings` is then empty.
bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings);
