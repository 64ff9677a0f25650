/*
 * Translates between tab names, captions and table names, and works out which tabs a user sees.
 * buildVisibleTabs walks the tab registry against the user's permission row and stores the result
 * in the project; tabStripFor turns such a list into captions and a selection. Both keep index 0
 * for the General tab, so a caption and its table share the same index.
 */
#include "userinfo/userinfotabs.h"

#include "directory/directorycolumns.h"
#include "history/movehistory.h"
#include "platform/busycursor.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/project.h"
#include "project/projectchecks.h"
#include "project/session.h"

namespace tallimar {

QString tabTableName(const QString& tabName) {
    if (tabName.compare(QLatin1String("GENERAL"), Qt::CaseInsensitive) == 0) return staffTableName();
    return tabName;
}

bool isStaffTable(const QString& tableName) { return tableName.compare(staffTableName(), Qt::CaseInsensitive) == 0; }

QString tabCaptionOf(const QString& tableName) { return isStaffTable(tableName) ? generalTabCaption() : tableName; }

QString fieldDefsTableName(const QString& tableName) { return tableName + fieldDefsSuffix(); }

VisibleTabsResult buildVisibleTabs(Project& project, const Session& session) {
    VisibleTabsResult result;
    BusyCursor busy;
    // A blank holds place 0 while tabs are appended from 1; the staff table's name replaces it
    // only at the end.
    project.visibleTabs = QStringList{QString()};
    std::unique_ptr<Recordset> tabs;
    std::unique_ptr<Recordset> permissions;
    const bool ok = result.failures.run([&] {
        if (!project.database) throw objectInvalidError();
        // A file made by another tool may have no tab registry: it has only the General tab.
        if (!project.database->hasTable(QStringLiteral("Tab Defs"))) return;
        tabs = project.database->openRecordset(QStringLiteral("Tab Defs"), Database::RecordsetType::Dynaset);
        permissions = project.database->openRecordset(QStringLiteral("Permissions"), Database::RecordsetType::Dynaset);
    });
    // A file without the registry ends the step above without a failure but with both recordsets
    // null, so success alone is not enough to go on.
    if (ok && tabs && permissions) {
        const QString criteria = QStringLiteral("[USERNAME] = ") + quotedCriteriaText(session.user.UserName);
        bool userFound = false;
        for (; !tabs->eof(); tabs->moveNext()) {
            result.failures.run([&] {
                // The user's row is the same for every tab; it is looked up once.
                if (!userFound) {
                    permissions->findFirst(criteria);
                    if (permissions->noMatch()) {
                        result.userWithoutPermissions = true;
                        return;
                    }
                    userFound = true;
                }
                const QString tabName = tabs->value(QStringLiteral("TAb Name")).toString();
                // The program's own history of moves is never a tab, whatever the registry lists.
                if (isMoveHistoryTable(tabName)) return;
                // Nor are the directory synchronisation's settings.
                if (isDirectorySettingsTable(tabName)) return;
                if (!project.database->hasTable(fieldDefsTableName(tabName))) return;
                // The recordset still stands on the user's row found for an earlier tab or this
                // one, so only the column changes from tab to tab.
                if (permissions->hasField(tabName) && !permissions->value(tabName).toBool()) return;
                if (!project.database->hasTable(tabName)) return;
                project.visibleTabs << tabName;
            });
            // The return inside the step ends only that step. Leaving here skips the naming of
            // element 0, so the list stays a single blank entry.
            if (result.userWithoutPermissions) return result;
        }
    }
    project.visibleTabs[0] = staffTableName();
    return result;
}

TabStripContent tabStripFor(const QStringList& visibleTabs, const QString& nameToSelect) {
    TabStripContent content;
    content.captions << generalTabCaption();
    int remembered = 0;
    for (int i = 1; i < visibleTabs.size(); ++i) {
        content.captions << visibleTabs[i];
        // The loop runs on after a match, so the last one wins: for staff table, Rooms, Keys and
        // the name "keys" it gives 2, while "General" matches nothing and gives 0.
        if (visibleTabs[i].compare(nameToSelect, Qt::CaseInsensitive) == 0) remembered = i;
    }
    if (!nameToSelect.trimmed().isEmpty()) content.selected = remembered;
    return content;
}

}  // namespace tallimar
