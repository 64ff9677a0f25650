#pragma once

namespace tallimar {

// Makes the pictures compiled into the window library (":/...") available.
// The library is linked statically, so its resources register only when
// asked; any window that reads one calls this first. Calling it again is
// harmless.
void ensureUiResources();

}  // namespace tallimar
