#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tallimar {

class Project;

class Database;

// The entry of the template list that stands for the project the program
// builds itself rather than copies.
inline QString basicProjectEntry() { return QStringLiteral("Basic Project"); }

// Name of the staff table's field-definition table in a new project.
inline QString staffFieldDefsTableName() { return QStringLiteral("TALLIMAR FIELD DEFS"); }

// One row of a field-definition table: where a field or its caption sits on
// the information form, in twips.
struct FieldPlacement {
    QString Name;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int height = 0;
};

// The rows a new project's staff field-definition table starts with: the
// captions and boxes of the names, the extension and the floor.
const std::vector<FieldPlacement>& defaultStaffFieldPlacements();

// Appends field-definition rows to a field-definition table of db, in order.
void addFieldPlacements(Database& db, const QString& table, const std::vector<FieldPlacement>& rows);

// True when path names the same file as the project's open database.
bool isOpenProjectFile(const Project& project, const QString& path);
// True when another copy of the program has the project file at path open.
bool heldByAnotherCopy(const QString& path);
// Raises "Permission denied" (70) when the file at path is held open by
// another copy: this system would let it be replaced under their feet, and
// their later changes would go nowhere.
void refuseIfHeldByAnotherCopy(const QString& path);

// Deletes the file at path so a new project can take its place; no file
// there is no failure. The project's open file, or one another copy holds
// open, is refused with "Permission denied" (70), as a file in use always
// was; the caller closes the open project and tries again.
void deleteOldProjectFile(const Project& openProject, const QString& path);

// Makes the file of a project without a template: an empty database with
// the staff table, "Tab Defs" and "Floorplans". The file must not exist.
void createBasicProjectFile(const QString& path);

// The template entries in folder: every file whose name ends in ".tpl" in
// any case, less its last four characters, in the folder's listing order.
QStringList templateEntries(const QString& folder);
// The template file of an entry in folder (its extension in whatever case it
// has), or "" when there is none.
QString templateFilePath(const QString& folder, const QString& entry);

// The same over several folders, searched in order: an entry found in an
// earlier folder hides a file of the same name in a later one.
QStringList templateEntries(const QStringList& folders);
QString templateFilePath(const QStringList& folders, const QString& entry);

// Puts a copy of the template file at path. The copy is made beside the
// target first and then takes the target's place in one step, so a copy that
// fails leaves an existing file at path untouched. beforeReplace runs once
// the copy is complete and just before the old file is replaced; the open
// project is closed there when path is its file.
void copyTemplateFile(const QString& templatePath, const QString& path,
                      const std::function<void()>& beforeReplace = {});

}  // namespace tallimar
