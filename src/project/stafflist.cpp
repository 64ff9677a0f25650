#include "project/stafflist.h"

#include "directory/directorycolumns.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/displaytext.h"
#include "platform/recordset.h"
#include "platform/statement.h"
#include "project/floortabs.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/projectfilecheck.h"
#include "project/stafflistmodel.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace tallimar {

namespace {

// The values of one display field by staff member. A field of the staff
// table is read from the staff row itself; a field of another table is read
// from that table in one pass, keeping the first row of each LoadIndex, which
// is the row a find by LoadIndex would give.
struct DisplayFieldReader {
    bool fromStaffTable = false;
    int staffColumn = -1;
    QHash<int, QString> byLoadIndex;

    DisplayFieldReader(const DisplayFieldRef& field, Recordset* records, const Recordset& staff, StaffTally& tally) {
        fromStaffTable = isStaffTableField(field);
        if (fromStaffTable) {
            if (staff.hasField(field.FieldName)) staffColumn = staff.fieldIndex(field.FieldName);
            return;
        }
        if (!records || field.TableName.trimmed().isEmpty()) return;
        if (field.FieldType != FieldType::Text && field.FieldType != FieldType::DateTime &&
            field.FieldType != FieldType::Single) {
            return;
        }
        const int keyColumn = records->fieldIndex(QStringLiteral("LoadIndex"));
        const int valueColumn = records->fieldIndex(field.FieldName);
        byLoadIndex.reserve(records->recordCount());
        if (records->recordCount() == 0) return;
        auto keep = [&](const auto& key, const auto& value) {
            if (!key.isValid() || key.isNull()) return;
            const int loadIndex = key.toInt();
            if (loadIndex == key.toDouble() && !byLoadIndex.contains(loadIndex)) {
                byLoadIndex.insert(loadIndex, defaultValueText(value()));
            }
        };
        try {
            const int passedOver = records->scanColumns(
                {keyColumn, valueColumn},
                [&](const Recordset::ScannedRow& row) { keep(row.value(0), [&] { return row.value(1); }); });
            if (passedOver == 0) return;
        } catch (const EngineError&) {
            // Read again below, record by record.
        }
        // The table cannot be read whole in one pass: it is read record by
        // record, so that only the records that cannot be read are lost.
        byLoadIndex.clear();
        for (records->moveFirst(); !records->eof(); records->moveNext()) {
            try {
                keep(records->value(keyColumn), [&] { return records->value(valueColumn); });
            } catch (const EngineError& e) {
                // A row in a damaged part of the file shows no value and is
                // counted for the one report of the damage.
                if (!isDamageError(e)) throw;
                tally.countOtherUnreadable();
            }
        }
    }

    template <typename Row>
    QString valueFor(Row& staff, int loadIndex) const {
        if (fromStaffTable) return staffColumn < 0 ? QString() : defaultValueText(staff.value(staffColumn));
        return byLoadIndex.value(loadIndex);
    }
};

}  // namespace

QString defaultValueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            return defaultDateText(value.toDateTime());
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return defaultNumberText(value.toDouble());
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QByteArray:
            return QString();
        default:
            return value.toString();
    }
}

QString staffDisplayName(const QString& lastName, const QString& firstName, bool placed) {
    const QString name = lastName + QStringLiteral(", ") + firstName;
    return placed ? name : QStringLiteral("- ") + name;
}

bool isPlacedOnFloor(const QStringList& floorNames, bool floorTabsShown, const QString& floor) {
    if (!floorTabsShown) return false;
    const QString wanted = floor;
    if (wanted.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) return false;
    for (const QString& name : floorNames) {
        if (!name.isEmpty() && name.compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QString staffListCaption(int shown, int total) {
    return QStringLiteral("Staff: ") + numberText(shown) + QStringLiteral(" of ") + numberText(total);
}

StaffListing listStaff(ProjectDocument& document, Recordset* displayField1Records, Recordset* displayField2Records) {
    StaffListing listing;
    Project& project = document.project();
    StaffListModel& list = document.staffList();
    const bool floorTabsShown = document.floorTabs().visible();
    std::unique_ptr<Recordset> staff;
    int rows = 0;
    const bool opened = listing.failures.run([&] {
        staff = project.requireDatabase().openRecordset(staffTableName(), Database::RecordsetType::Table);
        rows = staff->recordCount();
    });
    if (!opened) {
        listing.listed = false;
        return listing;
    }
    // Room for every row and one more, so the slots run from 1 to the row count.
    auto emptyArrays = [&project, bound = size_t(rows) + 2] { project.clearStaff(bound); };
    emptyArrays();

    // Members left out of the list are counted, not reported one by one: a
    // damaged file would otherwise show a message for every row it spoils.
    StaffTally tally;
    bool otherFailureKept = false;
    std::vector<StaffListModel::Entry> entries;
    entries.reserve(size_t(rows));
    std::vector<bool> leftSlots;
    listing.failures.run([&] {
        const int lastNameColumn = staff->fieldIndex(QStringLiteral("LastName"));
        const int firstNameColumn = staff->fieldIndex(QStringLiteral("FirstName"));
        const int floorColumn = staff->fieldIndex(QStringLiteral("Floor"));
        const int xColumn = staff->fieldIndex(QStringLiteral("LocationX"));
        const int yColumn = staff->fieldIndex(QStringLiteral("LocationY"));
        // A file made by another tool may lack the column: no member has a number then.
        const int loadIndexColumn =
            staff->hasField(QStringLiteral("LoadIndex")) ? staff->fieldIndex(QStringLiteral("LoadIndex")) : -1;
        // Only a project synchronised with the company directory has the column.
        const int leftColumn = staff->hasField(leftDirectoryColumn()) ? staff->fieldIndex(leftDirectoryColumn()) : -1;
        DisplayFieldReader first(project.displayField1, displayField1Records, *staff, tally);
        DisplayFieldReader second(project.displayField2, displayField2Records, *staff, tally);
        auto orBlank = [](const QVariant& v) {
            return v.isNull() || !v.isValid() ? QStringLiteral(" ") : v.toString();
        };

        int slot = 0;
        // Lists the member of one row, read through the record set or from a
        // scan of the columns the list needs.
        auto listMember = [&](auto& row) {
            const QVariant storedLoadIndex = loadIndexColumn < 0 ? QVariant() : row.storedValue(loadIndexColumn);
            const std::optional<int> usable = usableLoadIndex(storedLoadIndex);
            const int loadIndex = usable.value_or(0);

            // Everything is read before the member is counted, so a row
            // that cannot be read whole is counted as unreadable only.
            const QString lastName = orBlank(row.value(lastNameColumn));
            const QString firstName = orBlank(row.value(firstNameColumn));
            const QString floor = orBlank(row.value(floorColumn));
            const QVariant x = row.value(xColumn);
            const QVariant y = row.value(yColumn);
            const QString value1 = first.valueFor(row, loadIndex);
            const QString value2 = second.valueFor(row, loadIndex);
            const bool left = leftColumn >= 0 && row.value(leftColumn).toBool();
            if (!tally.take(storedLoadIndex)) return;
            const bool placed = isPlacedOnFloor(project.floorNames, floorTabsShown, floor);

            project.loadIndexUsed[size_t(loadIndex)] = true;
            ++slot;
            entries.push_back({staffDisplayName(lastName, firstName, placed), slot});
            if (left) {
                if (leftSlots.size() <= size_t(slot)) leftSlots.resize(size_t(rows) + 2, false);
                leftSlots[size_t(slot)] = true;
            }
            StaffMember& member = project.staff[size_t(slot)];
            member.loadIndex = loadIndex;
            member.floor = placed ? floor : notPlacedFloor();
            member.x = x.isNull() ? 0.0f : float(x.toDouble()) * document.fontScale();
            member.y = y.isNull() ? 0.0f : float(y.toDouble()) * document.fontScale();
            // The values are kept as they are shown: a value of megabytes
            // would otherwise be held for every member as long as the
            // project is open.
            member.displayValues = {displayText(value1), displayText(value2)};
        };

        // Only the columns the list shows are read, in one pass; a file that
        // cannot be read so is read again record by record below, which tells
        // the records that cannot be read from the others.
        std::vector<int> scanned;
        std::vector<int> scanPosition(size_t(staff->fieldCount()), -1);
        for (const int column : {loadIndexColumn, lastNameColumn, firstNameColumn, floorColumn, xColumn, yColumn,
                                 first.staffColumn, second.staffColumn, leftColumn}) {
            if (column < 0 || scanPosition[size_t(column)] >= 0) continue;
            scanPosition[size_t(column)] = int(scanned.size());
            scanned.push_back(column);
        }
        struct ScanAccess {
            const Recordset::ScannedRow& row;
            const std::vector<int>& position;
            QVariant value(int column) const { return row.value(position[size_t(column)]); }
            QVariant storedValue(int column) const { return row.storedValue(position[size_t(column)]); }
        };
        const StaffTally tallyBeforeStaff = tally;
        bool listed = false;
        try {
            listed = staff->scanColumns(scanned, [&](const Recordset::ScannedRow& row) {
                ScanAccess access{row, scanPosition};
                listMember(access);
            }) == 0;
        } catch (const EngineError&) {
            // Read again below, record by record.
        }
        if (!listed) {
            tally = tallyBeforeStaff;
            entries.clear();
            leftSlots.clear();
            slot = 0;
            emptyArrays();
        }

        for (; !listed && !staff->eof(); staff->moveNext()) {
            try {
                listMember(*staff);
            } catch (const EngineError& e) {
                // A record another copy deleted a moment ago is simply not listed.
                if (e.number() == EngineErrorCode::NoCurrentRecord || e.number() == EngineErrorCode::RecordDeleted) {
                    continue;
                }
                // Any other failure is told once; the rows it spoils are counted.
                if (!isDamageError(e) && !otherFailureKept) {
                    otherFailureKept = true;
                    listing.failures.run([&] { throw e; });
                }
                tally.countUnreadable();
            }
        }
    });
    list.setLeftSlots(std::move(leftSlots));
    list.setEntries(std::move(entries));
    const int count = list.count();
    list.setCaption(staffListCaption(count, count));

    listing.findings = tally.findings();
    // Not one of the members can be read: the staff table itself is lost.
    if (rows > 0 && listing.findings.unreadable == rows) {
        listing.listed = false;
        listing.tableLost = true;
        return listing;
    }
    // A damaged list of rows loses members without any read failing; the
    // file's own check of the staff table, quick beside reading it, tells.
    if (!listing.findings.anyUnreadable()) {
        listing.findings.damaged = fileIsDamaged(*project.database, staffTableName());
    }
    return listing;
}

std::optional<StaffListing> listStaffOrder(ProjectDocument& document) {
    Project& project = document.project();
    if (!project.database || project.database->isServer()) return std::nullopt;
    Database& db = *project.database;
    const bool floorTabsShown = document.floorTabs().visible();
    // Filled beside the document's and handed over only once every row read
    // as listStaff would read it.
    std::vector<StaffMember> staff(1);
    std::vector<bool> used(size_t(MaxLoadIndex) + 1, false);
    std::vector<StaffListModel::Entry> entries;
    StaffTally tally;
    int rowsRead = 0;
    try {
        const TableDef def = db.tableDef(staffTableName());
        const int lastNameColumn = def.indexOf(QStringLiteral("LastName"));
        const int firstNameColumn = def.indexOf(QStringLiteral("FirstName"));
        const int floorColumn = def.indexOf(QStringLiteral("Floor"));
        if (lastNameColumn < 0 || firstNameColumn < 0 || floorColumn < 0) return std::nullopt;
        const int loadIndexColumn = def.indexOf(QStringLiteral("LoadIndex"));
        QStringList columns;
        for (const int column : {loadIndexColumn, lastNameColumn, firstNameColumn, floorColumn}) {
            columns << (column < 0 ? QStringLiteral("NULL") : quoteIdentifier(def.fields.at(size_t(column)).name));
        }
        // In the order of the row ids, the order a record set of the table reads.
        PreparedStatement rows(
            db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                    .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(db.storedTableName(staffTableName()))));
        // Room for every row at once: the last row id is as many rows or more.
        PreparedStatement lastRow(db, QStringLiteral("SELECT max(rowid) FROM %1")
                                          .arg(quoteIdentifier(db.storedTableName(staffTableName()))));
        if (lastRow.step()) {
            const size_t room = size_t(std::clamp<qint64>(lastRow.columnInt(0), 0, 2 * MaxLoadIndex)) + 2;
            staff.reserve(room);
            entries.reserve(room);
        }
        const Statement& row = *rows;
        // A name is text, or null read as a blank; anything else the record
        // set would make text of its own way.
        auto isName = [&row](int column) { return row.columnIsText(column) || row.column(column).isNull(); };
        const QByteArrayView blank(" ");
        auto utf8 = [&row, &blank](int column) { return row.columnIsText(column) ? row.columnUtf8(column) : blank; };
        QByteArray entry;
        while (rows.step()) {
            ++rowsRead;
            if (!isName(1) || !isName(2) || !isName(3)) return std::nullopt;
            const std::optional<int> loadIndex = tally.take(row.column(0));
            if (!loadIndex) continue;
            const QString floor = row.columnIsText(3) ? row.columnText(3) : QStringLiteral(" ");
            const bool placed = isPlacedOnFloor(project.floorNames, floorTabsShown, floor);
            // The entry staffDisplayName gives, decoded once from the stored
            // bytes when they are sound UTF-8.
            const QByteArrayView lastName = utf8(1);
            const QByteArrayView firstName = utf8(2);
            QString text;
            if (lastName.isValidUtf8() && firstName.isValidUtf8()) {
                entry.clear();
                if (!placed) entry += "- ";
                entry += lastName;
                entry += ", ";
                entry += firstName;
                text = QString::fromUtf8(entry);
            } else {
                text = staffDisplayName(row.columnText(1), row.columnText(2), placed);
            }
            used[size_t(*loadIndex)] = true;
            entries.push_back({std::move(text), int(staff.size())});
            StaffMember& member = staff.emplace_back();
            member.loadIndex = *loadIndex;
            member.floor = placed ? floor : notPlacedFloor();
        }
    } catch (const EngineError&) {
        return std::nullopt;
    }

    // Room for every row and one more, as listStaff leaves it.
    staff.resize(size_t(rowsRead) + 2);
    project.staff = std::move(staff);
    project.loadIndexUsed = std::move(used);
    StaffListing listing;
    StaffListModel& list = document.staffList();
    // The batch program's list shows no marks.
    list.setLeftSlots({});
    list.setEntries(std::move(entries));
    const int count = list.count();
    list.setCaption(staffListCaption(count, count));
    listing.findings = tally.findings();
    listing.findings.damaged = fileIsDamaged(db, staffTableName());
    return listing;
}

}  // namespace tallimar
