#pragma once

#include "platform/stepfailures.h"

#include <QString>
#include <QStringList>

namespace tallimar {

class Project;
class Session;

// The information form's tabs as the project stores them: the General tab is
// the staff table itself, every other tab is a table of its own with a
// companion table of field positions, listed in "Tab Defs" and permitted per
// user by a column of "Permissions".

// The caption of the first tab.
inline QString generalTabCaption() { return QStringLiteral("General"); }
// The suffix that names a table's field-definitions table.
inline QString fieldDefsSuffix() { return QStringLiteral(" Field Defs"); }

// The table a tab shows: "GENERAL" in any case means the staff table, any
// other name is the tab's own table.
QString tabTableName(const QString& tabName);
// True when the name is the staff table's, in any case.
bool isStaffTable(const QString& tableName);
// The caption of the tab that shows a table: "General" for the staff table.
QString tabCaptionOf(const QString& tableName);
// The field-definitions table of a data table ("Rooms" gives "Rooms Field Defs").
QString fieldDefsTableName(const QString& tableName);

// Rebuilds the project's visible tabs for the session's user: element 0 the staff table,
// then, in "Tab Defs" order, every tab whose data table and field-definitions
// table exist and whose "Permissions" column for the user is true (a tab with
// no column there is permitted). A user with no "Permissions" row gets no
// tabs at all, not even the General one. A tab that fails is left out and
// the next one is tried.
struct VisibleTabsResult {
    StepFailures failures;                // in the order they happened
    bool userWithoutPermissions = false;  // met after every failure: it ends the listing
};
VisibleTabsResult buildVisibleTabs(Project& project, const Session& session);

// What the tab strip shows for a list of visible tabs: "General", then
// elements 1 to n. The tab to select is the last of those elements named
// like nameToSelect (General when none is); a blank name selects nothing,
// which leaves the rebuilt strip on its first tab.
struct TabStripContent {
    QStringList captions;
    int selected = -1;  // -1: no selection made
};
TabStripContent tabStripFor(const QStringList& visibleTabs, const QString& nameToSelect);

}  // namespace tallimar
