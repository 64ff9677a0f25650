#include "floors/ui/floorplanfixture.h"

#include "directory/directorycolumns.h"
#include "directory/directorysettings.h"
#include "directory/ui/frmdirectorysync.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "secondcopy.h"
#include "testdirectoryserver.h"
#include "testfolder.h"
#include "userinfo/ui/frmuserinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace tallimar {
namespace {

// The window of File "Synchronise with Directory..." over a plan with two
// members: Abbott, Anna, whom the test directory knows (p01), and Keep, Me,
// whom it does not.
class FrmDirectorySyncTest : public FloorplanFixture {
protected:
    void SetUp() override {
        FloorplanFixture::SetUp();
        openOffice();
    }

    // With the user's row, the information form opens on the project too.
    void openOffice(bool withUserRow = false) {
        UserPermissions& user = state().session().user;
        user.UserName = QStringLiteral("Default");
        user.AddUsers = user.ModifyInfo = user.Relocate = user.RemoveUsers = true;
        openProject(QSize(1800, 1200), {{1, "Abbott", "Anna", "999", 300, 300}, {2, "Keep", "Me", "100", 600, 300}},
                    [withUserRow](ProjectFile& project) {
                        if (withUserRow) project.addUser(QStringLiteral("Default"));
                    });
        ASSERT_TRUE(loadMain());
        state().project().database->setLockTimeout(300);
    }

    // A directory server of the test's own, or a skip where there is none.
    bool startServer() {
        if (!TestDirectoryServer::unavailableReason().isEmpty()) return false;
        server = std::make_unique<TestDirectoryServer>();
        EXPECT_TRUE(server->started()) << server->failure().toStdString();
        return server->started();
    }

    FrmDirectorySync* open() {
        state().document().requestCommandEnabling();
        auto* command = main->findChild<QAction*>(QStringLiteral("MnuSyncDirectory"));
        EXPECT_TRUE(command && command->isEnabled());
        if (!command) return nullptr;
        command->trigger();
        return main->findChild<FrmDirectorySync*>();
    }

    // The window, pointed at the test's server as its reader.
    FrmDirectorySync* openOnServer() {
        FrmDirectorySync* window = open();
        if (!window) return nullptr;
        window->TxtServer->setText(server->uri());
        window->TxtBindDn->setText(TestDirectoryServer::readerDn());
        window->TxtPassword->setText(TestDirectoryServer::readerPassword());
        window->TxtBaseDn->setText(TestDirectoryServer::base());
        window->TxtFilter->setText(TestDirectoryServer::peopleFilter());
        return window;
    }

    static QStringList listed() {
        QStringList names;
        const StaffListModel& list = *state().staffList;
        for (int row = 0; row < list.count(); ++row) names << list.text(row);
        return names;
    }

    // The entry as the list shows it, mark included.
    static QString shownEntry(const QString& name) {
        const StaffListModel& list = *state().staffList;
        for (int row = 0; row < list.count(); ++row) {
            if (list.text(row) == name) return list.data(list.index(row), Qt::DisplayRole).toString();
        }
        return {};
    }

    static QVariant staffValue(const QString& lastName, const QString& column) {
        Database& db = *state().project().database;
        const TableDef staffTable = db.tableDef(QStringLiteral("Tallimar"));
        if (!staffTable.field(column)) return QStringLiteral("<no column>");
        auto staff = db.openRecordset(QStringLiteral("Tallimar"));
        staff->findFirst(QStringLiteral("[LastName] = '%1'").arg(lastName));
        return staff->noMatch() ? QVariant(QStringLiteral("<no member>")) : staff->value(column);
    }

    static QByteArray fileBytes() {
        QFile file(state().project().path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    std::unique_ptr<TestDirectoryServer> server;
};

#define SKIP_WITHOUT_DIRECTORY_SERVER()                                                     \
    do {                                                                                    \
        if (!TestDirectoryServer::unavailableReason().isEmpty())                            \
            GTEST_SKIP() << TestDirectoryServer::unavailableReason().toStdString();         \
        ASSERT_TRUE(startServer());                                                         \
    } while (false)

// The fields an attribute can go into: those the Export window offers and
// the pictures, each under its tab's name, less what a sync keeps to itself.
TEST(DirectoryFieldChoicesTest, AreTheExportedFieldsAndThePicturesLessTheFloorThePlaceAndTheKeys) {
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("fields.tlm")));
    Database& db = project.db();
    db.appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("DirectoryKey"), 64, true));
    db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("LeftDirectory"), FieldType::YesNo));
    db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Badge"), FieldType::Binary));
    project.addTab(QStringLiteral("Contact"));
    db.createTable({QStringLiteral("Contact"),
                    {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long),
                     FieldDef::text(QStringLiteral("Email"), 100, true),
                     FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary),
                     FieldDef::ofType(QStringLiteral("Started"), FieldType::DateTime)}});
    EXPECT_EQ(directoryFieldChoices(db, {QStringLiteral("Tallimar"), QStringLiteral("Contact")}),
              (QStringList{"General/LastName", "General/FirstName", "General/Extension", "General/Badge",
                           "Contact/Email", "Contact/Photo", "Contact/Started"}));
    // A tab the user does not see offers nothing.
    EXPECT_EQ(directoryFieldChoices(db, {QStringLiteral("Tallimar")}).size(), 4);
}

// A sync adds members and changes their data: the command follows either
// right, and the window offers taking leavers off the plan and deleting
// them only to those who may move and delete members.
TEST_F(FrmDirectorySyncTest, TheCommandAndTheOptionsFollowTheUsersRights) {
    const struct Case {
        bool add;
        bool modify;
        bool relocate;
        bool remove;
    } cases[] = {
        {false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("add %1 modify %2 relocate %3 remove %4")
                         .arg(c.add)
                         .arg(c.modify)
                         .arg(c.relocate)
                         .arg(c.remove)
                         .toStdString());
        UserPermissions& user = state().session().user;
        user.AddUsers = c.add;
        user.ModifyInfo = c.modify;
        user.Relocate = c.relocate;
        user.RemoveUsers = c.remove;
        state().document().requestPermissionsApplied();
        EXPECT_EQ(commandEnabled("MnuSyncDirectory"), c.add || c.modify);
        state().document().requestCommandEnabling();
        EXPECT_EQ(commandEnabled("MnuSyncDirectory"), c.add || c.modify);
        if (!(c.add || c.modify)) continue;
        QPointer<FrmDirectorySync> window = open();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Synchronise with Directory"));
        EXPECT_EQ(window->ChkRemoveLeft->isEnabled(), c.relocate);
        EXPECT_EQ(window->ChkDeleteLeft->isEnabled(), c.remove);
        // The settings are kept with the right to change staff information.
        EXPECT_EQ(window->CmdSaveSettings->isEnabled(), c.modify);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
    }
}

// A new project's window starts from the usual mapping; what Save Settings
// stores comes back the next time, the password never: it is in no row of
// the project and not in its file.
TEST_F(FrmDirectorySyncTest, SettingsAreKeptInTheProjectWithoutThePassword) {
    FrmDirectorySync* window = open();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->GrdMapping->rowCount(), 3);
    const QStringList defaults{"sn General/LastName", "givenName General/FirstName",
                               "telephoneNumber General/Extension"};
    for (int row = 0; row < 3; ++row) {
        const auto* field = qobject_cast<QComboBox*>(window->GrdMapping->cellWidget(row, 1));
        ASSERT_TRUE(field);
        EXPECT_EQ(window->GrdMapping->item(row, 0)->text() + QLatin1Char(' ') + field->currentText(),
                  defaults.at(row));
    }
    // A sync never writes the floor, the place or its own two columns from an attribute.
    const auto* field = qobject_cast<QComboBox*>(window->GrdMapping->cellWidget(0, 1));
    for (const char* kept : {"General/Floor", "General/DirectoryKey", "General/LeftDirectory"}) {
        EXPECT_EQ(field->findText(QLatin1String(kept)), -1) << kept;
    }

    window->TxtServer->setText(QStringLiteral("ldaps://directory.example.org"));
    window->ChkStartTls->setChecked(true);
    window->TxtBindDn->setText(QStringLiteral("cn=reader,dc=example,dc=org"));
    window->TxtPassword->setText(QStringLiteral("Not-To-Be-Kept"));
    window->TxtBaseDn->setText(QStringLiteral("ou=people,dc=example,dc=org"));
    window->TxtFilter->setText(QStringLiteral("(objectClass=person)"));
    window->addMapping();
    window->GrdMapping->item(3, 0)->setText(QStringLiteral("mobile"));
    qobject_cast<QComboBox*>(window->GrdMapping->cellWidget(3, 1))->setCurrentText(QStringLiteral("General/Extension"));
    // A row without an attribute maps nothing.
    window->addMapping();
    const DirectorySettings chosen = window->settings();
    ASSERT_EQ(chosen.mapping.size(), 4u);
    window->CmdSaveSettings->click();
    EXPECT_EQ(loadDirectorySettings(*state().project().database), chosen);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fileBytes().contains("Not-To-Be-Kept"));

    window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->settings(), chosen);
    EXPECT_TRUE(window->TxtPassword->text().isEmpty());
    window->close();
}

// A row added to the mapping chooses no field until the user does: with
// only its attribute typed it maps nothing, rather than the first field
// offered, which the usual mapping holds already.
TEST_F(FrmDirectorySyncTest, ANewMappingRowChoosesNoFieldUntilTold) {
    FrmDirectorySync* window = open();
    ASSERT_TRUE(window);
    const DirectorySettings before = window->settings();
    window->CmdAddMapping->click();
    ASSERT_EQ(window->GrdMapping->rowCount(), 4);
    window->GrdMapping->item(3, 0)->setText(QStringLiteral("mail"));
    auto* field = qobject_cast<QComboBox*>(window->GrdMapping->cellWidget(3, 1));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->currentText(), QString());
    EXPECT_EQ(window->settings().mapping, before.mapping);
    field->setCurrentText(QStringLiteral("General/Extension"));
    ASSERT_EQ(window->settings().mapping.size(), 4u);
    EXPECT_EQ(window->settings().mapping.back(), (DirectoryMapping{"mail", "General/Extension"}));
    window->close();
}

// Preview reads the directory and shows what a sync would do; the project
// stays as it was, the list too.
TEST_F(FrmDirectorySyncTest, PreviewListsTheChangesWithoutMakingThem) {
    SKIP_WITHOUT_DIRECTORY_SERVER();
    FrmDirectorySync* window = openOnServer();
    ASSERT_TRUE(window);
    const QStringList before = listed();
    const QByteArray file = fileBytes();
    window->CmdPreview->click();
    const QString report = window->TxtReport->toPlainText();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Preview: nothing was changed."))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Entries read: 50"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Added: 49"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Abbott, Anna"))) << report.toStdString();
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(fileBytes(), file);
    EXPECT_FALSE(window->busy());
    window->close();
}

// A sync's changes appear in the list at once: the newcomers unplaced, and
// after the directory lost one of them, his entry marked; deleting those
// who left is asked first, and No changes nothing.
TEST_F(FrmDirectorySyncTest, ASyncRefreshesTheListMarksLeaversAndAsksBeforeDeleting) {
    SKIP_WITHOUT_DIRECTORY_SERVER();
    FrmDirectorySync* window = openOnServer();
    ASSERT_TRUE(window);
    window->CmdSynchronise->click();
    EXPECT_TRUE(window->TxtReport->toPlainText().contains(QStringLiteral("Added: 49")))
        << window->TxtReport->toPlainText().toStdString();
    EXPECT_EQ(listed().size(), 51);
    EXPECT_TRUE(listed().contains(QStringLiteral("- Carter, Clara")));
    // Abbott keeps her place on the plan; her extension came from the directory.
    EXPECT_TRUE(listed().contains(QStringLiteral("Abbott, Anna")));
    EXPECT_EQ(staffValue(QStringLiteral("Abbott"), QStringLiteral("Extension")).toString(), QStringLiteral("2100"));
    EXPECT_EQ(shownEntry(QStringLiteral("- Carter, Clara")), QStringLiteral("- Carter, Clara"));

    ASSERT_TRUE(server->modify(QStringLiteral("dn: uid=p03,ou=people,dc=example,dc=org\nchangetype: delete\n")))
        << server->failure().toStdString();
    window->CmdSynchronise->click();
    EXPECT_TRUE(window->TxtReport->toPlainText().contains(QStringLiteral("Left the directory: 1")))
        << window->TxtReport->toPlainText().toStdString();
    EXPECT_EQ(shownEntry(QStringLiteral("- Carter, Clara")), QStringLiteral("- Carter, Clara (left)"));

    window->ChkDeleteLeft->setChecked(true);
    dialogs->expectMessage(QStringLiteral("1 member(s) who left the directory will be deleted"), MessageResult::No);
    window->CmdSynchronise->click();
    EXPECT_TRUE(listed().contains(QStringLiteral("- Carter, Clara")));
    EXPECT_EQ(window->TxtReport->toPlainText(), QStringLiteral("Nothing was changed."));
    dialogs->expectMessage(QStringLiteral("will be deleted"), MessageResult::Yes);
    window->CmdSynchronise->click();
    EXPECT_FALSE(listed().contains(QStringLiteral("- Carter, Clara")));
    EXPECT_EQ(listed().size(), 50);
    EXPECT_EQ(staffValue(QStringLiteral("Carter"), QStringLiteral("FirstName")).toString(),
              QStringLiteral("<no member>"));
    window->close();
}

// A server that cannot be reached, a bind refused and a record another copy
// holds are told with what the directory or the project said, and the
// project is left as it was.
TEST_F(FrmDirectorySyncTest, FailuresAreToldAndChangeNothing) {
    SKIP_WITHOUT_DIRECTORY_SERVER();
    const QStringList before = listed();
    const struct Case {
        const char* what;
        QString uri;
        QString password;
        bool holdARecord;
    } cases[] = {
        {"no server there", QStringLiteral("ldapi://%2Ftmp%2Fno-such-tallimar-socket"),
         TestDirectoryServer::readerPassword(), false},
        {"a wrong password", server->uri(), QStringLiteral("wrong"), false},
        {"a record held by another copy", server->uri(), TestDirectoryServer::readerPassword(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrmDirectorySync* window = openOnServer();
        ASSERT_TRUE(window);
        window->TxtServer->setText(c.uri);
        window->TxtPassword->setText(c.password);
        std::unique_ptr<SecondCopy> other;
        if (c.holdARecord) {
            // Abbott's row, which the sync keys and updates.
            other = std::make_unique<SecondCopy>(state().project().path, QStringLiteral("edit-row"));
            ASSERT_TRUE(other->ready) << other->lastLine.toStdString();
        }
        dialogs->expectMessage(QString());
        window->CmdSynchronise->click();
        ASSERT_FALSE(dialogs->shown().empty());
        const DialogDouble::Shown& told = dialogs->shown().back();
        EXPECT_EQ(told.icon, MessageIcon::Exclamation);
        EXPECT_EQ(told.title, QStringLiteral("Synchronise with Directory"));
        EXPECT_FALSE(told.text.contains(TestDirectoryServer::readerPassword()));
        if (c.holdARecord) {
            EXPECT_TRUE(told.text.contains(QStringLiteral("lock"))) << told.text.toStdString();
        }
        EXPECT_TRUE(window->TxtReport->toPlainText().endsWith(QStringLiteral("Nothing was changed.")));
        EXPECT_EQ(listed(), before);
        EXPECT_EQ(staffValue(QStringLiteral("Abbott"), QStringLiteral("Extension")).toString(), QStringLiteral("999"));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The information form open on a member the sync changes, with a value
// typed and not yet stored: the typed value is stored first and the sync
// writes after it, asking nothing more, and the form then shows what the
// sync wrote. What cannot be stored (another copy holds the row) stops the
// sync, told, with nothing changed.
TEST_F(FrmDirectorySyncTest, WhatIsTypedOnTheFormIsStoredBeforeTheSync) {
    SKIP_WITHOUT_DIRECTORY_SERVER();
    const struct Case {
        const char* what;
        bool storable;
    } cases[] = {
        {"stored", true},
        {"the row held by another copy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        openOffice(true);
        main->showInformationForm(1);
        QPointer<FrmUserInfo> form = shownForm();
        ASSERT_TRUE(form);
        ASSERT_EQ(form->shownLoadIndex(), 1);
        QLineEdit* extension = nullptr;
        for (QLineEdit* line : form->findChildren<QLineEdit*>()) {
            if (line->text() == QLatin1String("999")) extension = line;
        }
        ASSERT_TRUE(extension);
        extension->selectAll();
        QTest::keyClicks(extension, QStringLiteral("1234"));
        FrmDirectorySync* window = openOnServer();
        ASSERT_TRUE(window);
        std::unique_ptr<SecondCopy> other;
        if (!c.storable) {
            other = std::make_unique<SecondCopy>(state().project().path, QStringLiteral("edit-row"));
            ASSERT_TRUE(other->ready) << other->lastLine.toStdString();
            dialogs->expectMessage(QStringLiteral("another user is changing this record"), MessageResult::Cancel);
        }
        window->CmdSynchronise->click();
        const QString report = window->TxtReport->toPlainText();
        if (c.storable) {
            EXPECT_TRUE(report.contains(QStringLiteral("Added: 49"))) << report.toStdString();
            EXPECT_TRUE(report.contains(QStringLiteral("General/Extension \"1234\" -> \"2100\"")))
                << report.toStdString();
            EXPECT_EQ(staffValue(QStringLiteral("Abbott"), QStringLiteral("Extension")).toString(),
                      QStringLiteral("2100"));
            EXPECT_EQ(extension->text(), QStringLiteral("2100"));
        } else {
            EXPECT_TRUE(report.endsWith(QStringLiteral("Nothing was changed."))) << report.toStdString();
            EXPECT_EQ(staffValue(QStringLiteral("Abbott"), QStringLiteral("Extension")).toString(),
                      QStringLiteral("999"));
            EXPECT_EQ(listed().size(), 2);
            // The user keeps what he typed; the other copy gone, it is stored as he leaves.
            EXPECT_EQ(extension->text(), QStringLiteral("1234"));
            other.reset();
        }
        window->close();
        if (form) form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// While a sync is under way the main window cannot be closed under it;
// Cancel stops it with nothing done.
TEST_F(FrmDirectorySyncTest, CancelStopsTheSyncWithNothingChanged) {
    SKIP_WITHOUT_DIRECTORY_SERVER();
    FrmDirectorySync* window = openOnServer();
    ASSERT_TRUE(window);
    const QStringList before = listed();
    bool pressed = false;
    bool mainClosed = true;
    QObject::connect(window->PrgSync, &QProgressBar::valueChanged, window, [&] {
        if (pressed || !window->CmdCancel->isEnabled()) return;
        pressed = true;
        mainClosed = main->close();
        window->CmdCancel->click();
    });
    window->CmdSynchronise->click();
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(mainClosed);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(window->TxtReport->toPlainText().endsWith(QStringLiteral("Nothing was changed.")))
        << window->TxtReport->toPlainText().toStdString();
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(staffValue(QStringLiteral("Abbott"), QStringLiteral("Extension")).toString(), QStringLiteral("999"));
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(window->CmdSynchronise->isEnabled());
    window->close();
}

// The window belongs to the project it synchronises.
TEST_F(FrmDirectorySyncTest, ClosesWhenTheProjectCloses) {
    QPointer<FrmDirectorySync> window = open();
    ASSERT_TRUE(window);
    state().document().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!window || !window->isVisible());
}

}  // namespace
}  // namespace tallimar
