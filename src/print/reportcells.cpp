/*
 * Opens each table a report uses once and reads its non-picture columns into memory by LoadIndex,
 * so that cells can be asked for by slot and member in any order. The constructor first ties every
 * used slot to a table and a column, and only then scans, since a scan needs the full list of
 * wanted columns. Pictures stay in the database and are looked up through the record set, which is
 * therefore kept open. Slots count from 1 here but from 0 in the report definition.
 */
#include "print/reportcells.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"

namespace tallimar {

// One opened table. Each entry of rows holds its values in the order of scannedColumns, without
// the LoadIndex itself.
struct ReportCells::Table {
    QString name;
    std::unique_ptr<Recordset> records;
    int loadIndexColumn = -1;
    std::vector<int> scannedColumns;
    QHash<int, std::vector<QVariant>> rows;  // by LoadIndex
};

ReportCells::ReportCells(Database& db, const ReportDefinition& report) : slots_(ReportSlotCount + 1) {
    for (int s = 1; s <= ReportSlotCount; ++s) {
        const ReportSlot& slot = report.slots[size_t(s - 1)];
        if (!slot.inUse()) continue;
        // Slots naming the same table share one entry, whatever the case of the name.
        int t = 0;
        while (t < int(tables_.size()) && tables_[size_t(t)]->name.compare(slot.table, Qt::CaseInsensitive) != 0) ++t;
        if (t == int(tables_.size())) {
            auto table = std::make_unique<Table>();
            table->name = slot.table;
            table->records = db.openRecordset(slot.table);
            if (table->records->hasField(QStringLiteral("LoadIndex")))
                table->loadIndexColumn = table->records->fieldIndex(QStringLiteral("LoadIndex"));
            tables_.push_back(std::move(table));
        }
        Table& table = *tables_[size_t(t)];
        Slot& cell = slots_[size_t(s)];
        cell.table = t;
        try {
            cell.column = table.records->fieldIndex(slot.column);
        } catch (const EngineError& error) {
            // The error is kept for failure() and the other slots go on. The type stays 0, which
            // is how value() knows to leave this slot alone.
            cell.failure = std::make_unique<EngineError>(error);
            continue;
        }
        cell.type = table.records->field(cell.column).type;
        if (cell.type != FieldType::Binary) {
            // The position among the scanned columns, not in the table. With LastName, a picture
            // and Floor the slots get 0, -1 and 1.
            cell.scanned = int(table.scannedColumns.size());
            table.scannedColumns.push_back(cell.column);
        }
    }
    for (auto& table : tables_) {
        // Without a LoadIndex column no record can be tied to a member, so nothing is scanned and
        // value() gives null for these slots.
        if (table->loadIndexColumn < 0) continue;
        std::vector<int> columns{table->loadIndexColumn};
        columns.insert(columns.end(), table->scannedColumns.begin(), table->scannedColumns.end());
        const size_t count = table->scannedColumns.size();
        table->records->scanColumns(columns, [&](const Recordset::ScannedRow& row) {
            const QVariant key = row.value(0);
            if (!key.isValid()) return;
            const int loadIndex = key.toInt();
            if (table->rows.contains(loadIndex)) return;  // the first record of a member counts
            std::vector<QVariant> values(count);
            // Position 0 of a scanned row is the LoadIndex, so the wanted values start at 1.
            for (size_t i = 0; i < count; ++i) values[i] = row.value(int(i + 1));
            table->rows.insert(loadIndex, std::move(values));
        });
    }
}

// Defined here because the header only declares Table, and its unique_ptr needs the whole type to
// delete it.
ReportCells::~ReportCells() = default;

int ReportCells::typeOf(int slot) const {
    if (slot < 1 || slot > ReportSlotCount) return 0;
    return slots_[size_t(slot)].type;
}

const EngineError* ReportCells::failure(int slot) const {
    if (slot < 1 || slot > ReportSlotCount) return nullptr;
    return slots_[size_t(slot)].failure.get();
}

QVariant ReportCells::value(int slot, int loadIndex) {
    // Also catches slots out of range, so the table index below is valid.
    if (typeOf(slot) == 0) return {};
    const Slot& cell = slots_[size_t(slot)];
    Table& table = *tables_[size_t(cell.table)];
    if (table.loadIndexColumn < 0) return {};
    if (cell.scanned >= 0) {
        const auto row = table.rows.constFind(loadIndex);
        return row == table.rows.constEnd() ? QVariant() : (*row)[size_t(cell.scanned)];
    }
    // Only pictures get here. The search moves the table's current record.
    table.records->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
    if (table.records->noMatch()) return {};
    return table.records->value(cell.column);
}

QString ReportCells::text(int slot, int loadIndex) {
    const QVariant v = value(slot, loadIndex);
    switch (typeOf(slot)) {
        case FieldType::YesNo:
            // A missing yes/no shows as "False", not as an empty cell.
            return v.isValid() && v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case FieldType::DateTime:
            return v.isValid() ? defaultDateText(v.toDateTime()) : QString();
        case FieldType::Single:
            if (!v.isValid()) return {};
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                return defaultNumberText(v.toDouble());
            return v.toString();
        default:
            return v.isValid() ? v.toString() : QString();
    }
}

}  // namespace tallimar
