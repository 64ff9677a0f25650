#pragma once

#include <QString>

namespace tallimar {

// For pictures of the program taken without a person at the screen: a few
// seconds after it is called, draws every visible window of the program at
// its place on the screen into one PNG file and ends the process at once,
// without the closing steps, so that a picture-taking run stores no
// settings. It fires from any event loop, also while a message box waits
// for an answer. When no floorplan is shown by then, the first placed member
// is located first, so the picture shows a plan with a highlighted name.
void scheduleScreenshot(const QString& file, int delayMilliseconds = 3000);

}  // namespace tallimar
