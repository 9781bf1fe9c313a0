/*
 * Draws the program's button images in code and hands them to Qt as icons. Each glyph is drawn in
 * a 16 x 16 unit box that a fresh painter scales to the size asked for. Draw picks the shapes from
 * a switch over TGlyph, with small helpers for shapes that several glyphs share. GlyphIcon wraps a
 * glyph in a TGlyphEngine, which draws on demand, lets the style derive the other modes and keeps
 * each result by size and mode. TProgramStyle uses two of the glyphs for the bars' extension
 * buttons, pads message box texts below and sets how drop-down lists open.
 */
#include "widgets/U_Glyphs.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace {

const QColor kOutline(70, 70, 70);
const QColor kGreen(46, 150, 62);
const QColor kRed(206, 48, 48);
const QColor kBlue(52, 104, 180);

// Round caps and joins round off line ends and corners. They also make drawPoint paint a disc as
// wide as the pen, which the List bullets and the Info and Help dots rely on.
QPen Stroke(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Outlines sit on .5 coordinates, so at the 16-pixel size a 1-wide stroke covers one pixel row
// (3.5 covers 3 to 4) instead of blurring over two. This is the folder's back with its tab at the
// upper left, and NewFolder and OpenFolder draw over it.
void FolderBack(QPainter& p) {
    QLinearGradient fill(0, 3.5, 0, 13.5);
    fill.setColorAt(0, QColor(250, 214, 120));
    fill.setColorAt(1, QColor(226, 170, 60));
    p.setPen(Stroke(QColor(150, 105, 25), 1));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
}

// A sheet with its upper right corner folded: the outline, then the fold's crease, then four text
// lines from y 6.5 to 12.5 in steps of 2.
void PageShape(QPainter& p) {
    p.setPen(Stroke(QColor(110, 110, 110), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {10, 1.5}, {12.5, 4}, {12.5, 14.5}, {3.5, 14.5}}));
    p.drawPolyline(QPolygonF({{10, 1.5}, {10, 4}, {12.5, 4}}));
    p.setPen(Stroke(QColor(150, 150, 150), 0.9));
    for (qreal y : {6.5, 8.5, 10.5, 12.5}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
}

// A round button 14 across from (1, 1), lit from the upper left. The radial gradient centred at
// (6, 5) runs from a lighter tone to the colour itself inside a darker rim, and the caller draws
// white marks over it.
void Disc(QPainter& p, const QColor& colour) {
    QRadialGradient fill(QPointF(6, 5), 9);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour);
    p.setPen(Stroke(colour.darker(130), 0.8));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 14, 14));
}

// Both directions share the shaft from x 4.5 to 11.5 at y 8, and only the head moves. Right runs
// its arms from x 8.5 to the tip at 11.5, and left runs them from 7.5 to the tip at 4.5, so each
// head is 3 units deep.
void Arrow(QPainter& p, bool right) {
    Disc(p, kGreen);
    p.setPen(Stroke(Qt::white, 1.8));
    const qreal tip = right ? 11.5 : 4.5;
    const qreal back = right ? 8.5 : 7.5;
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    p.drawPolyline(QPolygonF({{back, 5}, {tip, 8}, {back, 11}}));
}

// Two right-pointing chevrons 5 units apart; MoreDown turns them a quarter turn.
void Chevrons(QPainter& p) {
    p.setPen(Stroke(kOutline, 1.5));
    p.drawPolyline(QPolygonF({{3.5, 4}, {7.5, 8}, {3.5, 12}}));
    p.drawPolyline(QPolygonF({{8.5, 4}, {12.5, 8}, {8.5, 12}}));
}

// Draws `glyph` over the 16 x 16 box the painter's coordinates are scaled to.
void Draw(QPainter& p, TGlyph glyph) {
    // There is a case for each TGlyph. Pen and brush set in one step carry over to the next on
    // this painter, which pixmap makes anew for each image.
    switch (glyph) {
        case TGlyph::NewFolder:
            FolderBack(p);
            p.setPen(Stroke(kGreen, 2));
            p.drawLine(QPointF(12, 0.8), QPointF(12, 6.2));
            p.drawLine(QPointF(9.3, 3.5), QPointF(14.7, 3.5));
            break;
        case TGlyph::OpenFolder:
            FolderBack(p);
            p.setPen(Stroke(QColor(150, 105, 25), 1));
            p.setBrush(QColor(252, 226, 150));
            p.drawPolygon(QPolygonF({{3.5, 7}, {15.5, 7}, {13, 13.5}, {1, 13.5}}));
            break;
        case TGlyph::Disk:
            p.setPen(Stroke(kBlue.darker(140), 1));
            p.setBrush(kBlue);
            p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(210, 215, 225));
            p.drawRect(QRectF(4.5, 1.5, 7, 4.5));
            p.setBrush(kBlue.darker(130));
            p.drawRect(QRectF(8.8, 2.3, 1.6, 2.9));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 8.5, 9, 6));
            break;
        case TGlyph::Page:
            PageShape(p);
            break;
        case TGlyph::Export:
            PageShape(p);
            p.setPen(Stroke(kGreen, 2));
            p.drawLine(QPointF(7.5, 10.5), QPointF(14.5, 10.5));
            p.drawPolyline(QPolygonF({{11.8, 7.8}, {14.5, 10.5}, {11.8, 13.2}}));
            break;
        case TGlyph::List:
            p.setPen(Stroke(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            // Four rows 2.5 apart, each a blue bullet drawn as a round-capped point followed by a
            // grey line.
            for (qreal y : {4.5, 7.0, 9.5, 12.0}) {
                p.setPen(Stroke(kBlue, 1.4));
                p.drawPoint(QPointF(4, y));
                p.setPen(Stroke(kOutline, 1.1));
                p.drawLine(QPointF(6, y), QPointF(12.5, y));
            }
            break;
        case TGlyph::Chart:
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawRect(QRectF(2.5, 8, 3, 6));
            p.setBrush(kGreen);
            p.drawRect(QRectF(6.5, 3, 3, 11));
            p.setBrush(QColor(232, 140, 40));
            p.drawRect(QRectF(10.5, 10, 3, 4));
            p.setPen(Stroke(kOutline, 1.2));
            p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
            break;
        case TGlyph::Monitor:
            p.setPen(Stroke(kOutline, 1));
            p.setBrush(QColor(200, 200, 200));
            p.drawRoundedRect(QRectF(1.5, 2, 13, 9.5), 1, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 150, 220));
            p.drawRect(QRectF(3, 3.5, 10, 6.5));
            p.setBrush(kOutline);
            p.drawRect(QRectF(6.5, 11.5, 3, 2));
            p.setPen(Stroke(kOutline, 1.4));
            p.drawLine(QPointF(4, 14), QPointF(12, 14));
            break;
        case TGlyph::Check:
            p.setPen(Stroke(kGreen, 2.6));
            p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
            break;
        case TGlyph::Cross:
            p.setPen(Stroke(kRed, 2.4));
            p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
            break;
        case TGlyph::Close:
            Disc(p, kRed);
            p.setPen(Stroke(Qt::white, 1.8));
            p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
            p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
            break;
        case TGlyph::Play:
            p.setPen(Stroke(QColor(40, 40, 40), 1));
            p.setBrush(QColor(60, 60, 60));
            p.drawPolygon(QPolygonF({{4, 2.5}, {13.5, 8}, {4, 13.5}}));
            break;
        case TGlyph::Info:
            Disc(p, kBlue);
            p.setPen(Stroke(Qt::white, 2));
            p.drawPoint(QPointF(8, 4.6));
            p.drawLine(QPointF(8, 7.3), QPointF(8, 11.8));
            break;
        case TGlyph::Help: {
            Disc(p, kBlue);
            QPainterPath mark;
            mark.moveTo(5.6, 6.2);
            mark.cubicTo(5.6, 3.2, 10.4, 3.2, 10.4, 6.2);
            mark.cubicTo(10.4, 7.9, 8, 8, 8, 9.8);
            p.setPen(Stroke(Qt::white, 1.7));
            // The brush is cleared because Disc left its gradient on the painter, and the open
            // path would otherwise be filled.
            p.setBrush(Qt::NoBrush);
            p.drawPath(mark);
            p.setPen(Stroke(Qt::white, 2));
            p.drawPoint(QPointF(8, 12.3));
            break;
        }
        case TGlyph::Home:
            p.setPen(Stroke(kOutline, 1));
            p.setBrush(QColor(245, 240, 225));
            p.drawRect(QRectF(3.5, 7.5, 9, 7));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 90, 40));
            p.drawRect(QRectF(7, 10.5, 2.5, 4));
            p.setPen(Stroke(kRed, 1.8));
            p.drawPolyline(QPolygonF({{1.5, 8.5}, {8, 2}, {14.5, 8.5}}));
            break;
        case TGlyph::ArrowLeft:
            Arrow(p, false);
            break;
        case TGlyph::ArrowRight:
            Arrow(p, true);
            break;
        case TGlyph::Trash:
            p.setPen(Stroke(QColor(110, 110, 110), 1));
            p.setBrush(QColor(215, 215, 215));
            p.drawPolygon(QPolygonF({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}}));
            p.drawLine(QPointF(6.6, 6.5), QPointF(6.9, 12.5));
            p.drawLine(QPointF(9.4, 6.5), QPointF(9.1, 12.5));
            p.setPen(Stroke(QColor(90, 90, 90), 1.4));
            p.drawLine(QPointF(2.5, 3.5), QPointF(13.5, 3.5));
            p.drawPolyline(QPolygonF({{6, 3.3}, {6.5, 1.8}, {9.5, 1.8}, {10, 3.3}}));
            break;
        case TGlyph::Reset: {
            // A turn anticlockwise from the upper right round to the right, the head pointing up.
            const QRectF circle(2, 2.5, 11, 11);
            QPainterPath arc;
            // Qt counts angles anticlockwise from three o'clock, so the 300-degree sweep from 60
            // ends at 0, the circle's rightmost point. With centre (7.5, 8) and radius 5.5 that
            // point is (13, 8). The arrowhead's base lies 0.6 below it and its tip is at (13,
            // 4.6).
            arc.arcMoveTo(circle, 60);
            arc.arcTo(circle, 60, 300);
            p.setPen(Stroke(kBlue, 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawPolygon(QPolygonF({{13, 4.6}, {10.7, 8.6}, {15.3, 8.6}}));
            break;
        }
        case TGlyph::Clear:
            // An eraser lying aslant, its rubber end on a wiped line.
            p.setPen(Stroke(QColor(90, 90, 90), 1));
            p.setBrush(QColor(240, 150, 160));
            p.drawPolygon(QPolygonF({{2.5, 10.5}, {7.5, 5.5}, {10.5, 8.5}, {5.5, 13.5}}));
            p.setBrush(QColor(120, 160, 230));
            p.drawPolygon(QPolygonF({{7.5, 5.5}, {10.5, 2.5}, {13.5, 5.5}, {10.5, 8.5}}));
            p.setPen(Stroke(QColor(150, 150, 150), 1));
            p.drawLine(QPointF(7.5, 14.5), QPointF(14.5, 14.5));
            break;
        case TGlyph::MoreRight:
            Chevrons(p);
            break;
        case TGlyph::MoreDown:
            // The translation and quarter turn send (x, y) to (16 - y, x). The first chevron's tip
            // at (7.5, 8) lands at (8, 7.5) with its ends at y 3.5, so it points down and stays
            // inside the box.
            p.translate(16, 0);
            p.rotate(90);
            Chevrons(p);
            break;
    }
}

class TGlyphEngine final : public QIconEngine {
public:
    explicit TGlyphEngine(TGlyph glyph) : glyph_(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Painting goes through pixmap, so it reuses the cached image at the rectangle's size.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // An empty size gives a null pixmap and leaves the cache untouched.
        if (size.isEmpty()) return QPixmap();
        // A control repaints its image at every paint: each size and mode is drawn once.
        const quint64 key = (static_cast<quint64>(size.width()) << 32) | (static_cast<quint64>(size.height()) << 8) |
                            static_cast<quint64>(mode);
        // The key packs width, height and mode, and ignores state. A 16 x 16 image in Disabled
        // mode (value 1) gets 16·2^32 + 16·2^8 + 1, and a hit returns the stored pixmap without
        // drawing.
        if (auto it = made_.constFind(key); it != made_.constEnd()) return *it;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter lives in its own block, so painting has ended before the image becomes a
            // pixmap.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // The 16-unit box is scaled onto the image. At 32 x 32 pixels the factor is 2, so
            // coordinate 8 lands at pixel 16; a size that is not square stretches the glyph.
            painter.scale(size.width() / 16.0, size.height() / 16.0);
            Draw(painter, glyph_);
        }
        QPixmap drawn = QPixmap::fromImage(std::move(image));
        if (mode != QIcon::Normal) {
            // Disabled, active and selected images follow the style, as for images from files.
            QStyleOption option;
            option.palette = QApplication::palette();
            // For these modes the cache keeps the pixmap the style produced, not the plain
            // drawing.
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        made_.insert(key, drawn);
        return drawn;
    }

    // Any size is drawn exactly, so the engine offers the very size asked for.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // A clone draws the same glyph and starts with an empty cache.
    QIconEngine* clone() const override { return new TGlyphEngine(glyph_); }
    QString key() const override { return QStringLiteral("TGlyphEngine"); }

private:
    TGlyph glyph_;
    QHash<quint64, QPixmap> made_;
};

}  // namespace

QIcon GlyphIcon(TGlyph glyph) { return QIcon(new TGlyphEngine(glyph)); }

TProgramStyle::TProgramStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TProgramStyle::standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const {
    if (image == SP_ToolBarHorizontalExtensionButton) return GlyphIcon(TGlyph::MoreRight);
    if (image == SP_ToolBarVerticalExtensionButton) return GlyphIcon(TGlyph::MoreDown);
    return QProxyStyle::standardIcon(image, option, widget);
}

void TProgramStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // At a fractional scale the window manager sizes a box in the screen's pixels, which read back
    // a logical pixel short: the box's layout takes it from its text, whose last line would lose
    // its lowest row, an underscore's. Two pixels below the text keep it whole.
    const QString name = widget->objectName();
    // Only Qt's two message box text labels are touched, found by their object names. Every other
    // widget keeps its margins.
    if (qobject_cast<QLabel*>(widget) && qobject_cast<QMessageBox*>(widget->window()) &&
        (name == "qt_msgbox_label" || name == "qt_msgbox_informativelabel")) {
        QMargins margins = widget->contentsMargins();
        // The larger bottom margin wins: 0 becomes 2, while 5 stays 5.
        margins.setBottom(std::max(margins.bottom(), 2));
        widget->setContentsMargins(margins);
    }
}

int TProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
