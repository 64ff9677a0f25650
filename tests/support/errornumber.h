#pragma once

#include "platform/engineerror.h"

#include <functional>

namespace tallimar {

// The engine error number an action fails with, or 0 when it succeeds.
inline int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EngineError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace tallimar
