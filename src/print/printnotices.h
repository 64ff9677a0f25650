#pragma once

#include "platform/usernotice.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace tallimar {

// Why a printout stopped is told as a UserNotice.

inline QString noPrinterMessage() {
    return QCoreApplication::translate("PrintNotices", "There is no Default Printer.");
}
inline UserNotice noPrinterFailure() { return {noPrinterMessage(), MessageIcon::Information}; }

// Told how far a printout is (done of total steps); answering false stops it.
using PrintProgress = std::function<bool(int done, int total)>;

}  // namespace tallimar
