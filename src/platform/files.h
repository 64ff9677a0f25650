#pragma once

#include <QString>
#include <QStringList>

namespace tallimar {

// Error numbers of file operations, the ones callers have always tested.
namespace FileErrorCode {
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
}  // namespace FileErrorCode

// Files. Failures raise an EngineError with the numbers above.

bool fileExists(const QString& path);
// Copies over an existing target, as a file copy always did.
void copyFile(const QString& source, const QString& target);
// A missing file is error 53.
void deleteFile(const QString& path);
// The lines of a text file, without their line breaks (CR LF, LF or CR).
// UTF-8 is read as such; a file that is not valid UTF-8 is read as Latin-1,
// the encoding of texts written by older tools.
QStringList readTextLines(const QString& path);
// Replaces the file by these lines, each ended by a line break, in UTF-8.
void writeTextLines(const QString& path, const QStringList& lines);

// The program's own folder, the last place its data files are looked for
// (platform/datafiles.h): the shared state's programFolder when set, else
// the folder of the executable.
QString programFolder();
// A file in the program's folder.
QString programFilePath(const QString& name);

// Paths. Both "/" and "\" separate folders, so that paths stored by projects
// made on other systems still split where they should.

// A path is absolute when it starts with "/" or carries a drive colon.
bool isAbsolutePath(const QString& path);
// The file name without its folder.
QString fileNamePart(const QString& path);
// The folder with its trailing separator ("" when the path has no folder).
QString folderPart(const QString& path);
// Whether two paths lie in the same folder, compared without regard to case.
bool sameFolder(const QString& path, const QString& otherPath);
// A path stored relative to the project file's folder (no drive colon, not
// starting with "/") resolved against that folder; an absolute path is
// returned unchanged. Backslashes of a relative path become "/".
QString resolveProjectRelative(const QString& projectPath, const QString& storedPath);

// A file-name pattern that matches names in any case, for file dialogs on
// systems whose names are case-sensitive: "*.TLM" gives "*.[Tt][Ll][Mm]".
QString caseInsensitivePattern(const QString& pattern);

}  // namespace tallimar
