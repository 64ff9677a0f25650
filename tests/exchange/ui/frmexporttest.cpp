#include "floors/ui/floorplanfixture.h"

#include "exchange/ui/frmexport.h"
#include "project/projectdocument.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace tallimar {
namespace {

// The Export window over a plan with three members and a tab "Desk" of
// fourteen text columns, holding a row for Baker only.
class FrmExportTest : public FloorplanFixture {
protected:
    void SetUp() override {
        FloorplanFixture::SetUp();
        state().session().user.UserName = QStringLiteral("Default");
        openProject(QSize(1800, 1200),
                    {{1, "Baker", "Ann", "4711", 300, 300},
                     {2, "Barnes", "Tom", "4721", 600, 300},
                     {3, "Abbas", "Carl", "", 900, 300}},
                    [](ProjectFile& project) {
                        project.addTab(QStringLiteral("Desk"));
                        TableDef desk{QStringLiteral("Desk"),
                                      {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single)}};
                        for (int i = 1; i <= 14; ++i)
                            desk.fields.push_back(FieldDef::text(QStringLiteral("D%1").arg(i), 50, true));
                        project.db().createTable(desk);
                        project.addRow(QStringLiteral("Desk"), {{QStringLiteral("LoadIndex"), 1},
                                                                {QStringLiteral("D1"), QStringLiteral("North \"A\"")}});
                    });
        state().project().visibleTabs = {QStringLiteral("Tallimar"), QStringLiteral("Desk")};
        ASSERT_TRUE(loadMain());
    }

    FrmExport* open() { return showExportWindow(state().document(), dialogs, main); }

    static QStringList entries(const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
        return texts;
    }

    static void select(QListWidget* list, const QStringList& texts) {
        list->clearSelection();
        for (const QString& text : texts) {
            const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << text.toStdString();
            items.front()->setSelected(true);
            list->setCurrentItem(items.front(), QItemSelectionModel::Select);
        }
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The columns offered are the staff table's as "General/..." and the tab's
// by its name, in order, the keys and number columns left out.
TEST_F(FrmExportTest, OffersTheColumnsOfTheVisibleTabsByTableAndColumn) {
    FrmExport* exporting = open();
    ASSERT_TRUE(exporting);
    EXPECT_EQ(exporting->objectName(), QStringLiteral("FrmExport"));
    const QStringList offered = entries(exporting->LstFrom);
    EXPECT_EQ(offered.mid(0, 5), (QStringList{QStringLiteral("General/LastName"), QStringLiteral("General/FirstName"),
                                              QStringLiteral("General/Extension"), QStringLiteral("General/Floor"),
                                              QStringLiteral("Desk/D1")}));
    EXPECT_EQ(offered.size(), 18);
    exporting->close();
}

// Adding moves the chosen entries to the end of the export list, at most
// fifteen of them; removing moves them back; moving keeps them in the list.
// Each refuses with its message when nothing is highlighted.
TEST_F(FrmExportTest, ChoosingAndOrderingTheColumns) {
    FrmExport* exporting = open();
    ASSERT_TRUE(exporting);
    dialogs->expectMessage(QStringLiteral("Please Highlight one or more Fields in the list"));
    exporting->cmdAdd->click();
    dialogs->expectMessage(QStringLiteral("Please Highlight a Field in the list"));
    exporting->CmdRemove->click();
    dialogs->expectMessage(QStringLiteral("Highlight a Field in the list"));
    exporting->CmdMoveUp->click();
    dialogs->verifyAllConsumed();

    QStringList thirteen;
    for (int i = 1; i <= 13; ++i) thirteen << QStringLiteral("Desk/D%1").arg(i);
    select(exporting->LstFrom, thirteen);
    exporting->cmdAdd->click();
    EXPECT_EQ(entries(exporting->LstTo), thirteen);
    const QStringList three{QStringLiteral("General/LastName"), QStringLiteral("General/FirstName"),
                            QStringLiteral("Desk/D14")};
    select(exporting->LstFrom, three);
    dialogs->expectMessage(QStringLiteral("There can only be 15 fields on the report"));
    exporting->cmdAdd->click();
    dialogs->verifyAllConsumed();
    EXPECT_EQ(exporting->LstTo->count(), 13);
    select(exporting->LstFrom, three.mid(0, 2));
    exporting->cmdAdd->click();
    EXPECT_EQ(exporting->LstTo->count(), 15);
    EXPECT_EQ(entries(exporting->LstTo).mid(13), three.mid(0, 2));

    select(exporting->LstTo, {QStringLiteral("Desk/D1")});
    exporting->CmdMoveUp->click();
    EXPECT_EQ(entries(exporting->LstTo).at(0), QStringLiteral("Desk/D1"));
    exporting->CmdmoveDown->click();
    EXPECT_EQ(entries(exporting->LstTo).at(1), QStringLiteral("Desk/D1"));
    select(exporting->LstTo, {QStringLiteral("General/FirstName")});
    exporting->CmdmoveDown->click();
    EXPECT_EQ(entries(exporting->LstTo).at(14), QStringLiteral("General/FirstName"));

    select(exporting->LstTo, {QStringLiteral("Desk/D2"), QStringLiteral("General/LastName")});
    exporting->CmdRemove->click();
    EXPECT_EQ(exporting->LstTo->count(), 13);
    EXPECT_EQ(entries(exporting->LstFrom).mid(entries(exporting->LstFrom).size() - 2),
              (QStringList{QStringLiteral("Desk/D2"), QStringLiteral("General/LastName")}));
    exporting->close();
}

// The file holds a line per member of the staff list, in its order (after a
// search only those found), and the window closes, the main window usable
// again; a cancelled file dialog writes nothing and keeps the window.
TEST_F(FrmExportTest, WritesTheListedMembersToTheChosenFile) {
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    QPointer<FrmExport> exporting = open();
    select(exporting->LstFrom,
           {QStringLiteral("General/LastName"), QStringLiteral("General/Extension"), QStringLiteral("Desk/D1")});
    exporting->cmdAdd->click();
    dialogs->expectSaveFile(std::nullopt);
    exporting->CmdOk->click();
    dialogs->verifyAllConsumed();
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(exporting->isVisible());

    dialogs->expectSaveFile(path);
    exporting->CmdOk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(read(path), QByteArray("\"Abbas\", \"\", \"\"\r\n"
                                     "\"Baker\", \"4711\", \"North \"\"A\"\"\"\r\n"
                                     "\"Barnes\", \"4721\", \"\"\r\n"));
    EXPECT_TRUE(!exporting || !exporting->isVisible());
    EXPECT_TRUE(main->isEnabled());

    state().document().narrowMembers({1}, QStringLiteral("Staff:  1 of 3"));
    exporting = open();
    select(exporting->LstFrom, {QStringLiteral("General/FirstName")});
    exporting->cmdAdd->click();
    dialogs->expectSaveFile(path);
    exporting->CmdOk->click();
    EXPECT_EQ(read(path), QByteArray("\"Ann\"\r\n"));
}

// The menu command opens the window over the main window.
TEST_F(FrmExportTest, TheCommandOpensTheWindow) {
    state().document().requestCommandEnabling();
    auto* command = main->findChild<QAction*>(QStringLiteral("MnuExport"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    auto* exporting = main->findChild<FrmExport*>();
    ASSERT_TRUE(exporting);
    EXPECT_TRUE(exporting->isVisible());
    exporting->close();
}

// The window belongs to the project it exports from.
TEST_F(FrmExportTest, ClosesWhenTheProjectCloses) {
    QPointer<FrmExport> exporting = open();
    state().document().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!exporting || !exporting->isVisible());
}

}  // namespace
}  // namespace tallimar
