#include "statistics/ui/U_GridReport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace {

const QColor kHeaderColour(128, 0, 0);  // maroon

QFont PageFont(QPaintDevice* device) {
    QFont font("MS Sans Serif");
    font.setPointSizeF(8);
    return QFont(font, device);
}

}  // namespace

QString GridReportHtml(const TGridReport& report) {
    return "<html><body><p align=\"center\" style=\"font-size: 12pt; font-weight: bold;\">" +
           report.Title.toHtmlEscaped() + "</p>" + QString::fromStdString(GridHtmlTable(report.Grid)) +
           "</body></html>";
}

void PaintGridReport(QPrinter* printer, const TGridReport& report) {
    QPainter painter;
    if (!painter.begin(printer)) return;
    const QRectF page(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    const QFont pageFont = PageFont(printer);
    const qreal line = QFontMetricsF(pageFont).height();
    const qreal headerHeight = line * 2;  // the header line and a gap under it
    const qreal footerHeight = line * 2;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(printer);
    QFont body("Arial");
    body.setPointSizeF(8);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setHtml(GridReportHtml(report));
    const qreal bodyHeight = std::max<qreal>(line, page.height() - headerHeight - footerHeight);
    document.setPageSize(QSizeF(page.width(), bodyHeight));

    const int pages = std::max(1, document.pageCount());
    for (int p = 0; p < pages; ++p) {
        if (p > 0) printer->newPage();
        painter.setFont(pageFont);
        painter.setPen(kHeaderColour);
        painter.drawText(QRectF(page.left(), page.top(), page.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                         report.Header);
        painter.setPen(QPalette().color(QPalette::WindowText));
        const QRectF footer(page.left(), page.bottom() - line, page.width(), line);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, report.FooterLeft);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, report.FooterRight);

        painter.save();
        painter.translate(page.left(), page.top() + headerHeight - p * bodyHeight);
        const QRectF shown(0, p * bodyHeight, page.width(), bodyHeight);
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
}
