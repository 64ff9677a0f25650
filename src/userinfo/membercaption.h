#pragma once

#include <QString>
#include <QVariant>

namespace tallimar {

// The name shown above the information form's tabs. On the General tab it
// comes from the shown row itself: "Last, First" when both are there (each
// trimmed), otherwise whichever is there. On another tab it is read from the
// staff table as it stands: a missing name counts as a single blank and
// nothing is trimmed, so "Last, " + first always. A member missing from the
// staff table has no caption.
QString generalTabMemberCaption(const QVariant& lastName, const QVariant& firstName);
QString otherTabMemberCaption(bool staffRowFound, const QVariant& lastName, const QVariant& firstName);

}  // namespace tallimar
