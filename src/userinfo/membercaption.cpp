/*
 * Joins a member's last and first name into the caption text, tidied for one tab and taken
 * literally for the others.
 */
#include "userinfo/membercaption.h"

namespace tallimar {

QString generalTabMemberCaption(const QVariant& lastName, const QVariant& firstName) {
    const QString last = lastName.isNull() ? QString() : lastName.toString().trimmed();
    const QString first = firstName.isNull() ? QString() : firstName.toString().trimmed();
    if (!last.isEmpty() && !first.isEmpty()) return last + QStringLiteral(", ") + first;
    return last.isEmpty() ? first : last;
}

QString otherTabMemberCaption(bool staffRowFound, const QVariant& lastName, const QVariant& firstName) {
    if (!staffRowFound) return {};
    // The blank stands in for null, not for empty text: with first name "Ann", null gives " , Ann"
    // but an empty last name gives ", Ann".
    const QString last = lastName.isNull() ? QStringLiteral(" ") : lastName.toString();
    const QString first = firstName.isNull() ? QStringLiteral(" ") : firstName.toString();
    return last + QStringLiteral(", ") + first;
}

}  // namespace tallimar
