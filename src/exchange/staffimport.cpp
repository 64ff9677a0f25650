/*
 * Brings the records of an import file into the project's tables, either as new staff members or
 * over members found by name. importStaff turns away what rights or targets rule out, then does
 * all reading and writing in one transaction, so a cancelled or failed import leaves no row
 * behind. Inside it, planTables settles which field goes into which column, and addRecords or
 * replaceRecords works through those plans one table after the other. A member's rows in the
 * different tables are tied together by LoadIndex: adding picks unused numbers, replacing looks
 * them up through StaffByName. Values pass through storedImportValue, whose short ways have to
 * agree with importedValue.
 */
#include "exchange/staffimport.h"

#include "directory/directorycolumns.h"
#include "platform/conversions.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "platform/statement.h"
#include "platform/valueconversion.h"
#include "project/memberchanges.h"
#include "project/projectchecks.h"
#include "search/searchablecolumns.h"
#include "userinfo/userinfotabs.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <optional>

namespace tallimar {

namespace {

// Each table planned for an import has to have this column; planTables raises an EngineError for
// one without it.
const QString LoadIndexColumn = QStringLiteral("LoadIndex");

// Thrown by ProgressSteps and caught in importStaff. Being no EngineError, it passes through the
// rollback like a failure but ends as the outcome Cancelled, without a failure to show.
struct ImportCancelled {};

// One table the import writes, with the fields of a record that go into it:
// pairs of a field number and the column's position in the table.
struct TablePlan {
    int position = 0;
    TableDef def;
    // Position in def.fields. It is -1 just until planTables has looked the column up, so the
    // functions given a finished plan index with it unchecked.
    int loadIndexColumn = -1;
    // In rising order of field number, and possibly empty: adding still writes a row holding the
    // LoadIndex alone, and replacing still makes a missing tab row.
    std::vector<std::pair<int, int>> fields;
};

// Makes one plan for each distinct table among the visible tabs. A table no field goes into gets
// its plan too, because the plans also decide where new members receive rows and which tables are
// searched for used numbers.
std::vector<TablePlan> planTables(Database& db, const ImportData& data, const ImportRequest& request) {
    std::vector<TablePlan> plans;
    QSet<QString> seen;
    // At least one position is visited, so an empty list of tabs still asks visibleTabTable for
    // position 0.
    const int tabs = std::max<int>(1, int(request.visibleTabs.size()));
    for (int position = 0; position < tabs; ++position) {
        const QString name = visibleTabTable(request.visibleTabs, position);
        // A tab without a table in this project is passed over without an error; the fields aimed
        // at it are then not written.
        if (name.isEmpty() || !db.hasTable(name)) continue;
        // A table listed twice would give its members two rows.
        if (seen.contains(name.toCaseFolded())) continue;
        // Names are compared folded to one case, so two spellings of one table count as the same
        // one.
        seen.insert(name.toCaseFolded());
        TablePlan plan;
        plan.position = position;
        plan.def = db.tableDef(name);
        plan.loadIndexColumn = plan.def.indexOf(LoadIndexColumn);
        if (plan.loadIndexColumn < 0) {
            throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
        }
        for (int f = 0; f < data.fieldCount; ++f) {
            // A field past the end of fieldsOn counts as switched on, but one past the end of
            // targets has nowhere to go and is left out. importStaff tests for the directory's key
            // by the same rule, so change both together.
            const bool on = size_t(f) >= request.fieldsOn.size() || request.fieldsOn[size_t(f)];
            if (!on || size_t(f) >= request.targets.size()) continue;
            const ImportTarget& target = request.targets[size_t(f)];
            if (target.tablePosition != position) continue;
            const int column = plan.def.indexOf(target.column);
            // A wrong column name stops the import here, before the first row is written.
            if (column < 0) {
                throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
            }
            plan.fields.emplace_back(f, column);
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

// Reports progress every tenth record; an answer of false cancels.
class ProgressSteps {
public:
    // Keeps a reference to the callback, which therefore has to outlive this object; importStaff
    // passes its own parameter. An empty callback is allowed and makes both methods silent.
    ProgressSteps(const ExchangeProgress& progress, qint64 total) : progress_(progress), total_(total) {}
    void step() {
        ++done_;
        // With 25 records in one table the callback hears 10 and 20 of 25 here, and 25 of 25 from
        // finish. The count runs on across tables, so code handling a record has to step once on
        // each of its paths, also when it skips the record.
        if (progress_ && done_ % 10 == 0 && !progress_(done_, total_)) throw ImportCancelled{};
    }
    // Called before the commit, so an answer of false at the full count still undoes the whole
    // import.
    void finish() {
        if (progress_ && !progress_(total_, total_)) throw ImportCancelled{};
    }

private:
    const ExchangeProgress& progress_;
    qint64 total_;
    qint64 done_ = 0;
};

// Pairs of row id and LoadIndex for the rows that have a LoadIndex. They are gathered completely
// before returning, so the select is over when the caller begins writing to the same table. The
// order by row id matters to replaceRecords, which keeps the first row of a number.
std::vector<std::pair<qint64, int>> loadIndexRows(Database& db, const TablePlan& plan) {
    PreparedStatement select(db, QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                     .arg(quoteIdentifier(plan.def.fields[size_t(plan.loadIndexColumn)].name),
                                          quoteIdentifier(plan.def.name)));
    select.setBusyError(
        EngineErrorCode::TableLocked,
        QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(plan.def.name));
    std::vector<std::pair<qint64, int>> rows;
    while (select.step()) {
        const QVariant value = select.column(1);
        if (!value.isValid() || value.isNull()) continue;
        rows.emplace_back(select.columnInt(0), roundToInt(value.toDouble()));
    }
    return rows;
}

// Whatever is not one of these three, such as "Y", "on" or "-1", counts as no rather than as an
// error.
bool isYes(const QString& value) {
    return value == QLatin1String("1") || value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ||
           value.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
}

// QChar's own isDigit also accepts the digits of other scripts, for which subtracting '0' in
// digitsAt would give nonsense.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits at these positions of the text, as a number.
int digitsAt(const QString& text, qsizetype from, qsizetype count) {
    // The positions are neither checked for digits nor for the text's length, so digitsOnly has to
    // have passed over the same stretch. "2024-03-07" from 5, count 2, gives 0 * 10 + 0, then 0 *
    // 10 + 3 = 3.
    int number = 0;
    for (qsizetype i = from; i < from + count; ++i) number = number * 10 + (text[i].unicode() - u'0');
    return number;
}

// Indexes without a length check; storedIsoDate settles the length before it calls this.
bool digitsOnly(const QString& text, qsizetype from, qsizetype count) {
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isAsciiDigit(text[i])) return false;
    }
    return true;
}

// "2024-03-07", "2024-03-07 09:30" or "2024-03-07T09:30:00" as the date is
// stored, read without the general date reader, which has to allow for
// every form a user may type and costs as much as the rest of a line.
std::optional<QString> storedIsoDate(const QString& text) {
    const qsizetype n = text.size();
    // The three lengths are the date alone, with hours and minutes, and with seconds. Having them
    // fixed first makes each index below valid.
    if (n != 10 && n != 16 && n != 19) return std::nullopt;
    if (!digitsOnly(text, 0, 4) || text[4] != u'-' || !digitsOnly(text, 5, 2) || text[7] != u'-' ||
        !digitsOnly(text, 8, 2))
        return std::nullopt;
    // Rejects dates that have the form but not the calendar, such as "2024-02-30". Nothing is
    // decided about them here: the empty answer sends storedImportValue on to the general reader.
    if (!QDate::isValid(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2))) return std::nullopt;
    if (n == 10) return text + QLatin1String(" 00:00:00");
    if ((text[10] != u'T' && text[10] != u' ') || !digitsOnly(text, 11, 2) || text[13] != u':' ||
        !digitsOnly(text, 14, 2))
        return std::nullopt;
    // Becomes -1 when the last three characters are not a colon and two digits, so the range test
    // on the next line turns that down together with 60 and above.
    const int seconds = n == 19 ? (text[16] == u':' && digitsOnly(text, 17, 2) ? digitsAt(text, 17, 2) : -1) : 0;
    if (digitsAt(text, 11, 2) > 23 || digitsAt(text, 14, 2) > 59 || seconds < 0 || seconds > 59) return std::nullopt;
    // "2024-03-07T09:30" becomes "2024-03-07 09:30:00". With seconds given, as in
    // "2024-03-07T09:30:15", the three characters from position 16 are then exchanged, ":00" for
    // ":15".
    QString stored = text.left(10) + u' ' + text.mid(11, 5) + QLatin1String(":00");
    if (n == 19) stored.replace(16, 3, text.mid(16, 3));
    return stored;
}

// A number of digits with at most one point and a sign in front, which
// reads the same in every locale.
std::optional<double> plainNumber(const QString& text) {
    // Just a minus is taken as a sign. "+5", "1,5", "1e5" and " 5" give nothing here and are left
    // to the reader of typed numbers.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i])) {
            digits = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches "-", "." and "-.", which pass the loop without holding a number.
    if (!digits) return std::nullopt;
    // Read as C reads it, which for these characters is what Qt's reader
    // gives, at a fraction of its cost.
    // A point with no digit beside it is left to Qt's reader, as it was.
    char ascii[64];
    const qsizetype pointAt = text.indexOf(u'.');
    const bool pointBetweenDigits =
        pointAt < 0 || (pointAt > 0 && isAsciiDigit(text[pointAt - 1]) && pointAt + 1 < text.size());
    // "12.5" goes the short way. ".5", "-.5", "5." and texts of 64 characters or more go to Qt's
    // reader. The copy into ascii can narrow each character because the loop above let through
    // nothing but digits, a point and a minus.
    if (pointBetweenDigits && text.size() < qsizetype(sizeof ascii)) {
        for (qsizetype c = 0; c < text.size(); ++c) ascii[c] = char(text[c].unicode());
        double value = 0;
        const auto [end, error] = std::from_chars(ascii, ascii + text.size(), value);
        // The whole text has to be used up; a partly read or out-of-range number falls through to
        // Qt's reader instead.
        if (error == std::errc() && end == ascii + text.size()) return value;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// What a value becomes in the file, as importedValue and the engine's
// conversion would make it, with the common forms taken the short way.
QVariant storedImportValue(const FieldDef& column, const QString& value) {
    // Expects a value that is not empty, as both callers make sure: importedValue turns an empty
    // one into null, whereas the yes/no case here would make it 0. A changed rule in importedValue
    // needs the same change here, or the result would depend on how a value happens to be written.
    switch (column.type) {
        case FieldType::Text:
            return column.size > 0 && value.size() > column.size ? value.left(column.size) : value;
        case FieldType::Memo:
            return value;
        case FieldType::YesNo:
            return isYes(value) ? 1 : 0;
        case FieldType::Single:
            if (const std::optional<double> number = plainNumber(value)) {
                // The number is rounded to single precision and widened again, so "0.1" is stored
                // as the double nearest to the float 0.1. One beyond the float range becomes 0, as
                // in importedValue.
                return std::fabs(*number) > double(std::numeric_limits<float>::max()) ? 0.0 : double(float(*number));
            }
            break;
        case FieldType::DateTime:
            if (std::optional<QString> stored = storedIsoDate(value)) return *stored;
            break;
        default:
            break;
    }
    // Reached by the other column types and by numbers and dates not written in the plain forms,
    // including unreadable ones, for which importedValue has its stand-by values.
    return toStoredValue(column, importedValue(column, value));
}

// Writes one row per record into each planned table, with one statement prepared per table.
// loadIndexes runs parallel to the records: record r gets loadIndexes[r] in every table, which is
// what joins its rows into one member.
void addRecords(Database& db, const ImportData& data, const std::vector<TablePlan>& plans,
                const std::vector<int>& loadIndexes, ProgressSteps& progress) {
    for (const TablePlan& plan : plans) {
        // Every column written, once each; a column two fields go into takes the later one.
        std::vector<int> columns{plan.loadIndexColumn};
        // Maps a field to its place among the bound values. If fields 0, 1 and 2 go into columns
        // 4, 2 and 4, columns becomes LoadIndex, 4, 2 and the slots are 1, 2 and 1.
        std::vector<int> slotOfField(size_t(data.fieldCount), -1);
        for (const auto& [field, column] : plan.fields) {
            auto at = std::find(columns.begin(), columns.end(), column);
            if (at == columns.end()) at = columns.insert(columns.end(), column);
            slotOfField[size_t(field)] = int(at - columns.begin());
        }
        QStringList names;
        QStringList marks;
        for (const int column : columns) {
            names << quoteIdentifier(plan.def.fields[size_t(column)].name);
            marks << QStringLiteral("?");
        }
        PreparedStatement insert(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(quoteIdentifier(plan.def.name), names.join(QStringLiteral(", ")),
                                              marks.join(QStringLiteral(", "))));
        insert.setBusyError(EngineErrorCode::RecordLocked,
                            QStringLiteral("Could not add the record; the table is locked by another user."));
        const FieldDef& keyField = plan.def.fields[size_t(plan.loadIndexColumn)];
        std::vector<QVariant> values(columns.size());
        for (size_t r = 0; r < data.records.size(); ++r) {
            const QStringList& record = data.records[r];
            // The vector is used again for each record; without clearing it, a field empty in this
            // record would take over the value of the one before.
            std::fill(values.begin(), values.end(), QVariant());
            values[0] = toStoredValue(keyField, loadIndexes[r]);
            for (const auto& [field, column] : plan.fields) {
                // Relies on every record having fieldCount values, as ImportData lays down; a
                // shorter one would be read past its end.
                const QString& text = record.at(field);
                // An empty value is skipped and its column stays null. Where two fields share a
                // column, an empty later one therefore leaves the earlier one's value standing.
                if (text.isEmpty()) continue;
                const FieldDef& def = plan.def.fields[size_t(column)];
                values[size_t(slotOfField[size_t(field)])] = storedImportValue(def, text);
            }
            insert.bindAll(values);
            insert.step();
            insert.reset();
            progress.step();
        }
    }
}

// The first staff member by names, as the criteria of one column or two
// equal to quoted values would find him: without regard to case.
class StaffByName {
public:
    // Reads the staff table once into three hashes, so that finding a member costs a lookup per
    // record instead of a search through the table. It is a snapshot: names changed later are not
    // seen.
    explicit StaffByName(Database& db) {
        const TableDef def = db.tableDef(staffTableName());
        const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY rowid")
                                .arg(quoteIdentifier(LoadIndexColumn), quoteIdentifier(QStringLiteral("LastName")),
                                     quoteIdentifier(QStringLiteral("FirstName")), quoteIdentifier(def.name));
        PreparedStatement select(db, sql);
        select.setBusyError(
            EngineErrorCode::TableLocked,
            QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(def.name));
        while (select.step()) {
            const QVariant key = select.column(0);
            if (!key.isValid() || key.isNull()) continue;
            const int loadIndex = roundToInt(key.toDouble());
            const QString last = equalityKey(FieldType::Text, select.column(1));
            const QString first = equalityKey(FieldType::Text, select.column(2));
            // The first row of a name is the one a find would stop at.
            if (!last.isNull()) keepFirst(byLast_, last, loadIndex);
            if (!first.isNull()) keepFirst(byFirst_, first, loadIndex);
            // Both names have to come from the same row, which the two single hashes could not
            // tell.
            if (!last.isNull() && !first.isNull()) keepFirst(byBoth_, qMakePair(last, first), loadIndex);
        }
    }

    // The LoadIndex of the match, or -1.
    int find(const QString& lastName, const QString& firstName) const {
        const QString last = equalityKey(FieldType::Text, lastName);
        const QString first = equalityKey(FieldType::Text, firstName);
        // Searches by the names that are given. With rows 5 (Lee, Ann) and 9 (Lee, Tom), "Lee"
        // alone gives 5, "Lee" with "Tom" gives 9, and "Lee" with "Eva" gives -1, without falling
        // back to the last name.
        if (lastName.isEmpty()) return byFirst_.value(first, -1);
        if (!firstName.isEmpty()) return byBoth_.value(qMakePair(last, first), -1);
        return byLast_.value(last, -1);
    }

private:
    template <class Key>
    static void keepFirst(QHash<Key, int>& hash, const Key& key, int loadIndex) {
        // QHash's insert replaces an existing value, so without this test the last row of a name
        // would win.
        if (!hash.contains(key)) hash.insert(key, loadIndex);
    }

    QHash<QString, int> byLast_;
    QHash<QString, int> byFirst_;
    QHash<QPair<QString, QString>, int> byBoth_;
};

// Returns a field number, or -1. Neither the target's table nor whether its field is switched on
// is looked at, so a name column left out of the writing can still serve to find the member.
int lastTargetNamed(const std::vector<ImportTarget>& targets, const QString& name) {
    int found = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].column.compare(name, Qt::CaseInsensitive) == 0) found = int(i);
    }
    return found;
}

QString nameBeside(const QStringList& record, int entry) {
    // The entry comes from the list of targets, which may be longer than the record; such a name
    // counts as not given.
    if (entry < 0 || entry >= record.size()) return {};
    const QString& name = record.at(entry);
    // A name holding a double quote counts as no name at all, as it always has.
    return name.contains(u'"') ? QString() : name;
}

// Updates the matched members table by table. matches runs parallel to the records and holds a
// LoadIndex, or -1 for a record to pass over. Several records may match one member; they are
// applied in file order, so the later value that is not empty stays.
void replaceRecords(Database& db, const ImportData& data, const std::vector<TablePlan>& plans,
                    const std::vector<int>& matches, ProgressSteps& progress) {
    const QString lockedText = QStringLiteral("Could not update; currently locked by another user.");
    for (const TablePlan& plan : plans) {
        QHash<int, qint64> rowOfMember;
        for (const auto& [rowid, loadIndex] : loadIndexRows(db, plan)) {
            // Where a table holds several rows for one member, the one with the lowest row id is
            // updated and the others are left alone.
            if (!rowOfMember.contains(loadIndex)) rowOfMember.insert(loadIndex, rowid);
        }
        const bool staffTable = isStaffTable(plan.def.name);
        // Every column written, once each, as adding does; a value left out
        // (null) keeps what the column holds, so one statement serves every line.
        std::vector<int> columns;
        std::vector<int> slotOfField(size_t(data.fieldCount), -1);
        for (const auto& [field, column] : plan.fields) {
            auto at = std::find(columns.begin(), columns.end(), column);
            if (at == columns.end()) at = columns.insert(columns.end(), column);
            slotOfField[size_t(field)] = int(at - columns.begin());
        }
        const QString table = quoteIdentifier(plan.def.name);
        std::unique_ptr<PreparedStatement> update;
        // Without columns there is nothing to set, yet the loop below still runs to give matched
        // members their missing tab rows.
        if (!columns.empty()) {
            QStringList assignments;
            for (const int column : columns) {
                const QString name = quoteIdentifier(plan.def.fields[size_t(column)].name);
                // For columns A and B the statement sets A = coalesce(?, A) and B = coalesce(?,
                // B). An empty value in the file can therefore never clear what a member already
                // has.
                assignments << name + QStringLiteral(" = coalesce(?, ") + name + QLatin1Char(')');
            }
            update = std::make_unique<PreparedStatement>(
                db,
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, assignments.join(QStringLiteral(", "))));
            update->setBusyError(EngineErrorCode::RecordLocked, lockedText);
        }
        std::unique_ptr<PreparedStatement> insert;
        const FieldDef& keyField = plan.def.fields[size_t(plan.loadIndexColumn)];
        // One place more than there are columns: the last is the row id for the WHERE clause,
        // bound after the assignments' values.
        std::vector<QVariant> values(columns.size() + 1);
        for (size_t r = 0; r < data.records.size(); ++r) {
            const int member = matches[r];
            if (member < 0) {
                progress.step();
                continue;
            }
            auto row = rowOfMember.constFind(member);
            if (row == rowOfMember.constEnd()) {
                // A staff row is never made here, since replacing must not create members; a tab's
                // row may be missing for an existing member and is added.
                if (staffTable) {
                    progress.step();
                    continue;
                }
                // Prepared at the first missing row, as many imports need none.
                if (!insert) {
                    insert = std::make_unique<PreparedStatement>(
                        db,
                        QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, quoteIdentifier(keyField.name)) +
                            // A server hands back the row id it gave the record itself.
                            (db.isServer() ? QStringLiteral(" RETURNING rowid") : QString()));
                    insert->setBusyError(
                        EngineErrorCode::RecordLocked,
                        QStringLiteral("Could not add the record; the table is locked by another user."));
                }
                insert->bind(1, toStoredValue(keyField, member));
                const bool returned = insert->step();
                // The row id has to be taken before the reset, which ends the returned row, and
                // before another insert on this connection changes SQLite's last row id.
                const qint64 rowid =
                    db.isServer() ? (returned ? insert->columnInt(0) : 0) : sqlite3_last_insert_rowid(db.handle());
                insert->reset();
                // Remembered so that a later record matching the same member updates this row
                // instead of adding a second one.
                row = rowOfMember.insert(member, rowid);
            }
            if (!update) {
                progress.step();
                continue;
            }
            // Null is what makes coalesce keep the old value, so anything left over from the
            // previous record would be written to the wrong member.
            std::fill(values.begin(), values.end(), QVariant());
            const QStringList& record = data.records[r];
            for (const auto& [field, column] : plan.fields) {
                const QString& text = record.at(field);
                if (text.isEmpty()) continue;
                values[size_t(slotOfField[size_t(field)])] = storedImportValue(plan.def.fields[size_t(column)], text);
            }
            values.back() = *row;
            // The row is claimed while it is written, as editing it would, so
            // a copy of the program editing the same member is not overwritten.
            const quint64 claim = LockFile::rowOffset(plan.def.name, *row);
            // Stands outside the try block, so a claim that was not obtained is not released. The
            // error ends the whole import, and the rows already updated are rolled back.
            if (!db.locks().acquire(claim, LockFile::Mode::Exclusive, db.lockTimeout())) {
                throw EngineError(EngineErrorCode::RecordLocked, lockedText);
            }
            try {
                update->bindAll(values);
                update->step();
                update->reset();
            } catch (...) {
                // No guard object holds the claim, so it is given back here as well as after a
                // successful write.
                db.locks().release(claim, LockFile::Mode::Exclusive);
                throw;
            }
            db.locks().release(claim, LockFile::Mode::Exclusive);
            progress.step();
        }
    }
}

}  // namespace

QString directoryKeyImportRefusal() {
    return QStringLiteral("The field '") + directoryKeyColumn() +
           QStringLiteral("' is written only by the synchronisation with the company directory; it cannot be "
                          "imported.");
}

// Never fails: text that cannot be read becomes a fixed value instead of stopping the import. An
// empty value becomes null, which is different from the 0 or no that a filled but unreadable one
// gives.
QVariant importedValue(const FieldDef& column, const QString& value) {
    if (value.isEmpty()) return {};
    switch (column.type) {
        case FieldType::Text:
            // A size of 0 or less means no limit. With size 5, "Johnson" is cut to "Johns".
            return column.size > 0 && value.size() > column.size ? value.left(column.size) : value;
        case FieldType::Single: {
            const std::optional<double> number = readTypedNumber(value);
            if (!number || std::fabs(*number) > double(std::numeric_limits<float>::max())) return 0.0;
            return *number;
        }
        case FieldType::DateTime: {
            const QDateTime when = readTypedDate(value);
            // A date that cannot be read is stored as midnight on 1 January 2001.
            return when.isValid() ? when : QDateTime(QDate(2001, 1, 1), QTime(0, 0));
        }
        case FieldType::YesNo:
            return isYes(value);
        default:
            return value;
    }
}

// Gives the lowest free numbers from 1 up, where taken[n] tells whether n is in use and numbers
// past its end are free. With 1 and 3 taken and a count of 3 the answer is 2, 4, 5.
std::vector<int> allocateLoadIndexes(const std::vector<bool>& taken, int count) {
    std::vector<int> reserved;
    reserved.reserve(size_t(std::max(count, 0)));
    for (int n = 1; n <= MaxImportRecords && int(reserved.size()) < count; ++n) {
        if (size_t(n) < taken.size() && taken[size_t(n)]) continue;
        reserved.push_back(n);
    }
    // All or nothing: if two numbers are wanted and one is free, the answer is empty. A count of 0
    // gives an empty answer as well, so a caller has to rule that out before reading it as "full".
    if (int(reserved.size()) < count) reserved.clear();
    return reserved;
}

// Refusals are decided before the transaction where possible, so they touch nothing. Cancelling,
// engine errors and lack of memory come back as outcomes; any other exception reaches the caller
// after the rollback.
ImportResult importStaff(Database& db, const ImportData& data, const ImportRequest& request,
                         const ExchangeProgress& progress) {
    ImportResult result;
    const bool adding = request.mode == ImportMode::AddNew;
    const auto refuse = [&](UserNotice notice) {
        result.outcome = ImportResult::Outcome::Refused;
        result.notice = std::move(notice);
        return result;
    };
    if (adding && !request.rights.addUsers) {
        return refuse({QCoreApplication::translate("StaffImport", "You do not have permission to add staff members."),
                       MessageIcon::Exclamation, QCoreApplication::translate("StaffImport", "Import")});
    }
    if (!adding && !request.rights.modifyInfo) {
        return refuse(
            {QCoreApplication::translate("StaffImport", "You do not have permission to change staff information."),
             MessageIcon::Exclamation, QCoreApplication::translate("StaffImport", "Import")});
    }
    // The directory's key ties a member to his entry there; only the
    // synchronisation writes it, so a file cannot point a member at another.
    for (int f = 0; f < std::min(int(request.targets.size()), data.fieldCount); ++f) {
        const ImportTarget& target = request.targets[size_t(f)];
        const bool on = size_t(f) >= request.fieldsOn.size() || request.fieldsOn[size_t(f)];
        // Applies to position 0 alone, so a column of the same name in another tab can be
        // imported. A field that is switched off does not cause a refusal.
        if (on && target.tablePosition == 0 && target.column.compare(directoryKeyColumn(), Qt::CaseInsensitive) == 0) {
            return refuse({directoryKeyImportRefusal(), MessageIcon::Exclamation, QStringLiteral("Import")});
        }
    }
    const int lastEntry = lastTargetNamed(request.targets, QStringLiteral("LastName"));
    const int firstEntry = lastTargetNamed(request.targets, QStringLiteral("FirstName"));
    // Replacing needs a target for each of the two names, even though a single record may leave
    // one of them empty.
    if (!adding && (lastEntry < 0 || firstEntry < 0)) {
        return refuse({QCoreApplication::translate("StaffImport", "ERROR: aborting Import"), MessageIcon::Exclamation});
    }
    // Ends as a plain result without a notice. It also keeps a count of 0 away from
    // allocateLoadIndexes, whose empty answer is taken below to mean that the project is full.
    if (data.records.empty()) return result;

    // Set before anything can fail, so the handlers at the end can hand it on with the error.
    result.failureLabel =
        adding ? QStringLiteral("importtoTable_New_ERR: ") : QStringLiteral("importtoTable_Existing_ERR: ");
    try {
        // Outside the inner try block: if the transaction cannot be started, there is none to roll
        // back.
        db.beginTransaction();
        try {
            const std::vector<TablePlan> plans = planTables(db, data, request);
            // Many members are noted for the other copies at once.
            std::optional<BulkMemberChanges> notes;
            if (data.records.size() >= size_t(ManyMemberChanges)) notes.emplace(db);
            // One step per record and table: 200 records going into 3 tables make a total of 600,
            // whether or not a record finds its member.
            ProgressSteps steps(progress, qint64(plans.size()) * qint64(data.records.size()));
            if (adding) {
                // Numbers another copy gave out since the list was filled, or
                // rows left behind in a tab's table, are taken as well.
                std::vector<bool> taken = request.loadIndexUsed;
                // Index n stands for number n, so 32001 entries are needed for 1 to 32000; index 0
                // is not used.
                taken.resize(size_t(MaxImportRecords) + 1, false);
                for (const TablePlan& plan : plans) {
                    for (const auto& row : loadIndexRows(db, plan)) {
                        // Numbers outside the range are ignored; they could not be given out
                        // anyway and would index outside the list.
                        if (row.second >= 1 && row.second <= MaxImportRecords) taken[size_t(row.second)] = true;
                    }
                }
                result.newLoadIndexes = allocateLoadIndexes(taken, int(data.records.size()));
                if (result.newLoadIndexes.empty()) {
                    // Returning does not pass through the catch block below, so the transaction
                    // has to be ended here.
                    db.rollbackTransaction();
                    return refuse(
                        {QCoreApplication::translate(
                             "StaffImport", "The number of Staff Members in a project\nCannot exceed 32000.\n"),
                         MessageIcon::Exclamation,
                         QCoreApplication::translate("StaffImport", "Add Staff Member ERROR")});
                }
                addRecords(db, data, plans, result.newLoadIndexes, steps);
                result.added = int(data.records.size());
            } else {
                // All matches are settled before the first update, so a name changed by one record
                // does not affect which member a later one finds.
                const StaffByName staff(db);
                std::vector<int> matches;
                matches.reserve(data.records.size());
                for (const QStringList& record : data.records) {
                    const int member = staff.find(nameBeside(record, lastEntry), nameBeside(record, firstEntry));
                    matches.push_back(member);
                    if (member < 0) {
                        ++result.unmatched;
                    } else {
                        // Counts records, not members: two lines for the same member add two.
                        ++result.updated;
                    }
                }
                replaceRecords(db, data, plans, matches, steps);
            }
            // Inside the transaction and after the last write, so the notes are finished before
            // the changes are committed.
            if (notes) notes->finish();
            steps.finish();
            db.commitTransaction();
        } catch (...) {
            // The plans and prepared statements of the block above are already destroyed when this
            // runs. Throwing on lets the handlers below turn the exception into an outcome.
            db.rollbackTransaction();
            throw;
        }
    } catch (const ImportCancelled&) {
        // Started afresh because numbers and counts may be filled in already, and after the
        // rollback they describe members and changes that do not exist.
        result = ImportResult{};
        result.outcome = ImportResult::Outcome::Cancelled;
    } catch (const EngineError& e) {
        // Saved first, since the new result on the next line would lose it.
        const QString label = result.failureLabel;
        result = ImportResult{};
        result.outcome = ImportResult::Outcome::Failed;
        result.failure = e;
        result.failureLabel = label;
    } catch (const std::bad_alloc&) {
        const QString label = result.failureLabel;
        result = ImportResult{};
        result.outcome = ImportResult::Outcome::Failed;
        result.failure = EngineError(EngineErrorCode::OutOfMemory, QStringLiteral("Out of memory"));
        result.failureLabel = label;
    }
    return result;
}

}  // namespace tallimar
