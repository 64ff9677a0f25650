#pragma once

#include "platform/dialogservice.h"
#include "platform/engineerror.h"
#include "platform/stepfailures.h"

#include <QString>

#include <exception>
#include <new>
#include <utility>

namespace tallimar {

// The standard error message: the operation's label (its name and "_ERR: "),
// the number with one leading blank when it is not negative, then the
// description, with an OK button, no icon and the program's title.
void showStandardError(const QString& label, const EngineError& error);
void showStandardError(const QString& label, int number, const QString& description);
// Anything thrown: an EngineError as it is, running out of memory as error 7
// and any other exception as an internal error with its text.
void showStandardError(const QString& label, std::exception_ptr failure);

// Program-wide message and input boxes through the installed dialog service.
// With no service installed (nothing to show them on) a message answers as
// if its first button was pressed and an input box as if cancelled.
MessageResult showMessage(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None, const QString& title = {});
QString askInput(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// Tells the user why the program cannot go on.
void showProgramEnding(const ProgramEnding& ending);

// Runs one step of an operation; a failure shows the standard message with
// the operation's label and the caller goes on with its next step (only a
// ProgramEnding passes on to the caller):
//
//     reportingStep("Get_Options_ERR: ", [&] { readZoomOptions(); });
//
// Returns true when the step finished without failing.
template <class Step>
bool reportingStep(const QString& label, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const ProgramEnding&) {
        // Not a step to go on after: it ends the whole program.
        throw;
    } catch (...) {
        showStandardError(label, std::current_exception());
        return false;
    }
}

// The same for a step whose caller tells some engine errors its own way:
// tellKnown(error) shows its own message and returns true for those, and
// returns false for the standard message.
//
//     reportingStep(label, [&] { editRecord(); }, [](const EngineError& e) {
//         if (e.number() != EngineErrorCode::RecordLocked) return false;
//         showMessage("Cannot edit. " + e.description());
//         return true;
//     });
template <class Step, class TellKnown>
bool reportingStep(const QString& label, Step&& step, TellKnown&& tellKnown) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const ProgramEnding&) {
        throw;
    } catch (const EngineError& error) {
        if (!tellKnown(error)) showStandardError(label, error);
        return false;
    } catch (...) {
        showStandardError(label, std::current_exception());
        return false;
    }
}

// Shows the standard message for each failure kept by the steps of an
// operation, in order, with the operation's label (or the label of the part
// of it the step belonged to).
void reportFailures(const QString& label, const StepFailures& steps);

}  // namespace tallimar
