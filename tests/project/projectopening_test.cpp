/*
 * Walks a project through the steps of ProjectOpening and looks at what they leave in a
 * ProjectDocument. The order matters: openDatabase() and begin() put the project into the
 * document, settleDisplayFields() corrects the two chosen display fields, listStaff() reads the
 * members, and finish() announces the project, while abandon() takes the opening back. The fixture
 * writes the project to a file or to a server and keeps the document's opened and closed signals
 * in a list, so that a test can tell when they came.
 */
#include "project/projectopening.h"

#include "enginebackend.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "projectfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tallimar;

namespace {

// A project of two members with a "Rooms" table that has a text, a picture
// and a yes/no column, opened into a document of its own.
class ProjectOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            ProjectFile file(path());
            file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"));
            file.addStaff(2, QStringLiteral("Baker"), QStringLiteral("Tom"), QStringLiteral("17"));
            file.db().createTable({QStringLiteral("Rooms"),
                                   {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                    FieldDef::text(QStringLiteral("Room"), 20, true),
                                    FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary),
                                    FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo)}});
            // Baker alone has a room, so B7 shows both that the right member was chosen and that
            // the value was found by LoadIndex.
            file.addRow(QStringLiteral("Rooms"), {{QStringLiteral("LoadIndex"), 2}, {QStringLiteral("Room"), "B7"}});
        }
        QObject::connect(&document, &ProjectDocument::projectOpened, [this] { heard << QStringLiteral("opened"); });
        QObject::connect(&document, &ProjectDocument::projectClosed, [this] { heard << QStringLiteral("closed"); });
    }

    QString path() const { return location.isEmpty() ? folder.filePath(QStringLiteral("office.tlm")) : location; }

    TestFolder folder;
    QString location;  // a server project's, set before SetUp
    ProjectDocument document;
    QStringList heard;
};

// Table and field names are matched without regard to case and keep the spelling they were given;
// the type is filled in from the column. When the table is missing, field 1 falls back to
// Extension of Tallimar and field 2 to nothing. The table name "none" leaves field 1 empty as
// well. A yes/no column is refused for both fields, while field 2 accepts the picture column.
TEST_F(ProjectOpeningTest, DisplayFieldsThatCannotBeShownFallBack) {
    const struct {
        const char* table1;
        const char* field1;
        const char* table2;
        const char* field2;
        DisplayFieldRef wanted1;
        DisplayFieldRef wanted2;
    } cases[] = {
        {"rooms",
         "room",
         "Rooms",
         "Photo",
         {"rooms", "room", 0, 0, FieldType::Text},
         {"Rooms", "Photo", 0, 0, FieldType::Binary}},
        {"Gone", "Room", "Gone", "Room", {"Tallimar", "Extension", 0, 0, FieldType::Text}, {"", "", 0, 0, 0}},
        {"none", "Room", "Rooms", "Keys", {"", "", 0, 0, 0}, {"", "", 0, 0, 0}},
        {"Rooms",
         "Keys",
         "Tallimar",
         "Extension",
         {"Tallimar", "Extension", 0, 0, 0},
         {"Tallimar", "Extension", 0, 0, FieldType::Text}},
    };
    for (const auto& c : cases) {
        ProjectOpening opening(document);
        // One document serves all the cases, so begin() also has to take over from an opening that
        // the case before neither finished nor abandoned.
        opening.begin(ProjectOpening::openDatabase(path()), path());
        document.project().displayField1 = {QLatin1String(c.table1), QLatin1String(c.field1), 0, 0, 0};
        document.project().displayField2 = {QLatin1String(c.table2), QLatin1String(c.field2), 0, 0, 0};

        EXPECT_TRUE(opening.settleDisplayFields().empty()) << c.table1;

        for (const auto& [field, wanted] : {std::pair{document.project().displayField1, c.wanted1},
                                            std::pair{document.project().displayField2, c.wanted2}}) {
            EXPECT_EQ(field.TableName, wanted.TableName) << c.table1 << " " << c.field1;
            EXPECT_EQ(field.FieldName, wanted.FieldName) << c.table1 << " " << c.field1;
            EXPECT_EQ(field.FieldType, wanted.FieldType) << c.table1 << " " << c.field1;
        }
    }
}

TEST_F(ProjectOpeningTest, TheListedStaffShowTheFieldsValuesAndTheFirstIsChosen) {
    ProjectOpening opening(document);
    opening.begin(ProjectOpening::openDatabase(path()), path());
    document.project().displayField1 = {QStringLiteral("Rooms"), QStringLiteral("Room"), 0, 0, 0};
    ASSERT_TRUE(opening.settleDisplayFields().empty());

    const StaffListing listing = opening.listStaff();
    EXPECT_TRUE(listing.listed);
    // Listing announces nothing yet; the signal comes with finish().
    EXPECT_TRUE(heard.isEmpty());
    opening.finish();

    EXPECT_EQ(heard, QStringList({"opened"}));
    EXPECT_TRUE(document.staffList().enabled());
    ASSERT_EQ(document.staffList().count(), 2);
    EXPECT_EQ(document.staffList().text(0), QStringLiteral("- Baker, Tom"));
    // Baker stands in row 0 but was written second, so the selection has to hold the slot kept in
    // itemData(0), not the row.
    EXPECT_EQ(document.selection().slot(), document.staffList().itemData(0));
    EXPECT_EQ(document.project().displayValue(1, document.selection().slot()), QStringLiteral("B7"));
}

TEST_F(ProjectOpeningTest, AnAbandonedOpeningLeavesNoProjectAndEmptyViews) {
    ProjectOpening opening(document);
    opening.begin(ProjectOpening::openDatabase(path()), path());
    // The views are filled by hand, as a half finished opening could leave them, to give abandon()
    // something to clear.
    document.floorTabs().addTab(QStringLiteral("Main"));
    document.floorTabs().setVisible(true);
    document.staffList().setCaption(QStringLiteral("Staff:  2 of  2"));
    document.staffList().setEnabled(true);

    opening.abandon();

    EXPECT_FALSE(document.isOpen());
    // The close is announced although no opening was.
    EXPECT_EQ(heard, QStringList({"closed"}));
    EXPECT_EQ(document.floorTabs().count(), 0);
    EXPECT_FALSE(document.floorTabs().visible());
    EXPECT_EQ(document.staffList().caption(), QString());
    EXPECT_FALSE(document.staffList().enabled());
}

// The same project kept on a server opens the same way, and is known (shown
// in the caption, remembered as the last project) without the password its
// location was given with.
class ServerProjectOpeningTest : public ProjectOpeningTest {
protected:
    void SetUp() override {
        // The check for a server comes first, since the next line needs one. The base SetUp()
        // comes last, because its path() reads location and would otherwise write a file in the
        // test folder.
        TALLIMAR_SKIP_WITHOUT_SERVER(Backend::Server);
        server = std::make_unique<TestServerDatabase>();
        location = server->location();
        ProjectOpeningTest::SetUp();
    }

    std::unique_ptr<TestServerDatabase> server;
};

TEST_F(ServerProjectOpeningTest, TheStaffAreListedAndTheProjectIsKnownWithoutThePassword) {
    ProjectOpening opening(document);
    const QString withPassword = location + QStringLiteral("&password=secret");
    opening.begin(ProjectOpening::openDatabase(withPassword), withPassword);
    document.project().displayField1 = {QStringLiteral("Rooms"), QStringLiteral("Room"), 0, 0, 0};
    ASSERT_TRUE(opening.settleDisplayFields().empty());
    EXPECT_TRUE(opening.listStaff().listed);
    opening.finish();

    ASSERT_EQ(document.staffList().count(), 2);
    EXPECT_EQ(document.staffList().text(0), QStringLiteral("- Baker, Tom"));
    EXPECT_EQ(document.project().displayValue(1, document.selection().slot()), QStringLiteral("B7"));
    // Opening was given the full location, but the path kept in the document loses the password
    // and keeps the user name.
    EXPECT_FALSE(document.project().path.contains(QLatin1String("secret")));
    EXPECT_TRUE(document.project().path.startsWith(QLatin1String("postgresql://tallimar@/")));
}

}  // namespace
