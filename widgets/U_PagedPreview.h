#pragma once
// The print preview of a paged document. A page is painted only when it comes into view, so
// the first page shows at once however many pages the document has; Print paints every page
// on the printer, page after page, with the "Please wait ..." window stepping.
#include <QAbstractScrollArea>
#include <QCache>
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QPrintDialog>

class QAction;
class QBoxLayout;
class QComboBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QToolBar;

// `font` at `points` in the printer's pixels: a page painted with it looks alike on paper and,
// scaled, in the preview (a font in points would be sized again for the screen there).
QFont PrinterPixelFont(QFont font, qreal points, const QPrinter* printer);

class TPagedDocument {
public:
    virtual ~TPagedDocument() = default;
    // Lays the pages out for `printer` as it is set up now; the number of pages (at least 1).
    virtual int LayOut(QPrinter* printer) = 0;
    // Paints page `page` (from 0) as a painter begun on the printer would: in the printer's
    // pixels, from the top left of the printable area.
    virtual void PaintPage(QPainter& painter, int page) = 0;
};

// Lays `document` out for `printer` and paints on it the pages it is set to print: every page,
// or the range chosen in the print dialog. The "Please wait ..." window, owned by `owner`,
// steps through them. A PDF file replaces the file of its name only once it is written whole.
// When the pages cannot be printed or written, a message box over `owner` says why, and the
// result is false.
bool PrintPagedDocument(QPrinter* printer, TPagedDocument& document, QWidget* owner);

// True, once a box over `owner` asked the player to install a printer, when `printer` has nothing
// to print on: no PDF file is chosen and no printer is installed.
bool NoPrinterToPrintOn(const QPrinter& printer, QWidget* owner);

// Qt's print dialog, which checks a file to print to as every save does before Qt's own check
// runs: that check opens the name (creating the file at the end of a dangling link) and removes
// what it made (the link). A name no save would take is refused with its reason and the dialog
// stays open.
class TPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    explicit TPrintDialog(QPrinter* printer, QWidget* owner = nullptr);

private:
    void OkClick();
};

// The pages one under the other on a grey ground, each painted when it is first in view and
// kept for a few pages' showing.
class TPreviewPages : public QAbstractScrollArea {
    Q_OBJECT
public:
    TPreviewPages(TPagedDocument& document, QWidget* owner = nullptr);

    // The document as laid out for `printer`; the view starts again at the first page.
    void SetPrinter(QPrinter* printer, int pages);
    int PageCount() const { return pages_; }
    int CurrentPage() const;  // from 0
    void ShowPage(int page);

    enum class TFit { Width, Page, None };
    void SetFit(TFit fit);
    TFit Fit() const { return fit_; }
    // Percent of the page's size on paper.
    void SetZoom(qreal percent);
    qreal Zoom() const { return zoom_; }
    int PaintedPages() const { return painted_; }

signals:
    void Changed();  // the zoom or the page in view

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal Scale() const;  // screen pixels per printer pixel
    QSizeF PageSize() const;
    qreal PageTop(int page) const;
    void ApplyFit();
    void UpdateScrollBars();
    const QPixmap* PagePixmap(int page);

    TPagedDocument& document_;
    int pages_ = 0;
    qreal resolution_ = 1200;
    QSizeF paper_;       // the whole sheet, printer pixels
    QPointF printable_;  // the printable area's top left on the sheet
    TFit fit_ = TFit::Width;
    qreal zoom_ = 100;
    int painted_ = 0;
    QCache<int, QPixmap> cache_;
};

class TPagedPreview : public QDialog {
    Q_OBJECT
public:
    TPagedPreview(QPrinter* printer, TPagedDocument& document, QWidget* owner = nullptr);
    ~TPagedPreview() override;

    TPreviewPages* Pages() const { return pages_; }
    // Paints every page on the printer as it is set up; false when they could not be printed
    // (the player has been told why).
    bool PrintDocument();

    QToolBar *ToolBar, *PageBar;  // the view's commands; the pages' and the print's
    QAction *FitWidthAction, *FitPageAction, *ZoomInAction, *ZoomOutAction;
    QAction *PortraitAction, *LandscapeAction;
    QAction *FirstPageAction, *PriorPageAction, *NextPageAction, *LastPageAction;
    QAction *PageSetupAction, *PrintAction, *CloseAction;
    QComboBox* ZoomBox;
    QLineEdit* PageEdit;
    QLabel* PageCountLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QIntValidator* pageNumbers_;
    QBoxLayout* bars_;
    void LayOutAgain();
    void ShowState();
    void PrintClick();
    void PageSetupClick();

    QPrinter* printer_;
    TPagedDocument& document_;
    TPreviewPages* pages_;
};
