#pragma once

#include "platform/stepfailures.h"
#include "project/projectfilecheck.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tallimar {

class ProjectDocument;
class Recordset;

// What listing the staff met, for the window to tell the user.
struct StaffListing {
    // False when the staff table cannot be read, not even one member of it.
    bool listed = true;
    // Every member of a non-empty table failed to be read: the table is lost.
    bool tableLost = false;
    // Failures other than the damage counted in findings, in the order met.
    StepFailures failures;
    // Members that could not be listed (rows that cannot be read, numbers
    // that cannot be used).
    StaffFindings findings;
};

// What listing every member again met: the failures of its steps, in order,
// and the listing itself when it ran.
struct MembersReload {
    StepFailures failures;
    std::optional<StaffListing> listing;
};

// Reads every staff member of the document's project once and rebuilds the
// staff list, the members by staff slot, the display-field values and the
// list's caption. The record sets are those opened on the two display
// fields' tables, or null when a display field has no table. A member is
// placed when his floor names one of the floors while the document's floor
// tabs are shown. The caller empties the list first.
StaffListing listStaff(ProjectDocument& document, Recordset* displayField1Records, Recordset* displayField2Records);

// The staff list as listStaff builds it, the list's entries and each
// member's LoadIndex and floor, for a caller that needs nothing else of the
// members (the batch program's export): one reading of the LoadIndex, name
// and floor columns, no display values and no places. Nothing, with the
// document as it was, when that reading cannot tell what listStaff would
// (a server project, a row that cannot be read, a name not stored as
// text); the caller lists the staff in full then.
std::optional<StaffListing> listStaffOrder(ProjectDocument& document);

// "Smith, Anna", with "- " in front when the member is on no floorplan.
QString staffDisplayName(const QString& lastName, const QString& firstName, bool placed);

// True when a stored floor names one of the floors (case ignored) while
// the floor tabs are shown; "X" never does.
bool isPlacedOnFloor(const QStringList& floorNames, bool floorTabsShown, const QString& floor);

// A stored value as the program shows it by default: dates in the user's
// short form, numbers in their shortest form written the locale's way,
// yes/no as True or False, pictures and null as nothing.
QString defaultValueText(const QVariant& value);

// The caption of the staff list: "Staff: " + shown + " of " + total, the
// numbers each with a leading blank.
QString staffListCaption(int shown, int total);

}  // namespace tallimar
