#include "userinfo/ui/userinfo.h"

#include "platform/busycursor.h"
#include "platform/messages.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/staffrecordevents.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/userinfotabs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace tallimar {

void buildVisibleTabsReporting(ProjectDocument& document) {
    const VisibleTabsResult result = buildVisibleTabs(document.project(), document.session());
    reportFailures(QStringLiteral("CreateTabsArray_ERR: "), result.failures);
    if (result.userWithoutPermissions) {
        showMessage(QCoreApplication::translate("UserInfo", "Error: Could not get permissions for UserName: ") +
                        document.session().user.UserName,
                    MessageButtons::Ok, MessageIcon::Critical);
    }
}

void LoadUserForm(ProjectDocument& document, QPointer<FrmUserInfo>& kept, QWidget* owner, int loadIndex) {
    const QString label = QStringLiteral("LoadUserForm_ERR: ");
    BusyCursor busy;
    ProjectDocument& s = document;
    const bool wasLoaded = !kept.isNull();
    if (!kept) {
        kept = new FrmUserInfo(document, owner);
        connectStaffRecordEvents(*kept);
    }
    FrmUserInfo* form = kept.data();
    // The designer box is offered exactly to those who may change fields and tabs.
    form->ChkDesignMode->setVisible(s.session().mayModifyFields());
    QCoreApplication::processEvents();
    form->show();
    if (wasLoaded) {
        // Already open, perhaps behind the main window: brought forward.
        form->raise();
        form->activateWindow();
    }

    // A project file that has gone leaves the form open and empty.
    if (s.project().path.isEmpty() || !QFileInfo::exists(s.project().path)) return;
    // A name being edited on the plan is saved and its boxes closed before
    // the form reads the record, or they would write it back over what the
    // form saves later.
    reportingStep(label, [&] { document.requestNameEditingEnd(true); });
    if (wasLoaded) {
        // Already open: it leaves its record and shows the member afresh.
        if (!RecordBinding::mayLeave(form->saveRecord(BindingAction::Close))) return;
        reportingStep(label, [&] {
            form->binding.setRecordSource(QString());
            form->binding.refresh();
            form->removeFields();
        });
    }
    reportingStep(label, [&] {
        buildVisibleTabsReporting(document);
        form->buildTabs(QString());
        form->tabStrip->show();
        QCoreApplication::processEvents();
    });
    reportingStep(label, [&] {
        if (form->makeFields(staffTableName(), true)) form->showMember(loadIndex);
        form->userNameLabel->show();
    });
    if (!s.project().options.DisplayToolTips) form->ChkDesignMode->setToolTip(QString());
}

}  // namespace tallimar
