#pragma once

#include <QString>

namespace tallimar {

// The logged-in user: login name, password as entered, and the ten flags.
struct UserPermissions {
    QString UserName;
    QString Password;
    // What the settings store keeps for the automatic login (see
    // project/autologin.h); tried instead of Password while it is set. Only
    // the options fill it: nothing typed or given on the command line is
    // ever taken for it.
    QString AutoLoginValue;
    bool AddUsers = false;
    bool RemoveUsers = false;
    bool AddFloors = false;
    bool RemoveFloors = false;
    bool Relocate = false;
    bool ModifyInfo = false;
    bool ModifyFields = false;
    bool EditFloors = false;
    bool ChangeOptions = false;
    bool ModifyReports = false;
};

}  // namespace tallimar
