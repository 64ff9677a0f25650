#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

namespace tallimar {

// What one run of the batch program gave.
struct BatchOutcome {
    int code = -1;  // -1 when it did not end normally
    QString out;
    QString err;
};

std::ostream& operator<<(std::ostream& os, const BatchOutcome& run);

// Runs the built tallimar-cli in a folder, as a cron job would: no display,
// no platform, no password in the environment, the C locale, and standard
// input that is no terminal, so nothing may wait for a typed password. Each
// entry of environment is "NAME=value" (set) or "-NAME" (taken away).
BatchOutcome runBatchProgram(const QStringList& arguments, const QString& folder, const QStringList& environment = {});

}  // namespace tallimar
