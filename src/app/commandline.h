#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tallimar {

struct UserPermissions;

// The longest command line the program reads. It is the largest command line
// a process could be given where projects were first made; anything longer is
// not a line a person typed and is ignored as a whole.
constexpr int MaxCommandLineLength = 32767;

// Reads the command line the program was started with: a project path,
// optionally followed by "/U" and a login name and "/P" and a password, in
// either order and letter case.
//
// Because "/" also separates the folders of a path here, the path ends at the
// first "/U" or "/P" that follows a blank, and a line whose first word is such
// a switch (and not the name of an existing file, such as "/usr/x.tlm") names
// no project.
//
// Stores the login name and password given in login and returns
// the path when a file of that name exists. Returns "" when the line names no
// project or is longer than MaxCommandLineLength; raises MissingProjectFile
// (after storing the login) when it names a file that does not exist.
QString readCommandLine(const QString& commandLine, UserPermissions& login);

// The command line named a project file that does not exist (or a folder).
class MissingProjectFile : public std::runtime_error {
public:
    explicit MissingProjectFile(const QString& path);
    const QString& path() const { return path_; }

private:
    QString path_;
};

// The process's arguments (without the program's own name) as one command
// line, joined by blanks; an argument that holds blanks keeps them as they are.
QString joinCommandLine(const QStringList& arguments);

// The switch that starts the lobby screen instead of the main window, put
// before the project: "tallimar --lobby PROJECT [/Uname] [/Ppassword]".
inline const QString LobbySwitch = QStringLiteral("--lobby");
// When the arguments begin with the lobby's switch, the command line that
// follows it (the project and its login, read by readCommandLine); nothing
// for a start of the main window.
std::optional<QString> lobbyCommandLine(const QStringList& arguments);

}  // namespace tallimar
