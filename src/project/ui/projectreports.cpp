/*
 * Runs checks and table work on a project and tells the user in message boxes what went wrong, so
 * callers get at most a yes or no. No state is kept here between calls. openProject uses several
 * of these functions in sequence: the file check before opening, the permissions table before the
 * login, the visible tabs after it and the staff listing last.
 */
#include "project/ui/projectreports.h"

#include "platform/messages.h"
#include "project/permissionstable.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/projectfilecheck.h"
#include "project/stafflist.h"

#include <QCoreApplication>

namespace tallimar {

bool checkProjectFileReporting(const QString& path) {
    const ProjectVerdict verdict = checkProjectFile(path);
    switch (verdict.kind) {
        case ProjectVerdict::Kind::Project:
            return true;
        case ProjectVerdict::Kind::CannotOpen:
            showMessage(
                QCoreApplication::translate("ProjectReports", "Cannot open the project. ") + verdict.cannotOpenReason,
                MessageButtons::Ok, MessageIcon::Critical);
            return false;
        case ProjectVerdict::Kind::Failed:
            showStandardError(QStringLiteral("VerifyFields_ERR: "), verdict.failure);
            return false;
        case ProjectVerdict::Kind::MissingField:
            showMessage(
                QCoreApplication::translate("ProjectReports", "The required field: '%1' is missing or incorrect.")
                    .arg(verdict.missingField),
                MessageButtons::Ok, MessageIcon::Exclamation,
                QCoreApplication::translate("ProjectReports", "Field Error"));
            return false;
    }
    // Reached only with a kind that has no case above; such a file is refused without a message.
    return false;
}

bool hasTableReporting(const ProjectDocument& document, const QString& tableName) {
    // Stays false when the check fails, so the caller cannot tell a failed check from a missing
    // table.
    bool valid = false;
    reportingStep(QStringLiteral("Valid_Table_ERR: "), [&] { valid = projectHasTable(document.project(), tableName); });
    return valid;
}

void loadVisibleTabsReporting(ProjectDocument& document) {
    reportingStep(QStringLiteral("SetUserInfoTabs_ERR: "), [&] {
        if (!loadVisibleTabs(document.project(), document.session()))
            showMessage(
                QCoreApplication::translate("ProjectReports", "Error: Could not get permissions for current UserName"));
    });
}

void updatePermissionsTableReporting(ProjectDocument& document) {
    reportingStep(QStringLiteral("CheckModifyReportsField_ERR: "), [&] { ensurePermissionsTableCurrent(document); });
}

void createFieldDefsTableReporting(const ProjectDocument& document, const QString& tableName) {
    try {
        // Only an EngineError is told here; any other exception reaches the caller. After a told
        // failure newProject still goes on to add the field placements.
        createFieldDefsTable(document.project(), tableName);
    } catch (const EngineError& e) {
        showMessage(QStringLiteral("CreateFieldDefsTable: ") + numberText(e.number()) + e.description());
    }
}

bool reportStaffListing(const StaffListing& listing) {
    reportFailures(QStringLiteral("Fill_List_ERR:"), listing.failures);
    if (listing.tableLost) {
        showMessage(staffTableUnreadableMessage(), MessageButtons::Ok, MessageIcon::Critical);
    } else if (listing.findings.anything()) {
        showMessage(staffFindingsMessage(listing.findings), MessageButtons::Ok, MessageIcon::Exclamation);
    }
    // Findings do not change the answer: openProject goes on after telling them, but gives up the
    // new project when listed is false.
    return listing.listed;
}

void reportMembersReload(const MembersReload& reload) {
    reportFailures(QStringLiteral("Find_AllUsers_ERR: "), reload.failures);
    // A reload may carry no listing. When it does, the yes or no is dropped, so an unreadable
    // staff table is only told here.
    if (reload.listing) reportStaffListing(*reload.listing);
}

}  // namespace tallimar
