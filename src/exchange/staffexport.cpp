#include "exchange/staffexport.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/files.h"
#include "platform/lockfile.h"
#include "platform/statement.h"
#include "platform/valueconversion.h"
#include "project/projectchecks.h"
#include "project/staffmember.h"
#include "search/searchablecolumns.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace tallimar {

namespace {

const QString LoadIndexColumn = QStringLiteral("LoadIndex");

QString numberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(qint64(value));
    }
    // A single-precision number comes back from 9 digits at most; fewer do
    // for most, and read better.
    const auto single = float(value);
    const bool isSingle = double(single) == value;
    for (int digits = 7; digits <= 17; ++digits) {
        const QString text = QString::number(value, 'g', digits);
        // Read back without Qt's text reader, a tenth of an export's time.
        const QByteArray latin = text.toLatin1();
        double back = 0;
        std::from_chars(latin.constData(), latin.constData() + latin.size(), back);
        if (isSingle ? float(back) == single : back == value) return text;
    }
    return QString::number(value, 'g', 17);
}

// A date as stored ("2024-03-07 09:30:00") in the export's form, read
// without making a date of it, which costs more than the rest of the line;
// nothing when it is stored in another form.
std::optional<QString> isoFromStoredDate(const QVariant& stored) {
    if (stored.typeId() != QMetaType::QString) return std::nullopt;
    const QString text = stored.toString();
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
        text[16] != u':')
        return std::nullopt;
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    }
    if (text.endsWith(QLatin1String(" 00:00:00"))) return text.left(10);
    QString iso = text;
    iso[10] = u'T';
    return iso;
}

}  // namespace

QStringList exportColumnNames(Database& db, const QStringList& visibleTabs) {
    QStringList names;
    for (const SearchableColumn& column : searchableColumns(db, visibleTabs)) {
        // A table named like the staff table at its start is written as the General tab.
        const bool general = column.table.left(8).compare(staffTableName(), Qt::CaseInsensitive) == 0;
        names << (general ? QStringLiteral("General") : column.table) + QLatin1Char('/') + column.column;
    }
    return names;
}

QString exportValueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
        case QMetaType::Float:
            return numberText(value.toDouble());
        case QMetaType::QDateTime: {
            const QDateTime when = value.toDateTime();
            return when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate)
                                              : when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        }
        case QMetaType::QDate:
            return value.toDate().toString(Qt::ISODate);
        case QMetaType::QByteArray:
            return {};
        default:
            return value.toString();
    }
}

QString quotedExportValue(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    if (text.contains(u'"')) {
        QString doubled = text;
        doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
        quoted += doubled;
    } else {
        quoted += text;
    }
    quoted += u'"';
    return quoted;
}

namespace {

// One table's part of the export: the columns read from it and, for the
// first row of every LoadIndex in the table's order, their quoted values
// as the file's bytes, kept in one block so that 32000 members' values are
// not as many separate texts.
struct ExportTable {
    TableDef def;
    std::vector<int> fields;  // positions in the table; the first is LoadIndex
    bool loadIndexChosen = false;  // else its values are not written out
    QByteArray bytes;
    // Where each value ends in bytes, row by row; each starts where the one
    // before it ends.
    std::vector<qsizetype> cellEnds;

    QByteArrayView cell(size_t index) const {
        const qsizetype start = index == 0 ? 0 : cellEnds[index - 1];
        return QByteArrayView(bytes.constData() + start, cellEnds[index] - start);
    }
    // The row of each member, by LoadIndex: a list for the numbers a member
    // can have, a hash for any other a file made elsewhere may hold.
    std::vector<int> rowOfNumber = std::vector<int>(size_t(MaxLoadIndex) + 1, -1);
    QHash<int, int> rowOfOtherNumber;

    int rowOf(int loadIndex) const {
        if (loadIndex >= 0 && loadIndex <= MaxLoadIndex) return rowOfNumber[size_t(loadIndex)];
        return rowOfOtherNumber.value(loadIndex, -1);
    }
    // False when the number has a row already.
    bool takeRow(int loadIndex, int row) {
        if (loadIndex >= 0 && loadIndex <= MaxLoadIndex) {
            int& kept = rowOfNumber[size_t(loadIndex)];
            if (kept >= 0) return false;
            kept = row;
            return true;
        }
        if (rowOfOtherNumber.contains(loadIndex)) return false;
        rowOfOtherNumber.insert(loadIndex, row);
        return true;
    }
};

// Appends the value as quotedExportValue writes it, in UTF-8, without
// making a text of it first.
void appendQuoted(QByteArray& bytes, const QString& text) {
    if (text.contains(u'"')) {
        bytes += quotedExportValue(text).toUtf8();
        return;
    }
    const qsizetype start = bytes.size();
    bytes.resize(start + 2 + text.size() * 3);
    char* out = bytes.data() + start;
    *out++ = '"';
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    out = utf8.appendToBuffer(out, text);
    *out++ = '"';
    bytes.resize(out - bytes.constData());
}

// Stored UTF-8 that reads as text and writes back byte for byte: valid,
// with no quote to double and no byte order mark at its start.
bool copiesUnchanged(QByteArrayView utf8) {
    if (utf8.startsWith("\xEF\xBB\xBF") || utf8.contains('"')) return false;
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80) return utf8.isValidUtf8();
    }
    return true;
}

// A date stored as "2024-03-07 09:30:00" appended quoted in the export's
// form, as isoFromStoredDate gives it; false, with nothing appended, for a
// date stored in another form.
bool appendIsoFromStoredDate(QByteArray& bytes, QByteArrayView stored) {
    if (stored.size() != 19 || stored[4] != '-' || stored[7] != '-' || stored[10] != ' ' || stored[13] != ':' ||
        stored[16] != ':')
        return false;
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
        if (stored[i] < '0' || stored[i] > '9') return false;
    }
    bytes += '"';
    if (stored.endsWith(" 00:00:00")) {
        bytes += stored.first(10);
    } else {
        bytes += stored.first(10);
        bytes += 'T';
        bytes += stored.sliced(11);
    }
    bytes += '"';
    return true;
}

// The table claimed for reading as a record set of it claims it, so that
// another copy cannot change its design while it is read.
class TableClaim {
public:
    TableClaim(Database& db, const QString& table) : db_(db), offset_(LockFile::tableOffset(table)) {
        if (!db_.locks().acquire(offset_, LockFile::Mode::Shared, db_.lockTimeout())) {
            throw EngineError(EngineErrorCode::TableLocked,
                              QStringLiteral("Could not lock table '%1'; currently in use by another user.").arg(table));
        }
    }
    ~TableClaim() {
        if (db_.isOpen()) db_.locks().release(offset_, LockFile::Mode::Shared);
    }
    TableClaim(const TableClaim&) = delete;
    TableClaim& operator=(const TableClaim&) = delete;

private:
    Database& db_;
    quint64 offset_;
};

// Reads the table's chosen columns in one statement in the order of its
// row ids, the order a record set of it reads, with the values converted
// as the record set converts them. expectedRows, the members exported,
// sizes the block once a few rows tell how long a row is.
void readExportTable(Database& db, ExportTable& table, size_t expectedRows) {
    const TableClaim claim(db, table.def.name);
    QStringList names;
    std::vector<const FieldDef*> defs;
    std::vector<bool> isDate;
    std::vector<bool> isText;
    std::vector<bool> isYesNo;
    for (const int field : table.fields) {
        const FieldDef& def = table.def.fields[size_t(field)];
        names << quoteIdentifier(def.name);
        defs.push_back(&def);
        isDate.push_back(def.type == FieldType::DateTime);
        isText.push_back(def.type == FieldType::Text || def.type == FieldType::Memo);
        isYesNo.push_back(def.type == FieldType::YesNo);
    }
    PreparedStatement select(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                     .arg(names.join(QStringLiteral(", ")), quoteIdentifier(table.def.name)));
    select.setBusyError(
        EngineErrorCode::TableLocked,
        QStringLiteral("Could not read table '%1'; currently locked by another user.").arg(table.def.name));
    const Statement& row = *select;
    // A value as the record set gives it: text read as text as it is, any
    // other value converted to the column's type.
    auto value = [&](size_t i) {
        if (isText[i] && row.columnIsText(int(i))) return QVariant(row.columnText(int(i)));
        return fromStoredValue(*defs[i], row.column(int(i)));
    };
    const size_t width = table.fields.size();
    int rows = 0;
    QByteArray& bytes = table.bytes;
    while (select.step()) {
        const QVariant key = value(0);
        if (!key.isValid() || key.isNull()) continue;
        // A whole number is taken as it is, without a conversion to a fraction and back.
        const int loadIndex = key.typeId() == QMetaType::Int ? key.toInt() : roundToInt(key.toDouble());
        if (!table.takeRow(loadIndex, rows)) continue;
        ++rows;
        // Room for the values in one step once a few rows tell their size,
        // instead of the block growing again and again.
        if (rows == 64 && expectedRows > 64) {
            bytes.reserve(bytes.size() + bytes.size() / 64 * qsizetype(expectedRows - 64) * 9 / 8);
            table.cellEnds.reserve(width * expectedRows);
        }
        // The LoadIndex read to find the member, and written only when chosen.
        if (table.loadIndexChosen) appendQuoted(bytes, exportValueText(key));
        table.cellEnds.push_back(bytes.size());
        for (size_t i = 1; i < width; ++i) {
            if (isYesNo[i]) {
                // True or False, as exportValueText writes them, without a text made first.
                if (const QVariant yes = value(i); yes.typeId() == QMetaType::Bool) {
                    bytes += yes.toBool() ? QByteArrayView("\"True\"") : QByteArrayView("\"False\"");
                    table.cellEnds.push_back(bytes.size());
                    continue;
                }
            }
            // Text goes from the file to the export as it is stored, without
            // becoming a QString and back, when that gives the same bytes.
            if ((isText[i] || isDate[i]) && row.columnIsText(int(i))) {
                const QByteArrayView stored = row.columnUtf8(int(i));
                const qsizetype start = bytes.size();
                if (isText[i] ? copiesUnchanged(stored) : appendIsoFromStoredDate(bytes, stored)) {
                    if (isText[i]) {
                        // Quote, bytes, quote, put in place in one step.
                        bytes.resize(start + stored.size() + 2);
                        char* out = bytes.data() + start;
                        *out++ = '"';
                        if (!stored.isEmpty()) std::memcpy(out, stored.data(), size_t(stored.size()));
                        out[stored.size()] = '"';
                    }
                    table.cellEnds.push_back(bytes.size());
                    continue;
                }
            }
            std::optional<QString> date = isDate[i] ? isoFromStoredDate(row.column(int(i))) : std::nullopt;
            const QString text = date ? *date : exportValueText(value(i));
            appendQuoted(bytes, text);
            table.cellEnds.push_back(bytes.size());
        }
    }
}

}  // namespace

namespace {

// Each chosen entry as a table and a column of that table's part.
struct ChosenColumn {
    int table = 0;
    int column = 0;
};

// What the export read: each table's values, the chosen columns, and each
// member's row in each table (-1 for none).
struct ExportRead {
    std::vector<ExportTable> tables;
    std::vector<ChosenColumn> chosen;
    std::vector<int> rows;

    QByteArrayView value(int line, size_t c) const {
        const ExportTable& table = tables[size_t(chosen[c].table)];
        const int row = rows[size_t(line) * tables.size() + size_t(chosen[c].table)];
        if (row < 0) return QByteArrayView("\"\"");
        return table.cell(size_t(row) * table.fields.size() + size_t(chosen[c].column));
    }
    qsizetype lineSize(int line) const {
        qsizetype size = 2;
        for (size_t c = 0; c < chosen.size(); ++c) size += (c > 0 ? 2 : 0) + value(line, c).size();
        return size;
    }
    // Puts the line's bytes at out, returning where they end.
    char* putLine(int line, char* out) const {
        auto put = [&out](QByteArrayView bytes) {
            if (!bytes.isEmpty()) std::memcpy(out, bytes.data(), size_t(bytes.size()));
            out += bytes.size();
        };
        for (size_t c = 0; c < chosen.size(); ++c) {
            if (c > 0) put(", ");
            put(value(line, c));
        }
        put("\r\n");
        return out;
    }
};

ExportRead readExport(Database& db, const QStringList& chosenColumns, const std::vector<ExportMember>& members) {
    ExportRead read;
    std::vector<ExportTable>& tables = read.tables;
    QHash<QString, int> tableIndex;  // by the name folded to one case
    for (const QString& entry : chosenColumns) {
        const qsizetype slash = entry.indexOf(u'/');
        QString name = slash < 0 ? entry : entry.left(slash);
        const QString column = slash < 0 ? QString() : entry.mid(slash + 1);
        if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) name = staffTableName();
        const TableDef def = db.tableDef(name);
        const QString key = def.name.toCaseFolded();
        if (!tableIndex.contains(key)) {
            const int loadIndex = def.indexOf(LoadIndexColumn);
            if (loadIndex < 0) {
                throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
            }
            tableIndex.insert(key, int(tables.size()));
            ExportTable& table = tables.emplace_back();
            table.def = def;
            table.fields = {loadIndex};
        }
        const int t = tableIndex.value(key);
        const int field = def.indexOf(column);
        if (field < 0)
            throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
        std::vector<int>& fields = tables[size_t(t)].fields;
        auto at = std::find(fields.begin(), fields.end(), field);
        if (at == fields.end()) at = fields.insert(fields.end(), field);
        if (at == fields.begin()) tables[size_t(t)].loadIndexChosen = true;
        read.chosen.push_back({t, int(at - fields.begin())});
    }
    for (ExportTable& table : tables) readExportTable(db, table, members.size());

    const size_t tableCount = tables.size();
    read.rows.resize(members.size() * tableCount);
    for (size_t i = 0; i < members.size(); ++i) {
        for (size_t t = 0; t < tableCount; ++t) read.rows[i * tableCount + t] = tables[t].rowOf(members[i].loadIndex);
    }
    return read;
}

}  // namespace

QByteArray exportBytes(Database& db, const QStringList& chosenColumns, const std::vector<ExportMember>& members,
                       const ExportProgress& progress) {
    const ExportRead read = readExport(db, chosenColumns, members);
    // The exact size first, so that the bytes are copied into place once.
    const int lines = int(members.size());
    qsizetype size = 0;
    for (int i = 0; i < lines; ++i) size += read.lineSize(i);
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (int i = 0; i < lines; ++i) {
        if (progress) progress(i, lines, members[size_t(i)].text);
        out = read.putLine(i, out);
    }
    return bytes;
}

void exportToFile(Database& db, const QString& path, const QStringList& chosenColumns,
                  const std::vector<ExportMember>& members, const ExportProgress& progress) {
    // Everything is read before the file is touched, so a project that
    // cannot be read leaves a file of that name as it was.
    const ExportRead read = readExport(db, chosenColumns, members);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (!QFileInfo(path).dir().exists())
            throw EngineError(FileErrorCode::PathNotFound, QStringLiteral("Path not found"));
        throw EngineError(FileErrorCode::PermissionDenied, QStringLiteral("Permission denied"));
    }
    const EngineError accessError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));
    // The lines go out through one piece of memory used again and again,
    // rather than all of them being put together first.
    QByteArray piece(qsizetype(1) << 20, Qt::Uninitialized);
    qsizetype used = 0;
    auto writeOut = [&] {
        if (used > 0 && file.write(piece.constData(), used) != used) throw accessError;
        used = 0;
    };
    const int lines = int(members.size());
    for (int i = 0; i < lines; ++i) {
        if (progress) progress(i, lines, members[size_t(i)].text);
        const qsizetype size = read.lineSize(i);
        if (used + size > piece.size()) {
            writeOut();
            if (size > piece.size()) piece.resize(size);
        }
        used = read.putLine(i, piece.data() + used) - piece.constData();
    }
    writeOut();
    if (!file.flush()) throw accessError;
    file.close();
}

}  // namespace tallimar
