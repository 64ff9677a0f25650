#include "floors/ui/floorplanfixture.h"

#include "exchange/ui/frmimport.h"
#include "platform/recordset.h"
#include "project/projectdocument.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tallimar {
namespace {

// The Import window over a plan with two members, started as the main
// window's command starts it.
class FrmImportTest : public FloorplanFixture {
protected:
    void SetUp() override {
        FloorplanFixture::SetUp();
        UserPermissions& user = state().session().user;
        user.UserName = QStringLiteral("Default");
        user.AddUsers = user.ModifyInfo = true;
        openProject(QSize(1800, 1200), {{1, "Baker", "Ann", "4711", 300, 300}, {2, "Barnes", "Tom", "4721", 600, 300}});
        ASSERT_TRUE(loadMain());
    }

    QString writeFile(const QByteArray& bytes) {
        const QString path = folder.filePath(QStringLiteral("people.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    FrmImport* start(const QByteArray& bytes) {
        dialogs->expectOpenFile(writeFile(bytes));
        return startImport(state().document(), dialogs, main);
    }

    static QStringList listed() {
        QStringList names;
        const StaffListModel& list = *state().staffList;
        for (int row = 0; row < list.count(); ++row) names << list.text(row);
        return names;
    }

    // The staff table's values of one column, by LoadIndex.
    static std::map<int, QString> column(const QString& name) {
        std::map<int, QString> values;
        auto rs = state().project().database->openRecordset(QStringLiteral("Tallimar"));
        for (; !rs->eof(); rs->moveNext()) {
            values[rs->value(QStringLiteral("LoadIndex")).toInt()] = rs->value(name).toString();
        }
        return values;
    }
};

// The window shows the first line beside the project's columns, one arrow
// per value of the first line, and pages through the lines, beeping at
// either end without moving.
TEST_F(FrmImportTest, ShowsTheFirstLineBesideTheColumnsAndPagesThroughTheLines) {
    FrmImport* import = start("Lee, Kim, 555\r\n\"Ng, Jr\", Bo, 556, extra\r\nOng\r\n");
    ASSERT_TRUE(import);
    EXPECT_EQ(import->objectName(), QStringLiteral("FrmImport"));
    EXPECT_EQ(import->LblImportfile->text(), QStringLiteral("Data in: 'people.csv'"));
    EXPECT_EQ(import->LblProjectFile->text(), QStringLiteral("Fields in: 'Office.tlm'"));
    EXPECT_TRUE(import->Option2->isChecked());
    EXPECT_EQ(import->pnlarrow.size(), 3u);
    EXPECT_EQ(import->targetColumns().mid(0, 3),
              (QStringList{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Extension")}));
    const struct {
        QPushButton* button;
        const char* record;
        const char* shown;
    } steps[] = {
        {nullptr, "1", "Lee \nKim \n555 \n"},           {import->Cmdlast, "1", "Lee \nKim \n555 \n"},
        {import->cmdnext, "2", "Ng, Jr \nBo \n556 \n"}, {import->cmdnext, "3", "Ong \n \n \n"},
        {import->cmdnext, "3", "Ong \n \n \n"},         {import->Cmdlast, "2", "Ng, Jr \nBo \n556 \n"},
    };
    for (const auto& step : steps) {
        if (step.button) step.button->click();
        EXPECT_EQ(import->LblRecordNumber->text(), QLatin1String(step.record));
        EXPECT_EQ(import->LblFrom->text(), QLatin1String(step.shown));
    }
    import->close();
}

// A member's key in the company directory is written by the synchronisation
// alone, so the window does not offer it; the mark of having left is offered.
TEST_F(FrmImportTest, TheDirectoryKeyIsNotOfferedAsAColumn) {
    Database& db = *state().project().database;
    db.appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("DirectoryKey"), 64, true));
    db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("LeftDirectory"), FieldType::YesNo));
    FrmImport* import = start("Lee, Kim, 555\r\n");
    ASSERT_TRUE(import);
    const QStringList offered = import->targetColumns();
    EXPECT_TRUE(offered.contains(QStringLiteral("LeftDirectory")));
    EXPECT_FALSE(offered.contains(QStringLiteral("DirectoryKey"), Qt::CaseInsensitive));
    import->close();
}

// Dragging a column with the left button held takes it along the list.
TEST_F(FrmImportTest, AColumnDraggedFollowsTheMouse) {
    FrmImport* import = start("Kim, Lee\r\n");
    ASSERT_TRUE(import);
    QWidget* viewport = import->LstTo->viewport();
    const QPoint first = import->LstTo->visualItemRect(import->LstTo->item(0)).center();
    const QPoint third = import->LstTo->visualItemRect(import->LstTo->item(2)).center();
    mouse(viewport, QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    mouse(viewport, QEvent::MouseMove, third, Qt::NoButton, Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, third, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(import->targetColumns().mid(0, 3),
              (QStringList{QStringLiteral("FirstName"), QStringLiteral("Extension"), QStringLiteral("LastName")}));
    // Moving without the button held moves nothing.
    mouse(viewport, QEvent::MouseMove, first, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(import->targetColumns().at(0), QStringLiteral("FirstName"));
    import->close();
}

// Adding makes a member of every line, the values of switched-off arrows
// left out; replacing writes into the member of the same names. Either way
// the window closes and the list shows the members as they now are.
TEST_F(FrmImportTest, BothModesWriteTheMembersAndTheListFollows) {
    FrmImport* import = start("Lee, Kim, 555\r\nOng, Bo, 556\r\n");
    ASSERT_TRUE(import);
    import->OptAddnew->setChecked(true);
    import->toggleArrow(2);
    EXPECT_FALSE(import->arrowOn(2));
    import->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->findChild<FrmImport*>());
    EXPECT_EQ(listed().size(), 4);
    EXPECT_TRUE(listed().contains(QStringLiteral("- Lee, Kim")));
    EXPECT_TRUE(listed().contains(QStringLiteral("- Ong, Bo")));
    std::map<int, QString> extensions = column(QStringLiteral("Extension"));
    EXPECT_EQ(extensions.at(3), QString());
    EXPECT_EQ(extensions.at(4), QString());

    import = start("Baker, Ann, 9999\r\nNobody, Here, 1\r\n");
    ASSERT_TRUE(import);
    import->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    extensions = column(QStringLiteral("Extension"));
    EXPECT_EQ(extensions.at(1), QStringLiteral("9999"));
    EXPECT_EQ(extensions.at(2), QStringLiteral("4721"));
    EXPECT_EQ(listed().size(), 4);
}

// Adding needs the right to add members, replacing the right to change
// their data: the window offers only what the user may do, and the command
// follows either right.
TEST_F(FrmImportTest, TheModesAndTheCommandFollowTheUsersRights) {
    const struct {
        bool add;
        bool modify;
    } cases[] = {{false, false}, {true, false}, {false, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("add %1 modify %2").arg(c.add).arg(c.modify).toStdString());
        UserPermissions& user = state().session().user;
        user.AddUsers = c.add;
        user.ModifyInfo = c.modify;
        // The permissions window changing the rights, then the project's enabling.
        state().document().requestPermissionsApplied();
        EXPECT_EQ(commandEnabled("MnuImport"), c.add || c.modify);
        state().document().requestCommandEnabling();
        EXPECT_EQ(commandEnabled("MnuImport"), c.add || c.modify);
        FrmImport* import = start("Lee, Kim\r\n");
        ASSERT_TRUE(import);
        EXPECT_EQ(import->OptAddnew->isEnabled(), c.add);
        EXPECT_EQ(import->Option2->isEnabled(), c.modify);
        EXPECT_EQ(import->cmdOK->isEnabled(), c.add || c.modify);
        EXPECT_TRUE(import->OptAddnew->isChecked() ? c.add : c.modify || !c.add);
        import->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// No file chosen, or an empty one, and there is no window; nothing changes.
TEST_F(FrmImportTest, NoFileOrAnEmptyOneGivesNoWindow) {
    dialogs->expectOpenFile(std::nullopt);
    EXPECT_FALSE(startImport(state().document(), dialogs, main));
    dialogs->expectOpenFile(writeFile(QByteArray()));
    dialogs->expectMessage(QStringLiteral("No records found to import."));
    EXPECT_FALSE(startImport(state().document(), dialogs, main));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->findChild<FrmImport*>());
    EXPECT_EQ(listed().size(), 2);
}

// The menu command asks for the file first and opens the window with it.
TEST_F(FrmImportTest, TheCommandAsksForTheFileAndOpensTheWindow) {
    state().document().requestCommandEnabling();
    auto* command = main->findChild<QAction*>(QStringLiteral("MnuImport"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled());
    dialogs->expectOpenFile(writeFile("Lee, Kim\r\n"));
    command->trigger();
    auto* import = main->findChild<FrmImport*>();
    ASSERT_TRUE(import);
    EXPECT_TRUE(import->isVisible());
    EXPECT_EQ(dialogs->shown().front().request.title, QStringLiteral("Import File"));
    import->close();
}

// The window belongs to the project it imports into.
TEST_F(FrmImportTest, ClosesWhenTheProjectCloses) {
    QPointer<FrmImport> import = start("Lee, Kim\r\n");
    ASSERT_TRUE(import);
    state().document().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!import || !import->isVisible());
}

}  // namespace
}  // namespace tallimar
