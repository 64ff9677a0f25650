#pragma once

#include <cstdio>

namespace tallimar::batch {

struct BatchRequest;

// The copy command: a whole project from one location to another, with no
// login (whoever can read the source can copy it with the system's tools).
int runCopy(const BatchRequest& request, std::FILE* out, std::FILE* err);

}  // namespace tallimar::batch
