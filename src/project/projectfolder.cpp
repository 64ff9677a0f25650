#include "project/projectfolder.h"

#include "platform/serverconnection.h"
#include "project/project.h"

#include <QDir>
#include <QFileInfo>

namespace tallimar {

QString projectFolder(const Project& project) {
    if (project.path.trimmed().isEmpty() || isServerLocation(project.path)) return QString();
    const QFileInfo file(project.path);
    // A folder that went away would leave the dialog nowhere.
    return file.absoluteDir().exists() ? file.absolutePath() : QString();
}

}  // namespace tallimar
