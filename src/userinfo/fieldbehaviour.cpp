/*
 * Fills in "0" for an empty Number field and recognises a new member's placeholder names, which
 * come from project/staffrecords.h so that the test follows whatever texts that module uses.
 */
#include "userinfo/fieldbehaviour.h"

#include "project/staffrecords.h"

namespace tallimar {

// Trimming serves only the test: " 12" comes back with its space.
QString cleanedNumberText(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0") : text; }

bool selectsPlaceholderOnFocus(const QString& columnName, const QString& text) {
    if (columnName.compare(QLatin1String("LastName"), Qt::CaseInsensitive) == 0) {
        return text.compare(newMemberLastName(), Qt::CaseInsensitive) == 0;
    }
    if (columnName.compare(QLatin1String("FirstName"), Qt::CaseInsensitive) == 0) {
        return text.compare(newMemberFirstName(), Qt::CaseInsensitive) == 0;
    }
    return false;
}

}  // namespace tallimar
