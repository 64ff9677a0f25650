/*
 * Gives a test a scratch directory and small helpers that fill it and read it back. The
 * constructor fixes the folder's path once, and relative names are resolved against it through
 * filePath. writeLines passes through writeFile, which throws on failure, so a broken set-up stops
 * the test at once.
 */
#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace tallimar {

TestFolder::TestFolder() : dir_(QDir::tempPath() + QLatin1String("/tallimar-test-XXXXXX")) {
    if (!dir_.isValid()) throw std::runtime_error("cannot make a temporary folder");
    path_ = dir_.path();
}

QString TestFolder::filePath(const QString& name) const { return QDir(path_).filePath(name); }

QString TestFolder::makeFolder(const QString& name) const {
    const QString full = filePath(name);
    QDir().mkpath(full);
    return full;
}

QString TestFolder::writeFile(const QString& name, const QByteArray& content) const {
    const QString full = filePath(name);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // A short write counts as a failure, just like a file that does not open.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        throw std::runtime_error("cannot write test file " + full.toStdString());
    }
    return full;
}

QString TestFolder::writeLines(const QString& name, const QStringList& lines) const {
    QByteArray content;
    // "a" and "b" become "a\nb\n"; an empty list gives an empty file.
    for (const QString& line : lines) content += line.toUtf8() + '\n';
    return writeFile(name, content);
}

QByteArray TestFolder::readFile(const QString& name) const {
    QFile file(QFileInfo(name).isAbsolute() ? name : filePath(name));
    // A file that cannot be opened reads as empty, so the result does not tell a missing file from
    // an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace tallimar
