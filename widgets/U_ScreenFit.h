#pragma once
#include <QScrollArea>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;

// Keeps a window that asks for it (through the form base, widgets/U_FormBase.h), its frame and
// title bar included, inside the available area of its screen: never larger than that area,
// centred on it when `centred`, otherwise moved only as far as it must; counted in the screen's
// device pixels, so that no frame ends a pixel outside at a fractional scale. A window whose
// content cannot shrink that far scrolls it in the TScrolledContent it built for it; the kit
// moves none of its widgets. A dialog is made wide enough for its caption and the title bar's
// buttons. Until the window manager has framed the window its frame is taken to be the last one
// it drew (or a usual title bar); the window is fitted again once its show handlers have run,
// and once it is first exposed, with its own frame or with none where no window manager frames it.
// A window with an owner opens centred on the main window (on its owner's window where no main
// window is shown) the first time it shows, under a window manager too; a frameless one keeps its
// own place, and one shown before stays where it was put.
void FitToScreen(QWidget* window, bool centred = false);

// A window that does not ask to be fitted (Qt's own dialogs) is at most moved, frame included,
// onto its screen's available area, again once it is framed; its size and its widgets stay as
// they are, but for a message box, widened to its caption as the program's dialogs are. Does
// nothing to a window that asks to be fitted.
void MoveOntoScreen(QWidget* window);

// The content of a window that may be larger than a small screen, in a scrolled area the window
// builds at construction (a main window's central widget, a dialog's one widget). The area asks
// for the content's own least and preferred sizes, so the window is as large as it would be
// without it; only where FitToScreen leaves the window smaller than its content does it scroll.
class TScrolledContent final : public QScrollArea {
public:
    explicit TScrolledContent(QWidget* content, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A bar of two rows of controls side by side, the second folded under the first where the
// window is narrower than both (a small screen): the window needs only the wider row's width,
// and keeps what lies beside the bar in view.
class TFoldingBar : public QWidget {
public:
    explicit TFoldingBar(QWidget* parent = nullptr);
    QHBoxLayout* First() const { return rows_[0]; }
    QHBoxLayout* Second() const { return rows_[1]; }
    bool Folded() const { return folded_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fold(bool folded);
    int UnfoldedWidth() const;

    QGridLayout* grid_;
    QWidget* parts_[2];
    QHBoxLayout* rows_[2];
    bool folded_ = false;
};
