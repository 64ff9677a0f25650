/*
 * Builds the available and chosen lists of a report's columns from its slots and the visible tabs'
 * tables, then moves entries between and within them. Both lists hold the same form of text, so an
 * entry crosses over unchanged. Moves go by list position, and a position may mean another entry
 * after the next change. A refused move leaves both lists as they were and comes back as a
 * message.
 */
#include "print/columnchooser.h"

#include "platform/database.h"
#include "platform/fielddef.h"
#include "userinfo/userinfotabs.h"

#include <algorithm>

#include <QCoreApplication>

namespace tallimar {

namespace {

QString Highlight() { return QCoreApplication::translate("ColumnChooser", "Please Highlight a Field in the list"); }

bool startsWithStaffTable(const QString& name) { return name.left(8).toUpper() == QStringLiteral("TALLIMAR"); }

}  // namespace

bool isReportColumnType(int type) {
    switch (type) {
        case FieldType::YesNo:
        case FieldType::Single:
        case FieldType::DateTime:
        case FieldType::Text:
        case FieldType::Binary:
        case FieldType::Memo:
            return true;
        default:
            return false;
    }
}

QString columnEntryOf(const ReportSlot& slot) {
    const QString entry = slot.table + QStringLiteral("/") + slot.column;
    // Nine characters go, the eight matched letters and the slash, so "Tallimar/Phone" becomes the
    // General caption, a slash and "Phone".
    if (startsWithStaffTable(entry)) return generalTabCaption() + QStringLiteral("/") + entry.mid(9);
    return entry;
}

ColumnChooser::ColumnChooser(QStringList available, QStringList chosen)
    : available_(std::move(available)), chosen_(std::move(chosen)) {
    sortAvailable();
}

ColumnChooser ColumnChooser::forReport(Database& db, const ReportDefinition& report, const QStringList& visibleTabs) {
    QStringList chosen;
    QStringList stored;  // Table/Column of every slot in use, as stored
    for (const ReportSlot& slot : report.slots) {
        if (!slot.inUse()) continue;
        chosen << columnEntryOf(slot);
        stored << slot.table + QStringLiteral("/") + slot.column;
    }
    QStringList available;
    for (const QString& tab : visibleTabs) {
        if (!db.hasTable(tab)) continue;
        const TableDef table = db.tableDef(tab);
        // Starts at 1, so a table's first field is not offered.
        for (size_t i = 1; i < table.fields.size(); ++i) {
            const FieldDef& field = table.fields[i];
            if (!isReportColumnType(field.type)) continue;
            const QString entry = tab + QStringLiteral("/") + field.name;
            // Compared in the stored form, before the caption replaces the staff table's name;
            // ignoring case keeps a column already on the report from being offered twice.
            if (stored.contains(entry, Qt::CaseInsensitive)) continue;
            available << (startsWithStaffTable(tab) ? generalTabCaption() + QStringLiteral("/") + field.name : entry);
        }
    }
    return ColumnChooser(available, chosen);
}

void ColumnChooser::sortAvailable() {
    std::sort(available_.begin(), available_.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QString ColumnChooser::add(int index) {
    if (index < 0 || index >= available_.size()) return Highlight();
    // Tested before the entry is taken, so a full report loses nothing from the available list.
    // The number in the message is written out and has to follow ReportSlotCount.
    if (chosen_.size() >= ReportSlotCount)
        return QCoreApplication::translate("ColumnChooser", "There can only be 15 fields on the report");
    chosen_ << available_.takeAt(index);
    return {};
}

QString ColumnChooser::remove(int index) {
    if (index < 0 || index >= chosen_.size()) return Highlight();
    available_ << chosen_.takeAt(index);
    // The entry was appended at the end; add needs no such sort, since taking an entry out keeps
    // the order.
    sortAvailable();
    return {};
}

QString ColumnChooser::moveUp(int& index) {
    if (index < 0 || index >= chosen_.size())
        return QCoreApplication::translate("ColumnChooser", "Highlight a Field in the list");
    // The top entry stays where it is, and that counts as done, not as an error.
    if (index > 0) {
        chosen_.move(index, index - 1);
        --index;
    }
    return {};
}

QString ColumnChooser::moveDown(int& index) {
    if (index < 0 || index >= chosen_.size())
        return QCoreApplication::translate("ColumnChooser", "Highlight a Field in the list");
    if (index < chosen_.size() - 1) {
        chosen_.move(index, index + 1);
        ++index;
    }
    return {};
}

}  // namespace tallimar
