#include "print/reportdefinitions.h"

#include "platform/database.h"
#include "print/columnchooser.h"
#include "project/missingright.h"
#include "projectfile.h"
#include "rights.h"
#include "schemasnapshot.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tallimar {
namespace {

using Outcome = NewReportName::Outcome;

TEST(ReportDefinitions, ChecksTheNameOfANewReport) {
    const QStringList existing{QStringLiteral("Phone List"), QStringLiteral(" Desks ")};
    const QString thirty(30, u'a');
    const struct {
        QString typed;
        Outcome outcome;
        QString message;
    } cases[] = {
        {thirty, Outcome::Accepted, {}},
        {thirty + u'a', Outcome::TooLong, QStringLiteral("The Report name cannot be more than 30 characters.")},
        {u' ' + thirty, Outcome::TooLong, QStringLiteral("The Report name cannot be more than 30 characters.")},
        {QStringLiteral("   "), Outcome::Empty, {}},
        {QString(), Outcome::Empty, {}},
        {QStringLiteral("PHONE list"), Outcome::Duplicate,
         QStringLiteral("There is already a report named 'PHONE list'.")},
        {QStringLiteral("  desks"), Outcome::Duplicate, QStringLiteral("There is already a report named 'desks'.")},
        {QStringLiteral("Anna's desks"), Outcome::Accepted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const NewReportName result = checkNewReportName(c.typed, existing);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, c.message);
        if (c.outcome == Outcome::Accepted) {
            EXPECT_EQ(result.name, c.typed.trimmed());
        }
    }
}

TEST(ReportDefinitions, ChoosesAtMostFifteenColumnsInOrder) {
    QStringList available;
    for (int i = 1; i <= 16; ++i) available << QStringLiteral("General/F%1").arg(i, 2, 10, QChar(u'0'));
    ColumnChooser chooser(available, {});
    EXPECT_EQ(chooser.add(-1), QStringLiteral("Please Highlight a Field in the list"));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(chooser.add(0), QString());
    EXPECT_EQ(chooser.add(0), QStringLiteral("There can only be 15 fields on the report"));
    EXPECT_EQ(chooser.chosen().size(), 15);
    EXPECT_EQ(chooser.available(), QStringList{QStringLiteral("General/F16")});

    const struct {
        bool up;
        int index;
        int indexAfter;
        QString first;
        QString last;
    } moves[] = {
        {true, 0, 0, QStringLiteral("General/F01"), QStringLiteral("General/F15")},
        {false, 14, 14, QStringLiteral("General/F01"), QStringLiteral("General/F15")},
        {false, 0, 1, QStringLiteral("General/F02"), QStringLiteral("General/F15")},
        {true, 14, 13, QStringLiteral("General/F02"), QStringLiteral("General/F14")},
    };
    for (const auto& m : moves) {
        int index = m.index;
        EXPECT_EQ(m.up ? chooser.moveUp(index) : chooser.moveDown(index), QString());
        EXPECT_EQ(index, m.indexAfter);
        EXPECT_EQ(chooser.chosen().first(), m.first);
        EXPECT_EQ(chooser.chosen().last(), m.last);
    }
    int none = -1;
    EXPECT_EQ(chooser.moveUp(none), QStringLiteral("Highlight a Field in the list"));
    EXPECT_EQ(chooser.remove(0), QString());
    EXPECT_EQ(chooser.available().first(), QStringLiteral("General/F02"));  // sorted back in
}

TEST(ReportDefinitions, KeepsReportsInTheProject) {
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    Database& db = project.db();
    db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single));
    db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Age"), FieldType::Integer));

    EXPECT_TRUE(listReports(db).isEmpty());
    EXPECT_TRUE(db.hasTable(QStringLiteral("Reports")));
    createReportRecord(db, allRights(), QStringLiteral("Anna's list"));
    createReportRecord(db, allRights(), QStringLiteral("Desks"));
    EXPECT_EQ(listReports(db), (QStringList{QStringLiteral("Anna's list"), QStringLiteral("Desks")}));

    auto report = readReport(db, QStringLiteral("Anna's list"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->printedRowHeight(), 270);
    EXPECT_EQ(report->slotCount(), 4);
    EXPECT_EQ(columnEntryOf(report->slots[3]), QStringLiteral("General/Floor"));
    EXPECT_EQ(report->slots[0].width, 1400);

    // The chooser offers the other report columns: not the first column,
    // not a 16-bit integer, not a column already chosen.
    const ColumnChooser chooser = ColumnChooser::forReport(db, *report, {QStringLiteral("Tallimar")});
    EXPECT_EQ(chooser.available(), (QStringList{QStringLiteral("General/Salary")}));
    EXPECT_EQ(chooser.chosen().first(), QStringLiteral("General/LastName"));

    saveColumnWidth(db, allRights(), QStringLiteral("Anna's list"), 2, 300);
    EXPECT_EQ(readReport(db, QStringLiteral("Anna's list"))->slots[1].width, 300);
    EXPECT_TRUE(reWriteColumns(db, allRights(), QStringLiteral("Anna's list"),
                               {QStringLiteral("General/Salary"), QStringLiteral("Rooms/Desk")})
                    .isEmpty());
    report = readReport(db, QStringLiteral("Anna's list"));
    EXPECT_EQ(report->slotCount(), 2);
    EXPECT_EQ(report->slots[0].table, QStringLiteral("TALLIMAR"));
    EXPECT_EQ(report->slots[1].table, QStringLiteral("Rooms"));
    for (const ReportSlot& slot : report->slots) EXPECT_EQ(slot.width, 1400);

    const QStringList failures =
        reWriteColumns(db, allRights(), QStringLiteral("Desks"), {QStringLiteral("General/") + QString(21, u'x')});
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(readReport(db, QStringLiteral("Desks"))->slotCount(), 0);

    EXPECT_TRUE(deleteReport(db, allRights(), QStringLiteral("Anna's list")));
    EXPECT_FALSE(deleteReport(db, allRights(), QStringLiteral("Anna's list")));
    EXPECT_EQ(listReports(db), QStringList{QStringLiteral("Desks")});
}

// The right to modify reports is checked by every change itself, not only
// by the windows: without it nothing in the file changes.
TEST(ReportDefinitions, WithoutTheRightToModifyReportsEveryChangeIsRefusedAndTheFileIsUnchanged) {
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    Database& db = project.db();
    createReportRecord(db, allRights(), QStringLiteral("Desks"));
    const Session refused = allRightsBut(&UserPermissions::ModifyReports);
    const QString before = schemaSnapshot(db);
    const struct {
        const char* operation;
        std::function<void()> run;
    } cases[] = {
        {"add", [&] { createReportRecord(db, refused, QStringLiteral("Phone List")); }},
        {"delete", [&] { deleteReport(db, refused, QStringLiteral("Desks")); }},
        {"column width", [&] { saveColumnWidth(db, refused, QStringLiteral("Desks"), 1, 3000); }},
        {"row height", [&] { saveRowHeight(db, refused, QStringLiteral("Desks"), 500); }},
        {"columns", [&] { reWriteColumns(db, refused, QStringLiteral("Desks"), {QStringLiteral("General/Floor")}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        try {
            c.run();
            ADD_FAILURE() << "not refused";
        } catch (const MissingRight& e) {
            EXPECT_EQ(e.description(), QStringLiteral("You do not have permission to change reports."));
        }
        EXPECT_EQ(schemaSnapshot(db), before);
    }
}

}  // namespace
}  // namespace tallimar
