#pragma once

#include <QString>

namespace tallimar {

// Small behaviours of single fields of the information form.

// What a Number field holds once the focus leaves it: "0" when it was left
// empty, otherwise the text as typed, so that text that is no number is
// refused with its message when the record is saved instead of being lost.
QString cleanedNumberText(const QString& text);

// Whether a text field getting the focus should have its whole text
// selected: the LastName field still holding "New" or the FirstName field
// still holding "Staff Member" (any case), so that typing replaces the
// placeholder of a new member.
bool selectsPlaceholderOnFocus(const QString& columnName, const QString& text);

}  // namespace tallimar
