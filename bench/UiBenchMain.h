#pragma once
// The main of a window benchmark: its windows run offscreen in one QApplication (or on the
// platform QT_QPA_PLATFORM names, e.g. xcb under Xvfb), over a heap set up as the program's
// entry point sets it.
#include "platform/HeapSettings.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

inline int RunWindowBenchmarks(int argc, char** argv) {
    KeepFreedHeapForReuse();
    BackHeapWithLargePages();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
