/*
 * Brings the project's members into line with an LDAP directory in three stages: read the entries,
 * compare them into a plan, and write the plan. Reading needs no project and comparing writes
 * nothing, so a plan can be shown before it is applied. Entries are matched to members by their
 * stored directory key first and by name second, and a name match stores the key for the next run.
 * Writing runs in one transaction, so a failure or a cancel undoes the columns, rows and move
 * history together. The progress callback can stop each stage by returning false, and the outcome
 * travels in the returned structures.
 */
#include "directory/directorysync.h"

#include "directory/directorycolumns.h"
#include "directory/directoryrowwriter.h"
#include "exchange/staffimport.h"
#include "history/movehistory.h"
#include "platform/conversions.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/engineerror.h"
#include "platform/fielddef.h"
#include "platform/statement.h"
#include "platform/valueconversion.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/session.h"
#include "project/stafflist.h"
#include "project/staffmember.h"
#include "project/staffrecords.h"
#include "userinfo/picturefile.h"
#include "userinfo/userinfotabs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <new>

namespace tallimar {

namespace {

const QString LoadIndexColumn = QStringLiteral("LoadIndex");
const QString LastNameColumn = QStringLiteral("LastName");
const QString FirstNameColumn = QStringLiteral("FirstName");
const QString FloorColumn = QStringLiteral("Floor");

QString readingStage() { return QCoreApplication::translate("DirectorySync", "Reading the directory"); }
QString comparingStage() { return QCoreApplication::translate("DirectorySync", "Comparing"); }
QString writingStage() { return QCoreApplication::translate("DirectorySync", "Writing"); }

// Thrown by step() to leave nested loops when the progress callback asks to stop. It has no base
// class, so the handlers for EngineError let it pass, and planDirectorySync and applyDirectorySync
// turn it into a cancelled result.
struct SyncCancelled {};

// A mapped field found in the project.
struct MappedField {
    QString attribute;
    QString entry;  // "General/LastName", as the report names it
    QString table;  // as stored
    FieldDef def;
};

// Columns that say where a member sits or who he is to the program itself:
// the directory never writes them.
bool isReservedColumn(const QString& column) {
    for (const QString& name :
         {LoadIndexColumn, FloorColumn, QStringLiteral("LocationX"), QStringLiteral("LocationY")}) {
        if (column.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return isDirectoryColumn(column);
}

// Builds the name shown in the report, with the General caption standing for the staff table.
// FieldPlaces later splits the same text at its first slash to find the table again, so the two
// must keep the same form.
QString entryOf(const QString& table, const QString& column) {
    return (isStaffTable(table) ? generalTabCaption() : table) + u'/' + column;
}

// Checks the whole mapping against the project and returns one MappedField for each pair, in the
// mapping's order. That order matters, because StoredMember::values is indexed by it. A wrong pair
// raises DirectorySettingsError with the pair quoted, before an entry is compared.
std::vector<MappedField> resolveMapping(Database& db, const std::vector<DirectoryMapping>& mapping) {
    if (mapping.empty())
        throw DirectorySettingsError(
            QCoreApplication::translate("DirectorySync", "No attribute is mapped onto a field (--map)"));
    const QStringList tables = memberTables(db);
    std::vector<MappedField> fields;
    QSet<QString> seen;
    for (const DirectoryMapping& pair : mapping) {
        const QString given = pair.field.trimmed();
        const qsizetype slash = given.indexOf(u'/');
        // A field without a slash belongs to the General tab, so "Extension" is looked for in the
        // same table as a column given under that tab's caption.
        const QString tab = slash < 0 ? generalTabCaption() : given.left(slash).trimmed();
        const QString column = slash < 0 ? given : given.mid(slash + 1).trimmed();
        const QString wanted = tabTableName(tab);
        QString table;
        for (const QString& name : tables) {
            if (name.compare(wanted, Qt::CaseInsensitive) == 0) table = name;
        }
        const QString pairText = pair.attribute + u'=' + pair.field;
        if (table.isEmpty()) {
            throw DirectorySettingsError(pairText +
                                         QCoreApplication::translate("DirectorySync", ": the project has no tab '") +
                                         tab + QStringLiteral("'"));
        }
        const TableDef def = db.tableDef(table);
        const int index = def.indexOf(column);
        if (index < 0) {
            throw DirectorySettingsError(pairText +
                                         QCoreApplication::translate("DirectorySync", ": the project has no field '") +
                                         entryOf(table, column) + QStringLiteral("'"));
        }
        if (isReservedColumn(column)) {
            throw DirectorySettingsError(
                pairText + QStringLiteral(": '") + entryOf(table, column) +
                QCoreApplication::translate("DirectorySync", "' is kept by the program and cannot be written"));
        }
        const FieldDef& field = def.fields[size_t(index)];
        // Built from the stored names and folded, so two spellings of one column meet here. With
        // "sn=LastName,cn=lastname" the second pair is refused, as otherwise two attributes would
        // compete for one column.
        const QString key = def.name.toCaseFolded() + u'/' + field.name.toCaseFolded();
        if (seen.contains(key)) {
            throw DirectorySettingsError(pairText + QStringLiteral(": '") + entryOf(def.name, field.name) +
                                         QCoreApplication::translate("DirectorySync", "' is mapped twice"));
        }
        seen.insert(key);
        fields.push_back({pair.attribute, entryOf(def.name, field.name), def.name, field});
    }
    return fields;
}

// The attribute whose value names the member, as the mapping gives it, or
// the usual one when the mapping leaves the name out.
QString nameAttribute(const std::vector<DirectoryMapping>& mapping, const QString& column, const QString& usual) {
    // A name column may be mapped under the General tab, under the staff table's own name or with
    // no tab at all, and all three forms are accepted. The first pair that fits wins.
    for (const DirectoryMapping& pair : mapping) {
        const QString field = pair.field.trimmed();
        if (field.compare(QStringLiteral("General/") + column, Qt::CaseInsensitive) == 0 ||
            field.compare(staffTableName() + u'/' + column, Qt::CaseInsensitive) == 0 ||
            field.compare(column, Qt::CaseInsensitive) == 0)
            return pair.attribute;
    }
    return usual;
}

// For display and for sorting the report. Matching goes through nameKey instead, which trims and
// normalises the two parts separately.
QString memberName(const QString& last, const QString& first) { return last + QStringLiteral(", ") + first; }

// A zero or a No is a value, not an empty one, so a stored null against a wanted 0 counts as a
// change.
bool isEmptyValue(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return true;
    if (value.typeId() == QMetaType::QString) return value.toString().isEmpty();
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().isEmpty();
    return false;
}

// Decides whether a field needs writing. Null and empty text count as the same, so an attribute
// the entry lacks causes no write on a field already empty. Other values are compared by the
// field's type, since the stored and the wanted variant may hold different types: an integer 12
// equals a double 12.0. Text is compared exactly, so a change of case from "smith" to "Smith" is
// an update.
bool sameValue(const FieldDef& field, const QVariant& stored, const QVariant& wanted) {
    const bool storedEmpty = isEmptyValue(stored);
    const bool wantedEmpty = isEmptyValue(wanted);
    if (storedEmpty || wantedEmpty) return storedEmpty == wantedEmpty;
    switch (field.type) {
        case FieldType::Binary:
            return stored.toByteArray() == wanted.toByteArray();
        case FieldType::Text:
        case FieldType::Memo:
            return stored.toString() == wanted.toString();
        case FieldType::YesNo:
        case FieldType::Integer:
        case FieldType::Long:
        case FieldType::Single:
            return stored.toDouble() == wanted.toDouble();
        default:
            return fromStoredValue(field, stored) == fromStoredValue(field, wanted);
    }
}

QString reportText(const FieldDef& field, const QVariant& stored) {
    if (isEmptyValue(stored)) return QString();
    if (field.type == FieldType::Binary) return QCoreApplication::translate("DirectorySync", "(picture)");
    return defaultValueText(fromStoredValue(field, stored));
}

// "20240307093000Z", the directory's own form of a time, as a date and time.
QVariant directoryTime(const QString& text) {
    // The example above has 15 characters: the first 14 are parsed, giving 7 March 2024, 09:30:00,
    // and the final Z is checked but not parsed. The digits are taken as they stand, without a
    // shift from UTC. Anything else comes back as text, and the caller tells the two apart by the
    // variant's type.
    if (text.size() >= 14 && text.endsWith(u'Z')) {
        const QDateTime when = QDateTime::fromString(text.left(14), QStringLiteral("yyyyMMddHHmmss"));
        if (when.isValid()) return when;
    }
    return text;
}

// What the entry's attribute becomes in the field, as stored; raises the
// engine's error for a value the field refuses.
QVariant wantedValue(const MappedField& field, const DirectoryEntry& entry) {
    if (field.def.type == FieldType::Binary) {
        const QByteArray bytes = entry.bytes(field.attribute);
        // An attribute without a value gives an invalid variant, which sameValue treats as empty.
        // A field that holds something is therefore cleared when the directory no longer supplies
        // it.
        if (bytes.isEmpty()) return {};
        // Stored as the form stores a picture file: its own bytes, when they
        // are a picture the program can draw, of the form's limits.
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        // The limits are tested on the byte count and on the size the reader reports, without
        // decoding the picture here. A format that reports no valid size is refused too.
        if (bytes.size() > MaxPictureFileBytes || !reader.canRead() || !size.isValid() ||
            size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
            throw EngineError(
                EngineErrorCode::TypeConversion,
                QCoreApplication::translate("DirectorySync", "%1 bytes that are no picture the program can draw")
                    .arg(bytes.size()));
        }
        return bytes;
    }
    const QString text = entry.text(field.attribute).trimmed();
    // As with pictures, no text or blanks alone means the field is to be emptied.
    if (text.isEmpty()) return {};
    switch (field.def.type) {
        case FieldType::YesNo:
            return importedValue(field.def, text);
        case FieldType::Integer:
        case FieldType::Long:
        case FieldType::Single: {
            // Text that does not read as a number is handed on unchanged, so the field's own
            // conversion decides what becomes of it.
            const std::optional<double> number = readTypedNumber(text);
            return toStoredValue(field.def, number ? QVariant(*number) : QVariant(text));
        }
        case FieldType::DateTime: {
            // The directory's own form is tried first, then a date as a user would type it. When
            // both fail the text goes on to the field's conversion, as for numbers.
            const QVariant when = directoryTime(text);
            if (when.typeId() == QMetaType::QDateTime) return toStoredValue(field.def, when);
            const QDateTime typed = readTypedDate(text);
            return toStoredValue(field.def, typed.isValid() ? QVariant(typed) : QVariant(text));
        }
        default:
            return toStoredValue(field.def, text);
    }
}

// A member as the staff table and his tab rows hold him.
struct StoredMember {
    int loadIndex = 0;
    QString lastName;
    QString firstName;
    // The directory key as stored, trimmed. It is empty when the project has no key column yet or
    // when the member has not been matched to an entry.
    QString key;
    bool left = false;
    bool placed = false;
    // Has as many places as there are mapped fields. A field of a tab where the member has no row
    // keeps an invalid variant, which counts as empty.
    std::vector<QVariant> values;  // by mapped field
};

// A blank floor and the special not-placed floor both mean that the member is on no plan.
bool isPlacedFloor(const QVariant& floor) {
    const QString text = floor.toString().trimmed();
    return !text.isEmpty() && text.compare(notPlacedFloor(), Qt::CaseInsensitive) != 0;
}

// Reads the staff table first, which decides who is a member, and then fills in the mapped values
// from the tab tables. The two directory columns are selected where they exist, so a project that
// was never synchronised can still be compared, and keyColumnsMissing tells the caller that
// writing must add them.
std::vector<StoredMember> readMembers(Database& db, const std::vector<MappedField>& fields, bool& keyColumnsMissing) {
    const TableDef staff = db.tableDef(staffTableName());
    const bool hasKey = staff.indexOf(directoryKeyColumn()) >= 0;
    const bool hasLeft = staff.indexOf(leftDirectoryColumn()) >= 0;
    keyColumnsMissing = !hasKey || !hasLeft;
    QStringList columns{LoadIndexColumn, LastNameColumn, FirstNameColumn, FloorColumn};
    if (hasKey) columns << directoryKeyColumn();
    if (hasLeft) columns << leftDirectoryColumn();
    // Mapped staff columns follow the four fixed ones and those directory columns that exist, so
    // they start at 6 when both exist and at 4 when neither does. Values are read by position, so
    // a LastName that is also mapped may appear twice in the SELECT.
    const int firstMapped = int(columns.size());
    std::vector<size_t> staffFields;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!isStaffTable(fields[i].table)) continue;
        staffFields.push_back(i);
        columns << fields[i].def.name;
    }
    QStringList quoted;
    for (const QString& column : columns) quoted << quoteIdentifier(column);
    // The order by rowid settles which row is the first of a number, both here and for the tabs
    // below. The texts go into one arg() call, so a percent sign in a column name is not taken for
    // a place marker.
    PreparedStatement select(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                     .arg(quoted.join(QStringLiteral(", ")), quoteIdentifier(staff.name)));
    select.setBusyError(EngineErrorCode::TableLocked, directoryTableBusyText(staff.name));
    std::vector<StoredMember> members;
    QHash<int, size_t> byLoadIndex;
    while (select.step()) {
        const QVariant key = select.column(0);
        if (!key.isValid() || key.isNull()) continue;
        const int loadIndex = roundToInt(key.toDouble());
        // The first row of a number is the member; a second is no one the list shows.
        if (byLoadIndex.contains(loadIndex)) continue;
        StoredMember member;
        member.loadIndex = loadIndex;
        member.lastName = select.column(1).toString();
        member.firstName = select.column(2).toString();
        member.placed = isPlacedFloor(select.column(3));
        // Must advance in the order in which the optional columns were added to the SELECT, key
        // before mark.
        int next = 4;
        if (hasKey) member.key = select.column(next++).toString().trimmed();
        if (hasLeft) member.left = select.column(next++).toDouble() != 0;
        member.values.resize(fields.size());
        for (size_t i = 0; i < staffFields.size(); ++i) {
            member.values[staffFields[i]] = select.column(firstMapped + int(i));
        }
        // Stored before the push, when the size is still the index the member is about to get.
        // Indexes are kept rather than pointers, since the vector moves its elements as it grows.
        byLoadIndex.insert(loadIndex, members.size());
        members.push_back(std::move(member));
    }
    // The tab tables' values, from each member's first row there.
    QHash<QString, std::vector<size_t>> tabFields;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Fields are grouped by table, so each tab table is read once however many of its columns
        // are mapped.
        if (!isStaffTable(fields[i].table)) tabFields[fields[i].table].push_back(i);
    }
    for (auto table = tabFields.cbegin(); table != tabFields.cend(); ++table) {
        QStringList names{quoteIdentifier(LoadIndexColumn)};
        for (const size_t i : table.value()) names << quoteIdentifier(fields[i].def.name);
        PreparedStatement rows(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                       .arg(names.join(QStringLiteral(", ")), quoteIdentifier(table.key())));
        rows.setBusyError(EngineErrorCode::TableLocked, directoryTableBusyText(table.key()));
        QSet<int> done;
        while (rows.step()) {
            const QVariant key = rows.column(0);
            if (!key.isValid() || key.isNull()) continue;
            const int loadIndex = roundToInt(key.toDouble());
            if (done.contains(loadIndex)) continue;
            done.insert(loadIndex);
            const auto member = byLoadIndex.constFind(loadIndex);
            // A tab row whose number has no staff row belongs to no member and is passed over.
            if (member == byLoadIndex.constEnd()) continue;
            for (size_t c = 0; c < table.value().size(); ++c) {
                // Column 0 of this SELECT is LoadIndex, so the mapped columns start at 1.
                members[*member].values[table.value()[c]] = rows.column(int(c) + 1);
            }
        }
    }
    return members;
}

using NameKey = QPair<QString, QString>;

// The key under which entries and members meet by name. Last and first name stay separate parts,
// so moving a word from one to the other gives a different key.
NameKey nameKey(const QString& last, const QString& first) {
    return {equalityKey(FieldType::Text, last.trimmed()), equalityKey(FieldType::Text, first.trimmed())};
}

// Reports progress and throws SyncCancelled when the callback answers false. An empty callback
// means nobody is watching, and the work goes on.
void step(const DirectorySyncProgress& progress, const QString& stage, qint64 done, qint64 total) {
    if (progress && !progress(stage, done, total)) throw SyncCancelled{};
}

}  // namespace

// Leavers count as a change even when they were all marked before. Unmatched entries, refused
// values and missing key columns are not looked at here, and applyDirectorySync makes its own
// decision on whether to write.
bool DirectorySyncPlan::changesNothing() const { return added.empty() && updated.empty() && left.empty(); }

// Checks the settings before it connects, so an incomplete set fails without touching the network.
// A cancel comes back as a flag in the result, not as an exception.
DirectoryRead readDirectory(const DirectorySettings& settings, const QString& password,
                            const DirectorySyncProgress& progress) {
    if (settings.uri.trimmed().isEmpty())
        throw DirectorySettingsError(
            QCoreApplication::translate("DirectorySync", "No directory server is set (--uri)"));
    if (settings.baseDn.trimmed().isEmpty())
        throw DirectorySettingsError(QCoreApplication::translate("DirectorySync", "No base DN is set (--base)"));
    if (settings.mapping.empty())
        throw DirectorySettingsError(
            QCoreApplication::translate("DirectorySync", "No attribute is mapped onto a field (--map)"));
    QStringList attributes;
    for (const DirectoryMapping& pair : settings.mapping) attributes << pair.attribute;
    // The name attributes are requested even if the mapping leaves them out, because matching by
    // name and the report need them. One that is mapped is listed twice.
    attributes << nameAttribute(settings.mapping, LastNameColumn, QStringLiteral("sn"))
               << nameAttribute(settings.mapping, FirstNameColumn, QStringLiteral("givenName"));
    DirectoryConnection connection;
    connection.open(settings.uri, settings.startTls);
    connection.bind(settings.bindDn.trimmed(), password);
    DirectoryRead read;
    // The first chance to cancel comes after the bind and before the search. While reading, the
    // total is passed as 0.
    if (progress && !progress(readingStage(), 0, 0)) {
        read.cancelled = true;
        return read;
    }
    const bool finished = connection.search(settings.baseDn.trimmed(), settings.effectiveFilter(), attributes,
                                            [&](const std::vector<DirectoryEntry>& page, qint64 readSoFar) {
                                                read.entries.insert(read.entries.end(), page.begin(), page.end());
                                                return !progress || progress(readingStage(), readSoFar, 0);
                                            });
    read.cancelled = !finished;
    // A partial read must not be compared: members whose entries had not arrived yet would look as
    // if they had left the directory.
    if (read.cancelled) read.entries.clear();
    return read;
}

namespace {

// Works out the plan without writing. It resolves the mapping, reads the members, pairs entries
// with members by key and then by name, compares the fields of each pair, and lists as leavers the
// keyed members nobody was paired with. A cancel leaves it as SyncCancelled.
DirectorySyncPlan comparedPlan(Database& db, const DirectorySettings& settings, const DirectoryRead& read,
                               const DirectorySyncProgress& progress) {
    DirectorySyncPlan plan;
    plan.settings = settings;
    plan.entriesRead = qint64(read.entries.size());
    const std::vector<MappedField> fields = resolveMapping(db, settings.mapping);
    std::vector<StoredMember> members = readMembers(db, fields, plan.keyColumnsMissing);
    const QString lastAttribute = nameAttribute(settings.mapping, LastNameColumn, QStringLiteral("sn"));
    const QString firstAttribute = nameAttribute(settings.mapping, FirstNameColumn, QStringLiteral("givenName"));
    const qint64 total = qint64(read.entries.size());

    QHash<QString, size_t> byKey;
    QHash<NameKey, std::vector<size_t>> keylessByName;
    // Each member goes into one of two indexes. Those with a key are found by it alone, in lower
    // case, and those without one are open to a match by name.
    for (size_t m = 0; m < members.size(); ++m) {
        if (!members[m].key.isEmpty()) {
            byKey.insert(members[m].key.toLower(), m);
        } else {
            keylessByName[nameKey(members[m].lastName, members[m].firstName)].push_back(m);
        }
    }

    // First the keys; what they leave is matched by name.
    std::vector<long> matchOf(read.entries.size(), -1);
    // Marks entries that are reported as unmatched. They must be told apart from entries with no
    // match, whose matchOf is also -1 but which are added as new members.
    std::vector<bool> skipped(read.entries.size(), false);
    QSet<QString> keysSeen;
    QHash<NameKey, std::vector<size_t>> unkeyedEntriesByName;
    for (size_t e = 0; e < read.entries.size(); ++e) {
        const DirectoryEntry& entry = read.entries[e];
        const QString name = memberName(entry.text(lastAttribute), entry.text(firstAttribute));
        if (entry.key.isEmpty()) {
            plan.unmatched.push_back(
                {name, entry.dn, QCoreApplication::translate("DirectorySync", "has neither entryUUID nor objectGUID")});
            skipped[e] = true;
            continue;
        }
        const QString key = entry.key.toLower();
        // The first entry with a key is used and later ones are reported, so one member is not
        // updated from two entries.
        if (keysSeen.contains(key)) {
            plan.unmatched.push_back(
                {name, entry.dn, QCoreApplication::translate("DirectorySync", "has the key of another entry")});
            skipped[e] = true;
            continue;
        }
        keysSeen.insert(key);
        // An entry whose key is unknown goes on to the match by name, which sees keyless members
        // alone. If Smith, Ann is stored with key A and an entry Smith, Ann arrives with key B,
        // the entry is added as a new member and the one with key A is listed as having left.
        if (const auto found = byKey.constFind(key); found != byKey.constEnd()) {
            matchOf[e] = long(*found);
        } else {
            unkeyedEntriesByName[nameKey(entry.text(lastAttribute), entry.text(firstAttribute))].push_back(e);
        }
    }
    for (auto group = unkeyedEntriesByName.cbegin(); group != unkeyedEntriesByName.cend(); ++group) {
        const auto candidates = keylessByName.constFind(group.key());
        const size_t memberCount = candidates == keylessByName.constEnd() ? 0 : candidates->size();
        if (memberCount == 0) continue;  // new people
        // A name settles the match when it is unique on both sides. One member and two entries, or
        // two members and one entry, fall through to the report below.
        if (memberCount == 1 && group.value().size() == 1) {
            matchOf[group.value().front()] = long(candidates->front());
            continue;
        }
        // Which of them is which cannot be told by a name: none is taken,
        // and none is added either, which would give the project the same
        // person twice.
        const QString reason =
            memberCount > 1
                ? QCoreApplication::translate("DirectorySync", "its name matches %1 members without a directory key")
                      .arg(memberCount)
                : QCoreApplication::translate("DirectorySync", "%1 entries have this name, and one member")
                      .arg(group.value().size());
        for (const size_t e : group.value()) {
            const DirectoryEntry& entry = read.entries[e];
            plan.unmatched.push_back(
                {memberName(entry.text(lastAttribute), entry.text(firstAttribute)), entry.dn, reason});
            skipped[e] = true;
        }
    }

    // The same directory gives the same report, whatever order the look-ups kept.
    std::stable_sort(plan.unmatched.begin(), plan.unmatched.end(),
                     [](const DirectoryUnmatched& a, const DirectoryUnmatched& b) {
                         return a.name != b.name ? a.name < b.name : a.dn < b.dn;
                     });

    // Runs parallel to members. What is still false after the loop decides who has left.
    std::vector<bool> memberFound(members.size(), false);
    for (size_t e = 0; e < read.entries.size(); ++e) {
        // Entry 0 reports as well, so even a short list offers a chance to cancel before the
        // comparison starts.
        if (e % 1000 == 0) step(progress, comparingStage(), qint64(e), total);
        if (skipped[e]) continue;
        const DirectoryEntry& entry = read.entries[e];
        std::vector<DirectoryFieldChange> changes;
        const StoredMember* member = matchOf[e] >= 0 ? &members[size_t(matchOf[e])] : nullptr;
        const QString name = member ? memberName(member->lastName, member->firstName)
                                    : memberName(entry.text(lastAttribute), entry.text(firstAttribute));
        for (size_t f = 0; f < fields.size(); ++f) {
            QVariant wanted;
            try {
                // A value the field refuses is noted and the other fields go on, so one plan shows
                // all such values together. applyDirectorySync later refuses a plan that has any.
                wanted = wantedValue(fields[f], entry);
            } catch (const EngineError& e2) {
                plan.refusedValues << QCoreApplication::translate("DirectorySync", "%1 refuses %2 of %3 (%4): %5")
                                          .arg(fields[f].entry, fields[f].attribute, name, entry.dn, e2.description());
                continue;
            }
            // A new person is compared with empty values, so his list of changes holds just the
            // fields the directory fills.
            const QVariant stored = member ? member->values[f] : QVariant();
            if (sameValue(fields[f].def, stored, wanted)) continue;
            changes.push_back(
                {fields[f].entry, reportText(fields[f].def, stored), reportText(fields[f].def, wanted), wanted});
        }
        if (!member) {
            plan.added.push_back({entry.key, name, std::move(changes)});
            continue;
        }
        memberFound[size_t(matchOf[e])] = true;
        DirectoryUpdate update;
        update.loadIndex = member->loadIndex;
        update.name = name;
        update.fields = std::move(changes);
        // A member without a key can have been paired by name alone, so his key has to be written
        // now.
        update.keyStored = member->key.isEmpty();
        update.returned = member->left;
        // Matched by name now, he keeps the key from here on, written as read.
        if (update.keyStored) {
            // The key travels as an ordinary field change, so the writer needs no special case and
            // the report shows it. It keeps the directory's spelling, while comparisons use lower
            // case.
            update.fields.push_back({entryOf(staffTableName(), directoryKeyColumn()), QString(), entry.key, entry.key});
        }
        if (update.fields.empty() && !update.keyStored && !update.returned) {
            ++plan.unchanged;
        } else {
            plan.updated.push_back(std::move(update));
        }
    }
    for (size_t m = 0; m < members.size(); ++m) {
        const StoredMember& member = members[m];
        // A member without a key was never tied to the directory, so his absence from it says
        // nothing and he is not a leaver.
        if (member.key.isEmpty() || memberFound[m]) continue;
        plan.left.push_back(
            {member.loadIndex, memberName(member.lastName, member.firstName), member.left, member.placed});
    }
    // This last report can still cancel the plan.
    step(progress, comparingStage(), total, total);
    return plan;
}

}  // namespace

// Turns a cancel, whether from the reading or from the comparison, into a plan that carries the
// settings and the cancelled flag. Errors of the mapping or of the engine pass through to the
// caller.
DirectorySyncPlan planDirectorySync(Database& db, const DirectorySettings& settings, const DirectoryRead& read,
                                    const DirectorySyncProgress& progress) {
    DirectorySyncPlan cancelled;
    cancelled.settings = settings;
    cancelled.cancelled = true;
    if (read.cancelled) return cancelled;
    try {
        return comparedPlan(db, settings, read, progress);
    } catch (const SyncCancelled&) {
        // The cancel is the caller's answer, not a failure: it ends here.
        return cancelled;
    }
}

// Gathers the missing rights into one list instead of stopping at the first, so the user learns of
// them together. The conditions follow what writeSync will do with the same plan and options, and
// the two have to change together.
QStringList missingDirectorySyncRights(const Session& session, const DirectorySyncPlan& plan,
                                       const DirectorySyncOptions& options) {
    QStringList missing;
    const auto count = [](size_t n) {
        return n == 1 ? QCoreApplication::translate("DirectorySync", "1 member")
                      : QCoreApplication::translate("DirectorySync", "%1 members").arg(n);
    };
    if (!plan.added.empty() && !session.mayAddMembers()) {
        missing << QCoreApplication::translate("DirectorySync", "AddUsers to add ") + count(plan.added.size());
    }
    // Leavers marked by an earlier sync are not marked again, so they call for no right to do so.
    size_t marks = 0;
    for (const DirectoryLeaver& leaver : plan.left) {
        if (!leaver.alreadyMarked) ++marks;
    }
    // Updating and marking need the same right, so it is named once, for the updates if there are
    // any. When leavers are deleted nobody is marked.
    if (!plan.updated.empty() && !session.mayModifyInfo()) {
        missing << QCoreApplication::translate("DirectorySync", "ModifyInfo to update ") + count(plan.updated.size());
    } else if (marks > 0 && !options.deleteLeft && !session.mayModifyInfo()) {
        missing << QCoreApplication::translate("DirectorySync", "ModifyInfo to mark ") + count(marks) +
                       QCoreApplication::translate("DirectorySync", " who left");
    }
    size_t placed = 0;
    for (const DirectoryLeaver& leaver : plan.left) {
        if (leaver.placed) ++placed;
    }
    // Deleting takes precedence over taking off the plan, as in writeSync, so with both options
    // set this right is not asked for.
    if (options.removeLeft && !options.deleteLeft && placed > 0 && !session.mayRelocate()) {
        missing << QCoreApplication::translate("DirectorySync", "Relocate to take ") + count(placed) +
                       QCoreApplication::translate("DirectorySync", " off the plan");
    }
    if (options.deleteLeft && !plan.left.empty() && !session.mayRemoveMembers()) {
        missing << QCoreApplication::translate("DirectorySync", "RemoveUsers to delete ") + count(plan.left.size());
    }
    return missing;
}

namespace {

// Where a change of the report lands: its table and column, looked up once a field.
class FieldPlaces {
public:
    explicit FieldPlaces(Database& db) : db_(db) {}
    // Splits the report's field name back into table and column and remembers the answer. The
    // reference points into the hash and may become invalid when a later call adds another field,
    // so use it before calling again.
    const std::pair<QString, QString>& of(const QString& entry) {
        auto found = places_.constFind(entry);
        if (found == places_.constEnd()) {
            const qsizetype slash = entry.indexOf(u'/');
            found = places_.insert(entry, {db_.storedTableName(tabTableName(entry.left(slash))), entry.mid(slash + 1)});
        }
        return *found;
    }

private:
    Database& db_;
    QHash<QString, std::pair<QString, QString>> places_;
};

// Failures that mean another user or copy holds the data. They affect the wording of the message,
// not whether the sync is undone.
bool isLockFailure(const EngineError& e) {
    switch (e.number()) {
        case EngineErrorCode::RecordLocked:
        case EngineErrorCode::TableLocked:
        case EngineErrorCode::TableInUse:
        case EngineErrorCode::CouldNotLockTable:
        case EngineErrorCode::FileInUse:
        case EngineErrorCode::ProjectBusy:
            return true;
        default:
            return false;
    }
}

}  // namespace

// A lock gets a plain sentence followed by the engine's description, while other errors take the
// program's standard form with this operation's prefix.
QString directorySyncFailureText(const EngineError& e) {
    if (isLockFailure(e)) {
        return QCoreApplication::translate("DirectorySync", "Could not synchronise with the directory. ") +
               e.description();
    }
    return standardErrorText(QStringLiteral("SyncDirectory_ERR: "), e);
}

namespace {

// Carries out the plan in a fixed order: missing columns, additions, updates, leavers, move
// history. It must run inside the caller's transaction, because it leaves by exception on a
// failure or a cancel and undoes nothing itself. The counts and numbers it puts in the report hold
// only if it returns and the commit succeeds.
void writeSync(Database& db, const Session& session, DirectorySyncReport& report, const DirectorySyncOptions& options,
               const DirectorySyncProgress& progress) {
    const DirectorySyncPlan& plan = report.plan;
    const QString staff = db.storedTableName(staffTableName());
    // Read before the columns are added. Both columns must exist before the first addition, whose
    // staff row names them.
    const TableDef staffDef = db.tableDef(staff);
    // The two columns are made as the designer adds a field.
    if (staffDef.indexOf(directoryKeyColumn()) < 0)
        db.appendField(staff, FieldDef::text(directoryKeyColumn(), 50, true));
    if (staffDef.indexOf(leftDirectoryColumn()) < 0)
        db.appendField(staff, FieldDef::ofType(leftDirectoryColumn(), FieldType::YesNo));

    // The tables a member has rows in, those without the key column aside.
    QStringList tables;
    for (const QString& table : memberTables(db)) {
        if (db.tableDef(table).indexOf(LoadIndexColumn) >= 0) tables << table;
    }
    FieldPlaces places(db);
    const qint64 total = qint64(plan.added.size()) + qint64(plan.updated.size()) + qint64(plan.left.size());
    qint64 done = 0;
    // Counts one finished member and reports after every hundredth. A cancel here throws, and the
    // caller rolls back what was written so far.
    const auto stepDone = [&] {
        ++done;
        if (done % 100 == 0) step(progress, writingStage(), done, total);
    };
    DirectoryRowWriter writer(db);

    if (!plan.added.empty()) {
        // Numbers another copy gave out, or rows left behind in a tab's
        // table, are taken as well.
        std::vector<bool> taken(size_t(MaxLoadIndex) + 1, false);
        // The tab tables are searched along with the staff table. A row left in a tab under number
        // 7 would otherwise become part of a new member who was given 7.
        for (const QString& table : tables) {
            const QHash<int, qint64> rows = DirectoryRowWriter::rowsByLoadIndex(db, table);
            for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
                // The vector has MaxLoadIndex + 1 places so that a number is its own index. Stored
                // numbers outside 1 to MaxLoadIndex would fall outside it or land on the unused 0,
                // and are passed over.
                if (row.key() >= 1 && row.key() <= MaxLoadIndex) taken[size_t(row.key())] = true;
            }
        }
        report.addedLoadIndexes = allocateLoadIndexes(taken, int(plan.added.size()));
        // There is at least one addition here, so an empty list means that not enough numbers were
        // free. Nothing is added in that case, rather than some of the people.
        if (report.addedLoadIndexes.empty()) {
            throw EngineError(EngineErrorCode::ActionCancelled,
                              QCoreApplication::translate(
                                  "DirectorySync", "The number of Staff Members in a project cannot exceed 32000."));
        }
        for (size_t a = 0; a < plan.added.size(); ++a) {
            const DirectoryAddition& addition = plan.added[a];
            // The numbers run parallel to plan.added, so the position links a person to his new
            // number.
            const int loadIndex = report.addedLoadIndexes[a];
            // Unplaced, as an import adds them: no floor, in the list only.
            for (const QString& table : tables) {
                // A new member gets a row in every table of the list, with just LoadIndex in a tab
                // that has no mapped value for him. The columns and values grow in step, as the
                // writer pairs them by position.
                QStringList columns{LoadIndexColumn};
                std::vector<QVariant> values{loadIndex};
                if (table.compare(staff, Qt::CaseInsensitive) == 0) {
                    columns << directoryKeyColumn() << leftDirectoryColumn();
                    values.emplace_back(addition.key);
                    values.emplace_back(0);
                }
                for (const DirectoryFieldChange& change : addition.fields) {
                    const auto& [fieldTable, column] = places.of(change.field);
                    if (fieldTable.compare(table, Qt::CaseInsensitive) != 0) continue;
                    columns << column;
                    values.push_back(change.value);
                }
                writer.insert(table, columns, values);
            }
            stepDone();
        }
    }

    // Row ids by table and member, read when a table is first needed. The folded name keeps two
    // spellings of one table from being read twice.
    QHash<QString, QHash<int, qint64>> rowsOf;
    // Gives the member's first row in the table, or nothing when he has none. For a tab that is
    // normal, while staffRow makes it an error.
    const auto rowOf = [&](const QString& table, int loadIndex) -> std::optional<qint64> {
        auto found = rowsOf.find(table.toCaseFolded());
        if (found == rowsOf.end())
            found = rowsOf.insert(table.toCaseFolded(), DirectoryRowWriter::rowsByLoadIndex(db, table));
        const auto row = found->constFind(loadIndex);
        if (row == found->constEnd()) return std::nullopt;
        return *row;
    };
    // The staff row must exist. Without it the whole sync stops, rather than writing details for a
    // member who is gone.
    const auto staffRow = [&](int loadIndex, const QString& name) {
        const std::optional<qint64> row = rowOf(staff, loadIndex);
        // Another copy deleted him since the plan was made.
        if (!row) {
            throw EngineError(
                EngineErrorCode::RecordDeleted,
                QCoreApplication::translate("DirectorySync", "Record is deleted. (") + name + QStringLiteral(")"));
        }
        return *row;
    };

    for (const DirectoryUpdate& update : plan.updated) {
        // Groups the changes so that each table is written once. Changes to General/LastName,
        // General/Extension and Contact/Email give two writes, one for the staff table and one for
        // Contact.
        QHash<QString, std::pair<QStringList, std::vector<QVariant>>> byTable;
        for (const DirectoryFieldChange& change : update.fields) {
            const auto& [table, column] = places.of(change.field);
            auto& [columns, values] = byTable[table];
            columns << column;
            values.push_back(change.value);
        }
        // Clears the mark of someone who is back, even when none of his fields differ. The entry
        // for the staff table is created here if no field change has made it.
        if (update.returned) {
            auto& [columns, values] = byTable[staff];
            columns << leftDirectoryColumn();
            values.emplace_back(0);
        }
        for (auto table = byTable.cbegin(); table != byTable.cend(); ++table) {
            std::optional<qint64> row = table.key().compare(staff, Qt::CaseInsensitive) == 0
                                            ? staffRow(update.loadIndex, update.name)
                                            : rowOf(table.key(), update.loadIndex);
            if (!row) {
                // His row in a tab is made as the form makes it, on first need.
                writer.insert(table.key(), {LoadIndexColumn}, {update.loadIndex});
                // The insert returns no row id, so it is read back, taking the lowest id as
                // rowsByLoadIndex takes the first row.
                PreparedStatement made(db, QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid")
                                               .arg(quoteIdentifier(table.key()), quoteIdentifier(LoadIndexColumn)));
                made.bind(1, update.loadIndex);
                if (!made.step())
                    throw EngineError(EngineErrorCode::RecordDeleted,
                                      QCoreApplication::translate("DirectorySync", "Record is deleted."));
                row = made.columnInt(0);
                // Keeps the cached ids true, so a later look-up for this member finds the new row
                // instead of inserting a second one.
                rowsOf[table.key().toCaseFolded()].insert(update.loadIndex, *row);
            }
            writer.update(table.key(), *row, table.value().first, table.value().second, update.name);
        }
        stepDone();
    }

    // Collected during the loop and recorded together once the leavers are done.
    std::vector<MoveRecord> moves;
    for (const DirectoryLeaver& leaver : plan.left) {
        if (options.deleteLeft) {
            // As the document deletes: his staff row and his rows in every tab, pictures with them.
            staffRow(leaver.loadIndex, leaver.name);
            // The look-up just before is made for its error alone: it stops the sync if the member
            // has already gone. The list of tables includes the staff table, so his own row goes
            // in this loop too.
            for (const QString& table : tables) {
                writer.removeAll(table, leaver.loadIndex, leaver.name);
            }
            ++report.deleted;
            stepDone();
            continue;
        }
        const qint64 row = staffRow(leaver.loadIndex, leaver.name);
        QStringList columns;
        std::vector<QVariant> values;
        // Someone marked by an earlier sync keeps his mark, and it is not written again.
        if (!leaver.alreadyMarked) {
            columns << leftDirectoryColumn();
            values.emplace_back(1);
        }
        if (options.removeLeft && leaver.placed) {
            // The old place must be read before the update further down overwrites it, since the
            // move history needs it.
            PreparedStatement place(db,
                                    QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE rowid = ?")
                                        .arg(quoteIdentifier(FloorColumn), quoteIdentifier(QStringLiteral("LocationX")),
                                             quoteIdentifier(QStringLiteral("LocationY")), quoteIdentifier(staff)));
            place.bind(1, row);
            MoveRecord move;
            if (place.step()) {
                move.oldFloor = place.column(0).toString();
                move.oldX = place.column(1).toDouble();
                move.oldY = place.column(2).toDouble();
            }
            // Off the plan as a drag back to the list leaves him.
            columns << FloorColumn << QStringLiteral("LocationX") << QStringLiteral("LocationY");
            // Same order as the three columns just added: floor, then the two coordinates.
            values.emplace_back(notPlacedFloor());
            values.emplace_back(0.0);
            values.emplace_back(0.0);
            move.loadIndex = leaver.loadIndex;
            move.newFloor = notPlacedFloor();
            move.loginName = session.user.UserName;
            move.movedAt = QDateTime::currentDateTime();
            moves.push_back(move);
            ++report.movedOff;
        }
        // A leaver who is already marked and is not being taken off the plan has nothing to write,
        // but he still counts towards the progress.
        if (!columns.isEmpty()) writer.update(staff, row, columns, values, leaver.name);
        stepDone();
    }
    // Still inside the transaction, so a sync that is undone leaves no moves in the history.
    recordMoves(db, moves);
    // The final report comes before the commit, so a cancel at this point still undoes everything.
    step(progress, writingStage(), total, total);
}

}  // namespace

// Tests the plan first and opens a transaction only if there is something to write. The order of
// the tests decides the answer: a cancelled plan, then missing rights, then refused values, then
// the dry run. A dry run therefore fails on the same rights and values as a real one. The report
// carries a copy of the plan whatever the outcome.
DirectorySyncReport applyDirectorySync(Database& db, const Session& session, const DirectorySyncPlan& plan,
                                       const DirectorySyncOptions& options, const DirectorySyncProgress& progress) {
    DirectorySyncReport report;
    report.plan = plan;
    if (plan.cancelled) {
        report.outcome = DirectorySyncReport::Outcome::Cancelled;
        report.why = QCoreApplication::translate("DirectorySync", "The sync was cancelled.");
        return report;
    }
    const QStringList missing = missingDirectorySyncRights(session, plan, options);
    if (!missing.isEmpty()) {
        report.outcome = DirectorySyncReport::Outcome::Refused;
        report.why = QCoreApplication::translate("DirectorySync", "You do not have the rights this sync needs: ") +
                     missing.join(QStringLiteral(", "));
        return report;
    }
    // One refused value stops the whole sync before the first write, so no member is left half
    // updated.
    if (!plan.refusedValues.isEmpty()) {
        report.outcome = DirectorySyncReport::Outcome::Failed;
        report.why = plan.refusedValues.join(u'\n');
        return report;
    }
    if (options.dryRun) {
        report.outcome = DirectorySyncReport::Outcome::DryRun;
        for (const DirectoryLeaver& leaver : plan.left) {
            // Follows writeSync's choice: deleting comes first, and a leaver is counted as deleted
            // or as moved off, not both.
            if (options.deleteLeft) {
                ++report.deleted;
            } else if (options.removeLeft && leaver.placed) {
                ++report.movedOff;
            }
        }
        return report;
    }
    // Members who left, already marked, need nothing unless they go.
    bool writes = !plan.added.empty() || !plan.updated.empty() || plan.keyColumnsMissing;
    for (const DirectoryLeaver& leaver : plan.left) {
        // With a single leaver who was marked before and is on no plan, removing writes nothing
        // but deleting does. Missing key columns alone are also enough to write.
        writes = writes || !leaver.alreadyMarked || options.deleteLeft || (options.removeLeft && leaver.placed);
    }
    if (!writes) return report;
    // Starts from a fresh report, because writeSync may already have filled in counts and new
    // numbers that the rollback has undone.
    const auto failed = [&](DirectorySyncReport::Outcome outcome, const QString& why) {
        DirectorySyncReport failure;
        failure.plan = plan;
        failure.outcome = outcome;
        failure.why = why;
        return failure;
    };
    try {
        // Stands outside the inner block, so a transaction that could not begin is reported but
        // not rolled back.
        db.beginTransaction();
        try {
            writeSync(db, session, report, options, progress);
            // Inside the inner block, so a commit that fails is rolled back as well.
            db.commitTransaction();
        } catch (...) {
            try {
                db.rollbackTransaction();
            } catch (...) {
                // The failure that stopped the sync is the one to report.
            }
            // Passes on the original exception once the rollback has been tried. A type that the
            // handlers below do not name leaves the function.
            throw;
        }
    } catch (const SyncCancelled&) {
        return failed(DirectorySyncReport::Outcome::Cancelled,
                      QCoreApplication::translate("DirectorySync", "The sync was cancelled."));
    } catch (const EngineError& e) {
        return failed(DirectorySyncReport::Outcome::Failed, directorySyncFailureText(e));
    } catch (const std::bad_alloc&) {
        return failed(DirectorySyncReport::Outcome::Failed,
                      QCoreApplication::translate("DirectorySync", "Out of memory"));
    }
    return report;
}

// Applies the plan to an open document, using its database and session. A document without a
// database gives a failed report, not an exception.
DirectorySyncReport applyDirectorySync(ProjectDocument& document, const DirectorySyncPlan& plan,
                                       const DirectorySyncOptions& options, const DirectorySyncProgress& progress) {
    if (!document.project().database) {
        DirectorySyncReport closed;
        closed.plan = plan;
        closed.outcome = DirectorySyncReport::Outcome::Failed;
        closed.why = QCoreApplication::translate("DirectorySync", "No project is open.");
        return closed;
    }
    DirectorySyncReport report =
        applyDirectorySync(*document.project().database, document.session(), plan, options, progress);
    // The rows were written straight to the database, past the document's own list, so its members
    // are read again when something changed.
    if (report.changed()) document.reloadMembers();
    return report;
}

// Lays out the report as lines of text, the same for a dry run and a real one. The lists come from
// the plan, so after a refusal or failure they show what was intended, and the closing lines say
// that nothing was changed.
QString DirectorySyncReport::text() const {
    QStringList lines;
    lines << QCoreApplication::translate("DirectorySync", "Entries read: %1").arg(plan.entriesRead);
    lines << QCoreApplication::translate("DirectorySync", "Added: %1").arg(plan.added.size());
    for (const DirectoryAddition& addition : plan.added) lines << QStringLiteral("  ") + addition.name;
    lines << QCoreApplication::translate("DirectorySync", "Updated: %1").arg(plan.updated.size());
    for (const DirectoryUpdate& update : plan.updated) {
        QStringList changes;
        for (const DirectoryFieldChange& change : update.fields) {
            changes << change.field + QStringLiteral(" \"") + change.before + QStringLiteral("\" -> \"") +
                           change.after + u'"';
        }
        // A return has no field change of its own in the plan, so it is added to the list here.
        if (update.returned) changes << QCoreApplication::translate("DirectorySync", "back in the directory");
        lines << QStringLiteral("  ") + update.name + QStringLiteral(": ") + changes.join(QStringLiteral("; "));
    }
    lines << QCoreApplication::translate("DirectorySync", "Left the directory: %1").arg(plan.left.size());
    for (const DirectoryLeaver& leaver : plan.left) {
        lines << QStringLiteral("  ") + leaver.name +
                     (leaver.alreadyMarked ? QCoreApplication::translate("DirectorySync", " (marked before)")
                                           : QString()) +
                     (leaver.placed ? QString() : QCoreApplication::translate("DirectorySync", " (not on a plan)"));
    }
    // These two counts depend on the options and are left out at zero, unlike the other totals.
    if (movedOff > 0) lines << QCoreApplication::translate("DirectorySync", "Taken off the plan: %1").arg(movedOff);
    if (deleted > 0) lines << QCoreApplication::translate("DirectorySync", "Deleted: %1").arg(deleted);
    lines << QCoreApplication::translate("DirectorySync", "Not matched: %1").arg(plan.unmatched.size());
    for (const DirectoryUnmatched& entry : plan.unmatched) {
        lines << QStringLiteral("  ") + entry.name + QStringLiteral(" (") + entry.dn + QStringLiteral("): ") +
                     entry.reason;
    }
    lines << QCoreApplication::translate("DirectorySync", "Unchanged: %1").arg(plan.unchanged);
    // Lists the outcomes without a default, so a compiler that warns about unhandled enumerators
    // can point here when one is added.
    switch (outcome) {
        case Outcome::Done:
        case Outcome::DryRun:
            break;
        case Outcome::Refused:
        case Outcome::Failed:
        case Outcome::Cancelled:
            lines << why << QCoreApplication::translate("DirectorySync", "Nothing was changed.");
            break;
    }
    return lines.join(u'\n');
}

}  // namespace tallimar
