/*
 * Builds the About dialog: one tab holding the program name, fixed version and update labels, a
 * separator and two link labels, with an OK button below. The constructor writes only fixed
 * placeholder texts. FormShow copies ProgramName, Websiteurl and Mailtourl into the labels, so the
 * opener sets those members before showing the window. Clicking a link label opens its text
 * through OpenLink, and OK closes the dialog.
 */
#include "app/U_AboutForm.h"

#include "widgets/U_Application.h"
#include "widgets/U_Links.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// A guarded pointer: it reads null once the dialog it tracks is destroyed.
QPointer<TaboutForm> aboutForm;

TaboutForm::TaboutForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("aboutForm");
    setWindowTitle("About");
    // Drops the title bar's help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(380, 260);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, " About    ");

    Label4 = new QLabel("Corvane", page);
    Label4->setObjectName("Label4");
    Label4->setTextFormat(Qt::PlainText);  // the name from the settings file, as written
    QFont nameFont("Verdana", 14, QFont::Bold);
    nameFont.setUnderline(true);
    Label4->setFont(nameFont);

    Label2 = new QLabel("Version: 2014", page);
    Label2->setObjectName("Label2");
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label2->setPalette(blue);

    Label6 = new QLabel("Last Update: 4/26/2014", page);
    Label6->setObjectName("Label6");
    QFont boldUnderlined = Label6->font();
    boldUnderlined.setBold(true);
    boldUnderlined.setUnderline(true);
    Label6->setFont(boldUnderlined);

    Bevel1 = new QFrame(page);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    Label5 = new TLinkLabel(page);
    Label5->setObjectName("Label5");
    Label7 = new TLinkLabel(page);
    Label7->setObjectName("Label7");

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(Label4);
    pageLayout->addWidget(Label2);
    pageLayout->addWidget(Label6);
    pageLayout->addWidget(Bevel1);
    pageLayout->addWidget(Label5);
    pageLayout->addWidget(Label7);
    pageLayout->addStretch();

    BitBtnOk = new QPushButton("OK", this);
    BitBtnOk->setObjectName("BitBtnOk");
    // Enter in the dialog presses OK.
    BitBtnOk->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    layout->addLayout(buttons);

    ConnectGuarded(Label5, &TLinkLabel::clicked, this, &TaboutForm::Label5Click);
    ConnectGuarded(Label7, &TLinkLabel::clicked, this, &TaboutForm::Label7Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TaboutForm::BitBtnOkClick);
}

TaboutForm::~TaboutForm() = default;

void TaboutForm::FormShow() {
    // Replaces the constructor's placeholder name; an empty ProgramName leaves the label blank.
    Label4->setText(ProgramName);
    Label5->setText(Websiteurl);
    Label7->setText(Mailtourl);
}

// The web text goes to OpenLink as it stands, untrimmed and unchecked, unlike the mail link.
void TaboutForm::Label5Click() { OpenLink(Label5->text()); }

void TaboutForm::Label7Click() {
    // A blank or all-space address opens nothing; surrounding spaces are dropped before "mailto:"
    // is prefixed.
    if (!Label7->text().trimmed().isEmpty()) OpenLink("mailto:" + Label7->text().trimmed());
}

void TaboutForm::BitBtnOkClick() { close(); }
