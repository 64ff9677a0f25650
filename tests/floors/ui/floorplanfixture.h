#pragma once

#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "floors/floortabsloader.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/zoom.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "project/floortabs.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/ui/projectreports.h"
#include "projectfile.h"
#include "statefixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>

#include <functional>
#include <vector>

namespace tallimar {

// Tests of the floorplan window inside a real main window of 1280 by 1024
// pixels, on a project made in the test's folder with one floor "Main".
class FloorplanFixture : public StateFixture {
protected:
    struct Member {
        int loadIndex;
        const char* lastName;
        const char* firstName;
        const char* extension;
        int x;
        int y;
    };

    void SetUp() override {
        StateFixture::SetUp();
        prepare();
    }

    void TearDown() override {
        finish();
        StateFixture::TearDown();
    }

    // A fresh start within one test, for tables of cases.
    void startOver() {
        finish();
        dialogs->verifyAllConsumed();
        dialogs->clear();
        resetProjectState();
        prepare();
    }

    static DisplayFieldRef textField(const QString& table, const QString& column) {
        DisplayFieldRef field;
        field.TableName = table;
        field.FieldName = column;
        field.FieldType = FieldType::Text;
        return field;
    }

    // A plain picture of the plan.
    static QString writePlan(const QString& path, const QSize& size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(245, 240, 230));
        image.save(path, "PNG");
        return path;
    }

    // Makes and opens a project in a folder of its own: its floor "Main"
    // with a plan of that size, its members on that floor and whatever `more`
    // adds; builds the tabs and fills the staff list.
    void openProject(const QSize& planSize, const std::vector<Member>& members,
                     const std::function<void(ProjectFile&)>& more = {}) {
        const QString projectFolder = folder.makeFolder(QStringLiteral("project") + QString::number(++projects_));
        writePlan(projectFolder + QStringLiteral("/plan.png"), planSize);
        ProjectFile project(projectFolder + QStringLiteral("/Office.tlm"));
        project.addFloor(QStringLiteral("Main"), QStringLiteral("plan.png"));
        for (const Member& m : members) {
            project.addStaff(m.loadIndex, QString::fromUtf8(m.lastName), QString::fromUtf8(m.firstName),
                             QString::fromUtf8(m.extension), QStringLiteral("Main"), m.x, m.y);
        }
        if (more) more(project);
        project.close();
        state().project().path = project.path();
        state().project().database = Database::open(project.path());
        loadFloorTabs(state().document(), *state().floorTabs);
        reportStaffListing(listStaff(state().document(), nullptr, nullptr));
        state().floorTabs->setSelected(0);
    }

    bool loadMain() { return loadFloor(*main, state().project().floorPaths.at(0)); }

    // The plan the main window shows, or null.
    static FrmFloors* floors() { return shownMain_ ? shownMain_->shownFloorplan() : nullptr; }
    // The information form the main window shows, or null.
    static FrmUserInfo* shownForm() { return shownMain_ ? shownMain_->informationForm() : nullptr; }
    // Whether a name is being typed on the plan shown.
    static bool editingOnPlan() { return floors() && nameEditingActive(*floors()); }

    static NamePanel* panelOf(int loadIndex) {
        const ProgramState& s = state();
        for (size_t slot = 1; slot < s.project().staff.size(); ++slot) {
            if (s.project().staff[slot].loadIndex == loadIndex && floors()) return floors()->namePanel(int(slot));
        }
        return nullptr;
    }

    static int slotOf(int loadIndex) {
        const ProgramState& s = state();
        for (size_t slot = 1; slot < s.project().staff.size(); ++slot) {
            if (s.project().staff[slot].loadIndex == loadIndex) return int(slot);
        }
        return -1;
    }

    // Mouse events as the platform sends them, at a point of a widget.
    static void mouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // Whether a menu command of the main window is enabled.
    bool commandEnabled(const char* name) const {
        const QAction* action = main->findChild<QAction*>(QString::fromLatin1(name));
        return action && action->isEnabled();
    }

    QPointer<FrmMain> main;

private:
    void prepare() {
        ProgramState& s = state();
        s.document().setFontScale(1.0f);
        s.selection().choose(-1);
        ProjectOptions& o = s.project().options;
        o.ZoomEntire = true;
        o.ZoomPercent = 20;
        o.MaxZoom100 = true;
        o.PanelFontSize = 9;
        s.project().displayField1 = textField(QStringLiteral("Tallimar"), QStringLiteral("Extension"));
        main = new FrmMain(state().document());
        shownMain_ = main;
        main->setGeometry(0, 0, 1280, 1024);
        main->show();
    }

    void finish() {
        if (state().project().database) state().project().database->close();
        state().project().database.reset();
        delete main.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int projects_ = 0;
    static inline QPointer<FrmMain> shownMain_;
};

}  // namespace tallimar
