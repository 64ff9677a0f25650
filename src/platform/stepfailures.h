#pragma once

#include "platform/engineerror.h"

#include <exception>
#include <utility>
#include <vector>

namespace tallimar {

// The failures of an operation whose steps each go on after a failure of the
// one before, kept in the order they happened for the window layer to
// report. Only a ProgramEnding is not kept: it passes on to the caller.
class StepFailures {
public:
    // Runs one step; true when it finished without failing.
    template <class Step>
    bool run(Step&& step) {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const ProgramEnding&) {
            throw;
        } catch (...) {
            failures_.push_back(std::current_exception());
            return false;
        }
    }

    const std::vector<std::exception_ptr>& failures() const { return failures_; }
    bool empty() const { return failures_.empty(); }

private:
    std::vector<std::exception_ptr> failures_;
};

}  // namespace tallimar
