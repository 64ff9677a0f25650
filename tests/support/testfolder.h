#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tallimar {

// A temporary folder for one test, removed with everything in it when the
// object goes. Files are named relative to the folder.
class TestFolder {
public:
    TestFolder();

    const QString& path() const { return path_; }
    // The full path of a file or folder in it (not created).
    QString filePath(const QString& name) const;
    // Makes a sub-folder (and its parents) and returns its full path.
    QString makeFolder(const QString& name) const;
    // Writes a file (making its folders) and returns its full path.
    QString writeFile(const QString& name, const QByteArray& content) const;
    // Writes lines, each ended by "\n".
    QString writeLines(const QString& name, const QStringList& lines) const;
    QByteArray readFile(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

}  // namespace tallimar
