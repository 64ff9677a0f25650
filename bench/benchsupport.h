#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace tallimar::bench {

// Wall time of one run of an action, in milliseconds.
double millisecondsOf(const std::function<void()>& action);
// The best of several runs, which is the figure least disturbed by the machine.
double bestMillisecondsOf(int runs, const std::function<void()>& action);
// The process's peak resident memory so far, in megabytes.
double peakMemoryMegabytes();
// Runs a program and returns its wall time in milliseconds, -1 when it failed.
double millisecondsOfProgram(const QString& program, const QStringList& arguments);

}  // namespace tallimar::bench
