/*
 * Holds one set of user permissions and answers yes-or-no questions from its flags, without
 * caching or combining them.
 */
#pragma once

#include "project/userpermissions.h"

namespace tallimar {

// The logged-in user and what he may do.
class Session {
public:
    // Public and read afresh at each question, so assigning another user changes the answers at
    // once.
    UserPermissions user;

    bool mayAddMembers() const { return user.AddUsers; }
    bool mayRemoveMembers() const { return user.RemoveUsers; }
    bool mayRelocate() const { return user.Relocate; }
    bool mayModifyInfo() const { return user.ModifyInfo; }
    bool mayAddFloors() const { return user.AddFloors; }
    bool mayRemoveFloors() const { return user.RemoveFloors; }
    bool mayEditFloors() const { return user.EditFloors; }
    bool mayModifyFields() const { return user.ModifyFields; }
    bool mayModifyReports() const { return user.ModifyReports; }
    // The right to change permissions rests on the ChangeOptions flag.
    bool mayChangePermissions() const { return user.ChangeOptions; }
};

}  // namespace tallimar
