#pragma once

#include "platform/engineerror.h"
#include "platform/usernotice.h"

#include <QCoreApplication>
#include <QString>

namespace tallimar {

// The number a refusal for want of a right carries, the one "Permission
// denied" has always had.
constexpr int MissingRightCode = 70;

// Raised by an operation the logged-in user has no right to, before it
// changes anything. It is an engine error so that every handler that
// already reports engine errors lets nothing through; windows catch it
// first to show its message under their own title.
class MissingRight : public EngineError {
public:
    explicit MissingRight(const QString& message) : EngineError(MissingRightCode, message) {}
};

inline bool isMissingRight(const EngineError& error) { return error.number() == MissingRightCode; }

inline QString formChangeRefusalText() {
    return QCoreApplication::translate("MissingRight", "You do not have permission to change the information form.");
}
inline QString reportChangeRefusalText() {
    return QCoreApplication::translate("MissingRight", "You do not have permission to change reports.");
}
inline QString infoChangeRefusalText() {
    return QCoreApplication::translate("MissingRight", "You do not have permission to change staff information.");
}

// Refuses with the message unless the right is held.
inline void requireRight(bool held, const QString& message) {
    if (!held) throw MissingRight(message);
}

// How a window shows a refusal: its message, under the window's title.
inline UserNotice missingRightNotice(const EngineError& error, const QString& windowTitle) {
    return UserNotice{error.description(), MessageIcon::Exclamation, windowTitle};
}

}  // namespace tallimar
