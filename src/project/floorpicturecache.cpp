/*
 * Keeps picture bytes as files in the user's cache, in a folder per server database, and returns
 * the path. The file is named by a hash of its bytes, so a changed picture gets a new file.
 */
#include "project/floorpicturecache.h"

#include "platform/serverconnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallimar {

QString cachedFloorPicture(const QString& location, const QString& storedPath, const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                           QStringLiteral("/server floorplans/") + serverDatabaseName(location);
    // With backslashes left in, "C:\v1.2\plan" could give the suffix "2\plan" instead of none.
    const QString suffix = QFileInfo(QString(storedPath).replace(QLatin1Char('\\'), QLatin1Char('/'))).suffix();
    const QString path = folder + QLatin1Char('/') +
                         QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()) +
                         (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    if (QFileInfo(path).isFile()) return path;
    QDir().mkpath(folder);
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    file.close();
    // QFile::rename does not overwrite, so it fails when another copy stored the same picture
    // first; that file then serves.
    if (!QFile::rename(file.fileName(), path)) {
        file.remove();
        if (!QFileInfo(path).isFile()) return {};
    }
    return path;
}

}  // namespace tallimar
