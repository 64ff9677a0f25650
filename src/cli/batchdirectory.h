#pragma once

#include "cli/batchrequest.h"

#include <cstdio>

namespace tallimar::batch {

class BatchProject;

// sync-directory: the project's directory settings with those the request
// gives over them, the bind password from the file, the environment or a
// prompt, then the sync and its report on out. Raises BatchFailure.
int runSyncDirectory(BatchProject& project, const BatchRequest& request, std::FILE* out, std::FILE* err);

}  // namespace tallimar::batch
