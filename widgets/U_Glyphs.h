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
    Clear,      // an eraser: empties a list
    MoreRight,  // the extension button of a horizontal bar
    MoreDown,   // of a vertical one
};

QIcon GlyphIcon(TGlyph glyph);

// The application's style: the platform's own, except that the extension buttons of tool and
// menu bars show drawn images too (the bars make theirs when they are built), and drop-down
// lists open as a list of their set number of rows: a style that opens them as a popup over
// the chosen entry ignores that number and opens a long list as tall as the screen. A message
// box's texts have room below their last line (see polish).
class TProgramStyle : public QProxyStyle {
public:
    explicit TProgramStyle(QStyle* base);

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    QIcon standardIcon(StandardPixmap image, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
