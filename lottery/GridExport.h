#pragma once
// The files a grid is saved as: text, Excel workbook or HTML page of its titles and rows.
// Each is written beside the destination and put in place when complete.
#include <string>
#include <vector>

// Export kinds, as the grids' save commands number them.
constexpr int kExportText = 1;
constexpr int kExportExcel = 2;
constexpr int kExportHtml = 3;

// What a grid shows: column titles and the cell texts row by row.
struct TGridTable {
    std::vector<std::string> Titles;
    std::vector<std::vector<std::string>> Rows;
};

// Text: titles and rows, cells separated by tabs, lines ended by CR LF.
void WriteGridText(const std::string& path, const TGridTable& grid);
// The grid as one HTML table element: titles as header cells, texts escaped.
std::string GridHtmlTable(const TGridTable& grid);
// HTML: one table, titles as header cells, texts escaped.
void WriteGridHtml(const std::string& path, const TGridTable& grid);
// An .xlsx workbook with one sheet: bold titles, then the rows; a cell that is a plain
// decimal number is written as a number, any other as text.
void WriteGridExcel(const std::string& path, const TGridTable& grid);
// `text` with &, <, > and " written as HTML entities.
std::string HtmlEscaped(const std::string& text);
// By kind; an unknown kind writes nothing. Throws EFileError when the file cannot be written.
void WriteGridFile(const std::string& path, const TGridTable& grid, int kind);

// The ending every kind's file gets ("" for an unknown kind), and the endings taken as it.
std::string ExportEnding(int kind);
// The file to write for the name the user chose: kept when its ending is one of the kind's
// own spellings (".txt", ".Txt", ".TXT"), else the kind's ending appended.
std::string ExportFileName(const std::string& chosen, int kind);
