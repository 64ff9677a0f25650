#pragma once

#include <QString>

class QWidget;

namespace tallimar {

// The loaded window of that name (compared without regard to case), or null.
QWidget* loadedForm(const QString& name);
// Unloads the window of that name if it is loaded: it closes, leaves the
// registry at once and is destroyed when control returns to the event loop.
void UnloadForm(const QString& name);

}  // namespace tallimar
