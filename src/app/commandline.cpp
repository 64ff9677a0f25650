#include "app/commandline.h"

#include "platform/serverconnection.h"
#include "project/userpermissions.h"

#include <QFile>

#include <sys/stat.h>
#include <cerrno>
#include <optional>

namespace tallimar {

namespace {

constexpr QChar Blank = u' ';

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == Blank) ++first;
    while (last > first && text.at(last - 1) == Blank) --last;
    return text.mid(first, last - first);
}

QString trimTrailingBlanks(const QString& text) {
    qsizetype last = text.size();
    while (last > 0 && text.at(last - 1) == Blank) --last;
    return text.left(last);
}

bool isSwitchLetter(QChar c) {
    const QChar upper = c.toUpper();
    return upper == u'U' || upper == u'P';
}

bool startsWithSwitch(const QString& text, qsizetype at) {
    return at + 1 < text.size() && text.at(at) == u'/' && isSwitchLetter(text.at(at + 1));
}

// Where the switches begin: the "/" of the first "/U" or "/P" that follows a
// blank, or -1. Folders in the path are separated by "/" too, so a switch
// glued to the path would be read as part of it.
qsizetype firstSwitchAfterBlank(const QString& text) {
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i - 1) == Blank && startsWithSwitch(text, i)) return i;
    }
    return -1;
}

// The value of a switch: from right after its two letters to the first blank;
// when no blank follows, to the next "/"; otherwise to the end.
std::optional<QString> switchValue(const QString& switches, QStringView name) {
    const qsizetype at = switches.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0) return std::nullopt;
    const qsizetype start = at + name.size();
    qsizetype end = switches.indexOf(Blank, start);
    if (end < 0) end = switches.indexOf(u'/', start);
    if (end < 0) end = switches.size();
    return switches.mid(start, end - start);
}

enum class FileCheck { Exists, Missing, Unknown };

// A name that cannot be looked at (no permission, a dead network folder, a
// name too long) is given the benefit of the doubt: opening it reports the
// real problem. Only a name that is certainly not a file counts as missing.
FileCheck checkFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0')) return FileCheck::Unknown;
    struct stat info {};
    if (::stat(name.constData(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? FileCheck::Missing : FileCheck::Exists;
    }
    return (errno == ENOENT || errno == ENOTDIR) ? FileCheck::Missing : FileCheck::Unknown;
}

}  // namespace

QString readCommandLine(const QString& commandLine, UserPermissions& login) {
    if (commandLine.size() > MaxCommandLineLength) return {};
    const QString text = trimBlanks(commandLine);
    if (text.isEmpty()) return {};

    const qsizetype switchesAt = firstSwitchAfterBlank(text);
    const QString filePart = switchesAt < 0 ? text : text.left(switchesAt);
    // The trailing blank before the first switch belongs to the command line,
    // not to the file's name.
    const QString path = trimTrailingBlanks(filePart);

    // Switches without a project in front of them are ignored altogether;
    // the existence test keeps a project such as "/usr/x.tlm" from being
    // taken for a login name.
    if (startsWithSwitch(text, 0) && checkFile(path) != FileCheck::Exists) return {};

    if (switchesAt >= 0) {
        const QString switches = text.mid(switchesAt);
        // The password is taken as a password, whatever it looks like.
        if (auto name = switchValue(switches, u"/U")) {
            login.UserName = *name;
            login.AutoLoginValue.clear();
        }
        if (auto password = switchValue(switches, u"/P")) {
            login.Password = *password;
            login.AutoLoginValue.clear();
        }
    }

    // The uninstaller of old installations hands its own name on; it is no project.
    if (filePart.contains(QStringLiteral("ST5UNST.EXE"))) return {};

    // A project on a server is no file to look for; opening it reports a
    // server that cannot be reached.
    if (isServerLocation(path)) return path;
    if (checkFile(path) == FileCheck::Missing) throw MissingProjectFile(path);
    return path;
}

MissingProjectFile::MissingProjectFile(const QString& path)
    : std::runtime_error("missing project file: " + path.toStdString()), path_(path) {}

QString joinCommandLine(const QStringList& arguments) { return arguments.join(Blank); }

std::optional<QString> lobbyCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty() || arguments.first() != LobbySwitch) return std::nullopt;
    return joinCommandLine(arguments.mid(1));
}

}  // namespace tallimar
