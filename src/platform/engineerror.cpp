/*
 * Builds the exceptions the engine and program raise and the message texts shown for them. Each
 * exception passes a UTF-8 copy of its text to std::runtime_error for what() and keeps the QString
 * for display. The factories return the exception by value, so nothing is raised until the caller
 * throws it.
 */
#include "platform/engineerror.h"

namespace tallimar {

EngineError::EngineError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

QString numberText(qint64 number) {
    return number < 0 ? QString::number(number) : QStringLiteral(" ") + QString::number(number);
}

ProgramEnding::ProgramEnding(const QString& message, int exitStatus)
    : std::runtime_error(message.toStdString()), message_(message), exitStatus_(exitStatus) {}

ProgramEnding engineCannotStartEnding(const EngineError& error) {
    return ProgramEnding(error.description() +
                         QStringLiteral(" This usually means that there is not enough memory or there is "
                                        "insufficient diskspace."));
}

EngineError objectInvalidError() {
    return EngineError(EngineErrorCode::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}

bool isDamageError(const EngineError& error) {
    return error.number() == EngineErrorCode::Damaged || error.number() == EngineErrorCode::UnrecognizedFormat;
}

QString standardErrorText(const QString& label, int number, const QString& description) {
    // With the label "Open", number 3021 and description "x" this gives "Open 3021x": numberText
    // supplies the blank before the number, and none is added after it.
    return label + numberText(number) + description;
}

QString standardErrorText(const QString& label, const EngineError& error) {
    return standardErrorText(label, error.number(), error.description());
}

}  // namespace tallimar
