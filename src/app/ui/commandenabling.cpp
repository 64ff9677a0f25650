/*
 * Carries the outcome of the command rules over to the main window. The rules turn the document's
 * state into lists of changes, and one loop sets each named command through the window's command
 * actions. The lists are applied one after another, so where two name the same command the later
 * one decides. The permission step is part of the full pass and can also run alone.
 */
#include "app/ui/commandenabling.h"

#include "app/commandrules.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "app/ui/maintoolbar.h"
#include "app/ui/toolbarbutton.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "floors/ui/nameediting.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "userinfo/ui/frmuserinfo.h"

#include <QCheckBox>
#include <QWidget>

namespace tallimar {

namespace {

void applyChanges(FrmMain& window, const CommandChanges& changes) {
    for (const CommandChange& change : changes) window.commands().setEnabled(change.command, change.enabled);
}

void applyToInformationForm(FrmUserInfo* form, const UserPermissions& user) {
    if (!form) return;
    // Both widgets are checked because the form may exist without them. The first is only
    // disabled, while the designer box is hidden altogether.
    if (form->PicFieldsBack) form->PicFieldsBack->setEnabled(user.ModifyInfo);
    if (form->ChkDesignMode) form->ChkDesignMode->setVisible(designerBoxVisible(user));
}

}  // namespace

void enableProjectCommands(FrmMain& window) {
    ProjectDocument& document = window.document();
    applyChanges(window, locateCommandChanges(document));
    applyUserPermissions(window);
    const FrmFloors* floorplan = window.shownFloorplan();
    // With no plan shown there is no zoom to ask for, so the rules get 1.0 along with false.
    applyChanges(window,
                 floorplanCommandChanges(document, floorplan != nullptr, floorplan ? floorplan->zoomFactor() : 1.0f));
    // The staff list is the list window's; its model carries the state.
    document.staffList().setEnabled(true);
    // Applied last, so its states win over those set by the location, permission and floorplan
    // lists above.
    applyChanges(window, projectCommandChanges(document));
    if (!document.project().options.DisplayToolTips) clearToolTips(window);
}

void applyUserPermissions(FrmMain& window) {
    const UserPermissions& user = window.document().session().user;
    applyChanges(window, userPermissionChanges(user));
    applyToInformationForm(window.informationForm(), user);
    // Someone who may not change staff information may not go on editing a
    // name on the plan either.
    if (FrmFloors* plan = window.shownFloorplan(); plan && !user.ModifyInfo) {
        endNameEditing(*plan, window.document().selection().slot());
    }
}

void disableProjectCommands(FrmMain& window) { window.commands().restoreStartStates(); }

void clearToolTips(FrmMain& window) {
    for (ToolbarButton* button : window.toolbar().buttons()) button->setButtonToolTip(QString());
    if (QWidget* staffList = window.staffList()) {
        // The names list is looked up by its object name; a staff list without such a child is
        // left as it is.
        if (auto* names = staffList->findChild<QWidget*>(QStringLiteral("LstNames"))) names->setToolTip(QString());
    }
}

}  // namespace tallimar
