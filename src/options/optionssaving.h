#pragma once

#include "options/optionsform.h"
#include "platform/stepfailures.h"
#include "platform/usernotice.h"

#include <QString>

#include <optional>

namespace tallimar {

class Database;
class SettingsStore;

// What the store is to keep for the automatic login when the "Project" tab
// is saved.
struct AutoLoginChoice {
    enum class Kind {
        Off,         // both keys become ""
        Store,       // loginName and value are written
        KeepStored,  // loginName is written, the stored value stays
        Refused,     // nothing is written: the password does not open that login
    };
    Kind kind = Kind::Off;
    QString loginName;
    QString value;
    std::optional<UserNotice> refusal;
};

// Whose automatic login it is and what is stored for it, taken from the
// first rule that applies: a password typed since the dialog opened; the
// logged-in user's own login; the login already stored (storedLoginName),
// whose value then stays; else the empty password. A password, typed or the
// logged-in user's, must open the chosen login's row, or the choice is
// refused; what is stored is the keyed value of project/autologin.h made
// with the key in keyFolder, never a digest of what was typed. Raises the
// engine's errors.
AutoLoginChoice chooseAutoLogin(Database& db, const QString& keyFolder, const ProjectTabContent& tab,
                                const LoggedInUser& loggedIn, const QString& storedLoginName);

// Saving a tab writes its keys into the store and the options in force.
// Every key is a step of its own: a failing one is kept and the next is
// written.

struct ProjectTabSaved {
    StepFailures failures;
    // Set when the automatic login was refused: then nothing of the tab is
    // written, so that the dialog can stay open for the password.
    std::optional<UserNotice> refusal;
};
ProjectTabSaved saveProjectTab(SettingsStore& store, Database& db, const QString& keyFolder,
                               const ProjectTabContent& tab, const LoggedInUser& loggedIn, OptionsInForce& options);

// After it the window lets the commands follow the new zoom limit.
StepFailures saveFloorplansTab(SettingsStore& store, const QString& section, const FloorplansTabContent& tab,
                               OptionsInForce& options);

struct StaffNamePanelsTabSaved {
    StepFailures failures;
    // Any option of the tab changed, or a step failed: the floorplan shown
    // is loaded again so that the panels show the new settings.
    bool reloadFloorplan = false;
    // A display field's table or column changed: the staff list and the
    // display fields' values are read again.
    bool refillStaffList = false;
};
StaffNamePanelsTabSaved saveStaffNamePanelsTab(SettingsStore& store, const QString& section,
                                               const StaffNamePanelsTabContent& tab, OptionsInForce& options);

StepFailures saveUserInfoTab(SettingsStore& store, const QString& section, const UserInfoTabContent& tab,
                             OptionsInForce& options);

}  // namespace tallimar
