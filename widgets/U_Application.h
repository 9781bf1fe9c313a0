#pragma once
// The application object and its exception display. An exception never reaches Qt's event
// loop: whatever a handler throws is shown in a message box with the exception's text and
// the program goes on with the next event.
#include <QApplication>
#include <QObject>
#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Delivers every event under the exception display; a handler that throws has the rest
    // of its work skipped and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;

    // The window whose closing ends the message loop, whatever other windows stay open.
    // Until it has been painted once, Qt's raster fills keep to one pool thread (see the
    // constructor).
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const { return mainForm_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainForm_ = nullptr;
    bool startUpPainted_ = false;
};

// The title of message boxes and of the application (the original's Application->Title).
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The fixed pauses the program makes so its player can read a window: the splash's second at
// start-up, the waits of the default conditions' progress. On in the program; benchmarks and
// tests that time or drive the start-up turn them off.
void SetFixedPauses(bool on);
bool FixedPausesOn();
// Sleeps `ms` milliseconds while the fixed pauses are on.
void FixedPause(int ms);

// The window the player is using, where a message box or dialog opened now belongs, so that the
// window manager keeps it above that window: a window that stays on top (the statistics window),
// unless the modal dialog up is its own and so lies above it; else the modal dialog; else
// `asking`'s window, the active window, the main window. Never a waiting window, which goes
// when its work ends.
QWidget* PlayerWindow(QWidget* asking = nullptr);

// Relations between windows. Every window's transient parent (the window the window manager
// keeps it above, and whose modal dialog leaves it taking input) is decided here, from one rule,
// as the window shows, as a lending begins or ends, and for every modal window as a window is
// minimised or restored:
// - a window lent to a modal dialog is that dialog's transient while the dialog is shown;
// - a modal dialog shown while a window stays on top is that window's transient, unless that
//   window is its own or is lent to it;
// - any other window is its owner's; a modal one, while its owner is minimised, the first of the
//   owner's owners that is not (the window manager hides a window's transients with it).
// A parent that would make a window its own transient ancestor is refused: the next one of the
// rule is taken. A window that stays on top has no transient parent for the window manager, which
// minimises a window's whole tree of transients with it. A modal window minimised with a window
// it no longer belongs to is restored. Re-decides `window`'s transient parent by the rule.
void PlaceTransient(QWidget* window);
// Lends `window` to the modal dialog `holder`: it takes input beside the dialog and lies above
// it, and is handed back as the dialog ends its showing. A null `holder` hands it back now.
void LendWindow(QWidget* window, QWidget* holder);

// Shows one exception the way every handler's failure is shown: a modal message box with
// the application title as caption and the exception's text, above the window the player is
// using. Exceptions not derived from std::exception show an empty text.
void ShowException(const std::exception& e);
void ShowExceptionMessage(const QString& message);
void ShowCurrentException();  // call inside a catch block only

// Runs `step` under the exception display (start-up steps, code outside any event).
// Returns true when it ran to its end, false when an exception was shown.
template <class Step>
bool RunGuarded(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

namespace guarded_detail {

// How many of the signal's leading arguments `call(bound..., args...)` takes: Qt hands a slot
// the arguments it declares and drops the rest, and so does a guarded handler.
template <class Call, class Args, class... Bound, std::size_t... I>
constexpr bool TakesFirst(std::index_sequence<I...>) {
    return std::is_invocable_v<Call, Bound..., std::tuple_element_t<I, Args>...>;
}

template <class Call, class Args, std::size_t N, class... Bound>
constexpr std::size_t ArgumentsTaken() {
    if constexpr (TakesFirst<Call, Args, Bound...>(std::make_index_sequence<N>{})) {
        return N;
    } else {
        static_assert(N > 0, "the handler cannot be called with the signal's arguments");
        if constexpr (N > 0) return ArgumentsTaken<Call, Args, N - 1, Bound...>();
        return 0;
    }
}

template <class Call, class Args, std::size_t... I, class... Bound>
void CallWithFirst(Call& call, Args& args, std::index_sequence<I...>, Bound... bound) {
    std::invoke(call, bound..., std::get<I>(args)...);
}

}  // namespace guarded_detail

// Connects `signal` of `sender` to a handler run under the exception display: what the handler
// throws is shown by ShowCurrentException and goes no further, so nothing unwinds through Qt's
// signal delivery. `slot` is a member function of `receiver` or any callable; either takes the
// signal's leading arguments it declares. The connection ends with `receiver`, as Qt's does.
template <class Sender, class Signal, class Receiver, class Slot>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver, Slot slot,
                                       Qt::ConnectionType type = Qt::AutoConnection) {
    static_assert(std::is_base_of_v<QObject, Receiver>, "the receiver must be a QObject");
    return QObject::connect(
        sender, signal, receiver,
        [receiver, slot](auto&&... args) mutable {
            using Args = std::tuple<decltype(args)...>;
            Args all(std::forward<decltype(args)>(args)...);
            try {
                if constexpr (std::is_member_function_pointer_v<Slot>) {
                    constexpr std::size_t n =
                        guarded_detail::ArgumentsTaken<Slot, Args, sizeof...(args), Receiver*>();
                    guarded_detail::CallWithFirst(slot, all, std::make_index_sequence<n>{}, receiver);
                } else {
                    constexpr std::size_t n = guarded_detail::ArgumentsTaken<Slot&, Args, sizeof...(args)>();
                    guarded_detail::CallWithFirst(slot, all, std::make_index_sequence<n>{});
                }
            } catch (...) {
                ShowCurrentException();
            }
        },
        type);
}
