#pragma once

#include "project/session.h"

namespace tallimar {

// A session holding all ten rights, for tests that are not about rights.
inline const Session& allRights() {
    static const Session everything = [] {
        Session session;
        UserPermissions& u = session.user;
        u.AddUsers = u.RemoveUsers = u.AddFloors = u.RemoveFloors = u.Relocate = true;
        u.ModifyInfo = u.ModifyFields = u.EditFloors = u.ChangeOptions = u.ModifyReports = true;
        return session;
    }();
    return everything;
}

// All rights but one.
inline Session allRightsBut(bool UserPermissions::*right) {
    Session session = allRights();
    session.user.*right = false;
    return session;
}

}  // namespace tallimar
