/*
 * Shows errors, notices and input prompts through the installed dialog service. The standard-error
 * functions and the program-ending message all end in showMessage(), which also decides what
 * happens when no service is installed; askInput() makes that check for itself. A thrown exception
 * is first sorted by type and then shown with a number and a text.
 */
#include "platform/messages.h"

#include "platform/services.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

MessageResult firstButton(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageResult::Yes;
        case MessageButtons::RetryCancel:
            return MessageResult::Retry;
    }
    return MessageResult::Ok;
}

}  // namespace

void showStandardError(const QString& label, const EngineError& error) {
    showStandardError(label, error.number(), error.description());
}

void showStandardError(const QString& label, int number, const QString& description) {
    showMessage(standardErrorText(label, number, description), MessageButtons::Ok, MessageIcon::None);
}

void showStandardError(const QString& label, std::exception_ptr failure) {
    // An empty pointer shows nothing; rethrowing one would be undefined behaviour.
    if (!failure) return;
    try {
        // Rethrowing is how the type held by the pointer is found. The handler for std::bad_alloc
        // must stay ahead of the one for std::exception, its base class, or running out of memory
        // would be shown as an internal error.
        std::rethrow_exception(failure);
    } catch (const EngineError& e) {
        showStandardError(label, e);
    } catch (const std::bad_alloc&) {
        showStandardError(label, EngineErrorCode::OutOfMemory,
                          QCoreApplication::translate("Messages", "Out of memory"));
    } catch (const std::exception& e) {
        showStandardError(label, ProgramErrorCode::Internal, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showStandardError(label, ProgramErrorCode::Internal, QCoreApplication::translate("Messages", "Internal error"));
    }
}

MessageResult showMessage(const QString& text, MessageButtons buttons, MessageIcon icon, const QString& title) {
    // Without a service YesNoCancel answers Yes and RetryCancel answers Retry, so a caller that
    // repeats on Retry needs another way out of its loop.
    if (!platformServices().dialogs) return firstButton(buttons);
    return platformServices().dialogs->message(text, buttons, icon, title);
}

void showProgramEnding(const ProgramEnding& ending) {
    showMessage(ending.message(), MessageButtons::Ok, MessageIcon::Critical);
}

QString askInput(const QString& prompt, const QString& title, const QString& defaultText) {
    if (!platformServices().dialogs) return {};
    return platformServices().dialogs->inputBox(prompt, title, defaultText);
}

void reportFailures(const QString& label, const StepFailures& steps) {
    for (const StepFailures::Failure& failure : steps.failures()) {
        showStandardError(failure.operation.isEmpty() ? label : failure.operation, failure.error);
    }
}

}  // namespace tallimar
