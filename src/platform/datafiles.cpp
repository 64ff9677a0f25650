/*
 * Builds ordered lists of existing folders and looks for a named file in them, where the first
 * match wins. Shipped data files are matched without regard to case, settings files by exact name
 * with the user's own folder ahead of the machine's. The lists are built again on each call, so a
 * file or folder added while the program runs can be found by the next look-up.
 */
#include "platform/datafiles.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallimar {

namespace {

const QLatin1String DataFolderName("tallimar");

void addFolder(QStringList& folders, const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
    // Cleaned before the comparison, so "/a/bin/../share" and "/a/share" count as one folder. The
    // first mention keeps its place, which makes the order of calls the order of search.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!folders.contains(clean)) folders << clean;
}

// A file of this name in folder, found whatever its case, as the program's
// files were always looked up.
QString fileIn(const QString& folder, const QString& name) {
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    // The exact spelling wins over another case of the name, and only a miss costs a listing of
    // the folder.
    if (QFileInfo(exact).isFile()) return exact;
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}

}  // namespace

QStringList dataFolders() {
    QStringList folders;
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        addFolder(folders, base + QLatin1Char('/') + DataFolderName);
    }
    // The executable's folder is known only through the application object.
    if (QCoreApplication::instance()) {
        addFolder(folders, QCoreApplication::applicationDirPath() + QLatin1String("/../share/") + DataFolderName);
    }
    addFolder(folders, programFolder());
    return folders;
}

QString locateDataFile(const QString& name) {
    for (const QString& folder : dataFolders()) {
        const QString path = fileIn(folder, name);
        if (!path.isEmpty()) return path;
    }
    return {};
}

QString userConfigFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QLatin1String("/.config");
    return folder;
}

QStringList machineSettingsFolders() {
    QStringList folders;
    const QString user = QDir::cleanPath(userConfigFolder());
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        // The standard locations include the user's own folder, which locateSettingsFile has
        // already put first.
        if (QDir::cleanPath(folder) != user) addFolder(folders, folder);
    }
    for (const QString& folder : dataFolders()) addFolder(folders, folder);
    return folders;
}

QString locateSettingsFile(const QString& name) {
    const QStringList folders = QStringList{userConfigFolder()} + machineSettingsFolders();
    for (const QString& folder : folders) {
        // A settings file that is no file at all (a folder of its name) is
        // still found, so reading it fails the way an unreadable file does.
        const QString exact = QDir(folder).filePath(name);
        if (QFileInfo::exists(exact)) return exact;
    }
    return {};
}

QString writableSettingsFile(const QString& name) { return QDir(userConfigFolder()).filePath(name); }

}  // namespace tallimar
