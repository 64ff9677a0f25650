/*
 * Drives the form designer from the main window, through its pop-up menu and named commands, and
 * checks that no project can be opened while a form is being designed. designForm builds a project
 * on disk, opens it, shows the information form and clicks its design mode box. The tests then
 * trigger actions or click on the form, and judge the effect by the staff table's columns, the
 * messages expected and the state of the document.
 */
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "mainwindowfixture.h"
#include "platform/database.h"
#include "project/ui/project.h"
#include "projectfile.h"
#include "userinfo/ui/formdesigner.h"
#include "userinfo/ui/frmtoolbox.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/userinfo.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// The designer as the main window reaches it: its pop-up menu and commands,
// and what design mode keeps the rest of the program from doing.
class DesignerCommandsTest : public MainWindowFixture {
protected:
    // Returns null when no form opened or its design mode box is not visible, so callers assert on
    // the result before using it. The builder is closed before the program opens the same file.
    FrmUserInfo* designForm() {
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
        project.addUser(QStringLiteral("Default"));
        project.close();
        path = project.path();
        openProject(state().document(), state().settings.get(), path);
        main->showInformationForm(1);
        FrmUserInfo* form = main->informationForm();
        if (!form || !form->ChkDesignMode->isVisible()) return nullptr;
        QTest::mouseClick(form->ChkDesignMode, Qt::LeftButton);
        return form;
    }

    QAction* action(const char* name) { return main->findChild<QAction*>(QLatin1String(name)); }

    // Asks the open project's database on each call, so a column added a moment ago is already in
    // the list.
    QStringList staffColumns() {
        QStringList names;
        for (const FieldDef& field : state().project().database->tableDef(QStringLiteral("Tallimar")).fields)
            names << field.name;
        return names;
    }

    QString path;
};

TEST_F(DesignerCommandsTest, TheDesignersMenuIsTheMainWindowsAndItsEntriesActOnTheForm) {
    FrmUserInfo* form = designForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(state().document().designing());
    QMenu* menu = main->popupMenu(PopupMenuId::FormDesigner);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), QStringLiteral("POPUserInfoTab"));
    // Clicks just inside the top right corner, to land on the background and not on a field.
    QTest::mouseClick(form->PicFieldsBack, Qt::RightButton, {}, QPoint(form->PicFieldsBack->width() - 4, 4));
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    for (const QAction* entry : menu->actions()) {
        EXPECT_TRUE(entry->isEnabled()) << entry->objectName().toStdString();
    }

    // A field added on the General tab is a column of the staff table.
    action("popAddTextbox")->trigger();
    action("popAddDate")->trigger();
    EXPECT_TRUE(staffColumns().contains(QStringLiteral("Text1")));
    EXPECT_TRUE(staffColumns().contains(QStringLiteral("Date1")));
    // Messages are announced before the action that raises them. No field is selected at this
    // point, so the command has nothing to delete and says so.
    dialogs->expectMessage(QStringLiteral("Select a field to delete."));
    action("popDeleteField")->trigger();
    dialogs->expectMessage(QStringLiteral("The 'GENERAL' tab Can't be deleted"));
    action("POPDeleteTab")->trigger();
}

TEST_F(DesignerCommandsTest, NoProjectIsOpenedOrMadeWhileTheFormIsDesigned) {
    FrmUserInfo* form = designForm();
    ASSERT_TRUE(form);
    dialogs->expectMessage(QStringLiteral("Cannot open a project if the form designer is open"));
    openProject(state().document(), state().settings.get(), path);
    // The same form object is still there: the refused opening neither closed nor replaced it.
    EXPECT_EQ(main->informationForm(), form);

    // Closing the toolbox ends design mode; the project may be opened again.
    form->designer->toolbox()->close();
    EXPECT_FALSE(state().document().designing());
    EXPECT_FALSE(form->ChkDesignMode->isChecked());
    openProject(state().document(), state().settings.get(), path);
    // This time the project really is opened, which closes the form that showed the previous one.
    EXPECT_FALSE(main->informationForm());
    EXPECT_TRUE(state().project().database);
}

}  // namespace
}  // namespace tallimar
