#include "platform/engineerror.h"

namespace tallimar {

EngineError::EngineError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

QString numberText(qint64 number) {
    return number < 0 ? QString::number(number) : QStringLiteral(" ") + QString::number(number);
}

EngineError objectInvalidError() {
    return EngineError(EngineErrorCode::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
}

QString standardErrorText(const QString& label, int number, const QString& description) {
    return label + numberText(number) + description;
}

QString standardErrorText(const QString& label, const EngineError& error) {
    return standardErrorText(label, error.number(), error.description());
}

}  // namespace tallimar
