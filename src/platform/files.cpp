/*
 * Reads, writes, copies and deletes files and works out paths, reporting failures as EngineError
 * with FileErrorCode numbers. The small throwing helpers at the top never return, so a check that
 * calls one ends the operation there. The path functions work on the text alone and accept both
 * slash and backslash as separators, whatever the platform. Paths that start from the program's
 * folder go through programFolder, which a setting in platformServices can replace.
 */
#include "platform/files.h"

#include "platform/engineerror.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace tallimar {

namespace {

[[noreturn]] void fileNotFound() { throw EngineError(FileErrorCode::FileNotFound, QStringLiteral("File not found")); }
[[noreturn]] void accessError() {
    throw EngineError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));
}
[[noreturn]] void pathNotFound() { throw EngineError(FileErrorCode::PathNotFound, QStringLiteral("Path not found")); }

// Call this right after the failed operation, as it picks the error number from the state left in
// the file object.
[[noreturn]] void openFailed(const QFileDevice& file) {
    if (file.error() == QFileDevice::PermissionsError) {
        throw EngineError(FileErrorCode::PermissionDenied, QStringLiteral("Permission denied"));
    }
    accessError();
}

int lastSeparator(const QString& path) {
    return int(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
}

}  // namespace

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void copyFile(const QString& source, const QString& target) {
    if (!fileExists(source)) fileNotFound();
    if (!QFileInfo(target).absoluteDir().exists()) pathNotFound();
    // QFile::copy never overwrites, so an existing target has to go first. The checks on the
    // source and the folder come before this so that their failures leave the old target in place.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        throw EngineError(FileErrorCode::PermissionDenied, QStringLiteral("Permission denied"));
    }
    if (!QFile::copy(source, target)) accessError();
    // A copied template must be writable even when the original was not.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

void deleteFile(const QString& path) {
    if (!fileExists(path)) fileNotFound();
    QFile file(path);
    if (!file.remove()) openFailed(file);
}

QStringList readTextLines(const QString& path) {
    QFileInfo info(path);
    if (!info.exists()) fileNotFound();
    QFile file(path);
    // A folder is never opened, so the file object holds no error and openFailed reports a
    // path/file access error.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) openFailed(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) accessError();

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are read again as Latin-1, where each byte is a character, so
    // the text is still returned.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines << text.mid(start, i - start);
            // A carriage return and line feed pair ends one line, not two: "a\r\nb\n\nc" gives
            // "a", "b", "" and "c".
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }
    // Keeps a last line that has no line ending; a text that ends with one gains no extra empty
    // line.
    if (start < n) lines << text.mid(start);
    return lines;
}

void writeTextLines(const QString& path, const QStringList& lines) {
    if (!QFileInfo(path).absoluteDir().exists()) pathNotFound();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // before that keeps the old contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) openFailed(file);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) accessError();
}

QString programFolder() {
    const QString& folder = platformServices().programFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString programFilePath(const QString& name) {
    QString folder = programFolder();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    QString file = name;
    while (file.startsWith(QLatin1Char('/')) || file.startsWith(QLatin1Char('\\'))) file.remove(0, 1);
    return folder + file;
}

bool isAbsolutePath(const QString& path) {
    // A colon anywhere counts, which covers drive letters as in "C:\Data"; a leading backslash
    // alone does not.
    return path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':'));
}

// Without a separator lastSeparator gives -1, so the whole path is the name and folderPart is
// empty.
QString fileNamePart(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString folderPart(const QString& path) { return path.left(lastSeparator(path) + 1); }

bool sameFolder(const QString& path, const QString& otherPath) {
    auto folder = [](const QString& p) {
        QString f = folderPart(p);
        f.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return f;
    };
    // Compares spelling only, so links and ".." are not resolved.
    return folder(path).compare(folder(otherPath), Qt::CaseInsensitive) == 0;
}

QString resolveProjectRelative(const QString& projectPath, const QString& storedPath) {
    if (isAbsolutePath(storedPath)) return storedPath;
    QString relative = storedPath;
    // Project "/home/p/a.tlm" with stored path "pics\b.bmp" gives "/home/p/pics/b.bmp".
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString folder = folderPart(projectPath);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) {
        folder += QLatin1Char('/');
    }
    return folder + relative;
}

QString caseInsensitivePattern(const QString& pattern) {
    QString result;
    bool inBrackets = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('[')) inBrackets = true;
        if (c == QLatin1Char(']')) inBrackets = false;
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        // "*.TLM" becomes "*.[Tt][Ll][Mm]". Characters without case, and whatever already stands
        // in brackets, are kept, since brackets cannot be nested.
        if (!inBrackets && lower != upper) {
            result += QLatin1Char('[') + upper + lower + QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace tallimar
