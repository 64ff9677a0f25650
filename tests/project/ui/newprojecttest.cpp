/*
 * Drives the New Project dialog by real button clicks and checks what becomes of the open project,
 * the staff list and the files on disk. A test queues its answers with the dialog service, presses
 * OK and then reads the resulting database through the project state. The answers have to be
 * queued first, because the save dialog and the messages come up while the click is being handled.
 * The last test calls showNewProjectDialog itself, which blocks in a modal dialog, so a timer
 * answers it from inside.
 */
#include "app/ui/frmmain.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "mainwindowfixture.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/newproject.h"
#include "project/stafflistmodel.h"
#include "project/ui/frmnewproject.h"
#include "project/ui/newproject.h"
#include "project/ui/project.h"
#include "projectfile.h"
#include "statefixture.h"
#include "userinfo/ui/frmuserinfo.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <tuple>

namespace tallimar {
namespace {

// Qt destroys an object given to deleteLater only when its DeferredDelete event is delivered. The
// test body runs in no event loop that would do so, so the events are sent by hand, a null
// receiver meaning every object. Without this a closed window would still exist when the QPointers
// are checked.
void unloadClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// New projects made through the real New Project dialog, with the main
// window and the staff list window up and the user "Default" known, so the
// login needs no dialog.
class NewProjectTest : public MainWindowFixture {
protected:
    // A dialog that stayed open, as after a refused OK, goes before the fixture takes down the
    // main window it was made with. If it has already unloaded itself the pointer is null and the
    // delete does nothing.
    void TearDown() override {
        delete dialog.data();
        MainWindowFixture::TearDown();
    }

    // A project file with one member per name given and the two users.
    QString makeProject(const QString& path, const QStringList& lastNames) {
        ProjectFile project(path);
        int loadIndex = 0;
        // The index is raised before it is used, so the first name gets load index 1 and the
        // second 2. An empty list gives a project without staff.
        for (const QString& name : lastNames) project.addStaff(++loadIndex, name, QStringLiteral("Sam"));
        project.addUser(QStringLiteral("Admin"));
        project.addUser(QStringLiteral("Default"));
        return project.path();
    }

    // Uses show() and not exec(), so the call returns and the test presses the buttons itself. The
    // pointer is overwritten, so an earlier dialog must have unloaded itself before this is called
    // again.
    FrmNewProject* openDialog() {
        dialog = new FrmNewProject(state().document(), state().settings.get(), main);
        dialog->show();
        return dialog;
    }

    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // entries.
    QStringList listed() const {
        QStringList entries;
        for (int i = 0; i < dialog->LstTemplates->count(); ++i) entries << dialog->LstTemplates->item(i)->text();
        return entries;
    }

    // Demands exactly one match, which also keeps front() from being called on an empty list. A
    // failed ASSERT leaves this helper but not the calling test.
    void choose(const QString& entry) {
        const auto found = dialog->LstTemplates->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        dialog->LstTemplates->setCurrentItem(found.front());
    }

    // Presses OK and lets the dialog go as it unloads itself.
    void pressOK() {
        QTest::mouseClick(dialog->CmdOK, Qt::LeftButton);
        unloadClosedWindows();
    }

    // Reads the table itself and not the list model, so it shows what the project's file holds.
    // The database pointer is used unchecked: a project must be open.
    static QStringList staffNames() {
        QStringList names;
        auto staff = state().project().database->openRecordset(QStringLiteral("Tallimar"));
        for (; !staff->eof(); staff->moveNext()) names << staff->value(QStringLiteral("LastName")).toString();
        return names;
    }

    static QStringList userNames() {
        QStringList names;
        auto users = state().project().database->openRecordset(QStringLiteral("Permissions"));
        for (; !users->eof(); users->moveNext()) names << users->value(QStringLiteral("UserName")).toString();
        return names;
    }

    // Becomes null when the dialog is destroyed, which is how the tests tell a dialog that
    // unloaded itself from one that stayed.
    QPointer<FrmNewProject> dialog;
};

TEST_F(NewProjectTest, BasicProjectIsBuiltOpenedAndGivenItsFieldDefinitions) {
    const QString path = folder.filePath(QStringLiteral("New.TLM"));
    openDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New Project"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Select a template from the list"));
    EXPECT_EQ(dialog->CmdOK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog->CmdCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(forms->isLoaded(QStringLiteral("FrmNewProject")));
    // No template file was put in the program folder, so the built-in entry stands alone. It is
    // preselected, which is why OK works below without a call to choose().
    EXPECT_EQ(listed(), QStringList({"Basic Project"}));
    EXPECT_EQ(dialog->LstTemplates->currentRow(), 0);

    dialogs->expectSaveFile(path);
    pressOK();

    // One dialog in all: the save dialog, with no login and no message after it.
    ASSERT_EQ(dialogs->shown().size(), 1u);
    const FileDialogRequest& request = dialogs->shown().front().request;
    EXPECT_EQ(request.title, QStringLiteral("New project"));
    EXPECT_EQ(request.filterDescriptions, QStringList({"Tallimar Project (*.TLM)", "MS Access (*.MDB)"}));
    EXPECT_EQ(request.filterPatterns, QStringList({"*.TLM", "*.MDB"}));
    EXPECT_EQ(request.selectedFilter, 0);
    EXPECT_TRUE(request.promptOverwrite);
    // The folder must be there already, but the file need not be, since it is about to be made.
    EXPECT_TRUE(request.pathMustExist);
    EXPECT_FALSE(request.fileMustExist);
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("tlm"));

    EXPECT_TRUE(dialog.isNull());
    EXPECT_FALSE(forms->isLoaded(QStringLiteral("FrmNewProject")));
    ASSERT_TRUE(state().project().database && state().project().database->isOpen());
    EXPECT_EQ(state().project().path, path);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar (") + path + QStringLiteral(")"));
    // The change log other copies follow the staff by comes with the opening.
    EXPECT_EQ(
        state().project().database->tableNames(),
        QStringList({"Tallimar", "Tab Defs", "Floorplans", "Permissions", "Member Changes", "TALLIMAR FIELD DEFS"}));
    EXPECT_EQ(userNames(), QStringList({"Admin", "Default"}));
    EXPECT_EQ(state().staffList->count(), 0);
    EXPECT_EQ(state().floorTabs->count(), 0);
    EXPECT_FALSE(state().floorTabs->visible());

    using Row = std::tuple<QString, int, int, int, int>;
    // The columns are read by position, the name first and then four numbers, and the rows are
    // kept in the order the recordset gives. The comparison therefore fixes the column order and
    // the row order as well as the values.
    std::vector<Row> rows;
    auto defs = state().project().database->openRecordset(QStringLiteral("TALLIMAR FIELD DEFS"));
    for (; !defs->eof(); defs->moveNext()) {
        rows.emplace_back(defs->value(0).toString(), defs->value(1).toInt(), defs->value(2).toInt(),
                          defs->value(3).toInt(), defs->value(4).toInt());
    }
    const std::vector<Row> expected{
        {"FirstName_L", 750, 630, 705, 195}, {"FirstName", 1560, 600, 1440, 285}, {"LastName_L", 735, 255, 720, 195},
        {"LastName", 1560, 240, 1440, 285},  {"Floor_L", 1080, 1365, 345, 195},   {"Floor", 1560, 1320, 1080, 285},
        {"Extension_L", 750, 990, 690, 195}, {"Extension", 1560, 945, 1440, 285},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(NewProjectTest, TemplateIsFoundWhateverTheCaseOfItsExtensionAndCopied) {
    const QString templatePath = makeProject(programFile(QStringLiteral("Office.TPL")), {"Template member"});
    folder.writeFile(QStringLiteral("program/readme.txt"), "not a template");
    const QString path = folder.filePath(QStringLiteral("P/New.TLM"));
    // The target's folder has to exist before OK is pressed; the test of a failed copy shows what
    // happens when it does not.
    folder.makeFolder(QStringLiteral("P"));

    openDialog();
    EXPECT_EQ(listed(), QStringList({"Basic Project", "Office"}));
    choose(QStringLiteral("Office"));
    dialogs->expectSaveFile(path);
    pressOK();

    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(state().project().path, path);
    // A basic project starts without staff, so this name can only have come from the template.
    EXPECT_EQ(staffNames(), QStringList({"Template member"}));
    // A copied template keeps exactly the tables it has.
    EXPECT_FALSE(state().project().database->hasTable(QStringLiteral("TALLIMAR FIELD DEFS")));
    EXPECT_EQ(state().staffList->count(), 1);
    EXPECT_TRUE(fileExists(templatePath));
}

TEST_F(NewProjectTest, TemplateSortingBeforeBasicProjectIsPreselectedAndCopiedOnOK) {
    makeProject(programFile(QStringLiteral("accounts.tpl")), {"Accounts member"});
    makeProject(programFile(QStringLiteral("Zoo.tpl")), {"Zoo member"});

    openDialog();
    // The order ignores case. Sorted by character code, "accounts" would come last, since small
    // letters follow capitals there.
    EXPECT_EQ(listed(), QStringList({"accounts", "Basic Project", "Zoo"}));
    ASSERT_NE(dialog->LstTemplates->currentItem(), nullptr);
    EXPECT_EQ(dialog->LstTemplates->currentItem()->text(), QStringLiteral("accounts"));

    // choose() is not called, so OK has to act on the preselected first row, which here is a
    // template and not the basic project.
    dialogs->expectSaveFile(folder.filePath(QStringLiteral("Books.tlm")));
    pressOK();
    EXPECT_EQ(staffNames(), QStringList({"Accounts member"}));
}

TEST_F(NewProjectTest, ChoosingTheOpenProjectsFileClosesItAndPutsTheNewProjectInItsPlace) {
    makeProject(programFile(QStringLiteral("Office.tpl")), {"Template member"});
    // Both ways of making a project are tried on a file that is open at the time. fieldDefs tells
    // them apart: the basic project is given the definitions table, while the template has none to
    // copy.
    const struct {
        const char* entry;
        QStringList staffAfter;
        bool fieldDefs;
    } cases[] = {
        {"Basic Project", {}, true},
        {"Office", {"Template member"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const QString path = makeProject(folder.filePath(QStringLiteral("Open %1.tlm").arg(QLatin1String(c.entry))),
                                         {"Old member", "Other old member"});
        openProject(state().document(), state().settings.get(), path);
        ASSERT_EQ(state().project().path, path);
        ASSERT_EQ(state().staffList->count(), 2);
        // Remembered so that the test can check afterwards that this database was closed and that
        // a different object took its place, though the path is the same.
        const auto previous = state().project().database;

        openDialog();
        choose(QLatin1String(c.entry));
        dialogs->expectSaveFile(path);
        pressOK();

        EXPECT_FALSE(previous->isOpen());
        ASSERT_TRUE(state().project().database && state().project().database->isOpen());
        EXPECT_NE(state().project().database, previous);
        EXPECT_EQ(state().project().path, path);
        EXPECT_EQ(staffNames(), c.staffAfter);
        EXPECT_EQ(state().staffList->count(), c.staffAfter.size());
        EXPECT_EQ(state().project().database->hasTable(QStringLiteral("TALLIMAR FIELD DEFS")), c.fieldDefs);
        EXPECT_EQ(dialogs->messageTexts(), std::vector<QString>());
        // Empties the record of dialogs, so that the second round's check for messages starts from
        // nothing.
        dialogs->clear();
    }
}

TEST_F(NewProjectTest, CancelAtTheSaveDialogLeavesTheOpenProjectAsItWas) {
    makeProject(programFile(QStringLiteral("Office.tpl")), {"Template member"});
    const QString path = makeProject(folder.filePath(QStringLiteral("Open.tlm")), {"Old member"});
    openProject(state().document(), state().settings.get(), path);
    const auto open = state().project().database;

    for (const char* entry : {"Basic Project", "Office"}) {
        SCOPED_TRACE(entry);
        openDialog();
        choose(QLatin1String(entry));
        // An empty optional stands for pressing Cancel in the save dialog.
        dialogs->expectSaveFile(std::nullopt);
        pressOK();
        // The new file is proposed beside the one open.
        EXPECT_EQ(dialogs->shown().back().request.fileName, folder.path());
        EXPECT_TRUE(dialog.isNull());
        // The same database object, still open, shows that the project was not closed and opened
        // again on the way.
        EXPECT_EQ(state().project().database, open);
        EXPECT_TRUE(open->isOpen());
        EXPECT_EQ(state().project().path, path);
        EXPECT_EQ(staffNames(), QStringList({"Old member"}));
    }
}

TEST_F(NewProjectTest, AFailedTemplateCopyIsReportedAndLeavesTheOpenProjectAsItWas) {
    makeProject(programFile(QStringLiteral("Office.tpl")), {"Template member"});
    const QString path = makeProject(folder.filePath(QStringLiteral("Open.tlm")), {"Old member"});
    openProject(state().document(), state().settings.get(), path);
    // The folder is never made, so the copy has to fail with "Path not found".
    const QString target = folder.filePath(QStringLiteral("no such folder/New.tlm"));

    openDialog();
    choose(QStringLiteral("Office"));
    dialogs->expectSaveFile(target);
    dialogs->expectMessage(QStringLiteral("The template 'Office' could not be copied to '") + target +
                           QStringLiteral("'.\n\nPath not found"));
    pressOK();

    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
    EXPECT_TRUE(dialog.isNull());
    ASSERT_TRUE(state().project().database->isOpen());
    EXPECT_EQ(state().project().path, path);
    EXPECT_EQ(staffNames(), QStringList({"Old member"}));
}

TEST_F(NewProjectTest, OKWithoutASelectionAsksForOneAndKeepsTheDialog) {
    openDialog();
    // Clearing the selection leaves Qt's current row where it was, so the message appears only if
    // the dialog goes by the selection and not by the current item.
    dialog->LstTemplates->clearSelection();
    dialogs->expectMessage(QStringLiteral("Select a template from the list."));
    pressOK();
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Information);
    // pressOK() has delivered the pending deletions, so a pointer that is not null means the
    // dialog did not unload itself.
    EXPECT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NewProjectTest, TheFormDesignerBeingOpenRefusesABasicProject) {
    state().document().setDesigning(true);
    openDialog();
    dialogs->expectMessage(QStringLiteral("Cannot create a new project if the form designer is open"));
    pressOK();
    // The refusal is the one dialog shown; the save dialog did not come up before it.
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_FALSE(state().project().database);
}

TEST_F(NewProjectTest, NewProjectCommandClosesTheFormAndFloorplanEvenWhenCancelled) {
    QPointer<FrmUserInfo> userInfo = new FrmUserInfo(state().document(), main);
    userInfo->show();
    QPointer<FrmFloors> floors = &main->floorplan();

    bool shownModal = false;
    // Answered from within the dialog's own loop: showing it may let timers
    // run before that loop has started.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A loop level of 0 means that no event loop is running in this thread yet. The poll then
        // waits for a later tick.
        if (QThread::currentThread()->loopLevel() == 0) return;
        auto* shown = qobject_cast<FrmNewProject*>(forms->find(QStringLiteral("FrmNewProject")));
        if (!shown || !shown->isVisible()) return;
        // Stopped before the click, so that the dialog is answered once.
        poll.stop();
        shownModal = shown->isModal();
        QTest::mouseClick(shown->CmdCancel, Qt::LeftButton);
    });
    // Has to start before the next call, which does not return until the dialog is closed.
    poll.start(10);
    showNewProjectDialog(state().document(), state().settings.get(), main);
    unloadClosedWindows();

    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(forms->isLoaded(QStringLiteral("FrmNewProject")));
    // Both windows are gone although the dialog was cancelled, so the command closes them without
    // waiting for the answer.
    EXPECT_TRUE(userInfo.isNull());
    EXPECT_TRUE(floors.isNull());
    EXPECT_FALSE(state().project().database);
}

}  // namespace
}  // namespace tallimar
