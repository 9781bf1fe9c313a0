#pragma once
// A grid printed as a report: a page header in the middle of every page, a title over the
// first page, the grid's titles and rows as a table, and a footer left and right on every page.
#include "lottery/GridExport.h"

#include <QString>

class QPrinter;

struct TGridReport {
    QString Header;       // centred at the top of every page
    QString Title;        // above the table, first page
    QString FooterLeft;   // bottom left of every page
    QString FooterRight;  // bottom right of every page
    TGridTable Grid;
};

// The report's body (title and table) as HTML.
QString GridReportHtml(const TGridReport& report);
// Paints the report on `printer`, page after page (for the preview and for printing alike).
void PaintGridReport(QPrinter* printer, const TGridReport& report);
