#pragma once

#include <QString>
#include <QVariant>

namespace tallimar {

class Recordset;

// Reads every staff member once and rebuilds the staff list, the arrays by
// staff slot, the display-field values and the list's caption. The record
// sets are those opened on the two display fields' tables, or null when a
// display field has no table. The caller empties the list first.
//
// Members that cannot be listed (rows that cannot be read, numbers that
// cannot be used) are told in one message after the list is filled. False
// when the staff table itself cannot be read, not even one member of it (the
// failure is shown).
bool Fill_List(Recordset* displayField1Records, Recordset* displayField2Records);

// "Smith, Anna", with "- " in front when the member is on no floorplan.
QString staffDisplayName(const QString& lastName, const QString& firstName, bool placed);

// True when a stored floor names one of the floor tabs (case ignored) while
// the tabs are shown; "X" never does.
bool isPlacedOnFloor(const QString& floor);

// A stored value as the program shows it by default: dates in the user's
// short form, numbers in their shortest form written the locale's way,
// yes/no as True or False, pictures and null as nothing.
QString defaultValueText(const QVariant& value);

// The caption of the staff list: "Staff: " + shown + " of " + total, the
// numbers each with a leading blank.
QString staffListCaption(int shown, int total);

}  // namespace tallimar
