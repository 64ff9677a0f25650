#include "project/ui/projectreports.h"

#include "platform/messages.h"
#include "project/permissionstable.h"
#include "project/projectchecks.h"

namespace tallimar {

bool verifyFieldsReporting(const QString& path) {
    const ProjectVerdict verdict = VerifyFields(path);
    switch (verdict.kind) {
        case ProjectVerdict::Kind::Project:
            return true;
        case ProjectVerdict::Kind::CannotOpen:
            showMessage(QStringLiteral("Cannot open the project. ") + verdict.cannotOpenReason, MessageButtons::Ok,
                        MessageIcon::Critical);
            return false;
        case ProjectVerdict::Kind::Failed:
            showStandardError(QStringLiteral("VerifyFields_ERR: "), verdict.failure);
            return false;
        case ProjectVerdict::Kind::MissingField:
            showMessage(QStringLiteral("The required field: '%1' is missing or incorrect.").arg(verdict.missingField),
                        MessageButtons::Ok, MessageIcon::Exclamation, QStringLiteral("Field Error"));
            return false;
    }
    return false;
}

bool validTableReporting(const QString& tableName) {
    bool valid = false;
    reportingStep(QStringLiteral("Valid_Table_ERR: "), [&] { valid = Valid_Table(tableName); });
    return valid;
}

void setUserInfoTabsReporting() {
    reportingStep(QStringLiteral("SetUserInfoTabs_ERR: "), [] {
        if (!SetUserInfoTabs()) showMessage(QStringLiteral("Error: Could not get permissions for current UserName"));
    });
}

void checkModifyReportsFieldReporting() {
    reportingStep(QStringLiteral("CheckModifyReportsField_ERR: "), [] { CheckModifyReportsField(); });
}

void createFieldDefsTableReporting(const QString& tableName) {
    try {
        CreateFieldDefsTable(tableName);
    } catch (const EngineError& e) {
        showMessage(QStringLiteral("CreateFieldDefsTable: ") + numberText(e.number()) + e.description());
    }
}

}  // namespace tallimar
