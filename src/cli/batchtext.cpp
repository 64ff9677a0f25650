/*
 * Turns messages and caught exceptions into single lines of text; addFailures sends each failed
 * step through failureText, which flattens engine and standard errors with oneLine.
 */
#include "cli/batchtext.h"

#include "platform/engineerror.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <new>

namespace tallimar::batch {

QString oneLine(const QString& text) {
    // A whole run of breaks, with the blanks around it, becomes one blank: "a \r\n\n b" gives "a
    // b".
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    QString line = text.trimmed();
    line.replace(breaks, QStringLiteral(" "));
    return line;
}

QString failureText(const QString& label, const std::exception_ptr& failure) {
    try {
        // A null pointer throws nothing and reaches the last return, as does an exception of a
        // type not caught by name.
        if (failure) std::rethrow_exception(failure);
    } catch (const EngineError& e) {
        return oneLine(standardErrorText(label, e));
    } catch (const std::bad_alloc&) {
        return label + QCoreApplication::translate("BatchText", "out of memory");
    } catch (const std::exception& e) {
        return oneLine(label + QString::fromLocal8Bit(e.what()));
    } catch (...) {
    }
    return label + QCoreApplication::translate("BatchText", "an unknown failure");
}

void addFailures(QStringList& lines, const QString& label, const StepFailures& failures) {
    for (const StepFailures::Failure& failure : failures.failures()) {
        lines << failureText(failure.operation.isEmpty() ? label : failure.operation, failure.error);
    }
}

}  // namespace tallimar::batch
