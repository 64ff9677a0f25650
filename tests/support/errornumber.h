#pragma once

#include "platform/engineerror.h"

#include <exception>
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

// The engine error number of a failure that was kept, or 0 when there is none
// or it is no engine error.
inline int errorNumberOf(std::exception_ptr failure) {
    if (!failure) return 0;
    try {
        std::rethrow_exception(failure);
    } catch (const EngineError& e) {
        return e.number();
    } catch (...) {
    }
    return 0;
}

}  // namespace tallimar
