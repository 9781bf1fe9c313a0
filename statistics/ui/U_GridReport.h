#pragma once
// A grid printed as a report: a page header in the middle of every page, a title over the
// first page, the grid's titles and rows as a table, and a footer left and right on every page.
// Each page is painted from the rows it shows, so a long grid never exists as one document.
#include "lottery/GridExport.h"
#include "widgets/U_PagedPreview.h"

#include <QString>

#include <memory>

struct TGridReport {
    QString Header;       // centred at the top of every page
    QString Title;        // above the table, first page
    QString FooterLeft;   // bottom left of every page
    QString FooterRight;  // bottom right of every page
    TGridTable Grid;
};

// The report's pages as laid out for one printer set-up; a page paints from its own rows alone.
class TGridReportPages : public TPagedDocument {
public:
    struct TLayout;

    explicit TGridReportPages(const TGridReport& report);
    ~TGridReportPages() override;

    int LayOut(QPrinter* printer) override;
    void PaintPage(QPainter& painter, int page) override;

private:
    const TGridReport& report_;
    std::unique_ptr<TLayout> layout_;
};
