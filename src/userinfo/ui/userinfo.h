#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace tallimar {

class FrmUserInfo;
class ProjectDocument;

// The information form's procedures for the rest of the program.

// Opens the information form on a staff member (or, when it is open,
// shows him there): loads the window over the main window, builds the tabs
// the user may see and shows the General tab for the member.
void LoadUserForm(int loadIndex);
// The same for the form a window keeps in `form`: made over `owner` with the
// document when there is none yet, otherwise shown afresh.
void LoadUserForm(ProjectDocument& document, QPointer<FrmUserInfo>& form, QWidget* owner, int loadIndex);
// The loaded information form, or null.
FrmUserInfo* userInfoForm();
// Rebuilds the tabs the logged-in user may see, telling the user of each tab
// that failed and of a login without permissions.
void buildVisibleTabsReporting();
// The same for the document's project and user.
void buildVisibleTabsReporting(ProjectDocument& document);

}  // namespace tallimar
