// The form designer's structural changes on a tab table of 32000 members
// with 20 fields: adding a field, renaming one, deleting one, and inserting
// one at a position (the path that copies the whole table into its new
// shape), each with every value kept; goal under 1 s each. Then storing a
// moved field's place and its caption's on release; goal under 50 ms.
#include "benchsupport.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/sqlitestatement.h"
#include "project/projectchecks.h"
#include "userinfo/fielddesign.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/tabdesign.h"
#include "userinfo/userinfotabs.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tallimar::bench {

namespace {

constexpr int MemberCount = 32000;
constexpr int FieldCount = 20;
constexpr int Runs = 5;
const QString Tab = QStringLiteral("Contact");

// Field names count from 1 while k counts from 0, and the types repeat every five: Field1 is a
// Single, Field2 a DateTime, Field3 a YesNo, Field4 a Memo and Field5 a text. Twenty fields thus
// hold four of each. Code further down relies on Field3 and Field5 having these types.
FieldDef columnOf(int k) {
    const QString name = QStringLiteral("Field%1").arg(k + 1);
    switch (k % 5) {
        case 0:
            return FieldDef::ofType(name, FieldType::Single);
        case 1:
            return FieldDef::ofType(name, FieldType::DateTime);
        case 2:
            return FieldDef::ofType(name, FieldType::YesNo);
        case 3: {
            FieldDef memo = FieldDef::ofType(name, FieldType::Memo);
            memo.allowZeroLength = true;
            return memo;
        }
        default:
            return FieldDef::text(name, 100, true);
    }
}

// The cases must match those of columnOf, or a value would go into a column of another type.
// Member 7 gets 7.5 in Field1 and the text 07-4 in Field5. Halves up to 32000.5 fit a Single
// exactly, so storing them loses nothing.
QVariant valueOf(int k, int member) {
    switch (k % 5) {
        case 0:
            return double(member) + 0.5;
        case 1:
            return QDateTime(QDate(2000, 1, 1).addDays(member % 9000), QTime(9, 0));
        case 2:
            return member % 2 == 0;
        case 3:
            return QStringLiteral("Notes on member %1, field %2: a line of remarks.").arg(member).arg(k);
        default:
            return QStringLiteral("0%1-%2").arg(member).arg(k);
    }
}

void makeTab(Database& db) {
    TabDesign::addTab(db, allRights(), Tab);
    for (int k = 0; k < FieldCount; ++k) db.appendField(Tab, columnOf(k));
    // One transaction holds all 32000 rows; a commit for each row would make the preparation far
    // slower.
    db.beginTransaction();
    auto rows = db.openRecordset(Tab);
    for (int member = 1; member <= MemberCount; ++member) {
        rows->addNew();
        // Column 0 takes the member's number and the fields stand after it, so field k is column k
        // + 1.
        rows->setValue(0, member);
        for (int k = 0; k < FieldCount; ++k) rows->setValue(k + 1, valueOf(k, member));
        rows->update();
    }
    rows->close();
    db.commitTransaction();
    // The layout of a tab laid out by hand: a row for every field and caption.
    auto defs = db.openRecordset(fieldDefsTableName(Tab));
    for (int k = 0; k < FieldCount; ++k) {
        // The empty suffix gives the field's own row and _L its caption's, 40 rows in all. Rows
        // are 360 apart and 285 high, so they don't overlap: Field3, with k = 2, stands at 240 +
        // 720 = 960.
        for (const QString& suffix : {QString(), QStringLiteral("_L")}) {
            defs->addNew();
            defs->setValue(QStringLiteral("Name"), QString(columnOf(k).name + suffix));
            defs->setValue(QStringLiteral("Left"), suffix.isEmpty() ? 1800 : 600);
            defs->setValue(QStringLiteral("Top"), 240 + k * 360);
            defs->setValue(QStringLiteral("Width"), 1440);
            defs->setValue(QStringLiteral("height"), 285);
            defs->update();
        }
    }
}

// A digest of every value of the tab's original columns, found by name
// wherever they stand.
QByteArray digestOfValues(Database& db, const QStringList& names) {
    QStringList columns;
    for (const QString& name : names) columns << quoteIdentifier(name);
    SqliteStatement all(db.handle(), QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                         .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(Tab)));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (all.step()) {
        for (int i = 0; i < all.columnCount(); ++i)
            hash.addData(QByteArray(all.column(i).toString().toUtf8() + '\x1f'));
    }
    return hash.result();
}

// Needs at least one run. It picks its three figures as timingsOf does, for loops whose runs
// differ from one another and so can't be one repeated action.
Timings timingsFrom(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return {runs.front(), runs[runs.size() / 2], runs.back()};
}

}  // namespace

void runDesignerBenchmark(const QString& folder) {
    const QString path = folder + QStringLiteral("/Designer.tlm");
    {
        // The project is filled through a connection of its own and closed, so the changes are
        // measured on a freshly opened database.
        auto db = createBenchProject(path);
        makeTab(*db);
        db->close();
    }
    auto db = Database::open(path);
    QStringList names{QStringLiteral("LoadIndex")};
    for (int k = 0; k < FieldCount; ++k) names << columnOf(k).name;
    // Taken before any change. The names are kept with it because later changes move columns
    // about, and the digest has to read the same ones in the same order.
    const QByteArray before = digestOfValues(*db, names);

    std::vector<double> adds;
    std::vector<QString> added;
    for (int run = 0; run < Runs; ++run) {
        // addField chooses the name and returns it; the names are collected because the deletions
        // below need them.
        adds.push_back(
            millisecondsOf([&] { added.push_back(FieldDesign::addField(*db, allRights(), Tab, FieldType::Text)); }));
    }

    // Renaming back and forth, so every run renames.
    std::vector<double> renames;
    for (int run = 0; run < Runs; ++run) {
        const QString from = run % 2 == 0 ? QStringLiteral("Field5") : QStringLiteral("Telephone");
        const QString to = run % 2 == 0 ? QStringLiteral("Telephone") : QStringLiteral("Field5");
        renames.push_back(millisecondsOf([&] {
            if (FieldDesign::changeFieldName(*db, allRights(), Tab, from, to).outcome !=
                FieldDesign::RenameOutcome::Renamed) {
                std::printf("rename a field: %s was not renamed\n", qPrintable(from));
            }
        }));
    }
    const bool renamedBack = Runs % 2 == 0;
    // With 5 runs the last one, run 4, renames Field5 to Telephone, so the digest must ask for the
    // new name. Index 5 is Field5 because LoadIndex holds index 0.
    if (!renamedBack) names[5] = QStringLiteral("Telephone");

    std::vector<double> deletes;
    // Removes exactly the fields added above, so the tab is back to its 20 fields before columns
    // are inserted.
    for (const QString& name : added) {
        deletes.push_back(millisecondsOf([&] { FieldDesign::deleteField(*db, allRights(), Tab, name); }));
    }

    // Inserting a column in the middle copies every row into the new shape.
    std::vector<double> inserts;
    for (int run = 0; run < Runs; ++run) {
        FieldDef inserted = FieldDef::text(QStringLiteral("Inserted%1").arg(run + 1), 100, true);
        // A place near the front instead of the end is what forces the rebuild. Each run leaves
        // its column behind, so the table copied grows by one column a time.
        inserted.ordinalPosition = 1;
        inserts.push_back(millisecondsOf([&] { db->appendField(Tab, inserted); }));
    }

    // One digest, taken after the additions, renames, deletions and insertions, judges them all,
    // so a lost value changes both titles below whichever step lost it.
    const bool kept = digestOfValues(*db, names) == before;
    printTimings(kept ? QStringLiteral("designer: add a field, 32000 x 20 (goal < 1 s)")
                      : QStringLiteral("designer: add a field: VALUES LOST"),
                 timingsFrom(adds));
    printTimings(QStringLiteral("designer: rename a field, 32000 x 20 (goal < 1 s)"), timingsFrom(renames));
    printTimings(QStringLiteral("designer: delete a field, 32000 x 20 (goal < 1 s)"), timingsFrom(deletes));
    printTimings(kept ? QStringLiteral("designer: insert a column (table rebuilt, goal < 1 s)")
                      : QStringLiteral("designer: insert a column: VALUES LOST"),
                 timingsFrom(inserts));

    // Releasing a moved field: its row and its caption's row.
    std::vector<double> releases;
    for (int run = 0; run < 20; ++run) {
        // Each run shifts field and caption by 15, from 1800 to 2085 for the field, so every
        // release stores a place that differs from the last.
        const QRect field(1800 + run * 15, 240, 1440, 285);
        const QRect caption(600 + run * 15, 270, 1100, 225);
        releases.push_back(millisecondsOf([&] {
            // The type passed has to be that of the column: Field3 is k = 2 in columnOf, a YesNo.
            FieldDesign::saveFieldAndCaption(*db, allRights(), Tab, QStringLiteral("Field3"), field, FieldType::YesNo,
                                             QStringLiteral("Field3"), caption);
        }));
    }
    printTimings(QStringLiteral("designer: store a released field's place (goal < 50 ms)"), timingsFrom(releases));
    db->close();
}

}  // namespace tallimar::bench
