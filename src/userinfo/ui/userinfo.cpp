#include "userinfo/ui/userinfo.h"

#include "app/commandrules.h"
#include "app/programstate.h"
#include "floors/ui/floors.h"
#include "floors/ui/nameediting.h"
#include "platform/busycursor.h"
#include "platform/messages.h"
#include "platform/ui/forms.h"
#include "project/projectchecks.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/staffrecordevents.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/userinfotabs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace tallimar {

void createTabsArrayReporting() {
    const TabsArrayResult result = buildVisibleTabs(state().project(), state().session());
    reportFailures(QStringLiteral("CreateTabsArray_ERR: "), result.failures);
    if (result.userWithoutPermissions) {
        showMessage(QStringLiteral("Error: Could not get permissions for UserName: ") + state().session().user.UserName,
                    MessageButtons::Ok, MessageIcon::Critical);
    }
}

FrmUserInfo* userInfoForm() { return qobject_cast<FrmUserInfo*>(loadedForm(QStringLiteral("FrmUserInfo"))); }

void LoadUserForm(int loadIndex) {
    const QString label = QStringLiteral("LoadUserForm_ERR: ");
    BusyCursor busy;
    ProgramState& s = state();
    FrmUserInfo* form = userInfoForm();
    const bool wasLoaded = form != nullptr;
    if (!form) {
        form = new FrmUserInfo(loadedForm(QStringLiteral("FrmMain")));
        connectStaffRecordEvents(*form);
    }
    form->ChkDesignMode->setVisible(designerBoxVisible(s.session().user));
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
    if (s.selection().slot() != -1 && nameEditingActive()) {
        reportingStep(label, [&] {
            refreshListEntryFromEditBoxes();
            endNameEditing(s.selection().slot());
        });
    }
    if (wasLoaded) {
        // Already open: it leaves its record and shows the member afresh.
        if (!RecordBinding::mayLeave(form->saveRecord(BindingAction::Close))) return;
        reportingStep(label, [&] {
            form->Data1.setRecordSource(QString());
            form->Data1.refresh();
            form->UnloadFields();
        });
    }
    reportingStep(label, [&] {
        createTabsArrayReporting();
        form->LoadTabs(QString());
        form->TabInfo->show();
        QCoreApplication::processEvents();
    });
    reportingStep(label, [&] {
        if (form->LoadFields(staffTableName(), true)) form->ShowUser(loadIndex);
        form->LblUserName->show();
    });
    if (!s.project().options.DisplayToolTips) form->ChkDesignMode->setToolTip(QString());
}

bool ShowUser(int loadIndex) {
    FrmUserInfo* form = userInfoForm();
    return form && form->ShowUser(loadIndex);
}

void DisplayTab(const QString& tabName) {
    if (FrmUserInfo* form = userInfoForm()) form->DisplayTab(tabName);
}

void LoadTabs(const QString& tabName) {
    if (FrmUserInfo* form = userInfoForm()) form->LoadTabs(tabName);
}

bool LoadFields(const QString& tableName, bool rebind) {
    FrmUserInfo* form = userInfoForm();
    return form && form->LoadFields(tableName, rebind);
}

}  // namespace tallimar
