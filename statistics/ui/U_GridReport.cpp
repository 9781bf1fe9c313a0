#include "statistics/ui/U_GridReport.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor kHeaderColour(128, 0, 0);  // maroon
const QColor kRuleColour(160, 160, 160);
const QColor kTitleRowColour(235, 235, 235);
constexpr qreal kBodyPoints = 8;
// Smaller than this cannot be read on paper: a table still wider is cut at the right edge.
constexpr qreal kSmallestBodyPoints = 5;

QFont PageFont(QPaintDevice* device) {
    QFont font("MS Sans Serif");
    font.setPointSizeF(8);
    return QFont(font, device);
}

QFont BodyFont(QPaintDevice* device, qreal points) {
    QFont font("Arial");
    font.setPointSizeF(points);
    return QFont(font, device);
}

QFont TitleFont(QPaintDevice* device) {
    QFont font("Arial");
    font.setPointSizeF(12);
    font.setBold(true);
    return QFont(font, device);
}

// Where everything goes on the pages, in the printer's pixels.
struct TReportLayout {
    QRectF Page;
    QFont Body;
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

TReportLayout LayOut(QPrinter* printer, const TGridReport& report) {
    TReportLayout layout;
    layout.Page = QRectF(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    layout.Line = QFontMetricsF(PageFont(printer)).height();
    layout.Title = QFontMetricsF(TitleFont(printer)).height() * 1.5;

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

void PaintTitleRow(QPainter& painter, const TReportLayout& layout, const TGridTable& grid, qreal top) {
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
void PaintRows(QPainter& painter, const TReportLayout& layout, const TGridTable& grid, int first, int end, qreal top) {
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

int GridReportPageCount(QPrinter* printer, const TGridReport& report) { return LayOut(printer, report).Pages; }

void PaintGridReport(QPrinter* printer, const TGridReport& report, const std::function<void()>& pageDone) {
    const TReportLayout layout = LayOut(printer, report);
    QPainter painter;
    if (!painter.begin(printer)) return;
    const QRectF& page = layout.Page;
    const QFont pageFont = PageFont(printer);
    const int rows = static_cast<int>(report.Grid.Rows.size());
    int first = 0;
    for (int p = 0; p < layout.Pages; ++p) {
        if (p > 0) printer->newPage();
        painter.setFont(pageFont);
        painter.setPen(kHeaderColour);
        painter.drawText(QRectF(page.left(), page.top(), page.width(), layout.Line), Qt::AlignHCenter | Qt::AlignTop,
                         report.Header);
        painter.setPen(QPalette().color(QPalette::WindowText));
        const QRectF footer(page.left(), page.bottom() - layout.Line, page.width(), layout.Line);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, report.FooterLeft);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, report.FooterRight);

        qreal top = page.top() + layout.Line * 2;
        if (p == 0) {
            painter.setFont(TitleFont(printer));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(page.left(), top, page.width(), layout.Title), Qt::AlignCenter, report.Title);
            top += layout.Title;
        }
        const int end = std::min(rows, first + (p == 0 ? layout.FirstPageRows : layout.PageRows));
        if (!report.Grid.Titles.empty()) {
            PaintTitleRow(painter, layout, report.Grid, top);
            PaintRows(painter, layout, report.Grid, first, end, top + layout.TitleRow);
        }
        first = end;
        if (pageDone) pageDone();
    }
    painter.end();
}
