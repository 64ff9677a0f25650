#pragma once

#include <QString>

class QWidget;

namespace tallimar {

// The loaded window of that name (compared without regard to case), or null.
QWidget* loadedForm(const QString& name);
// Unloads the window of that name if it is loaded: it closes, leaves the
// registry at once and is destroyed when control returns to the event loop.
// A window that refuses to close (its record could not be saved) stays, and
// the result is false; true when the window is gone or was never loaded.
bool UnloadForm(const QString& name);

}  // namespace tallimar
