#include "platform/shellservice.h"

#include <QDesktopServices>
#include <QUrl>

namespace tallimar {

bool ShellService::openWithAssociatedProgram(const QString& path) {
    if (path.trimmed().isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tallimar
