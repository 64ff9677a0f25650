#include "platform/ui/uiresources.h"

#include <QtGlobal>

// The resource initialiser must be named outside any namespace.
static void registerWindowResources() { Q_INIT_RESOURCE(resources); }

namespace tallimar {

void ensureUiResources() {
    static const bool registered = (registerWindowResources(), true);
    Q_UNUSED(registered);
}

}  // namespace tallimar
