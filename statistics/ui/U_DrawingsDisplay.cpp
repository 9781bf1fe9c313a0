/*
 * Edits how the prediction window's trend map looks: two fonts, each with a colour, and a
 * background colour. Three visible sample panels hold the values being edited. Clicking a font
 * sample opens the font dialog and then the colour dialog; clicking the background sample opens
 * the colour dialog alone. Three hidden panels built in the constructor keep the defaults that
 * "Default(&D)" copies back. FormShow fills the samples from the prediction window, and "Ok(&S)"
 * hands them back through SetMapDisplay before closing.
 */
#include "statistics/ui/U_DrawingsDisplay.h"

#include "widgets/WindowsColor.h"
#include "widgets/U_WindowParts.h"
#include "statistics/ui/U_PredictionForm.h"

#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QPointer<TdrdisForm> drdisForm;

namespace {

// A framed, centred label that paints its own palette background, so a sample can show its font,
// text colour or fill; the hand cursor marks it as clickable.
QLabel* MakeSample(QWidget* parent, const char* name, const QString& text) {
    QLabel* panel = MakeLabel(parent, name, text);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    panel->setMinimumSize(150, 28);
    panel->setCursor(Qt::PointingHandCursor);
    return panel;
}

// A colour as the settings store it: red in the lowest byte.
int WindowsValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

TdrdisForm::TdrdisForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("drdisForm");
    setWindowTitle("Drawings Display");
    setFixedSize(340, 250);
    auto* layout = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    tfPanel = MakeSample(page, "tfPanel", "Title Font");
    dfPanel = MakeSample(page, "dfPanel", "Drawings Font");
    bcPanel = MakeSample(page, "bcPanel", "");
    grid->addWidget(MakeLabel(page, "Label1", "Title Font:"), 0, 0);
    grid->addWidget(tfPanel, 0, 1);
    grid->addWidget(MakeLabel(page, "Label2", "Drawings Font:"), 1, 0);
    grid->addWidget(dfPanel, 1, 1);
    grid->addWidget(MakeLabel(page, "Label3", "Background Color:"), 2, 0);
    grid->addWidget(bcPanel, 2, 1);
    RzPageControl1->addTab(page, "Drawings Display Set ");
    layout->addWidget(RzPageControl1, 1);

    // The defaults: the dialog's own font, the same in red, and the map's first colour.
    QFont plain("MS Sans Serif");
    plain.setStyleHint(QFont::SansSerif);
    plain.setPointSize(8);
    // These three are never shown or laid out; they only carry the default values that
    // RzBitBtn1Click reads back.
    Panel3 = MakeSample(this, "Panel3", "Title Font");
    Panel3->setFont(plain);
    SetFontColor(Panel3, 0);
    Panel2 = MakeSample(this, "Panel2", "Drawings Font");
    Panel2->setFont(plain);
    SetFontColor(Panel2, 0x0000FF);
    Panel1 = MakeSample(this, "Panel1", "");
    SetBackColor(Panel1, 14286847);
    for (QLabel* hidden : {Panel1, Panel2, Panel3}) hidden->hide();
    // Clicks on every sample panel reach eventFilter, which maps each panel to its dialog.
    for (QLabel* panel : {tfPanel, dfPanel, bcPanel, Panel1, Panel2, Panel3}) panel->installEventFilter(this);

    FontDialog = new QFontDialog(this);
    FontDialog->setObjectName("FontDialog");
    // It opens with the dialog's own font as the system shows that name (its list holds no
    // "MS Sans Serif" and would open on its first family), in the regular style by its own name.
    const QFontInfo shown(plain);
    QFont own(shown.family(), plain.pointSize());
    own.setStyleName(shown.styleName());
    FontDialog->setCurrentFont(own);
    ColorDialog = new QColorDialog(this);
    ColorDialog->setObjectName("ColorDialog");

    auto* buttons = new QHBoxLayout;
    RzBitBtn1 = MakeButton(this, "RzBitBtn1", "Default(&D)");
    RzBitBtn2 = MakeButton(this, "RzBitBtn2", "Ok(&S)");
    RzBitBtn3 = MakeButton(this, "RzBitBtn3", "Close(&C)");
    buttons->addWidget(RzBitBtn1);
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn3Click);
    // Centres the fixed 340 by 250 dialog on its owner's geometry.
    if (owner) move(owner->geometry().center() - rect().center());
}

TdrdisForm::~TdrdisForm() = default;

// Reads the palette colour back as a stored settings value; for example, text of QColor(0, 0, 255)
// gives 255 << 16 = 16711680.
int TdrdisForm::FontColor(const QLabel* panel) { return WindowsValue(panel->palette().color(QPalette::WindowText)); }

int TdrdisForm::BackColor(const QLabel* panel) { return WindowsValue(panel->palette().color(QPalette::Window)); }

// Changes only the text colour role of the panel's palette, leaving its font and fill as they are.
void TdrdisForm::SetFontColor(QLabel* panel, int bgr) {
    QPalette p = panel->palette();
    p.setColor(QPalette::WindowText, WindowsColor(bgr));
    panel->setPalette(p);
}

void TdrdisForm::SetBackColor(QLabel* panel, int bgr) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, WindowsColor(bgr));
    panel->setPalette(p);
}

// A release of any mouse button on a panel opens its dialog; the event is still passed on to the
// base filter, so the panel gets it as usual.
bool TdrdisForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == tfPanel || watched == Panel3) RunGuarded([this] { tfPanelClick(); });
        if (watched == dfPanel || watched == Panel2) RunGuarded([this] { dfPanelClick(); });
        if (watched == bcPanel || watched == Panel1) RunGuarded([this] { bcPanelClick(); });
    }
    return TForm<QDialog>::eventFilter(watched, event);
}

// Loads the samples from the prediction window's current map look; with no such window they keep
// what the constructor or an earlier edit gave them.
void TdrdisForm::FormShow() {
    if (!PredictionForm) return;
    tfPanel->setFont(PredictionForm->TitleFont());
    SetFontColor(tfPanel, PredictionForm->TitleFontColor());
    dfPanel->setFont(PredictionForm->CellFont());
    SetFontColor(dfPanel, PredictionForm->CellFontColor());
    SetBackColor(bcPanel, PredictionForm->GridColor());
}

// Cancelling the font dialog changes nothing; cancelling the colour dialog keeps the new font with
// its old colour.
void TdrdisForm::ChooseFont(QLabel* panel) {
    // The dialog opens with the font last chosen here, not the panel's.
    if (FontDialog->exec() != QDialog::Accepted) return;
    panel->setFont(FontDialog->selectedFont());
    // Qt's font dialog has no colour: the font's colour is chosen right after it, from the
    // colour the font has now.
    ColorDialog->setCurrentColor(panel->palette().color(QPalette::WindowText));
    if (ColorDialog->exec() != QDialog::Accepted) return;
    SetFontColor(panel, WindowsValue(ColorDialog->selectedColor()));
}

void TdrdisForm::tfPanelClick() { ChooseFont(tfPanel); }
void TdrdisForm::dfPanelClick() { ChooseFont(dfPanel); }

// The colour dialog starts on the current background, and only an accepted choice replaces it.
void TdrdisForm::bcPanelClick() {
    ColorDialog->setCurrentColor(bcPanel->palette().color(QPalette::Window));
    if (ColorDialog->exec() != QDialog::Accepted) return;
    SetBackColor(bcPanel, WindowsValue(ColorDialog->selectedColor()));
}

// Copies the hidden defaults into the samples only; the prediction window changes only when Ok is
// pressed.
void TdrdisForm::RzBitBtn1Click() {
    tfPanel->setFont(Panel3->font());
    SetFontColor(tfPanel, FontColor(Panel3));
    dfPanel->setFont(Panel2->font());
    SetFontColor(dfPanel, FontColor(Panel2));
    SetBackColor(bcPanel, BackColor(Panel1));
}

// Sends the three samples as fonts and stored colour values; with no prediction window open, the
// dialog just closes.
void TdrdisForm::RzBitBtn2Click() {
    if (PredictionForm)
        PredictionForm->SetMapDisplay(tfPanel->font(), FontColor(tfPanel), dfPanel->font(), FontColor(dfPanel),
                                      BackColor(bcPanel));
    close();
}

// Closing this way discards every edit, since only RzBitBtn2Click passes the samples on.
void TdrdisForm::RzBitBtn3Click() { close(); }
