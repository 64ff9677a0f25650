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
// nothing. With programEnds (the program ends right after), what a file
// project holds once its command is done (the engine's cache of the file,
// the staff list) is left for the system to take back with the process, at
// once, instead of being freed piece by piece; its changes are committed by
// then and its claims end with the process.
int runCommand(const BatchRequest& request, SettingsStore& settings, std::FILE* out = stdout, std::FILE* err = stderr,
               bool programEnds = false);

}  // namespace tallimar::batch
