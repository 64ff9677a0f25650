/*
 * Keeps a pointer to the installed services, not a copy, so they must outlive their use; until
 * then a shared empty holder answers.
 */
#include "platform/services.h"

namespace tallimar {

namespace {

PlatformServices*& installed() {
    static PlatformServices* services = nullptr;
    return services;
}

}  // namespace

PlatformServices& platformServices() {
    if (PlatformServices* services = installed()) return *services;
    static PlatformServices none;
    return none;
}

void installPlatformServices(PlatformServices& services) { installed() = &services; }

}  // namespace tallimar
