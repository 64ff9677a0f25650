#include "project/projectopening.h"

#include "options/options.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/serverconnection.h"
#include "project/floortabs.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <optional>

namespace tallimar {

namespace {

const QString ValidTableLabel = QStringLiteral("Valid_Table_ERR: ");

// The columns of a display field's table. A field of the staff table is read
// from the staff rows themselves, so its table needs no record set of its own
// (which would read the row list of every member once more for nothing).
std::unique_ptr<Recordset> openDisplayFieldRecords(Database& db, const DisplayFieldRef& field,
                                                   std::vector<FieldDef>& columns) {
    columns.clear();
    if (field.TableName.trimmed().isEmpty()) return nullptr;
    if (isStaffTableField(field)) {
        columns = db.tableDef(staffTableName()).fields;
        return nullptr;
    }
    auto records = openDisplayFieldTable(db, field);
    columns = records->fields();
    return records;
}

void useExtension(DisplayFieldRef& field) {
    field.TableName = staffTableName();
    field.FieldName = QStringLiteral("Extension");
}

}  // namespace

ProjectOpening::ProjectOpening(ProjectDocument& document) : document_(document) {}

ProjectOpening::~ProjectOpening() {
    if (database_) database_->setLockTimeout(Database::DefaultLockTimeoutMs);
}

std::shared_ptr<Database> ProjectOpening::openDatabase(const QString& path) { return Database::open(path); }

void ProjectOpening::begin(std::shared_ptr<Database> database, const QString& path) {
    database_ = database;
    database_->setLockTimeout(Database::OpeningWaitMs);
    // The project is known, shown and remembered by its location without a
    // password: a server's password comes from where its client library
    // looks for it, never from the program's settings.
    document_.beginOpening(std::move(database), locationWithoutPassword(path));
}

StepFailures ProjectOpening::readOptions(SettingsStore& settings) {
    return loadOptions(settings, document_.project(), document_.session());
}

StepFailures ProjectOpening::settleDisplayFields() {
    StepFailures steps;
    Project& project = document_.project();
    DisplayFieldRef& first = project.displayField1;
    DisplayFieldRef& second = project.displayField2;
    auto hasTable = [&](const QString& tableName) {
        bool found = false;
        steps.run(ValidTableLabel, [&] { found = projectHasTable(project, tableName); });
        return found;
    };
    steps.run([&] {
        if (!hasTable(first.TableName)) {
            if (first.TableName.trimmed().compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0) {
                first.clear();
            } else {
                useExtension(first);
                first.FieldType = FieldType::Text;
            }
        }
    });
    steps.run([&] {
        if (!hasTable(second.TableName)) second.clear();
    });
    first.FieldType = 0;
    second.FieldType = 0;

    std::vector<FieldDef> firstColumns;
    std::vector<FieldDef> secondColumns;
    const bool firstOpened =
        steps.run([&] { firstRecords_ = openDisplayFieldRecords(project.requireDatabase(), first, firstColumns); });
    const bool secondOpened =
        steps.run([&] { secondRecords_ = openDisplayFieldRecords(project.requireDatabase(), second, secondColumns); });
    steps.run([&] {
        if (first.TableName.trimmed().isEmpty()) return;
        const std::optional<int> type =
            firstOpened ? displayableFieldType(firstColumns, first.FieldName) : std::nullopt;
        if (type) {
            first.FieldType = *type;
        } else {
            useExtension(first);
            firstRecords_.reset();
        }
    });
    steps.run([&] {
        if (second.TableName.trimmed().isEmpty()) return;
        const std::optional<int> type =
            secondOpened ? displayableFieldType(secondColumns, second.FieldName) : std::nullopt;
        if (type) {
            second.FieldType = *type;
        } else {
            second.TableName.clear();
            second.FieldName.clear();
            secondRecords_.reset();
        }
    });
    return steps;
}

StaffListing ProjectOpening::listStaff() {
    StaffListing listing = tallimar::listStaff(document_, firstRecords_.get(), secondRecords_.get());
    firstRecords_.reset();
    secondRecords_.reset();
    return listing;
}

void ProjectOpening::finish() {
    StaffListModel& list = document_.staffList();
    list.setEnabled(true);
    if (list.count() > 0) {
        list.setListIndex(0);
        document_.selection().choose(list.itemData(0));
    }
    // The main window titles itself with the project's path when it hears.
    document_.finishOpening();
}

void ProjectOpening::abandon() {
    firstRecords_.reset();
    secondRecords_.reset();
    document_.abandonOpening();
    document_.staffList().clear();
    document_.floorTabs().clear();
    document_.floorTabs().setVisible(false);
    // The list window's caption goes back to what it shows before any project.
    document_.staffList().setCaption(QString());
    document_.staffList().setEnabled(false);
    document_.requestCommandsReset();
}

}  // namespace tallimar
