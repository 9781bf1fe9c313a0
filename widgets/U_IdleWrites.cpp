#include "widgets/U_IdleWrites.h"

#include "platform/Dataset.h"
#include "widgets/U_Application.h"

#include <QCoreApplication>
#include <QPointer>

#include <climits>

namespace {

class TDeferredWrites : public QObject {
public:
    using QObject::QObject;
    bool posted = false;

    bool event(QEvent* e) override {
        if (e->type() != DeferredWritesEventType()) return QObject::event(e);
        posted = false;
        RunGuarded([] { TADOConnection::WriteEveryDeferred(); });
        return true;
    }
};

}  // namespace

QEvent::Type DeferredWritesEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void WriteDeferredAfterPaint() {
    static QPointer<TDeferredWrites> writes;
    if (!QCoreApplication::instance()) return;
    if (!writes) writes = new TDeferredWrites(QCoreApplication::instance());
    if (writes->posted) return;
    writes->posted = true;
    // After the paints, which are posted at low priority.
    QCoreApplication::postEvent(writes, new QEvent(DeferredWritesEventType()), INT_MIN);
}
