#include "app/ui/frmmain.h"
#include "mainwindowfixture.h"
#include "project/ui/project.h"
#include "projectfile.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/userinfo.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

class InformationFormLinksTest : public MainWindowFixture {
protected:
    void openOffice() {
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
        project.addUser(QStringLiteral("Default"));
        project.close();
        openProject(state().document(), state().settings.get(), project.path());
    }

    FrmUserInfo* openForm() {
        openOffice();
        main->showInformationForm(1);
        return main->informationForm();
    }
};

// The form asks for its picture pop-up; the main window, which owns the
// pop-ups, opens it where the mouse was, each time once.
TEST_F(InformationFormLinksTest, ThePicturePopupOfTheFormIsOpenedByTheMainWindow) {
    FrmUserInfo* form = openForm();
    ASSERT_TRUE(form);
    QMenu* menu = main->popupMenu(PopupMenuId::Picture);
    ASSERT_TRUE(menu);
    int shown = 0;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&] { ++shown; });
    for (int time = 0; time < 2; ++time) {
        Q_EMIT form->picturePopupRequested(1, main->mapToGlobal(QPoint(40, 30)));
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
        form->hide();
        form->show();
    }
    EXPECT_EQ(shown, 2);
}

// The document knows whether the information form is open, so the plan
// and the staff list need not look for it.
TEST_F(InformationFormLinksTest, TheDocumentKnowsWhileTheFormIsOpen) {
    EXPECT_FALSE(state().document().memberDetailsOpen());
    FrmUserInfo* form = openForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(state().document().memberDetailsOpen());
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(state().document().memberDetailsOpen());
    EXPECT_FALSE(main->informationForm());
}

// The main window keeps the one form it made: asked again, it shows the
// member on that form, and once the form closed it makes a new one.
TEST_F(InformationFormLinksTest, TheMainWindowKeepsItsOneForm) {
    QPointer<FrmUserInfo> form = openForm();
    ASSERT_TRUE(form);
    main->showInformationForm(1);
    EXPECT_EQ(main->informationForm(), form.data());
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(main->informationForm());
    main->showInformationForm(1);
    ASSERT_TRUE(main->informationForm());
    EXPECT_NE(main->informationForm(), form.data());
}

// A project about to go asks through the document for the form to close;
// the answer says whether it went, which it does with nothing to keep.
TEST_F(InformationFormLinksTest, TheFormClosesWhenTheDocumentAsks) {
    EXPECT_TRUE(state().document().requestMemberDetailsClose());
    QPointer<FrmUserInfo> form = openForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(state().document().requestMemberDetailsClose());
    EXPECT_FALSE(main->informationForm());
    EXPECT_FALSE(state().document().memberDetailsOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// A member added unplaced through the main window is shown on its form,
// made for him when none was open, the same form when one was.
TEST_F(InformationFormLinksTest, AMemberAddedUnplacedIsShownOnTheMainWindowsForm) {
    openOffice();
    ASSERT_FALSE(main->informationForm());
    main->addStaffMember(0, 0);
    QPointer<FrmUserInfo> form = main->informationForm();
    ASSERT_TRUE(form);
    const int first = form->shownLoadIndex();
    EXPECT_NE(first, 1);
    main->addStaffMember(0, 0);
    EXPECT_EQ(main->informationForm(), form.data());
    EXPECT_NE(form->shownLoadIndex(), first);
}

// Deleting the last member through the main window closes its form.
TEST_F(InformationFormLinksTest, DeletingTheLastMemberClosesTheMainWindowsForm) {
    QPointer<FrmUserInfo> form = openForm();
    ASSERT_TRUE(form);
    dialogs->expectMessage(QStringLiteral("Remove Walker, Ruth?"), MessageResult::Yes);
    main->deleteStaffMember(state().project().slotOf(1));
    EXPECT_FALSE(main->informationForm());
    EXPECT_FALSE(state().document().memberDetailsOpen());
}

}  // namespace
}  // namespace tallimar
