#pragma once

#include "platform/engineerror.h"
#include "platform/usernotice.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tallimar {

class Database;
class Session;

// Adding and deleting the tabs of the information form. A tab is its data
// table, its field-definitions table, its row in "Tab Defs" and its column
// of "Permissions"; each change makes or drops all four in one transaction,
// so a change the engine refuses leaves the project as it was. A new tab is
// blank or copied from a template: a table of the templates file
// "PreDefined.Tab" with its field-definitions table. Adding and deleting
// need the right to modify fields and tabs: without it they raise
// MissingRight (project/missingright.h) and change nothing.
class TabDesign {
public:
    static QString templatesFileName() { return QStringLiteral("PreDefined.Tab"); }
    static QString blankTabEntry() { return QStringLiteral("Blank Tab"); }

    // The templates file in a folder, its name compared without regard to
    // case; "" when there is none.
    static QString templatesFilePath(const QString& folder);
    // The templates file the program ships, from its data folders; "" when
    // it is not installed.
    static QString shippedTemplatesFilePath();
    // Whether a table of the templates file is a template (and not one of
    // the project's own tables or a field-definitions table).
    static bool isTemplateTable(const QString& tableName);
    // The entries of the template list: "Blank Tab", then every template
    // in the order the file keeps its tables. A file that cannot be read
    // leaves only "Blank Tab" and its failure.
    struct TemplateList {
        QStringList entries;
        std::optional<EngineError> failure;
    };
    static TemplateList listTabTemplates(const QString& templatesPath);

    // The checks of the "Add Tab" window, in the order they are made.
    enum class NameProblem { None, Empty, NoTemplate, TooLong, ForbiddenCharacter, TableExists };
    static NameProblem checkNewTab(const QString& typedName, bool templateSelected, const QStringList& tables);
    static UserNotice nameProblemNotice(NameProblem problem, const QString& typedName);

    // Makes the tab: blank when templateName is empty, else a copy of the
    // template's columns, its layout rows and one row whose LoadIndex is 0.
    // It goes last in "Tab Defs" and every user may see it. A blank name
    // changes nothing.
    static void addTab(Database& db, const Session& rights, const QString& name, const QString& templatesPath = {},
                       const QString& templateName = {});
    static UserNotice addTabFailureNotice(const EngineError& error);
    // Copies every layout row (Name, Left, Top, Width, height) of one
    // field-definitions table into another.
    static void copyFieldDefs(Database& templates, const QString& fromTable, Database& db, const QString& toTable);

    // The General tab is the staff table and cannot be deleted.
    static bool isGeneralTab(const QString& tabName);
    static UserNotice generalTabRefusal();
    static UserNotice deleteConfirmation();
    // Drops all four pieces of the tab, or none of them: a table another
    // copy of the program is using raises CouldNotLockTable.
    static void deleteTab(Database& db, const Session& rights, const QString& tabName);
    static UserNotice deleteTabFailureNotice(const EngineError& error);
};

}  // namespace tallimar
