/*
 * Turns the tickets file into print text and shows it in a preview or sends it to the printer.
 * BuildPrintFile gathers the dialog's column, line, block, title and date choices into a
 * TPrintLayout and stores the result of PrintLines in lines_. TPrintTextPages reads that same
 * vector by reference, so Preview and Print rebuild lines_ before any page is laid out. FormShow
 * loads the choices from Print_Set.ini in the application directory, and FormClose writes them
 * back; done calls FormClose, so every way of closing saves them. One QPrinter is shared by Select
 * Printer, Preview and Print.
 */
#include "tickets/ui/U_PrintForm.h"

#include "lottery/LotterySettings.h"
#include "platform/SafeFile.h"
#include "tickets/TicketPrint.h"
#include "widgets/U_Application.h"
#include "widgets/U_PagedPreview.h"
#include "widgets/U_WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

QPointer<TprintForm> printForm;

namespace {

// Section of Print_Set.ini that holds the dialog's six choices.
constexpr const char* kSection = "Print_Set";
// Smaller type is no longer read comfortably on paper.
constexpr qreal kLeastPrintPointSize = 7;

// Each integer from from to to as text, both ends included, or an empty list when from exceeds to;
// Numbers(1, 16) gives the column choices "1" to "16".
QStringList Numbers(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i) items << QString::number(i);
    return items;
}

// Now, in the system's short date and long time format.
std::string NowText() {
    const QLocale locale = QLocale::system();
    return locale
        .toString(QDateTime::currentDateTime(),
                  locale.dateFormat(QLocale::ShortFormat) + " " + locale.timeFormat(QLocale::LongFormat))
        .toStdString();
}

}  // namespace

// The print text on pages of the printer's paper, 2 cm inside its printable area, the page's
// number in the bottom margin. The type is fixed-pitch and scaled so the widest row fits, but
// not below 7 pt; rows still wider continue on the next lines.
class TPrintTextPages : public TPagedDocument {
public:
    // Keeps a reference, not a copy, so later changes to the form's lines_ show up at the next
    // LayOut. The form declares lines_ before pages_, so the vector already exists when this is
    // built.
    explicit TPrintTextPages(const std::vector<std::string>& lines) : lines_(lines) {}

    // Measures the area and font for this printer, wraps the text and returns the page count, at
    // least 1 even with no lines. PaintPage uses the font, wrapped lines and page size set here,
    // so LayOut must run before it.
    int LayOut(QPrinter* printer) override {
        const qreal dpi = printer->resolution();
        // 2 cm in device pixels; at 1200 dpi this is 2 / 2.54 * 1200, about 945 pixels.
        const qreal margin = 2 / 2.54 * dpi;
        // The paint rectangle is moved to the origin, where a QPrinter painter's printable area
        // starts, then shrunk by the margin on every side.
        area_ = QRectF(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size())
                    .adjusted(margin, margin, -margin, -margin);
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // A font sized in pixels reports a point size of -1, hence the 10 pt fallback.
        const qreal designSize = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
        size_t widest = 1;
        // Trailing spaces don't count. An all-space line gives npos + 1, which wraps to 0, and
        // widest starts at 1, so the product below is never 0.
        for (const std::string& line : lines_) widest = std::max(widest, line.find_last_not_of(' ') + 1);
        // Fixed pitch makes the advance of '0' the width of every character.
        const qreal designAdvance =
            QFontMetricsF(PrinterPixelFont(font, designSize, printer)).horizontalAdvance(QLatin1Char('0'));
        qreal size = designSize;
        // Shrinks in proportion so the widest row fills the width. Example: 100 characters of 60
        // pixels against 5400 pixels gives 10 * 5400 / 6000 = 9 pt; any result below 7 pt is
        // raised to 7.
        if (designAdvance > 0 && widest * designAdvance > area_.width())
            size = std::max(kLeastPrintPointSize, designSize * area_.width() / (widest * designAdvance));
        font_ = PrinterPixelFont(font, size, printer);
        const QFontMetricsF metrics(font_);
        const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
        // One character short of the measure, so rounded glyph positions never push a line over.
        const auto characters = static_cast<size_t>(std::max(advance > 0 ? area_.width() / advance - 1 : 1, 1.0));
        wrapped_ = WrapPrintLines(lines_, characters);
        line_ = metrics.lineSpacing();
        ascent_ = metrics.ascent();
        // Whole lines only, and at least one even when a single line is taller than the area.
        perPage_ = std::max(1, static_cast<int>(area_.height() / line_));
        // Ceiling division: 125 wrapped lines at 60 per page give (125 + 59) / 60 = 3 pages.
        return std::max<int>(1, static_cast<int>((wrapped_.size() + perPage_ - 1) / perPage_));
    }

    // Draws the slice of wrapped lines for this zero-based page. For a page past the end, end
    // falls below first, the loop draws nothing and only the number is printed.
    void PaintPage(QPainter& painter, int page) override {
        painter.setFont(font_);
        painter.setPen(Qt::black);
        const size_t first = static_cast<size_t>(page) * static_cast<size_t>(perPage_);
        const size_t end = std::min(wrapped_.size(), first + static_cast<size_t>(perPage_));
        for (size_t i = first; i < end; ++i)
            painter.drawText(QPointF(area_.left(), area_.top() + ascent_ + (i - first) * line_),
                             QString::fromStdString(wrapped_[i]));
        const QString number = QString::number(page + 1);
        // Right-aligned to the text area, with its baseline ascent plus half a line below the
        // area's bottom.
        painter.drawText(QPointF(area_.right() - QFontMetricsF(font_).horizontalAdvance(number),
                                 area_.bottom() + ascent_ + line_ / 2),
                         number);
    }

private:
    const std::vector<std::string>& lines_;
    std::vector<std::string> wrapped_;
    QRectF area_;
    QFont font_;
    qreal line_ = 1, ascent_ = 0;
    int perPage_ = 1;
};

// Builds the widgets with starting choices of one column, lines on with a block of 5, and title
// and date on. FormShow then replaces these with the stored choices.
TprintForm::TprintForm(QWidget* owner)
    : TForm<QDialog>(owner),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      pages_(std::make_unique<TPrintTextPages>(lines_)) {
    setObjectName("printForm");
    setWindowTitle("Print to Paper");
    resize(313, 236);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, "Print Tickets");

    RzGroupBox1 = new QGroupBox("Paper Set: ", TabSheet1);
    RzGroupBox1->setObjectName("RzGroupBox1");
    // Index 0 is 1 column.
    ComboBox1 = MakeList(RzGroupBox1, "ComboBox1", Numbers(1, 16), 0);
    CheckBox1 = new QCheckBox("Lines:", RzGroupBox1);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    // Index 4 is a block of 5.
    ComboBox2 = MakeList(RzGroupBox1, "ComboBox2", Numbers(1, 20), 4);
    CheckBox4 = new QCheckBox("Print Title:", RzGroupBox1);
    CheckBox4->setObjectName("CheckBox4");
    CheckBox4->setChecked(true);
    RzEdit1 = new QLineEdit(RzGroupBox1);
    RzEdit1->setObjectName("RzEdit1");
    CheckBox3 = new QCheckBox("Print Date/Time", RzGroupBox1);
    CheckBox3->setObjectName("CheckBox3");
    CheckBox3->setChecked(true);
    for (QComboBox* list : {ComboBox1, ComboBox2}) list->setFixedWidth(56);
    RzEdit1->setMinimumWidth(96);
    auto* paper = new QGridLayout(RzGroupBox1);
    paper->addWidget(MakeLabel(RzGroupBox1, "Label1", "Columns:"), 0, 0);
    paper->addWidget(ComboBox1, 0, 1);
    paper->addWidget(CheckBox1, 1, 0);
    paper->addWidget(ComboBox2, 1, 1);
    paper->addWidget(CheckBox4, 2, 0);
    paper->addWidget(RzEdit1, 2, 1);
    paper->addWidget(CheckBox3, 3, 0, 1, 2);

    RzBitBtn3 = MakeButton(TabSheet1, "RzBitBtn3", "Select Printer");
    RzBitBtn1 = MakeButton(TabSheet1, "RzBitBtn1", "Preview");
    RzBitBtn2 = MakeButton(TabSheet1, "RzBitBtn2", "Print");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(RzBitBtn3);
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    buttons->addStretch();
    auto* sheet = new QHBoxLayout(TabSheet1);
    sheet->addWidget(RzGroupBox1, 1);
    sheet->addLayout(buttons);

    BitBtnOk = MakeButton(this, "BitBtnOk", "Close");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtnOk);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(bottom);
    // In a QDialog an auto-default button would take the Enter key; none of these does.
    for (QPushButton* b : {RzBitBtn3, RzBitBtn1, RzBitBtn2, BitBtnOk}) b->setAutoDefault(false);

    ConnectGuarded(CheckBox1, &QCheckBox::toggled, this, &TprintForm::CheckBox1Click);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TprintForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TprintForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TprintForm::RzBitBtn3Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TprintForm::BitBtnOkClick);
}

TprintForm::~TprintForm() = default;

// Reads the stored choices only when the file exists. The defaults given are 0, 4, empty and
// false, so a missing checkbox key clears the box, unlike the constructor. toggled fires only on a
// change, so the closing CheckBox1Click call also syncs the block list when the Lines box kept its
// state.
void TprintForm::FormShow() {
    RzRegIniFile.SetPath(Lottery().AppDir + "Print_Set.ini");
    if (FileExists(RzRegIniFile.Path())) {
        SetItemIndex(ComboBox1, RzRegIniFile.ReadInteger(kSection, "ComboBox1", 0));
        SetItemIndex(ComboBox2, RzRegIniFile.ReadInteger(kSection, "ComboBox2", 4));
        RzEdit1->setText(QString::fromStdString(RzRegIniFile.ReadString(kSection, "RzEdit1", "")));
        CheckBox1->setChecked(RzRegIniFile.ReadBool(kSection, "CheckBox1", false));
        CheckBox4->setChecked(RzRegIniFile.ReadBool(kSection, "CheckBox4", false));
        CheckBox3->setChecked(RzRegIniFile.ReadBool(kSection, "CheckBox3", false));
    }
    CheckBox1Click();
}

void TprintForm::FormClose() {
    // The six keys in one replacement of the file.
    RzRegIniFile.SetPath(Lottery().AppDir + "Print_Set.ini");
    RzRegIniFile.BeginUpdate();
    RzRegIniFile.WriteInteger(kSection, "ComboBox1", ComboBox1->currentIndex());
    RzRegIniFile.WriteInteger(kSection, "ComboBox2", ComboBox2->currentIndex());
    RzRegIniFile.WriteString(kSection, "RzEdit1", RzEdit1->text().toStdString());
    RzRegIniFile.WriteBool(kSection, "CheckBox1", CheckBox1->isChecked());
    RzRegIniFile.WriteBool(kSection, "CheckBox4", CheckBox4->isChecked());
    RzRegIniFile.WriteBool(kSection, "CheckBox3", CheckBox3->isChecked());
    RzRegIniFile.EndUpdate();
}

// The block list can be used only while Lines is checked.
void TprintForm::CheckBox1Click() { ComboBox2->setEnabled(CheckBox1->isChecked()); }

// Numbers are taken from the lists' text, not their indices, so index 0 of ComboBox1 gives 1
// column. The time is read here, so each Preview or Print stamps the moment it ran.
void TprintForm::BuildPrintFile() {
    TPrintLayout layout;
    layout.Columns = ComboBox1->currentText().toInt();
    layout.Lines = CheckBox1->isChecked();
    layout.Block = ComboBox2->currentText().toInt();
    layout.Title = CheckBox4->isChecked();
    layout.TitleText = RzEdit1->text().toStdString();
    layout.DateTime = CheckBox3->isChecked();
    // Now stays empty when no date is printed.
    if (layout.DateTime) layout.Now = NowText();
    lines_ = PrintLines(Lottery().TicketsFile, layout);
}

// lines_ is rebuilt first because pages_ reads it by reference. The preview gets the shared
// printer and pages and runs modal, maximized.
void TprintForm::RzBitBtn1Click() {
    BuildPrintFile();
    TPagedPreview preview(printer_.get(), *pages_, this);
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

void TprintForm::RzBitBtn2Click() {
    // A PDF file chosen with "Select Printer" is a printer too.
    if (NoPrinterToPrintOn(*printer_, this)) return;
    BuildPrintFile();
    PrintPagedDocument(printer_.get(), *pages_, this);
}

// The choices made here are stored in printer_ itself, which Preview and Print then use.
void TprintForm::RzBitBtn3Click() {
    TPrintDialog dialog(printer_.get(), this);
    dialog.setObjectName("PrinterSetupDialog1");
    dialog.exec();
}

void TprintForm::BitBtnOkClick() { close(); }

// FormClose runs before the dialog closes, so the choices are saved whether it was accepted or
// rejected.
void TprintForm::done(int result) {
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}
