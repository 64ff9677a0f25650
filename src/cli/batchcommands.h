#pragma once

#include "cli/batchrequest.h"

#include <cstdio>

namespace tallimar {
class SettingsStore;
}

namespace tallimar::batch {

// Runs the command of a request whose project is to be opened; writes what
// the command gives to out (the CSV of list, the summaries of the others)
// and every message to err, one line each. Returns the exit code; raises
// nothing.
int runCommand(const BatchRequest& request, SettingsStore& settings, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace tallimar::batch
