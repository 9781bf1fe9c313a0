/*
 * Installs an application-wide event filter that switches each message box to plain text as it is
 * polished, covering both its text and its informative text. ShowBoxTextsPlainly installs one
 * filter per application, parented to it.
 */
#include "widgets/U_PlainTextBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {

class TPlainTextBoxes final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Polished before its first layout: the box is sized for the text it shows.
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                box->setTextFormat(Qt::PlainText);
                if (auto* more = box->findChild<QLabel*>("qt_msgbox_informativelabel"))
                    more->setTextFormat(Qt::PlainText);
            }
        // False lets every event go on to its target unchanged.
        return false;
    }
};

}  // namespace

void ShowBoxTextsPlainly(QCoreApplication* app) {
    static QPointer<TPlainTextBoxes> installed;
    // A null app installs nothing. A second call for the same application returns here, so only
    // one filter watches it.
    if (!app || (installed && installed->parent() == app)) return;
    installed = new TPlainTextBoxes(app);
    app->installEventFilter(installed);
}
