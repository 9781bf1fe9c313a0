#include "widgets/U_ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Room the window system's title bar buttons take beside a dialog's caption.
constexpr int kTitleButtons = 120;

}  // namespace

void FitToScreen(QWidget* window, bool centred) {
    if (!window || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)) return;
    if (window->isMaximized() || window->isFullScreen()) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QMargins frame;
    if (const QWindow* handle = window->windowHandle()) frame = handle->frameMargins();
    const QRect room = screen->availableGeometry().marginsRemoved(frame);

    QSize size = window->size();
    if (qobject_cast<QDialog*>(window)) {
        const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + kTitleButtons;
        if (size.width() < caption) {
            size.setWidth(std::min(caption, room.width()));
            // A message box fixes its size to its contents at every layout: its text is widened.
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                if (auto* text = box->findChild<QLabel*>("qt_msgbox_label"))
                    text->setMinimumWidth(text->width() + size.width() - window->width());
                window->setMaximumWidth(std::max(window->maximumWidth(), size.width()));
            }
            window->setMinimumWidth(size.width());
        }
    }
    window->resize(size.boundedTo(room.size()));

    QRect client(window->geometry().topLeft(), window->size());
    if (centred) client.moveCenter(room.center());
    client.moveLeft(std::max(room.left(), std::min(client.left(), room.right() + 1 - client.width())));
    client.moveTop(std::max(room.top(), std::min(client.top(), room.bottom() + 1 - client.height())));
    if (client != window->geometry()) window->setGeometry(client);
}
