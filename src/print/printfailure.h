#pragma once

#include <QString>

#include <functional>

namespace tallimar {

// Why a printout stopped, for the window to show: its text and title as
// users know them, and the icon the message carries.
struct PrintFailure {
    enum class Icon { None, Information, Exclamation, Critical };
    QString message;
    QString title;  // empty: the program's title
    Icon icon = Icon::None;
};

inline QString noPrinterMessage() { return QStringLiteral("There is no Default Printer."); }
inline PrintFailure noPrinterFailure() { return {noPrinterMessage(), {}, PrintFailure::Icon::Information}; }

// Told how far a printout is (done of total steps); answering false stops it.
using PrintProgress = std::function<bool(int done, int total)>;

}  // namespace tallimar
