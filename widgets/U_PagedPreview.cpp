#include "widgets/U_PagedPreview.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"
#include "widgets/U_ProgressForm.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>


namespace {

constexpr int kMargin = 12;  // screen pixels around and between the pages
constexpr qreal kZoomStep = 1.25;
constexpr qreal kSmallestZoom = 5, kLargestZoom = 800;
// Pages kept painted, in kilobytes: a few screenfuls, so scrolling back repaints nothing.
constexpr int kKeptKilobytes = 48 * 1024;
const int kZoomItems[] = {10, 25, 50, 75, 100, 125, 150, 200, 400};

// Tells the player that `printer` did not take the pages, and why.
void ShowPrintFailure(const QPrinter* printer, QWidget* owner, const QString& what) {
    QString why;
    const QString file = printer->outputFileName();
    if (file.isEmpty()) {
        why = QString("The printer \"%1\" did not take the pages.").arg(printer->printerName());
    } else {
        // Qt's PDF writer keeps its reason to itself: opening the file the same way tells it.
        const bool existed = QFileInfo::exists(file);
        QFile probe(file);
        if (probe.open(QIODevice::Append)) {
            probe.close();
            if (!existed) probe.remove();
            why = QString("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(file));
        } else {
            why = QString("The file \"%1\" cannot be written: %2.")
                      .arg(QDir::toNativeSeparators(file), probe.errorString());
        }
    }
    QMessageBox::critical(PlayerWindow(owner), "Error", what + " " + why);
}

}  // namespace

namespace {

enum class TPrinted { Printed, NotStarted, NotFinished };

// Lays `document` out for `device` and paints on it the pages `chosen` is set to print.
TPrinted PaintPages(const QPrinter& chosen, QPrinter& device, TPagedDocument& document, QWidget* owner) {
    const int pages = document.LayOut(&device);
    int first = 0, last = pages - 1;
    if (chosen.printRange() == QPrinter::PageRange && chosen.fromPage() > 0) {
        first = std::min(chosen.fromPage(), pages) - 1;
        last = std::clamp(chosen.toPage() > 0 ? chosen.toPage() : pages, first + 1, pages) - 1;
    }
    QPainter painter;
    if (!painter.begin(&device)) return TPrinted::NotStarted;
    {
        std::unique_ptr<TprogresForm> progress = owner ? TprogresForm::Create(owner, kProgressSteps) : nullptr;
        TProgressSteps steps(progress.get(), last - first + 1);
        for (int p = first; p <= last; ++p) {
            if (p > first) device.newPage();
            painter.save();
            document.PaintPage(painter, p);
            painter.restore();
            if (progress) steps.Step();
        }
    }
    return painter.end() ? TPrinted::Printed : TPrinted::NotFinished;
}

// True when `path` ends as Qt's PDF writer ends a file it wrote whole: the cross-reference
// table lies where the trailer says, then the end mark. The writer counts the bytes it meant
// to write, so bytes lost anywhere before the table move it; after its first failed write it
// writes nothing more, which loses the end mark.
bool IsWholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(5) != "%PDF-") return false;
    constexpr qint64 kTail = 64;
    file.seek(std::max<qint64>(0, file.size() - kTail));
    const QRegularExpressionMatch trailer =
        QRegularExpression("startxref\\s+(\\d+)\\s+%%EOF\\s*$").match(QString::fromLatin1(file.read(kTail)));
    bool number = false;
    const qint64 table = trailer.hasMatch() ? trailer.captured(1).toLongLong(&number) : -1;
    return number && table > 0 && file.seek(table) && file.read(4) == "xref";
}

// Why Qt's PDF writer stopped writing `written`: it keeps the reason to itself, and writing on
// at the end of the file meets the same one (a full disk, a file size limit). Empty when writing
// on goes well.
std::string WhyWritingStopped(const std::string& written) {
    const int fd = ::open(written.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    static const char kZeros[1 << 16] = {};
    int error = 0;
    // A disk with a block free takes the first write: a few more find its end.
    for (int i = 0; i < 16 && !error; ++i)
        if (::write(fd, kZeros, sizeof kZeros) < 0) error = errno;
    ::close(fd);
    return error ? std::strerror(error) : std::string();
}

// A PDF goes into a new file beside the chosen one that replaces it only once it is whole: a
// print that fails leaves no empty file and the player's earlier one as it was. It is painted on
// a new printer set up as `chosen`: once Qt's PDF writer fails to write, it writes nothing more
// for the life of its printer.
TPrinted PrintPdfFile(const QPrinter& chosen, TPagedDocument& document, QWidget* owner, QString* refusal) {
    // The writer follows a link to its target and refuses a read-only file, as any save does.
    std::optional<SafeFileWriter> file;
    try {
        file.emplace(QFile::encodeName(chosen.outputFileName()).toStdString());
    } catch (const EFileError& e) {
        *refusal = QString::fromStdString(e.what());
        return TPrinted::NotStarted;
    }
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setResolution(chosen.resolution());
    pdf.setPageLayout(chosen.pageLayout());
    pdf.setFullPage(chosen.fullPage());
    pdf.setColorMode(chosen.colorMode());
    pdf.setDocName(chosen.docName());
    pdf.setCreator(chosen.creator());
    pdf.setPdfVersion(chosen.pdfVersion());
    pdf.setFontEmbeddingEnabled(chosen.fontEmbeddingEnabled());
    const QString written = QFile::decodeName(QByteArray::fromStdString(file->TempPath()));
    pdf.setOutputFileName(written);
    TPrinted printed = PaintPages(chosen, pdf, document, owner);
    if (printed == TPrinted::Printed && !IsWholePdf(written)) printed = TPrinted::NotFinished;
    if (printed != TPrinted::Printed) {
        // Said as every other save says a write that failed.
        const std::string why = WhyWritingStopped(file->TempPath());
        if (!why.empty()) *refusal = QString::fromStdString("Cannot write file:  " + file->Target() + " (" + why + ")");
        return printed;
    }
    try {
        file->Commit();
    } catch (const EFileError& e) {
        *refusal = QString::fromStdString(e.what());
        return TPrinted::NotFinished;
    }
    return TPrinted::Printed;
}

}  // namespace

TPrintDialog::TPrintDialog(QPrinter* printer, QWidget* owner) : QPrintDialog(printer, owner) {
    // Ok goes to Qt's check and then to accept(): the name is checked before either.
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!buttons) return;
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    ConnectGuarded(buttons, &QDialogButtonBox::accepted, this, &TPrintDialog::OkClick);
}

void TPrintDialog::OkClick() {
    // The file name counts only while a file printer is chosen.
    const QLineEdit* name = findChild<QLineEdit*>("filename");
    if (name && name->isEnabled() && !name->text().isEmpty()) {
        try {
            SaveDestination(QFile::encodeName(name->text()).toStdString());
        } catch (const EFileError& e) {
            QMessageBox::critical(PlayerWindow(this), "Error", QString::fromStdString(e.what()));
            return;
        }
    }
    // Qt's own check, which accepts the dialog when it passes.
    if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
}

bool PrintPagedDocument(QPrinter* printer, TPagedDocument& document, QWidget* owner) {
    // A job for a printer goes to the print system, which tells no more than Qt does.
    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    QString refusal;
    const TPrinted printed =
        toFile ? PrintPdfFile(*printer, document, owner, &refusal) : PaintPages(*printer, *printer, document, owner);
    if (printed == TPrinted::Printed) return true;
    const QString what = printed == TPrinted::NotStarted ? "Printing could not start." : "Printing did not finish.";
    if (!refusal.isEmpty())
        QMessageBox::critical(PlayerWindow(owner), "Error", what + " " + refusal);
    else
        ShowPrintFailure(printer, owner, what);
    return false;
}

bool NoPrinterToPrintOn(const QPrinter& printer, QWidget* owner) {
    if (!printer.outputFileName().isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty()) return false;
    QMessageBox::critical(PlayerWindow(owner), "Error!", "Please install the printer!");
    return true;
}

QFont PrinterPixelFont(QFont font, qreal points, const QPrinter* printer) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * printer->resolution() / 72.0))));
    return font;
}

// ---- The pages ------------------------------------------------------------------------------

TPreviewPages::TPreviewPages(TPagedDocument& document, QWidget* owner)
    : QAbstractScrollArea(owner), document_(document), cache_(kKeptKilobytes) {
    setObjectName("PreviewPages");
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TPreviewPages::SetPrinter(QPrinter* printer, int pages) {
    pages_ = std::max(1, pages);
    resolution_ = printer->resolution();
    const QPageLayout layout = printer->pageLayout();
    paper_ = layout.fullRectPixels(printer->resolution()).size();
    printable_ = layout.paintRectPixels(printer->resolution()).topLeft();
    cache_.clear();
    ApplyFit();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit Changed();
}

qreal TPreviewPages::Scale() const { return zoom_ / 100.0 * logicalDpiX() / resolution_; }

QSizeF TPreviewPages::PageSize() const { return paper_ * Scale(); }

qreal TPreviewPages::PageTop(int page) const { return kMargin + page * (PageSize().height() + kMargin); }

int TPreviewPages::CurrentPage() const {
    // The page whose top is nearest the view's top; scrolled to the end, the last page, which
    // cannot come to the top when several pages fit the view.
    const QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() > 0 && bar->value() >= bar->maximum()) return std::max(0, pages_ - 1);
    const qreal step = PageSize().height() + kMargin;
    const int page = step > 0 ? static_cast<int>((bar->value() + step / 2) / step) : 0;
    return std::clamp(page, 0, std::max(0, pages_ - 1));
}

void TPreviewPages::ShowPage(int page) {
    page = std::clamp(page, 0, std::max(0, pages_ - 1));
    verticalScrollBar()->setValue(static_cast<int>(PageTop(page) - kMargin));
    emit Changed();
}

void TPreviewPages::SetFit(TFit fit) {
    fit_ = fit;
    ApplyFit();
}

void TPreviewPages::SetZoom(qreal percent) {
    if (!(percent > 0)) return;
    const int page = CurrentPage();
    fit_ = TFit::None;
    zoom_ = std::clamp(percent, kSmallestZoom, kLargestZoom);
    cache_.clear();
    UpdateScrollBars();
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);  // the page's middle
    ShowPage(page);
}

void TPreviewPages::ApplyFit() {
    if (fit_ != TFit::None && !paper_.isEmpty()) {
        // The zoom at which the sheet's width (and for a whole page, also its height) fits the view.
        const qreal atFull = 100.0 * logicalDpiX() / resolution_;
        const qreal width = (viewport()->width() - 2.0 * kMargin) / (paper_.width() * atFull / 100.0);
        const qreal height = (viewport()->height() - 2.0 * kMargin) / (paper_.height() * atFull / 100.0);
        const qreal zoom =
            std::clamp(100.0 * (fit_ == TFit::Page ? std::min(width, height) : width), kSmallestZoom, kLargestZoom);
        if (std::abs(zoom - zoom_) > 0.01) {
            zoom_ = zoom;
            cache_.clear();
        }
    }
    UpdateScrollBars();
    viewport()->update();
    emit Changed();
}

void TPreviewPages::UpdateScrollBars() {
    const QSizeF page = PageSize();
    const int width = static_cast<int>(std::ceil(page.width() + 2 * kMargin));
    const int height = static_cast<int>(std::ceil(pages_ * (page.height() + kMargin) + kMargin));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(20, static_cast<int>(page.height() / 20)));
}

void TPreviewPages::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int page = CurrentPage();
    ApplyFit();
    if (fit_ != TFit::None) ShowPage(page);
}

void TPreviewPages::scrollContentsBy(int, int) {
    viewport()->update();
    emit Changed();
}

const QPixmap* TPreviewPages::PagePixmap(int page) {
    if (const QPixmap* kept = cache_.object(page)) return kept;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(PageSize().width() * ratio)),
                       static_cast<int>(std::ceil(PageSize().height() * ratio)));
    // A page zoomed so far that a few of it would fill what is kept is painted straight into
    // the view instead: none then.
    const qint64 kilobytes = std::max<qint64>(1, static_cast<qint64>(pixels.width()) * pixels.height() / 256);
    if (kilobytes > kKeptKilobytes / 4) return nullptr;
    auto* pixmap = new QPixmap(pixels);
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(Qt::white);
    {
        QPainter painter(pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(Scale(), Scale());
        painter.translate(printable_);
        document_.PaintPage(painter, page);
    }
    ++painted_;
    cache_.insert(page, pixmap, static_cast<int>(kilobytes));
    return pixmap;
}

void TPreviewPages::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QSizeF size = PageSize();
    const qreal left = std::max<qreal>(kMargin, (viewport()->width() - size.width()) / 2.0) -
                       (size.width() + 2 * kMargin > viewport()->width() ? horizontalScrollBar()->value() : 0);
    const qreal scrolled = verticalScrollBar()->value();
    const QRectF shown = event->rect();
    const qreal step = size.height() + kMargin;
    const int first = std::max(0, static_cast<int>((scrolled + shown.top() - kMargin) / step));
    for (int page = first; page < pages_; ++page) {
        const QRectF sheet(left, PageTop(page) - scrolled, size.width(), size.height());
        if (sheet.top() > shown.bottom()) break;
        if (!sheet.intersects(shown)) continue;
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 90));  // the sheet's shadow
        if (const QPixmap* pixmap = PagePixmap(page)) {
            painter.drawPixmap(sheet.topLeft(), *pixmap);
        } else {
            // Too large to keep: painted straight into the view.
            ++painted_;
            painter.fillRect(sheet, Qt::white);
            painter.save();
            painter.setClipRect(sheet.intersected(shown));
            painter.translate(sheet.topLeft());
            painter.scale(Scale(), Scale());
            painter.translate(printable_);
            document_.PaintPage(painter, page);
            painter.restore();
        }
    }
}

// ---- The dialog -------------------------------------------------------------------------------

TPagedPreview::TPagedPreview(QPrinter* printer, TPagedDocument& document, QWidget* owner)
    : QDialog(owner), printer_(printer), document_(document) {
    setObjectName("PrintPreviewDialog");
    setWindowTitle("Print Preview");
    FitToScreenAtEachShow(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    pages_ = new TPreviewPages(document, this);

    // Two bars, side by side where the window is wide enough and one above the other where it
    // is not: one bar would hide its last commands behind its overflow button on a small screen.
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName("PreviewToolBar");
    PageBar = new QToolBar(this);
    PageBar->setObjectName("PreviewPageBar");
    QToolBar* bar = ToolBar;
    for (QToolBar* each : {ToolBar, PageBar}) each->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [this, &bar](const char* name, const QString& text, const QKeySequence& keys = {}) {
        QAction* made = bar->addAction(text);
        made->setObjectName(name);
        if (!keys.isEmpty()) made->setShortcut(keys);
        return made;
    };
    FitWidthAction = action("FitWidthAction", "Fit Width");
    FitPageAction = action("FitPageAction", "Fit Page");
    FitWidthAction->setCheckable(true);
    FitPageAction->setCheckable(true);
    ZoomBox = new QComboBox(ToolBar);
    ZoomBox->setObjectName("ZoomBox");
    ZoomBox->setEditable(true);
    ZoomBox->setInsertPolicy(QComboBox::NoInsert);
    for (int zoom : kZoomItems) ZoomBox->addItem(QString("%1%").arg(zoom));
    ToolBar->addWidget(ZoomBox);
    ZoomOutAction = action("ZoomOutAction", "Zoom Out", QKeySequence::ZoomOut);
    ZoomInAction = action("ZoomInAction", "Zoom In", QKeySequence::ZoomIn);
    ToolBar->addSeparator();
    PortraitAction = action("PortraitAction", "Portrait");
    LandscapeAction = action("LandscapeAction", "Landscape");
    PortraitAction->setCheckable(true);
    LandscapeAction->setCheckable(true);
    bar = PageBar;
    FirstPageAction = action("FirstPageAction", "First", QKeySequence(Qt::CTRL | Qt::Key_Home));
    PriorPageAction = action("PriorPageAction", "Previous");
    PageEdit = new QLineEdit(PageBar);
    PageEdit->setObjectName("PageEdit");
    PageEdit->setAlignment(Qt::AlignRight);
    pageNumbers_ = new QIntValidator(1, 1, PageEdit);
    PageEdit->setValidator(pageNumbers_);
    PageEdit->setMaximumWidth(PageEdit->fontMetrics().horizontalAdvance("000000") + 12);
    PageBar->addWidget(PageEdit);
    PageCountLabel = new QLabel(PageBar);
    PageCountLabel->setObjectName("PageCountLabel");
    PageBar->addWidget(PageCountLabel);
    NextPageAction = action("NextPageAction", "Next");
    LastPageAction = action("LastPageAction", "Last", QKeySequence(Qt::CTRL | Qt::Key_End));
    PageBar->addSeparator();
    PageSetupAction = action("PageSetupAction", "Page Setup");
    PrintAction = action("PrintAction", "Print", QKeySequence::Print);
    CloseAction = action("CloseAction", "Close");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bars_ = new QBoxLayout(QBoxLayout::LeftToRight);
    bars_->setSpacing(0);
    bars_->addWidget(ToolBar);
    bars_->addWidget(PageBar, 1);
    layout->addLayout(bars_);
    layout->addWidget(pages_, 1);

    connect(FitWidthAction, &QAction::triggered, this, [this] { pages_->SetFit(TPreviewPages::TFit::Width); });
    connect(FitPageAction, &QAction::triggered, this, [this] { pages_->SetFit(TPreviewPages::TFit::Page); });
    connect(ZoomInAction, &QAction::triggered, this, [this] { pages_->SetZoom(pages_->Zoom() * kZoomStep); });
    connect(ZoomOutAction, &QAction::triggered, this, [this] { pages_->SetZoom(pages_->Zoom() / kZoomStep); });
    const auto typedZoom = [this] {
        QString text = ZoomBox->currentText().trimmed();
        if (text.endsWith('%')) text.chop(1);
        bool ok = false;
        const double zoom = text.toDouble(&ok);
        if (ok) pages_->SetZoom(zoom);
        ShowState();
    };
    connect(ZoomBox, &QComboBox::textActivated, this, typedZoom);
    connect(ZoomBox->lineEdit(), &QLineEdit::editingFinished, this, typedZoom);
    const auto orient = [this](QPageLayout::Orientation orientation) {
        if (printer_->pageLayout().orientation() == orientation) return ShowState();
        printer_->setPageOrientation(orientation);
        LayOutAgain();
    };
    connect(PortraitAction, &QAction::triggered, this, [orient] { orient(QPageLayout::Portrait); });
    connect(LandscapeAction, &QAction::triggered, this, [orient] { orient(QPageLayout::Landscape); });
    connect(FirstPageAction, &QAction::triggered, this, [this] { pages_->ShowPage(0); });
    connect(PriorPageAction, &QAction::triggered, this, [this] { pages_->ShowPage(pages_->CurrentPage() - 1); });
    connect(NextPageAction, &QAction::triggered, this, [this] { pages_->ShowPage(pages_->CurrentPage() + 1); });
    connect(LastPageAction, &QAction::triggered, this, [this] { pages_->ShowPage(pages_->PageCount() - 1); });
    connect(PageEdit, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int page = PageEdit->text().toInt(&ok);
        if (ok) pages_->ShowPage(page - 1);
        ShowState();
    });
    connect(PageSetupAction, &QAction::triggered, this, &TPagedPreview::PageSetupClick);
    connect(PrintAction, &QAction::triggered, this, &TPagedPreview::PrintClick);
    connect(CloseAction, &QAction::triggered, this, &QDialog::reject);
    connect(pages_, &TPreviewPages::Changed, this, &TPagedPreview::ShowState);

    // Most of the screen, as a preview is read; fitted to the screen at each showing.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 0.85);
    LayOutAgain();
}

TPagedPreview::~TPagedPreview() {
    // The tool bars go after the page view, and going they take the focus from their edits,
    // whose editing-finished would zoom or page the view that is gone: from here on no part of
    // the preview answers.
    for (QObject* part : findChildren<QObject*>()) part->disconnect(this);
}

void TPagedPreview::resizeEvent(QResizeEvent* event) {
    const bool oneRow = width() >= ToolBar->sizeHint().width() + PageBar->sizeHint().width();
    bars_->setDirection(oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    QDialog::resizeEvent(event);
}

void TPagedPreview::LayOutAgain() {
    pages_->SetPrinter(printer_, document_.LayOut(printer_));
    pageNumbers_->setRange(1, pages_->PageCount());
    PageCountLabel->setText(QString(" / %1 ").arg(pages_->PageCount()));
    ShowState();
}

void TPagedPreview::ShowState() {
    const int page = pages_->CurrentPage();
    if (!PageEdit->hasFocus()) PageEdit->setText(QString::number(page + 1));
    FirstPageAction->setEnabled(page > 0);
    PriorPageAction->setEnabled(page > 0);
    NextPageAction->setEnabled(page + 1 < pages_->PageCount());
    LastPageAction->setEnabled(page + 1 < pages_->PageCount());
    FitWidthAction->setChecked(pages_->Fit() == TPreviewPages::TFit::Width);
    FitPageAction->setChecked(pages_->Fit() == TPreviewPages::TFit::Page);
    const bool portrait = printer_->pageLayout().orientation() == QPageLayout::Portrait;
    PortraitAction->setChecked(portrait);
    LandscapeAction->setChecked(!portrait);
    if (!ZoomBox->lineEdit()->hasFocus()) ZoomBox->setEditText(QString("%1%").arg(std::lround(pages_->Zoom())));
}

void TPagedPreview::PageSetupClick() {
    QPageSetupDialog dialog(printer_, this);
    if (dialog.exec() == QDialog::Accepted) LayOutAgain();
}

void TPagedPreview::PrintClick() {
    TPrintDialog dialog(printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // A print that failed has said why; the preview stays for another try.
    if (PrintDocument()) accept();
}

bool TPagedPreview::PrintDocument() {
    const bool printed = PrintPagedDocument(printer_, document_, this);
    // The print dialog may have changed the paper or the resolution: the view follows.
    LayOutAgain();
    return printed;
}
