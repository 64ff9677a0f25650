#include "platform/database.h"

#include "enginebackend.h"
#include "errornumber.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "schemasnapshot.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tallimar {
namespace {

// Changes made together land together: a failure of a later one takes back
// the earlier ones, also those that copy a table into a new shape; on a
// project file and on a server alike.
class DatabaseChangeTogether : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        locations.backend = GetParam();
        TALLIMAR_SKIP_WITHOUT_SERVER(locations.backend);
    }

    BackendLocations locations;
};

INSTANTIATE_TEST_SUITE_P(Both, DatabaseChangeTogether, ::testing::Values(Backend::File, Backend::Server), backendName);

TEST_P(DatabaseChangeTogether, AFailingStepTakesBackEveryEarlierOne) {
    ProjectFile project(locations.pathOf(QStringLiteral("office.tlm")));
    project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"));
    Database& db = project.db();
    const QString before = schemaSnapshot(db);

    FieldDef inserted = FieldDef::text(QStringLiteral("Title"), 20, true);
    inserted.ordinalPosition = 1;
    EXPECT_THROW(
        db.changeTogether({QStringLiteral("Tallimar"), QStringLiteral("Rooms")},
                          [&] {
                              db.createTable({QStringLiteral("Rooms"),
                                              {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single)}});
                              db.appendField(QStringLiteral("Tallimar"), inserted);
                              db.renameField(QStringLiteral("Tallimar"), QStringLiteral("Extension"),
                                             QStringLiteral("Phone"));
                              db.deleteField(QStringLiteral("Tallimar"), QStringLiteral("LocationY"));
                              throw std::runtime_error("a later step failed");
                          }),
        std::runtime_error);
    EXPECT_EQ(schemaSnapshot(db), before);

    // The same changes land when nothing fails, with the values kept.
    db.changeTogether({QStringLiteral("Tallimar")}, [&] {
        db.appendField(QStringLiteral("Tallimar"), inserted);
        db.renameField(QStringLiteral("Tallimar"), QStringLiteral("Extension"), QStringLiteral("Phone"));
    });
    auto staff = db.openRecordset(QStringLiteral("Tallimar"));
    EXPECT_EQ(staff->field(1).name, QStringLiteral("Title"));
    EXPECT_EQ(staff->value(QStringLiteral("Phone")).toString(), QStringLiteral("231"));
    EXPECT_EQ(staff->value(QStringLiteral("LastName")).toString(), QStringLiteral("Smith"));
}

}  // namespace
}  // namespace tallimar
