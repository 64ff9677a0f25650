#pragma once

#include "platform/criteria.h"
#include "platform/fielddef.h"

#include <QHash>
#include <QVariant>

#include <functional>

#include <memory>
#include <optional>
#include <vector>

namespace tallimar {

class Database;
class SqliteStatement;
class Statement;

// A record set over one table: every row in the table's stored order, with a
// current record, finds by criteria, and editing of the current record.
//
// The set of rows is taken when the record set opens (rows added by this
// record set join it); values are read from the file as the record set moves,
// a block of rows at a time, and afresh when a record is edited. Editing a
// record claims it for this copy of the program until Update or CancelUpdate,
// so another copy editing the same record is told it is locked.
class Recordset {
public:
    Recordset(std::shared_ptr<Database> db, const QString& table);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    const QString& tableName() const { return table_; }
    const std::vector<FieldDef>& fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    // Column position by name without regard to case; a missing name raises ItemNotFound.
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const;
    const FieldDef& field(int index) const;
    const FieldDef& field(const QString& name) const { return field(fieldIndex(name)); }

    // Values: null is an invalid QVariant. Yes/no reads as bool, the integer
    // kinds as int, single as double, date/time as QDateTime, text and memo as
    // QString, byte data as QByteArray.
    QVariant value(int index);
    QVariant value(const QString& name) { return value(fieldIndex(name)); }
    // The value as the file holds it, before it is converted to the column's
    // type: a text or a fraction stored in a number column by another tool
    // stays what it is.
    QVariant storedValue(int index);
    QVariant storedValue(const QString& name) { return storedValue(fieldIndex(name)); }
    // Only while editing (after AddNew or Edit); converts to the column's type.
    void setValue(int index, const QVariant& value);
    void setValue(const QString& name, const QVariant& value) { setValue(fieldIndex(name), value); }

    // One record of a column scan; index is the position in the scan's list
    // of columns. Values read as value and storedValue would.
    class ScannedRow {
    public:
        QVariant value(int index) const;
        QVariant storedValue(int index) const;
        // The UTF-8 bytes of a value stored as text, whatever the column's
        // type; nullopt for a value stored otherwise. Valid while the row
        // is visited.
        std::optional<QByteArrayView> storedText(int index) const;

    private:
        friend class Recordset;
        ScannedRow(const Statement& statement, const std::vector<const FieldDef*>& fields,
                   const std::vector<int>& statementColumns)
            : statement_(statement), fields_(fields), statementColumns_(statementColumns) {}
        const Statement& statement_;
        const std::vector<const FieldDef*>& fields_;
        const std::vector<int>& statementColumns_;
    };
    // Gives the values of the given columns of every record of the set, in
    // one pass in the set's order, without moving the current record. Every
    // column a move through the set reads is read as well, so that a record
    // the set could not read cannot be read here either; only the given ones
    // are turned into values. Records deleted
    // since the set was opened are passed over and counted in the result. A
    // file that cannot be read raises the engine's error and the pass stops
    // there. A caller that must tell damaged records from the others moves
    // through the set instead when the pass fails or passes records over: a
    // damaged part of the file can hide records from a pass without failing.
    int scanColumns(const std::vector<int>& columns, const std::function<void(const ScannedRow&)>& visit);

    bool eof() const;
    bool bof() const;
    int recordCount() const { return int(rowids_.size()); }
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // Searches from the first record (FindFirst) or after the current one
    // (FindNext); a miss leaves the current record where it was and sets noMatch.
    void findFirst(const QString& criteria);
    void findNext(const QString& criteria);
    bool noMatch() const { return noMatch_; }

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteRecord();
    bool editing() const { return editMode_ != EditMode::None; }

    // A bookmark names a record for as long as the record set is open.
    qint64 bookmark() const;
    void setBookmark(qint64 bookmark);
    qint64 lastModified() const { return lastModified_; }

    void close();

private:
    enum class EditMode { None, Edit, AddNew };

    void requireCurrent() const;
    void loadBlock(int position);
    void loadBlockRowByRow(int position, int end, const std::function<void(int, const Statement&)>& keep);
    size_t currentOffset();
    const std::vector<QVariant>& currentRow();
    QVariant readColumn(int index);
    void positionAt(int position);
    void releaseClaim();
    void find(const QString& criteria, int startPosition);
    int positionOfRowid(qint64 rowid) const;
    void invalidateCaches();
    void loadFields();
    void checkSchema();
    std::vector<QVariant> readRowFresh(qint64 rowid);
    std::optional<int> findByEquality(const CompiledCriteria& compiled, int startPosition);
    std::optional<int> findBySql(const CompiledCriteria& compiled, int startPosition);
    void leaveEdit();

    std::shared_ptr<Database> db_;
    QString table_;
    std::vector<FieldDef> fields_;
    std::vector<bool> deferred_;  // byte data and memo: read on demand
    std::vector<qint64> rowids_;
    int position_ = 0;             // rowids_.size() is EOF, -1 is BOF
    bool currentDeleted_ = false;  // the current record was deleted; position_ is the next
    int generation_ = 0;
    std::unique_ptr<Statement> blockStatement_;

    // The block of rows read last: positions [blockStart_, blockStart_ + blockRows_.size()),
    // as the program's values and as stored. A record lying in a damaged
    // part of the file is Damaged: reading it raises 3049, and it alone.
    enum class RowState { Missing, Present, Damaged };
    int blockStart_ = -1;
    std::vector<std::vector<QVariant>> blockRows_;
    std::vector<std::vector<QVariant>> blockStored_;
    std::vector<RowState> blockPresent_;

    EditMode editMode_ = EditMode::None;
    std::vector<QVariant> editValues_;    // the program's values while editing
    std::vector<QVariant> editStored_;    // the same, in the form the file keeps
    std::vector<QVariant> editOriginal_;  // the record as read when editing began
    std::vector<bool> editChanged_;
    qint64 editRowid_ = 0;
    qint64 claimedRowid_ = 0;
    bool claimHeld_ = false;
    bool noMatch_ = false;
    qint64 lastModified_ = 0;
    bool tableClaimHeld_ = false;

    // Finds of one column equal to a value run in loops over every staff
    // member, so their first use reads the column once into this index.
    // The index keeps row ids, not positions, so that deleting a record
    // needs no change to it (a look-up skips rows no longer in the set), and
    // this record set's own saves keep it up to date.
    struct EqualityIndex {
        QHash<QString, std::vector<qint64>> rowids;  // normalised value -> row ids, ascending
    };
    void updateIndexes(qint64 rowid, const std::vector<QVariant>* before, const std::vector<QVariant>& after);
    QHash<int, std::shared_ptr<EqualityIndex>> equalityIndexes_;
    QHash<int, int> equalityFinds_;  // equality finds so far, by column
};

}  // namespace tallimar
