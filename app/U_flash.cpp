/*
 * Builds the start-up splash: a frameless, fixed-size window with a black one-pixel border around
 * a picture drawn once into a pixmap. A name label with a sunken look and a clickable address
 * label sit over the picture. The constructor sets the designed captions and centres the window.
 * FormShow replaces those captions with the links from the working state in "Current_Set.ini", but
 * only when that file exists. Clicking the picture closes the window, and WA_DeleteOnClose then
 * deletes it, which sets frmflash to null.
 */
#include "app/U_flash.h"

#include "platform/SafeFile.h"
#include "widgets/U_Application.h"
#include "widgets/U_Links.h"
#include "lottery/WorkingState.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

QPointer<Tfrmflash> frmflash;

namespace {

// This is the client area; the window itself is 2 pixels wider and taller to make room for the
// border.
constexpr int kClientWidth = 442;
constexpr int kClientHeight = 296;

// The picture behind the texts: a light field with a band of digits, drawn once.
QPixmap SplashPicture() {
    QPixmap pixmap(kClientWidth, kClientHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kClientHeight);
    sky.setColorAt(0.0, QColor(224, 236, 250));
    sky.setColorAt(0.6, QColor(160, 196, 236));
    sky.setColorAt(1.0, QColor(70, 110, 170));
    painter.fillRect(pixmap.rect(), sky);

    // A faint row of the ten digits across the picture.
    painter.setFont(QFont("Verdana", 30, QFont::Bold));
    painter.setPen(QColor(255, 255, 255, 70));
    // Integer division gives 442 / 10 = 44, so the ten cells cover 440 pixels and leave 2 pixels
    // on the right.
    const int cell = kClientWidth / 10;
    for (int digit = 0; digit < 10; ++digit)
        painter.drawText(QRect(digit * cell, 170, cell, 60), Qt::AlignCenter, QString::number(digit));
    painter.setPen(QColor(255, 255, 255, 150));
    for (int i = 0; i < 4; ++i) {
        // The balls start at x = 96, 162, 228 and 294; the last ends at 346, and each runs from y
        // = 226 to 278, inside the 296-pixel height.
        const QRect ball(96 + i * 66, 226, 52, 52);
        painter.setBrush(QColor(20, 60, 130, 200));
        painter.drawEllipse(ball);
        painter.setPen(Qt::white);
        painter.setFont(QFont("Verdana", 20, QFont::Bold));
        // Gives the digits 1, 4, 7 and 0.
        painter.drawText(ball, Qt::AlignCenter, QString::number((i * 3 + 1) % 10));
        // Restores the faint outline pen for the next ball, since the digit was drawn in white.
        painter.setPen(QColor(255, 255, 255, 150));
    }
    return pixmap;
}

}  // namespace

void TSunkenLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.setPen(QColor(255, 255, 255, 200));
    // The light copy is drawn first, offset one pixel down and right, so the text drawn next
    // covers it except for that edge.
    painter.drawText(area.translated(1, 1), alignment(), text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, alignment(), text());
}

void TImageLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first; only a left-button release emits clicked.
    if (event->button() == Qt::LeftButton) emit clicked();
}

Tfrmflash::Tfrmflash(const std::string& appDir, QWidget* owner)
    : TForm<QWidget>(owner, Qt::SplashScreen | Qt::FramelessWindowHint), appDir_(appDir) {
    setObjectName("frmflash");
    // Deletion on close is what makes the frmflash QPointer turn null.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // One black pixel of border around the client area.
    setFixedSize(kClientWidth + 2, kClientHeight + 2);

    Image1 = new TImageLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(1, 1, kClientWidth, kClientHeight);
    // The pixmap is exactly the label's size, so scaling leaves it unchanged.
    Image1->setScaledContents(true);
    Image1->setPixmap(SplashPicture());

    LMDLabel1 = new TSunkenLabel("Corvane 2014", this);
    LMDLabel1->setObjectName("LMDLabel1");
    QFont nameFont("Verdana", 26, QFont::Bold);
    LMDLabel1->setFont(nameFont);
    QPalette dark = LMDLabel1->palette();
    dark.setColor(QPalette::WindowText, Qt::black);
    LMDLabel1->setPalette(dark);
    LMDLabel1->setAlignment(Qt::AlignCenter);
    LMDLabel1->setGeometry(1, 40, kClientWidth, 60);

    LMDLabel2 = new TLinkLabel(this);
    LMDLabel2->setObjectName("LMDLabel2");
    LMDLabel2->setAlignment(Qt::AlignCenter);
    LMDLabel2->setGeometry(1, 110, kClientWidth, 24);

    RzRegIniFile.SetPath(appDir_ + "Current_Set.ini");

    ConnectGuarded(Image1, &TImageLabel::clicked, this, &Tfrmflash::Image1Click);
    ConnectGuarded(LMDLabel2, &TLinkLabel::clicked, this, &Tfrmflash::LMDLabel2Click);

    // The window's centre is moved onto the centre of the screen's available area; without a
    // primary screen it keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Tfrmflash::~Tfrmflash() = default;

void Tfrmflash::FormShow() {
    const std::string path = appDir_ + "Current_Set.ini";
    RzRegIniFile.SetPath(path);
    if (!FileExists(path)) return;  // the designed captions stay
    // Only the Links part of the working state is used here.
    const TLinkTexts links = ReadWorkingState(RzRegIniFile).Links;
    LMDLabel1->setText(QString::fromStdString(links.ProgramName));
    LMDLabel2->setText(QString::fromStdString(links.Websiteurl));
}

void Tfrmflash::Image1Click() { close(); }

void Tfrmflash::LMDLabel2Click() { OpenLink(LMDLabel2->text()); }
