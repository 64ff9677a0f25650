/*
 * Closes the real main window over a resized information form and reads the settings file back, so
 * that the whole path from the form's size to the stored value is covered.
 */
#include "app/ui/frmmain.h"
#include "floors/ui/frmstafflist.h"
#include "mainwindowfixture.h"
#include "options/options.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/ui/forms.h"
#include "project/ui/project.h"
#include "projectfile.h"
#include "userinfo/ui/userinfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace tallimar {
namespace {

class ClosingTest : public MainWindowFixture {};

TEST_F(ClosingTest, TheInformationFormsSizeReachesTheSettingsFileAtExit) {
    ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
    project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
    project.addUser(QStringLiteral("Default"));
    project.close();
    openProject(state().document(), state().settings.get(), project.path());
    ASSERT_TRUE(state().project().database);

    main->showInformationForm(1);
    // The lookup gives null for a form that is not loaded, so the same call shows the form open
    // here and gone after the close.
    QWidget* info = loadedForm(QStringLiteral("FrmUserInfo"));
    ASSERT_NE(info, nullptr);
    info->resize(700, 500);
    main->close();

    EXPECT_EQ(loadedForm(QStringLiteral("FrmUserInfo")), nullptr);
    const int width = readSettingsFileValue(QStringLiteral("UserForm Width")).toInt();
    const int height = readSettingsFileValue(QStringLiteral("UserForm Height")).toInt();
    EXPECT_EQ(width, state().project().options.UserFormWidth);
    // Memory and file have to agree; the last check then rules out that both merely kept the
    // default.
    EXPECT_EQ(height, state().project().options.UserFormHeight);
    EXPECT_GT(width, 7704);  // larger than the default the form opened with
}

}  // namespace
}  // namespace tallimar
