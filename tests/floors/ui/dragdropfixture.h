#pragma once

#include "floorplanfixture.h"

#include "floors/ui/frmstafflist.h"
#include "platform/recordset.h"
#include "platform/twips.h"

#include <QFileInfo>
#include <QListView>

namespace tallimar {

// The floorplan in a real main window with the staff list window over it,
// on a project with a plan of 1100 by 700 pixels: Smith and Lee placed on
// floor "Main", Doe on no floor. The user may do everything.
class DragDropFixture : public FloorplanFixture {
protected:
    static constexpr int Smith = 1;
    static constexpr int Lee = 2;
    static constexpr int Doe = 3;

    void TearDown() override {
        delete staffList.data();
        FloorplanFixture::TearDown();
    }

    // more: anything else the project holds.
    void openOffice(const std::function<void(ProjectFile&)>& more = {}) {
        state().session().user = everyPermission();
        openProject(
            QSize(1100, 700), {{Smith, "Smith", "Anna", "4711", 3000, 1500}, {Lee, "Lee", "Kim", "", 6000, 4500}},
            [&](ProjectFile& project) {
                project.addStaff(Doe, QStringLiteral("Doe"), QStringLiteral("Jane"), QString(), QStringLiteral("X"));
                if (more) more(project);
            });
        projectPath = state().project().path;
        staffList = new FrmStaffList(main->document(), main);
        main->attachStaffList(*staffList);
        // Over the plan's right part, within the test screen's 800 by 600
        // pixels, where windows are found under the mouse.
        staffList->setGeometry(640, 80, 150, 400);
        staffList->show();
        state().staffList->setEnabled(true);
        ASSERT_TRUE(loadMain());
    }

    static UserPermissions everyPermission() {
        UserPermissions user;
        user.UserName = QStringLiteral("Default");
        user.AddUsers = user.RemoveUsers = user.AddFloors = user.RemoveFloors = user.Relocate = user.ModifyInfo =
            user.ModifyFields = user.EditFloors = user.ChangeOptions = user.ModifyReports = true;
        return user;
    }

    // The folder the project lies in, for more plans.
    static QString folderOf(const ProjectFile& project) { return QFileInfo(project.path()).absolutePath(); }

    QWidget* plan() const { return floors()->planView->viewport(); }
    QWidget* names() const { return staffList->LstNames->viewport(); }

    // The screen point of a point of the plan given in twips.
    QPoint onPlan(const QPointF& twips) const { return plan()->mapToGlobal(twipsToPixels(twips).toPoint()); }
    // The screen point at the middle of a list entry.
    QPoint onEntry(int row) const {
        const QModelIndex index = staffList->LstNames->model()->index(row, 0);
        return names()->mapToGlobal(staffList->LstNames->visualRect(index).center());
    }
    QPoint onEntryOf(int loadIndex) const { return onEntry(state().staffList->rowOfSlot(slotOf(loadIndex))); }

    // A mouse event as the platform sends it to the widget that holds the
    // mouse, at a point of the screen.
    static void mouseAt(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                        Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void click(QWidget* widget, const QPoint& global, Qt::MouseButton button = Qt::LeftButton) {
        mouseAt(widget, QEvent::MouseButtonPress, global, button, button);
        mouseAt(widget, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
    }

    // Presses on a widget, moves by steps to a point and lets go there; the
    // widget pressed receives every event, as it holds the mouse.
    // beforeRelease runs while the button is still held.
    static void drag(QWidget* widget, const QPoint& from, const QPoint& to,
                     const std::function<void()>& beforeRelease = {}) {
        mouseAt(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouseAt(widget, QEvent::MouseMove, from + QPoint(4, 3), Qt::NoButton, Qt::LeftButton);
        mouseAt(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouseAt(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        if (beforeRelease) beforeRelease();
        mouseAt(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The staff record as another copy of the program would read it.
    struct Stored {
        QString lastName;
        QString firstName;
        QString floor;
        int x = 0;
        int y = 0;
    };
    Stored stored(int loadIndex) const {
        const auto db = Database::open(projectPath);
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
        Stored record;
        if (staff->noMatch()) return record;
        record.lastName = staff->value(QStringLiteral("LastName")).toString();
        record.firstName = staff->value(QStringLiteral("FirstName")).toString();
        record.floor = staff->value(QStringLiteral("Floor")).toString();
        record.x = staff->value(QStringLiteral("LocationX")).toInt();
        record.y = staff->value(QStringLiteral("LocationY")).toInt();
        db->close();
        return record;
    }

    static QString entryOf(int loadIndex) {
        const StaffListModel& list = *state().staffList;
        const int row = list.rowOfSlot(slotOf(loadIndex));
        return row < 0 ? QString() : list.text(row);
    }

    static QString selectedEntry() {
        const StaffListModel& list = *state().staffList;
        return list.listIndex() < 0 ? QString() : list.text(list.listIndex());
    }

    QString projectPath;
    QPointer<FrmStaffList> staffList;
};

}  // namespace tallimar
