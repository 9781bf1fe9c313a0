#include "statistics/ui/U_GridReport.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <QPrinter>

#include <algorithm>
#include <vector>

// Where everything goes on the pages, in the printer's pixels.
struct TGridReportPages::TLayout {
    QRectF Page;
    QFont PageFont, TitleFont, Body;
    qreal Line = 0;      // the page header and footer lines
    qreal Title = 0;     // the report title over the first page's table
    qreal TitleRow = 0;  // the table's column titles
    qreal Row = 0;
    bool UprightTitles = false;
    std::vector<qreal> Widths;
    qreal Left = 0;         // the table's left edge, centred on the page
    int FirstPageRows = 1;  // rows under the report title
    int PageRows = 1;
    int Pages = 1;
};

namespace {

const QColor kHeaderColour(128, 0, 0);  // maroon
const QColor kRuleColour(160, 160, 160);
const QColor kTitleRowColour(235, 235, 235);
constexpr qreal kBodyPoints = 8;
// Smaller than this cannot be read on paper: a table still wider is cut at the right edge.
constexpr qreal kSmallestBodyPoints = 5;

QFont PageFont(const QPrinter* printer) { return PrinterPixelFont(QFont("MS Sans Serif"), 8, printer); }

QFont BodyFont(const QPrinter* printer, qreal points) { return PrinterPixelFont(QFont("Arial"), points, printer); }

QFont TitleFont(const QPrinter* printer) {
    QFont font = PrinterPixelFont(QFont("Arial"), 12, printer);
    font.setBold(true);
    return font;
}

// The widest cell of each column. The grids hold numbers and dates of a few lengths: a cell
// is measured only when it is longer than the longest so far, or as long and among the first
// few of that length.
std::vector<qreal> CellWidths(const QFontMetricsF& metrics, const TGridTable& grid) {
    const size_t columns = grid.Titles.size();
    std::vector<qreal> widths(columns, 0);
    std::vector<size_t> longest(columns, 0);
    constexpr int kSameLength = 16;  // cells of the longest length measured per column
    std::vector<int> measured(columns, 0);
    for (const auto& row : grid.Rows)
        for (size_t c = 0; c < columns && c < row.size(); ++c) {
            const size_t length = row[c].size();
            if (length == 0 || length < longest[c] || (length == longest[c] && measured[c] >= kSameLength)) continue;
            measured[c] = length > longest[c] ? 1 : measured[c] + 1;
            longest[c] = length;
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(QString::fromStdString(row[c])));
        }
    return widths;
}

TGridReportPages::TLayout LayOut(QPrinter* printer, const TGridReport& report) {
    TGridReportPages::TLayout layout;
    layout.Page = QRectF(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    layout.PageFont = PageFont(printer);
    layout.TitleFont = TitleFont(printer);
    layout.Line = QFontMetricsF(layout.PageFont).height();
    layout.Title = QFontMetricsF(layout.TitleFont).height() * 1.5;

    // Columns are as wide as their cells. Titles stand upright when lying flat they would
    // widen the table past the page; a table still too wide gets a smaller font.
    const QFont reference = BodyFont(printer, kBodyPoints);
    const QFontMetricsF metrics(reference);
    const std::vector<qreal> cells = CellWidths(metrics, report.Grid);
    const qreal pad = metrics.averageCharWidth() * 1.5;
    std::vector<qreal> titles;
    for (const std::string& title : report.Grid.Titles)
        titles.push_back(metrics.horizontalAdvance(QString::fromStdString(title)));
    const auto total = [](const std::vector<qreal>& widths) {
        qreal sum = 0;
        for (qreal w : widths) sum += w;
        return sum;
    };
    std::vector<qreal> widths(cells.size());
    for (size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(cells[c], titles[c]) + pad;
    qreal titleRow = metrics.height() + pad / 2;
    if (total(widths) > layout.Page.width()) {
        layout.UprightTitles = true;
        titleRow = pad;
        for (size_t c = 0; c < cells.size(); ++c) {
            widths[c] = std::max(cells[c], metrics.height()) + pad;
            titleRow = std::max(titleRow, titles[c] + pad);
        }
    }
    qreal scale = 1;
    if (const qreal wide = total(widths); wide > layout.Page.width())
        scale = std::max(kSmallestBodyPoints / kBodyPoints, layout.Page.width() / wide);
    layout.Body = BodyFont(printer, kBodyPoints * scale);
    for (qreal& w : widths) w *= scale;
    layout.Widths = widths;
    layout.TitleRow = titleRow * scale;
    layout.Row = QFontMetricsF(layout.Body).lineSpacing();
    layout.Left = std::max<qreal>(0, (layout.Page.width() - total(widths)) / 2);

    const qreal body = layout.Page.height() - layout.Line * 4;  // header and footer, a gap under each
    layout.FirstPageRows = std::max(1, static_cast<int>((body - layout.Title - layout.TitleRow) / layout.Row));
    layout.PageRows = std::max(1, static_cast<int>((body - layout.TitleRow) / layout.Row));
    const int rows = static_cast<int>(report.Grid.Rows.size());
    layout.Pages = 1 + (std::max(0, rows - layout.FirstPageRows) + layout.PageRows - 1) / layout.PageRows;
    return layout;
}

void PaintTitleRow(QPainter& painter, const TGridReportPages::TLayout& layout, const TGridTable& grid, qreal top) {
    painter.setFont(layout.Body);
    painter.setPen(Qt::black);
    qreal x = layout.Left;
    for (size_t c = 0; c < layout.Widths.size(); ++c) {
        const qreal w = layout.Widths[c];
        painter.fillRect(QRectF(x, top, w, layout.TitleRow), kTitleRowColour);
        const QString title = QString::fromStdString(grid.Titles[c]);
        if (layout.UprightTitles) {
            // Read from the bottom up, starting just over the first row.
            painter.save();
            painter.translate(x, top + layout.TitleRow);
            painter.rotate(-90);
            painter.drawText(QRectF(layout.Row / 4, 0, layout.TitleRow, w), Qt::AlignLeft | Qt::AlignVCenter, title);
            painter.restore();
        } else {
            painter.drawText(QRectF(x, top, w, layout.TitleRow), Qt::AlignCenter, title);
        }
        x += w;
    }
}

// Rows [first, end) under the title row at `top`: each column is one text of a line per row,
// so a page is a few dozen items however many rows it holds.
void PaintRows(QPainter& painter, const TGridReportPages::TLayout& layout, const TGridTable& grid, int first, int end,
               qreal top) {
    painter.setFont(layout.Body);
    painter.setPen(Qt::black);
    const qreal height = layout.Row * (end - first);
    qreal x = layout.Left;
    for (size_t c = 0; c < layout.Widths.size(); ++c) {
        QString lines;
        for (int r = first; r < end; ++r) {
            const auto& row = grid.Rows[static_cast<size_t>(r)];
            if (r > first) lines += QLatin1Char('\n');
            if (c < row.size()) lines += QString::fromStdString(row[c]);
        }
        painter.drawText(QRectF(x, top, layout.Widths[c], height), Qt::AlignHCenter | Qt::AlignTop, lines);
        x += layout.Widths[c];
    }

    std::vector<QLineF> rules;
    const qreal titleTop = top - layout.TitleRow;
    for (int r = 0; r <= end - first; ++r)
        rules.emplace_back(layout.Left, top + r * layout.Row, x, top + r * layout.Row);
    rules.emplace_back(layout.Left, titleTop, x, titleTop);
    qreal edge = layout.Left;
    rules.emplace_back(edge, titleTop, edge, top + height);
    for (qreal w : layout.Widths) {
        edge += w;
        rules.emplace_back(edge, titleTop, edge, top + height);
    }
    painter.setPen(QPen(kRuleColour, 0));
    painter.drawLines(rules.data(), static_cast<int>(rules.size()));
}

}  // namespace

TGridReportPages::TGridReportPages(const TGridReport& report) : report_(report) {}
TGridReportPages::~TGridReportPages() = default;

int TGridReportPages::LayOut(QPrinter* printer) {
    layout_ = std::make_unique<TLayout>(::LayOut(printer, report_));
    return layout_->Pages;
}

void TGridReportPages::PaintPage(QPainter& painter, int page) {
    if (!layout_ || page < 0 || page >= layout_->Pages) return;
    const TLayout& layout = *layout_;
    const QRectF& area = layout.Page;
    painter.setFont(layout.PageFont);
    painter.setPen(kHeaderColour);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), layout.Line), Qt::AlignHCenter | Qt::AlignTop,
                     report_.Header);
    painter.setPen(QPalette().color(QPalette::WindowText));
    const QRectF footer(area.left(), area.bottom() - layout.Line, area.width(), layout.Line);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, report_.FooterLeft);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, report_.FooterRight);

    qreal top = area.top() + layout.Line * 2;
    if (page == 0) {
        painter.setFont(layout.TitleFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), top, area.width(), layout.Title), Qt::AlignCenter, report_.Title);
        top += layout.Title;
    }
    // The first page holds fewer rows, under the title; every other page as many as fit.
    const int rows = static_cast<int>(report_.Grid.Rows.size());
    const int first = page == 0 ? 0 : layout.FirstPageRows + (page - 1) * layout.PageRows;
    const int end = std::min(rows, page == 0 ? layout.FirstPageRows : first + layout.PageRows);
    if (!report_.Grid.Titles.empty() && first <= end) {
        PaintTitleRow(painter, layout, report_.Grid, top);
        PaintRows(painter, layout, report_.Grid, first, end, top + layout.TitleRow);
    }
}
