/*
 * Posts events at the lowest priority so that deferred connection writes, or any other work, run
 * after the events already queued, paints among them. One object, owned by the application, writes
 * every connection's deferred writes, and its posted flag keeps at most one of its events queued.
 * Each RunAfterPaint call makes a one-shot object that is a child of its context, so deleting the
 * context deletes it and its pending event.
 */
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
        // Cleared before the writes run, so a write that asks for more deferred writes posts a
        // fresh event.
        posted = false;
        RunGuarded([] { TADOConnection::WriteEveryDeferred(); });
        return true;
    }
};

// Runs its work once, at its event, then goes.
class TAfterPaint : public QObject {
public:
    TAfterPaint(QObject* context, std::function<void()> work) : QObject(context), work_(std::move(work)) {}
    static QEvent::Type EventType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    bool event(QEvent* e) override {
        if (e->type() != EventType()) return QObject::event(e);
        // The work is moved out before deleteLater, so running it never touches this object's
        // members.
        const std::function<void()> work = std::move(work_);
        deleteLater();
        RunGuarded(work);
        return true;
    }

private:
    std::function<void()> work_;
};

}  // namespace

QEvent::Type DeferredWritesEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void WriteDeferredAfterPaint() {
    // The QPointer turns null if the application's object is destroyed, and a new one is then
    // made.
    static QPointer<TDeferredWrites> writes;
    if (!QCoreApplication::instance()) return;
    if (!writes) writes = new TDeferredWrites(QCoreApplication::instance());
    if (writes->posted) return;
    writes->posted = true;
    // After the paints, which are posted at low priority.
    QCoreApplication::postEvent(writes, new QEvent(DeferredWritesEventType()), INT_MIN);
}

void RunAfterPaint(QObject* context, std::function<void()> work) {
    if (!context || !QCoreApplication::instance()) return;
    // After the paints, which are posted at low priority.
    QCoreApplication::postEvent(new TAfterPaint(context, std::move(work)), new QEvent(TAfterPaint::EventType()),
                                INT_MIN);
}
