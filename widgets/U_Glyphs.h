#pragma once
// The images of the program's buttons, drawn in code at whatever size and pixel density they
// are shown. Images from files cost a decoder look-up and a decode each, a sizeable share of
// start-up when every one of them is on the main window's first paint.
#include <QIcon>
#include <QProxyStyle>

enum class TGlyph {
    NewFolder,
    OpenFolder,
    Disk,
    Page,
    Export,
    List,
    Chart,
    Monitor,
    Check,
    Cross,
    Close,
    Play,
    Info,
    Help,
    Home,
    ArrowLeft,
    ArrowRight,
    Trash,
    Reset,
    MoreRight,  // the extension button of a horizontal bar
    MoreDown,   // of a vertical one
};

QIcon GlyphIcon(TGlyph glyph);

// The application's style: the platform's own, except that the extension buttons of tool and
// menu bars show drawn images too (the bars make theirs when they are built).
class TProgramStyle : public QProxyStyle {
public:
    explicit TProgramStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap image, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
