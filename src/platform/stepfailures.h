#pragma once

#include "platform/engineerror.h"

#include <QString>

#include <exception>
#include <utility>
#include <vector>

namespace tallimar {

// The failures of an operation whose steps each go on after a failure of the
// one before, kept in the order they happened for the window layer to
// report. Only a ProgramEnding is not kept: it passes on to the caller.
class StepFailures {
public:
    struct Failure {
        QString operation;  // the label of a named part the step belonged to, "" for the operation's own
        std::exception_ptr error;
    };

    // Runs one step; true when it finished without failing.
    template <class Step>
    bool run(Step&& step) {
        return run(QString(), std::forward<Step>(step));
    }
    // Runs one step of a part of the operation that is reported under its
    // own label ("GetglobalSetting_ERR: ").
    template <class Step>
    bool run(const QString& operation, Step&& step) {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const ProgramEnding&) {
            throw;
        } catch (...) {
            failures_.push_back({operation, std::current_exception()});
            return false;
        }
    }

    const std::vector<Failure>& failures() const { return failures_; }
    bool empty() const { return failures_.empty(); }

private:
    std::vector<Failure> failures_;
};

}  // namespace tallimar
