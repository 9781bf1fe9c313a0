#pragma once
#include <QWidget>

class QGridLayout;
class QHBoxLayout;

// Keeps a window, its frame and title bar included, inside the available area of its screen:
// never larger than that area, centred on it when `centred`, otherwise moved only as far as it
// must; counted in the screen's device pixels, so that no frame ends a pixel outside at a
// fractional scale. A window whose content cannot shrink that far shows its content in a
// scrolled area. A dialog is made wide enough for its caption and the title bar's buttons.
// Until the window manager has framed the window its frame is taken to be the last one it drew
// (or a usual title bar); once the window is first exposed it is fitted again with its own, or
// with none where no window manager frames it.
void FitToScreen(QWidget* window, bool centred = false);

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
