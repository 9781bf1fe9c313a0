/*
 * Small helpers that build and set up Qt controls in one way: each maker names the widget and
 * gives it to its parent, and hints go through SetHint, which keeps the tooltip and the status tip
 * equal.
 */
#include "shell/U_WindowParts.h"

#include "platform/WindowsColor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QVariant>

void SetHint(QWidget* control, const QString& hint) {
    // Compared before either setter runs, so the old status tip is the one checked.
    const bool changed = control->statusTip() != hint;
    control->setToolTip(hint);
    control->setStatusTip(hint);
    // The control under the pointer holds the program's current hint: its change shows at once,
    // not only when the pointer next enters or leaves it.
    if (changed && control->underMouse()) {
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(control, &tip);
    }
}

// A null component, or one never given a Tag, reads as 0.
int Tag(const QObject* component) { return component ? component->property("Tag").toInt() : 0; }

void SetTag(QObject* component, int tag) { component->setProperty("Tag", tag); }

// An index outside the list clears the selection instead of picking an item.
void SetItemIndex(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Plain text keeps markup-like characters in captions from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // An empty hint leaves both tips as Qt made them.
    if (!hint.isEmpty()) SetHint(b, hint);
    return b;
}

QPushButton* MakeImageButton(QWidget* parent, const char* name, QStyle::StandardPixmap image, const QString& hint) {
    auto* b = MakeButton(parent, name, QString(), hint);
    b->setIcon(parent->style()->standardIcon(image));
    b->setFixedSize(26, 24);
    return b;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, int selected) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(selected);
    return c;
}

QFrame* MakePanel(QWidget* parent, const char* name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    return p;
}

void SetBackground(QWidget* w, int bgr) {
    QPalette pal = w->palette();
    // Only the Base role changes, the one Qt paints behind the text of entry widgets.
    pal.setColor(QPalette::Base, WindowsColor(bgr));
    w->setPalette(pal);
}
