#pragma once
// The writes nobody waits for (TADOConnection::Defer: the work tables a window refills while it
// shows its own rows) run once the window has painted, not between the player's input and it.
#include <QEvent>

#include <functional>

class QObject;

// Runs the writes waiting on every connection after the events posted so far, the windows'
// paints among them (the event that runs them is posted at the lowest priority). A failure is
// shown as any command's is; each table then keeps its whole old rows.
void WriteDeferredAfterPaint();

// The type of the event that runs them.
QEvent::Type DeferredWritesEventType();

// Runs `work` after the events posted so far, the windows' paints among them, as the writes
// above run: work the player does not wait for. Not once `context` is gone. A failure is shown
// as any command's is.
void RunAfterPaint(QObject* context, std::function<void()> work);
