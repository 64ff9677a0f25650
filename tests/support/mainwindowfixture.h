#pragma once

#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "floors/ui/frmstafflist.h"
#include "platform/database.h"
#include "statefixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace tallimar {

// Tests through the real main window and staff list window, shown, with the
// user "Default" known so that a login needs no dialog. Windows of windows
// tests only: it needs the window library.
class MainWindowFixture : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        state().document().setFontScale(1.0f);
        main = new FrmMain(state().document());
        staffList = new FrmStaffList(main->document(), main);
        main->attachStaffList(*staffList);
        main->show();
        staffList->show();
        state().session().user.UserName = QStringLiteral("Default");
        state().session().user.Password.clear();
    }

    void TearDown() override {
        if (state().project().database) state().project().database->close();
        delete main.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StateFixture::TearDown();
    }

    QPointer<FrmMain> main;
    QPointer<FrmStaffList> staffList;
};

}  // namespace tallimar
