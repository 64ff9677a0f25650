/*
 * Builds a project database on disk for a test and fills it row by row. The constructor creates
 * the file and its tables; the typed add functions map their arguments to column names and hand
 * them to addRow, which writes through the one open database handle. Rows can therefore be added
 * only until close() drops that handle, and only to tables that exist by then.
 */
#include "projectfile.h"

#include "platform/recordset.h"

namespace tallimar {

// Without the standard tables only the staff table is made, so addFloor and addTab have nothing to
// write to.
ProjectFile::ProjectFile(const QString& path, bool withStandardTables) : path_(path) {
    db_ = Database::create(path);
    db_->createTable(
        {QStringLiteral("Tallimar"),
         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
          FieldDef::text(QStringLiteral("LastName"), 40, true), FieldDef::text(QStringLiteral("FirstName"), 40, true),
          FieldDef::text(QStringLiteral("Extension"), 40, true), FieldDef::text(QStringLiteral("Floor"), 50, true),
          FieldDef::ofType(QStringLiteral("LocationX"), FieldType::Long),
          FieldDef::ofType(QStringLiteral("LocationY"), FieldType::Long)}});
    if (withStandardTables) {
        db_->createTable(
            {QStringLiteral("Tab Defs"),
             {FieldDef::text(QStringLiteral("TAb Name"), 40), FieldDef::text(QStringLiteral("TAb Path"), 100)}});
        db_->createTable(
            {QStringLiteral("Floorplans"),
             {FieldDef::text(QStringLiteral("Floor Name"), 50), FieldDef::text(QStringLiteral("Floor Path"), 140)}});
    }
}

ProjectFile::~ProjectFile() { close(); }

void ProjectFile::close() {
    if (db_) db_->close();
    // Dropping the handle lets the destructor call close() again after a test has closed the file
    // itself. From here on db_ is null, so db() and the add functions must not be used.
    db_.reset();
}

void ProjectFile::addRow(const QString& table, const std::vector<std::pair<QString, QVariant>>& values) {
    auto rs = db_->openRecordset(table);
    rs->addNew();
    for (const auto& [column, value] : values) rs->setValue(column, value);
    rs->update();
}

void ProjectFile::addStaff(const QVariant& loadIndex, const QVariant& lastName, const QVariant& firstName,
                           const QVariant& extension, const QVariant& floor, int x, int y) {
    addRow(QStringLiteral("Tallimar"), {{QStringLiteral("LoadIndex"), loadIndex},
                                        {QStringLiteral("LastName"), lastName},
                                        {QStringLiteral("FirstName"), firstName},
                                        {QStringLiteral("Extension"), extension},
                                        {QStringLiteral("Floor"), floor},
                                        {QStringLiteral("LocationX"), x},
                                        {QStringLiteral("LocationY"), y}});
}

void ProjectFile::addFloor(const QString& name, const QString& path) {
    addRow(QStringLiteral("Floorplans"), {{QStringLiteral("Floor Name"), name}, {QStringLiteral("Floor Path"), path}});
}

void ProjectFile::addTab(const QString& name) {
    addRow(QStringLiteral("Tab Defs"),
           {{QStringLiteral("TAb Name"), name}, {QStringLiteral("TAb Path"), QStringLiteral("Project Database")}});
}

void ProjectFile::addUser(const QString& userName, const QString& storedPassword, bool allFlags) {
    // One list gives both the columns of the table and the values of the row, so a flag added here
    // reaches both.
    static const char* const flags[] = {"AddUsers",   "RemoveUsers",  "AddFloors",  "RemoveFloors",  "Relocate",
                                        "ModifyInfo", "ModifyFields", "EditFloors", "ChangeOptions", "ModifyReports"};
    // The constructor never makes this table: the first user creates it, and later users only add
    // a row.
    if (!db_->hasTable(QStringLiteral("Permissions"))) {
        TableDef table{QStringLiteral("Permissions"), {}};
        for (const char* flag : flags) table.fields.push_back(FieldDef::ofType(QLatin1String(flag), FieldType::YesNo));
        table.fields.push_back(FieldDef::text(QStringLiteral("Password"), 255, true));
        table.fields.push_back(FieldDef::text(QStringLiteral("UserName"), 20, false));
        db_->createTable(table);
    }
    std::vector<std::pair<QString, QVariant>> values{{QStringLiteral("UserName"), userName}};
    // A null password, as in addUser("Default"), leaves the column out of the row; an empty but
    // non-null one is still written.
    if (!storedPassword.isNull()) values.emplace_back(QStringLiteral("Password"), storedPassword);
    for (const char* flag : flags) values.emplace_back(QLatin1String(flag), allFlags);
    addRow(QStringLiteral("Permissions"), values);
}

}  // namespace tallimar
