#pragma once

#include <QString>

namespace tallimar {

class FrmUserInfo;

// The information form's procedures for the rest of the program.

// Opens the information form on a staff member (or, when it is open,
// shows him there): loads the window over the main window, builds the tabs
// the user may see and shows the General tab for the member.
void LoadUserForm(int loadIndex);
// The loaded information form, or null.
FrmUserInfo* userInfoForm();
// Shows the member on the loaded form's current tab, saving what was typed
// for the member shown before. False when the form is not loaded, the
// shown record had to be kept, or the member is gone.
bool ShowUser(int loadIndex);
// Shows another tab of the loaded form for the selected member.
void DisplayTab(const QString& tabName);
// Rebuilds the loaded form's tab strip and selects the named tab.
void LoadTabs(const QString& tabName);
// Makes the loaded form's field controls for a table; false without a form.
bool LoadFields(const QString& tableName, bool rebind);
// Rebuilds the tabs the logged-in user may see, telling the user of each tab
// that failed and of a login without permissions.
void createTabsArrayReporting();

}  // namespace tallimar
