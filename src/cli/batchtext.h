#pragma once

#include "platform/stepfailures.h"

#include <QString>
#include <QStringList>

#include <exception>

namespace tallimar::batch {

// A message of the windows as one line of standard error: its line breaks
// become blanks, blanks around it go.
QString oneLine(const QString& text);

// A failure as the windows' standard message tells it, in one line.
QString failureText(const QString& label, const std::exception_ptr& failure);

// Every failure of the steps, each a line.
void addFailures(QStringList& lines, const QString& label, const StepFailures& failures);

}  // namespace tallimar::batch
