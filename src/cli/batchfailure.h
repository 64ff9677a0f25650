#pragma once

#include <QString>

#include <stdexcept>

namespace tallimar::batch {

// How the batch program ends, as scripts and scheduled jobs test it.
enum ExitCode {
    ExitDone = 0,
    ExitRefused = 1,  // bad input, a refused login or right, a held lock
    ExitUsage = 2,    // the command line itself is wrong
};

// Ends a command: the message goes to standard error as one line, and the
// process ends with the code.
class BatchFailure : public std::runtime_error {
public:
    BatchFailure(ExitCode code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code), message_(message) {}
    ExitCode code() const { return code_; }
    const QString& message() const { return message_; }

private:
    ExitCode code_;
    QString message_;
};

inline BatchFailure usageError(const QString& message) { return BatchFailure(ExitUsage, message); }
inline BatchFailure refusal(const QString& message) { return BatchFailure(ExitRefused, message); }

}  // namespace tallimar::batch
