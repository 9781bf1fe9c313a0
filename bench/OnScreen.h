#pragma once
// Timing a window command end to end, as the player waits for it: from the input event to the
// last pixel the window system shows. On xcb that is when the X server has drawn what the
// program sent it (a round trip after the events are handled); offscreen, when the events are
// handled. The benchmarks run offscreen, then, when a display is set, again on xcb at 100 % and
// 150 %, each run in a process of its own.
#include "bench/UiBenchMain.h"
#include "platform/Dataset.h"
#include "widgets/U_IdleWrites.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Handles every event the command brought about and waits until the window system has drawn
// the window: the round trip to the X server may bring new events (exposures) to handle.
inline void AwaitDrawn() {
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    QCoreApplication::processEvents();
}

// The player's click at `at` on `widget`, as the window system hands it over.
inline void PostClick(QWidget* widget, QPoint at) {
    const QPointF local(at), global(widget->mapToGlobal(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, local, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

inline void PostClick(QWidget* widget) { PostClick(widget, widget->rect().center()); }

inline void PostKey(QWidget* widget, Qt::Key key) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(widget, new QKeyEvent(type, key, Qt::NoModifier));
}

// Where the benchmarks run: "offscreen", "xcb 100 %", "xcb 150 %".
inline std::string WindowSystemLabel();

// Holds back the event that runs the writes left for after the paint while it lives, then
// hands it on and lets it run.
class TAfterPaintWrites : public QObject {
public:
    TAfterPaintWrites() { QCoreApplication::instance()->installEventFilter(this); }
    ~TAfterPaintWrites() override {
        QCoreApplication::instance()->removeEventFilter(this);
        if (writer_) QCoreApplication::postEvent(writer_, new QEvent(DeferredWritesEventType()), INT_MIN);
        QCoreApplication::processEvents();
        TADOConnection::WriteEveryDeferred();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != DeferredWritesEventType()) return false;
        writer_ = watched;
        return true;
    }

private:
    QObject* writer_ = nullptr;
};

// The player's wait for each run of a command, timed by hand (register with UseManualTime): the
// benchmark's time is their mean; counters first_ms, median_ms and max_ms, and the label tells
// the first run (the slow one: nothing of the command is warm yet) and the median against the
// goal. Register with fixed Iterations, so that one window's runs are the ones reported.
class TCommandTimes {
public:
    explicit TCommandTimes(benchmark::State& state, double goalMs = 100) : state_(state), goalMs_(goalMs) {}
    // The work-table writes a window leaves for after its paint (WriteDeferredAfterPaint) are
    // nobody's wait: they are held back while the command is timed and run after it, as in the
    // player's pause before the next command. A statement the command runs itself still writes
    // them first, inside the time.
    template <class Command>
    void Time(Command&& command) {
        TAfterPaintWrites held;
        QElapsedTimer clock;
        clock.start();
        command();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        times_.push_back(ms);
        state_.SetIterationTime(ms / 1e3);
    }
    // The label `what` with where it ran, and each figure against the goal.
    void Report(const std::string& what) {
        if (times_.empty()) return;
        std::vector<double> sorted = times_;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const auto against = [this](double ms) {
            char text[64];
            std::snprintf(text, sizeof text, "%.0f ms %s", ms, ms <= goalMs_ ? "within" : "OVER");
            return std::string(text);
        };
        char goal[32];
        std::snprintf(goal, sizeof goal, " %.0f ms", goalMs_);
        state_.SetLabel(what + ", " + WindowSystemLabel() + ": first " + against(times_.front()) + goal + ", median " +
                        against(median) + goal);
        state_.counters["first_ms"] = times_.front();
        state_.counters["median_ms"] = median;
        state_.counters["max_ms"] = sorted.back();
        state_.counters["goal_ms"] = goalMs_;
    }

private:
    benchmark::State& state_;
    double goalMs_;
    std::vector<double> times_;
};

// Where the benchmarks run: "offscreen", "xcb 100 %", "xcb 150 %".
inline std::string WindowSystemLabel() {
    const QString platform = QGuiApplication::platformName();
    if (platform != "xcb") return platform.toStdString();
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    return QString("xcb %1 %").arg(qRound(scale.toDouble() * 100)).toStdString();
}

// Runs the benchmarks on the platform QT_QPA_PLATFORM names (offscreen by default); then, when
// that was not xcb and a display is set, runs them again on it at 100 % and at 150 %.
inline int RunWindowBenchmarksOffscreenAndOnX(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    const bool onX = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("xcb");
    RunWindowBenchmarks(argc, argv);
    if (onX || qEnvironmentVariableIsEmpty("DISPLAY")) return 0;
    std::vector<char*> args;
    for (const std::string& a : arguments) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const char* scale : {"1", "1.5"}) {
        std::vector<std::string> environment{"QT_QPA_PLATFORM=xcb", std::string("QT_SCALE_FACTOR=") + scale};
        for (char** e = environ; *e; ++e)
            if (!std::string(*e).starts_with("QT_QPA_PLATFORM=") && !std::string(*e).starts_with("QT_SCALE_FACTOR="))
                environment.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args.data(), envp.data()) == 0)
            waitpid(child, &status, 0);
    }
    return 0;
}
