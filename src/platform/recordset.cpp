/*
 * Holds an open table as a list of row ids and moves through it, reading, searching and changing
 * one record at a time. The row ids are read in ascending order when the set is opened, and much
 * rests on that order: binary searches turn a row id into a position, and query results are
 * matched against the list in one pass. Values come from a cached block of rows, except binary
 * fields, which are fetched when asked for. Changes go through edit() or addNew(), then
 * setValue(), then update(); moving away before update() drops them. Claims in the lock file
 * protect the table's design and the record being changed.
 */
#include "platform/recordset.h"

#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/lockfile.h"
#include "platform/sqlitestatement.h"
#include "platform/statement.h"
#include "platform/valueconversion.h"

#include <sqlite3.h>

#include <algorithm>

namespace tallimar {

namespace {

constexpr int BlockSize = 256;

EngineError noCurrentRecord() {
    return EngineError(EngineErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
}
EngineError recordDeleted() {
    return EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
}
EngineError notEditing() {
    return EngineError(EngineErrorCode::UpdateWithoutEdit,
                       QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
}

}  // namespace

Recordset::Recordset(std::shared_ptr<Database> db, const QString& table) : db_(std::move(db)) {
    table_ = db_->storedTableName(table);
    if (table_.isEmpty()) {
        throw EngineError(EngineErrorCode::TableNotFound,
                          QStringLiteral("The engine cannot find the input table or query '%1'. Make sure it exists "
                                         "and that its name is spelled correctly.")
                              .arg(table));
    }
    // An open record set keeps the table's design from changing under it in
    // another copy of the program.
    if (!db_->locks().acquire(LockFile::tableOffset(table_), LockFile::Mode::Shared, db_->lockTimeout())) {
        throw EngineError(EngineErrorCode::TableLocked,
                          QStringLiteral("Could not lock table '%1'; currently in use by another user.").arg(table_));
    }
    tableClaimHeld_ = true;
    try {
        loadFields();
        // This list settles which records belong to the set. Rows that another copy adds later do
        // not join it, and rows that another copy deletes stay in it and raise "Record is
        // deleted." when they are next read from the table.
        PreparedStatement keys(*db_,
                               QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(quoteIdentifier(table_)));
        keys.setBusyError(EngineErrorCode::TableLocked,
                          QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table_));
        while (keys.step()) rowids_.push_back(keys.columnInt(0));
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the table claim
        // has to be given back here.
        close();
        throw;
    }
    position_ = 0;
}

Recordset::~Recordset() { close(); }

void Recordset::loadFields() {
    fields_ = db_->tableDef(table_).fields;
    deferred_.assign(fields_.size(), false);
    for (size_t i = 0; i < fields_.size(); ++i) deferred_[i] = fields_[i].type == FieldType::Binary;
    generation_ = db_->schemaGeneration();
    // The prepared statement, the cached rows and the indexes all go by field number, which a new
    // design may change, so they are dropped together.
    blockStatement_.reset();
    invalidateCaches();
    equalityIndexes_.clear();
    equalityFinds_.clear();
}

// Reloads the fields when the database's schema generation has moved on since they were read, and
// raises an error when the set is closed. A field number or a reference from field() obtained
// before a reload may no longer hold after it.
void Recordset::checkSchema() {
    if (!db_) throw objectInvalidError();
    if (db_->schemaGeneration() != generation_) {
        loadFields();
        if (editMode_ != EditMode::None) {
            editValues_.resize(fields_.size());
            editStored_.resize(fields_.size());
            editChanged_.resize(fields_.size(), false);
        }
    }
}

void Recordset::invalidateCaches() {
    blockStart_ = -1;
    blockRows_.clear();
    blockStored_.clear();
    blockPresent_.clear();
}

// Keeps the indexes that findByEquality() has built in step with a saved record. When a key
// changes from A to B in row 7, 7 leaves A's list and enters B's at its sorted place, since the
// lists are searched by halving. before is null for a new record, which has no old key to take
// out. Null keys are not indexed.
void Recordset::updateIndexes(qint64 rowid, const std::vector<QVariant>* before, const std::vector<QVariant>& after) {
    for (auto it = equalityIndexes_.begin(); it != equalityIndexes_.end(); ++it) {
        const size_t column = size_t(it.key());
        const int type = fields_[column].type;
        auto& byKey = it.value()->rowids;
        if (before) {
            const QString oldKey = equalityKey(type, (*before)[column]);
            if (!oldKey.isNull()) {
                auto& list = byKey[oldKey];
                const auto at = std::lower_bound(list.begin(), list.end(), rowid);
                if (at != list.end() && *at == rowid) list.erase(at);
            }
        }
        const QString newKey = equalityKey(type, after[column]);
        if (!newKey.isNull()) {
            auto& list = byKey[newKey];
            const auto at = std::lower_bound(list.begin(), list.end(), rowid);
            if (at == list.end() || *at != rowid) list.insert(at, rowid);
        }
    }
}

void Recordset::close() {
    if (!db_) return;
    // leaveEdit() gives back the record claim through db_, so it must run before db_ is let go.
    // The reset at the end makes a second close() do nothing, as when the destructor follows an
    // explicit call.
    if (editMode_ != EditMode::None) leaveEdit();
    blockStatement_.reset();
    if (tableClaimHeld_ && db_->isOpen()) db_->locks().release(LockFile::tableOffset(table_), LockFile::Mode::Shared);
    tableClaimHeld_ = false;
    db_.reset();
}

int Recordset::fieldIndex(const QString& name) const {
    const QString wanted = name.trimmed();
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(wanted, Qt::CaseInsensitive) == 0) return int(i);
    }
    throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
}

bool Recordset::hasField(const QString& name) const {
    const QString wanted = name.trimmed();
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](const FieldDef& f) { return f.name.compare(wanted, Qt::CaseInsensitive) == 0; });
}

const FieldDef& Recordset::field(int index) const {
    if (index < 0 || index >= int(fields_.size())) {
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    return fields_[size_t(index)];
}

// After deleteRecord() neither end is reported, even if the set has become empty, until the
// position is set anew. Otherwise an empty set reports both ends at once.
bool Recordset::eof() const { return !currentDeleted_ && position_ >= int(rowids_.size()); }
bool Recordset::bof() const { return !currentDeleted_ && (position_ < 0 || rowids_.empty()); }

void Recordset::requireCurrent() const {
    if (!db_) throw objectInvalidError();
    // Tested before the position, which may still be in range after a deletion and would then
    // stand for the record that followed the deleted one.
    if (currentDeleted_) throw recordDeleted();
    if (position_ < 0 || position_ >= int(rowids_.size())) throw noCurrentRecord();
}

void Recordset::loadBlock(int position) {
    // With 600 row ids, position 256 gives end 512 and a full block, while position 512 gives end
    // 600 and a block of 88 rows.
    const int end = std::min(position + BlockSize, int(rowids_.size()));
    if (!blockStatement_) {
        QStringList columns{QStringLiteral("rowid")};
        for (size_t i = 0; i < fields_.size(); ++i) {
            // A binary field is selected as NULL rather than left out, so that field i stays at
            // statement column i + 1.
            columns << (deferred_[i] ? QStringLiteral("NULL") : quoteIdentifier(fields_[i].name));
        }
        blockStatement_ = db_->prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ? AND ? ORDER BY rowid")
                                           .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(table_)));
        blockStatement_->setBusyError(
            EngineErrorCode::TableLocked,
            QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table_));
    }
    Statement& statement = *blockStatement_;
    statement.reset();
    statement.bind(1, rowids_[size_t(position)]);
    statement.bind(2, rowids_[size_t(end - 1)]);
    // The block counts as absent until it is filled: an error on the way leaves -1 here, and the
    // next access loads again instead of using half-filled rows.
    blockStart_ = -1;
    blockRows_.assign(size_t(end - position), {});
    blockStored_.assign(size_t(end - position), {});
    blockPresent_.assign(size_t(end - position), RowState::Missing);
    // Also handed to loadBlockRowByRow(), whose statement must therefore select the same columns
    // in the same order.
    auto keep = [&](int at, const Statement& source) {
        std::vector<QVariant>& stored = blockStored_[size_t(at - position)];
        std::vector<QVariant>& row = blockRows_[size_t(at - position)];
        stored.resize(fields_.size());
        row.resize(fields_.size());
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (deferred_[i]) continue;
            stored[i] = source.column(int(i) + 1);
            row[i] = fromStoredValue(fields_[i], stored[i]);
        }
        blockPresent_[size_t(at - position)] = RowState::Present;
    };
    int next = position;
    try {
        // Row ids and results both ascend, so one pass matches them. If the block expects 5, 7, 9
        // and the table now gives 5, 8, 9, then 5 is kept, 8 moves next past 7 to 9 and is itself
        // skipped, and 9 is kept; 7 stays Missing.
        while (statement.step() && next < end) {
            const qint64 rowid = statement.columnInt(0);
            while (next < end && rowids_[size_t(next)] < rowid) ++next;
            if (next >= end || rowids_[size_t(next)] != rowid) continue;
            keep(next, statement);
            ++next;
        }
    } catch (const EngineError& e) {
        statement.reset();
        if (!isDamageError(e)) throw;
        // A damaged part of the file spoils the read of the whole block: the
        // records are read one at a time instead, so that only those that
        // really lie in the damaged part are lost.
        loadBlockRowByRow(position, end, keep);
    } catch (...) {
        statement.reset();
        throw;
    }
    statement.reset();
    blockStart_ = position;
}

// index counts within the columns given to scanColumns(), not within the table's fields: after a
// scan of columns {4, 2}, value(0) is field 4.
QVariant Recordset::ScannedRow::value(int index) const {
    const FieldDef& field = *fields_[size_t(index)];
    const int column = statementColumns_[size_t(index)];
    // Text read as text needs no conversion; everything else is converted as
    // a record read through the set is.
    if ((field.type == FieldType::Text || field.type == FieldType::Memo) && statement_.columnIsText(column)) {
        return QVariant(statement_.columnText(column));
    }
    return fromStoredValue(field, statement_.column(column));
}

QVariant Recordset::ScannedRow::storedValue(int index) const {
    return statement_.column(statementColumns_[size_t(index)]);
}

// Gives nullopt for anything not stored as text, which keeps that apart from an empty text. The
// view does not own its bytes, so whatever has to outlast the visit must be copied.
std::optional<QByteArrayView> Recordset::ScannedRow::storedText(int index) const {
    const int column = statementColumns_[size_t(index)];
    if (!statement_.columnIsText(column)) return std::nullopt;
    return statement_.columnUtf8(column);
}

// Reads the whole set with one query, past the block cache, and returns how many of its rows were
// not found in the table; 0 means that all were visited. visit gets the same row object each time,
// and its values change with the next step. There is no row-by-row fallback as in loadBlock(), so
// an error while stepping ends the scan.
int Recordset::scanColumns(const std::vector<int>& columns, const std::function<void(const ScannedRow&)>& visit) {
    checkSchema();
    if (!db_) throw objectInvalidError();
    QStringList names{QStringLiteral("rowid")};
    std::vector<int> statementColumnOf(fields_.size(), -1);
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Fields that are not binary are selected whether asked for or not. A binary field is
        // added behind them only when asked for, and just once even if it is listed twice.
        if (deferred_[i]) continue;
        statementColumnOf[i] = int(names.size());
        names << quoteIdentifier(fields_[i].name);
    }
    std::vector<const FieldDef*> fields;
    std::vector<int> statementColumns;
    for (const int column : columns) {
        // field() raises an error for a number out of range before that number is used as an index
        // below. The pointers lead into fields_, so visit must do nothing that reloads the fields.
        fields.push_back(&field(column));
        if (statementColumnOf[size_t(column)] < 0) {
            statementColumnOf[size_t(column)] = int(names.size());
            names << quoteIdentifier(fields_[size_t(column)].name);
        }
        statementColumns.push_back(statementColumnOf[size_t(column)]);
    }
    if (rowids_.empty()) return 0;
    PreparedStatement statement(*db_, QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ? AND ? ORDER BY rowid")
                                          .arg(names.join(QStringLiteral(", ")), quoteIdentifier(table_)));
    statement.setBusyError(EngineErrorCode::TableLocked,
                           QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table_));
    statement.bind(1, rowids_.front());
    statement.bind(2, rowids_.back());
    const ScannedRow row(*statement, fields, statementColumns);
    size_t next = 0;
    size_t visited = 0;
    while (next < rowids_.size() && statement.step()) {
        const qint64 rowid = statement.columnInt(0);
        while (next < rowids_.size() && rowids_[next] < rowid) ++next;
        if (next >= rowids_.size() || rowids_[next] != rowid) continue;
        visit(row);
        ++visited;
        ++next;
    }
    return int(rowids_.size() - visited);
}

void Recordset::loadBlockRowByRow(int position, int end, const std::function<void(int, const Statement&)>& keep) {
    QStringList columns{QStringLiteral("rowid")};
    for (size_t i = 0; i < fields_.size(); ++i) {
        columns << (deferred_[i] ? QStringLiteral("NULL") : quoteIdentifier(fields_[i].name));
    }
    PreparedStatement one(*db_, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                    .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(table_)));
    one.setBusyError(EngineErrorCode::TableLocked,
                     QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table_));
    // A damaged row is marked and the loop goes on. A row no longer in the table yields no step
    // and stays Missing, and any other engine error ends the load.
    for (int at = position; at < end; ++at) {
        one.reset();
        one.bind(1, rowids_[size_t(at)]);
        try {
            if (one.step()) keep(at, *one);
        } catch (const EngineError& e) {
            one.reset();
            if (!isDamageError(e)) throw;
            blockPresent_[size_t(at - position)] = RowState::Damaged;
        }
    }
    one.reset();
}

// Callers run requireCurrent() first, since position_ is used here unchecked. A new block starts
// at position_ itself and runs forward. Damaged and missing rows raise their errors here, on
// access, so one bad row does not keep its neighbours in the block from being read.
size_t Recordset::currentOffset() {
    if (blockStart_ < 0 || position_ < blockStart_ || position_ >= blockStart_ + int(blockRows_.size())) {
        loadBlock(position_);
    }
    const size_t offset = size_t(position_ - blockStart_);
    if (blockPresent_[offset] == RowState::Damaged) throw damagedFileError(db_->path());
    if (blockPresent_[offset] == RowState::Missing) throw recordDeleted();
    return offset;
}

const std::vector<QVariant>& Recordset::currentRow() { return blockRows_[currentOffset()]; }

QVariant Recordset::storedValue(int index) {
    checkSchema();
    // Called for its range check alone; the index is used unchecked from here on.
    field(index);
    if (editMode_ != EditMode::None) return editStored_[size_t(index)];
    requireCurrent();
    if (deferred_[size_t(index)]) return toStoredValue(fields_[size_t(index)], readColumn(index));
    return blockStored_[currentOffset()][size_t(index)];
}

// Queries the table on each call, so a caller that needs a binary value several times does better
// to keep it.
QVariant Recordset::readColumn(int index) {
    PreparedStatement statement(*db_, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                          .arg(quoteIdentifier(fields_[size_t(index)].name), quoteIdentifier(table_)));
    statement.setBusyError(EngineErrorCode::TableLocked,
                           QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table_));
    statement.bind(1, rowids_[size_t(position_)]);
    if (!statement.step()) throw recordDeleted();
    return fromStoredValue(fields_[size_t(index)], statement.column(0));
}

// Goes past the block cache and includes the binary fields, so that an edit starts from the
// complete record.
std::vector<QVariant> Recordset::readRowFresh(qint64 rowid) {
    QStringList columns;
    for (const FieldDef& f : fields_) columns << quoteIdentifier(f.name);
    PreparedStatement statement(*db_, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                          .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(table_)));
    statement.setBusyError(EngineErrorCode::RecordLocked,
                           QStringLiteral("Could not update; currently locked by another user."));
    statement.bind(1, rowid);
    if (!statement.step()) throw recordDeleted();
    std::vector<QVariant> row(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) row[i] = fromStoredValue(fields_[i], statement.column(int(i)));
    return row;
}

QVariant Recordset::value(int index) {
    checkSchema();
    field(index);
    if (editMode_ != EditMode::None) return editValues_[size_t(index)];
    requireCurrent();
    if (deferred_[size_t(index)]) return readColumn(index);
    return currentRow()[size_t(index)];
}

void Recordset::setValue(int index, const QVariant& value) {
    checkSchema();
    const FieldDef& f = field(index);
    if (editMode_ == EditMode::None) throw notEditing();
    // The value goes through its stored form and back, so that value() shows during the edit what
    // the field type makes of it. If the conversion raises an error, the edit buffers are still
    // untouched.
    const QVariant stored = toStoredValue(f, value);
    editStored_[size_t(index)] = stored;
    editValues_[size_t(index)] = fromStoredValue(f, stored);
    editChanged_[size_t(index)] = true;
}

// The move methods, setBookmark() and a successful find all end here. An edit not yet saved is
// dropped without notice, and its record claim with it.
void Recordset::positionAt(int position) {
    if (editMode_ != EditMode::None) leaveEdit();
    currentDeleted_ = false;
    position_ = position;
}

void Recordset::moveFirst() {
    if (rowids_.empty()) {
        // The edit and the deleted mark are cleared even though the move then fails.
        positionAt(0);
        throw noCurrentRecord();
    }
    positionAt(0);
}

void Recordset::moveLast() {
    if (rowids_.empty()) {
        positionAt(0);
        throw noCurrentRecord();
    }
    positionAt(int(rowids_.size()) - 1);
}

void Recordset::moveNext() {
    if (currentDeleted_) {
        // The deleted row id has left the list, so position_ already stands for the next record.
        // With 7 deleted from 5, 7, 9 at position 1, the list is 5, 9: moveNext() stays at 1 and
        // reads 9, movePrevious() goes to 0 and reads 5.
        positionAt(position_);
        return;
    }
    if (position_ >= int(rowids_.size())) throw noCurrentRecord();
    // From the last record this steps past the end without an error and makes eof() true; it is
    // the call after that which raises one.
    positionAt(position_ + 1);
}

void Recordset::movePrevious() {
    if (currentDeleted_) {
        positionAt(position_ - 1);
        return;
    }
    if (position_ < 0 || rowids_.empty()) throw noCurrentRecord();
    positionAt(position_ - 1);
}

int Recordset::positionOfRowid(qint64 rowid) const {
    const auto it = std::lower_bound(rowids_.begin(), rowids_.end(), rowid);
    if (it == rowids_.end() || *it != rowid) return -1;
    return int(it - rowids_.begin());
}

// A bookmark is a row id and not a position, so it still leads to its record after others have
// been added or deleted. A record being added has no row id yet, hence the error.
qint64 Recordset::bookmark() const {
    if (editMode_ == EditMode::None) requireCurrent();
    if (editMode_ == EditMode::AddNew) throw noCurrentRecord();
    return rowids_[size_t(position_)];
}

void Recordset::setBookmark(qint64 bookmark) {
    const int position = positionOfRowid(bookmark);
    if (position < 0) throw EngineError(EngineErrorCode::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
    positionAt(position);
}

void Recordset::findFirst(const QString& criteria) { find(criteria, 0); }

// After a deletion the following record has moved into position_, so the search has to include
// that place.
void Recordset::findNext(const QString& criteria) { find(criteria, currentDeleted_ ? position_ : position_ + 1); }

// Without a match only noMatch_ changes: the position and an edit in progress stay as they were. A
// match moves to the record and so drops the edit.
void Recordset::find(const QString& criteria, int startPosition) {
    checkSchema();
    if (!db_) throw objectInvalidError();
    const CompiledCriteria compiled =
        compileCriteria(criteria, fields_, db_->isServer() ? CriteriaDialect::Server : CriteriaDialect::File);
    std::optional<int> found;
    // A start past the last row is simply no match. Both searches look up the row id at the start
    // position, so it has to be in range.
    if (startPosition < int(rowids_.size())) {
        // A single find is answered by the file; from the second find on the
        // same column the record set builds its own index, since such finds
        // come in loops over every staff member.
        const bool indexed = compiled.equalityField >= 0 && (equalityIndexes_.contains(compiled.equalityField) ||
                                                             ++equalityFinds_[compiled.equalityField] > 1);
        found = indexed ? findByEquality(compiled, std::max(startPosition, 0))
                        : findBySql(compiled, std::max(startPosition, 0));
    }
    noMatch_ = !found.has_value();
    if (found) positionAt(*found);
}

std::optional<int> Recordset::findByEquality(const CompiledCriteria& compiled, int startPosition) {
    const int index = compiled.equalityField;
    const FieldDef& f = fields_[size_t(index)];
    auto& slot = equalityIndexes_[index];
    if (!slot) {
        slot = std::make_shared<EqualityIndex>();
        PreparedStatement statement(*db_, QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                              .arg(quoteIdentifier(f.name), quoteIdentifier(table_)));
        statement.setBusyError(
            EngineErrorCode::TableLocked,
            QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table_));
        while (statement.step()) {
            const QString key = equalityKey(f.type, fromStoredValue(f, statement.column(1)));
            if (!key.isNull()) slot->rowids[key].push_back(statement.columnInt(0));
        }
    }
    const auto it = slot->rowids.constFind(equalityKey(f.type, compiled.equalityValue));
    if (it == slot->rowids.constEnd()) return std::nullopt;
    // Row ids and positions rise together, so the first row id at or after
    // the start's is the first match at or after the start; rows that left
    // the set (deleted) or never joined it (added by another copy) are passed.
    for (auto r = std::lower_bound(it->begin(), it->end(), rowids_[size_t(startPosition)]); r != it->end(); ++r) {
        const int position = positionOfRowid(*r);
        // positionOfRowid() gives -1 for a row outside the set, which lies below any start
        // position, so this one comparison passes over such rows as well.
        if (position >= startPosition) return position;
    }
    return std::nullopt;
}

std::optional<int> Recordset::findBySql(const CompiledCriteria& compiled, int startPosition) {
    // The brackets hold the criteria together. Without them the row id test in "A OR B AND rowid
    // >= ?" would belong to B alone, and rows matching A before the start would be fetched for
    // nothing.
    PreparedStatement statement(*db_, QStringLiteral("SELECT rowid FROM %1 WHERE (%2) AND rowid >= ? ORDER BY rowid")
                                          .arg(quoteIdentifier(table_), compiled.sqlCondition));
    statement.setBusyError(EngineErrorCode::TableLocked,
                           QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table_));
    statement.bindAll(compiled.parameters);
    // The start's row id follows the parameters of the criteria: after two of those it is
    // parameter 3.
    statement.bind(int(compiled.parameters.size()) + 1, rowids_[size_t(startPosition)]);
    while (statement.step()) {
        const int position = positionOfRowid(statement.columnInt(0));
        if (position >= startPosition) return position;
    }
    return std::nullopt;
}

// Does nothing without a claim, which leaveEdit() counts on after addNew(), where none is taken.
void Recordset::releaseClaim() {
    if (claimHeld_ && db_ && db_->isOpen()) {
        db_->locks().release(LockFile::rowOffset(table_, claimedRowid_), LockFile::Mode::Exclusive);
    }
    claimHeld_ = false;
}

void Recordset::leaveEdit() {
    releaseClaim();
    editMode_ = EditMode::None;
    editValues_.clear();
    editStored_.clear();
    editChanged_.clear();
    editOriginal_.clear();
}

// No record claim is needed, as there is no row yet. position_ is left alone, so after
// cancelUpdate() the former record is current again. Fields that are never set are left out of the
// INSERT and get the table's defaults.
void Recordset::addNew() {
    checkSchema();
    if (editMode_ != EditMode::None) leaveEdit();
    editMode_ = EditMode::AddNew;
    editValues_.assign(fields_.size(), QVariant());
    editStored_.assign(fields_.size(), QVariant());
    editChanged_.assign(fields_.size(), false);
}

void Recordset::edit() {
    checkSchema();
    if (editMode_ != EditMode::None) leaveEdit();
    requireCurrent();
    const qint64 rowid = rowids_[size_t(position_)];
    // The claim shuts out other processes, not this one: LockFile counts a second exclusive claim
    // on the same row within a process instead of refusing it.
    if (!db_->locks().acquire(LockFile::rowOffset(table_, rowid), LockFile::Mode::Exclusive, db_->lockTimeout())) {
        throw EngineError(EngineErrorCode::RecordLocked,
                          QStringLiteral("Could not update; currently locked by another user."));
    }
    claimedRowid_ = rowid;
    claimHeld_ = true;
    try {
        // Read the record afresh under the claim, so that what another copy
        // saved a moment ago is what this edit starts from.
        editValues_ = readRowFresh(rowid);
        // updateIndexes() later needs these values to find the key under which the record was
        // indexed.
        editOriginal_ = editValues_;
    } catch (...) {
        releaseClaim();
        throw;
    }
    editStored_.assign(fields_.size(), QVariant());
    editChanged_.assign(fields_.size(), false);
    // Set only after the claim and the read have succeeded, so a failed edit() leaves the set
    // outside edit mode and the handler above has just the claim to undo.
    editMode_ = EditMode::Edit;
    editRowid_ = rowid;
}

void Recordset::update() {
    checkSchema();
    if (editMode_ == EditMode::None) throw notEditing();
    QStringList columns;
    std::vector<QVariant> values;
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Fields not given to setValue() are left out, so an update does not write over them.
        // columns and values grow together, which keeps each mark in the SQL matched to its value.
        if (!editChanged_[i]) continue;
        columns << quoteIdentifier(fields_[i].name);
        values.push_back(editStored_[i]);
    }
    if (editMode_ == EditMode::Edit) {
        if (!columns.isEmpty()) {
            QStringList assignments;
            for (const QString& c : columns) assignments << c + QStringLiteral(" = ?");
            PreparedStatement statement(*db_,
                                        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                            .arg(quoteIdentifier(table_), assignments.join(QStringLiteral(", "))));
            statement.setBusyError(EngineErrorCode::RecordLocked,
                                   QStringLiteral("Could not update; currently locked by another user."));
            statement.bindAll(values);
            statement.bind(int(values.size()) + 1, editRowid_);
            // An error raised here leaves the edit and its claim in place, so the caller can try
            // update() again or give up with cancelUpdate().
            statement.step();
            // No row changed means that the record is no longer in the table. The edit can never
            // be saved then, so it is ended before the error is raised.
            if (statement.changes() == 0) {
                leaveEdit();
                throw recordDeleted();
            }
            updateIndexes(editRowid_, &editOriginal_, editValues_);
        }
        lastModified_ = editRowid_;
    } else {
        QString sql;
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table_));
        } else {
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
            sql =
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(quoteIdentifier(table_), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        // A server hands back the row id the record was given itself.
        if (db_->isServer()) sql += QStringLiteral(" RETURNING rowid");
        PreparedStatement statement(*db_, sql);
        statement.setBusyError(EngineErrorCode::RecordLocked,
                               QStringLiteral("Could not add the record; the table is locked by another user."));
        statement.bindAll(values);
        const bool returned = statement.step();
        const qint64 rowid =
            db_->isServer() ? (returned ? statement.columnInt(0) : 0) : sqlite3_last_insert_rowid(db_->handle());
        const auto at = std::lower_bound(rowids_.begin(), rowids_.end(), rowid);
        const int inserted = int(at - rowids_.begin());
        rowids_.insert(at, rowid);
        // Keeps the current record current when the new one lands at or before it: with row ids 5,
        // 9 and the position on 9, inserting 7 moves the position from 1 to 2. The first record of
        // an empty set is the exception and becomes current at position 0.
        if (inserted <= position_ && !(rowids_.size() == 1)) ++position_;
        updateIndexes(rowid, nullptr, editValues_);
        lastModified_ = rowid;
    }
    leaveEdit();
    // The block still holds the values from before the change, and an added record may have
    // shifted the positions, so the next access reads it again.
    invalidateCaches();
}

void Recordset::cancelUpdate() {
    if (editMode_ == EditMode::None) throw notEditing();
    leaveEdit();
}

void Recordset::deleteRecord() {
    checkSchema();
    if (editMode_ != EditMode::None) leaveEdit();
    requireCurrent();
    const qint64 rowid = rowids_[size_t(position_)];
    const quint64 offset = LockFile::rowOffset(table_, rowid);
    if (!db_->locks().acquire(offset, LockFile::Mode::Exclusive, db_->lockTimeout())) {
        throw EngineError(EngineErrorCode::RecordLocked,
                          QStringLiteral("Could not delete; currently locked by another user."));
    }
    try {
        PreparedStatement statement(*db_,
                                    QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_)));
        statement.setBusyError(EngineErrorCode::RecordLocked,
                               QStringLiteral("Could not delete; currently locked by another user."));
        statement.bind(1, rowid);
        statement.step();
        // If the row was already gone, it still leaves this set and is marked deleted before the
        // error is raised, so the caller can move on as after a deletion of its own.
        const bool gone = statement.changes() == 0;
        db_->locks().release(offset, LockFile::Mode::Exclusive);
        rowids_.erase(rowids_.begin() + position_);
        currentDeleted_ = true;
        invalidateCaches();
        if (gone) throw recordDeleted();
    } catch (const EngineError& e) {
        // RecordDeleted is raised after the claim was given back above. Claims are counted for the
        // whole process, so a second release could take away one that another record set holds on
        // the same row.
        if (e.number() != EngineErrorCode::RecordDeleted) db_->locks().release(offset, LockFile::Mode::Exclusive);
        throw;
    }
}

}  // namespace tallimar
