#include "lottery/GridExport.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"

#include <xlsxwriter.h>

#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A plain decimal number: an optional minus, digits without a leading zero (or a lone 0), and
// optionally a point and digits. Texts such as "01" or "1 2 3" stay texts.
bool IsPlainNumber(const std::string& text) {
    size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    const size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const size_t intDigits = i - intStart;
    if (intDigits == 0 || (intDigits > 1 && text[intStart] == '0') || intDigits > 15) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' || i + 1 == text.size()) return false;
    for (++i; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

void WriteGridText(const std::string& path, const TGridTable& grid) {
    std::string out;
    auto line = [&out](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) out.push_back('\t');
            out += cells[i];
        }
        out += "\r\n";
    };
    line(grid.Titles);
    for (const auto& row : grid.Rows) line(row);
    WriteFileAtomically(path, out);
}

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::string GridHtmlTable(const TGridTable& grid) {
    std::string out = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>";
    for (const auto& title : grid.Titles) out += "<th>" + HtmlEscaped(title) + "</th>";
    out += "</tr>\n";
    for (const auto& row : grid.Rows) {
        out += "<tr>";
        for (const auto& cell : row) out += "<td>" + HtmlEscaped(cell) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

void WriteGridHtml(const std::string& path, const TGridTable& grid) {
    const std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n</head>\n<body>\n" +
                            GridHtmlTable(grid) + "</body>\n</html>\n";
    WriteFileAtomically(path, out);
}

void WriteGridExcel(const std::string& path, const TGridTable& grid) {
    // The workbook library writes to a file name of its own: the writer's marked file beside the
    // destination, so a full disk is the destination's, and a killed export leaves a file the
    // next save there removes. Its own scratch files go there too, removed as they are made.
    SafeFileWriter out(path);
    std::string folder = fs::path(out.TempPath()).parent_path().string();
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    errno = 0;
    lxw_workbook* workbook = workbook_new_opt(out.TempPath().c_str(), &options);
    if (!workbook)
        throw EFileError("Cannot create file:  " + path +
                         (errno ? std::string(" (") + std::strerror(errno) + ")" : ""));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    auto cell = [sheet](lxw_row_t r, lxw_col_t c, const std::string& text, lxw_format* format) {
        if (IsPlainNumber(text))
            worksheet_write_number(sheet, r, c, std::strtod(text.c_str(), nullptr), format);
        else if (!text.empty())
            worksheet_write_string(sheet, r, c, text.c_str(), format);
    };
    for (size_t c = 0; c < grid.Titles.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), grid.Titles[c].c_str(), bold);
    for (size_t r = 0; r < grid.Rows.size(); ++r)
        for (size_t c = 0; c < grid.Rows[r].size(); ++c)
            cell(static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), grid.Rows[r][c], nullptr);
    errno = 0;
    if (const lxw_error error = workbook_close(workbook); error != LXW_NO_ERROR) {
        // The library's words name no cause; the system's error, when it set one, does.
        const std::string why = errno ? std::strerror(errno) : lxw_strerror(error);
        throw EFileError("Cannot write file:  " + path + " (" + why + ")");
    }
    out.Commit();
}

void WriteGridFile(const std::string& path, const TGridTable& grid, int kind) {
    switch (kind) {
    case kExportText: WriteGridText(path, grid); break;
    case kExportExcel: WriteGridExcel(path, grid); break;
    case kExportHtml: WriteGridHtml(path, grid); break;
    default: break;
    }
}

std::string ExportEnding(int kind) {
    switch (kind) {
    case kExportText: return ".txt";
    case kExportExcel: return ".xlsx";
    case kExportHtml: return ".html";
    default: return "";
    }
}

std::string ExportFileName(const std::string& chosen, int kind) {
    const std::string ending = ExportEnding(kind);
    if (ending.empty()) return chosen;
    // The ending of the file's own name: a dot in a folder name does not count.
    const std::string name = fs::path(chosen).filename().string();
    const size_t dot = name.rfind('.');
    const std::string own = dot == std::string::npos ? "" : name.substr(dot);
    std::string capitalised = ending;
    capitalised[1] = static_cast<char>(capitalised[1] - 'a' + 'A');
    std::string upper = ending;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (own == ending || own == capitalised || own == upper) return chosen;
    return chosen + ending;
}
