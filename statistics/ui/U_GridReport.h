#pragma once
// A grid printed as a report: a page header in the middle of every page, a title over the
// first page, the grid's titles and rows as a table, and a footer left and right on every page.
// Each page is painted from the rows it shows, so a long grid never exists as one document.
#include "lottery/GridExport.h"

#include <QString>

#include <functional>

class QPrinter;

struct TGridReport {
    QString Header;       // centred at the top of every page
    QString Title;        // above the table, first page
    QString FooterLeft;   // bottom left of every page
    QString FooterRight;  // bottom right of every page
    TGridTable Grid;
};

// The pages the report takes on `printer` as it is set up now.
int GridReportPageCount(QPrinter* printer, const TGridReport& report);
// Paints the report on `printer`, page after page (for the preview and for printing alike);
// `pageDone` runs after each page.
void PaintGridReport(QPrinter* printer, const TGridReport& report, const std::function<void()>& pageDone = {});
