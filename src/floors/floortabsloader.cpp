#include "floors/floortabsloader.h"

#include "app/commands.h"
#include "app/programstate.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "project/floortabs.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace tallimar {

void LoadFloorTabs() {
    ProgramState& s = state();
    FloorTabs& tabs = *s.floorTabs;
    s.project().options.DefaultFloorIndex = -1;
    tabs.clear();
    s.project().floorPaths = QStringList{QString(), QString()};
    s.project().floorNames = QStringList{QString(), QString()};

    auto noFloors = [&] {
        s.project().floorPaths = QStringList{QString()};
        s.project().floorNames = QStringList{QString()};
        s.project().options.DefaultFloorplan.clear();
        tabs.setVisible(false);
        EnableProjectCommands();
    };

    std::unique_ptr<Recordset> floors;
    try {
        // A project made by another tool may have no floorplans table at all.
        if (!s.project().database || !s.project().database->hasTable(QStringLiteral("Floorplans"))) {
            noFloors();
            return;
        }
        floors = s.project().database->openRecordset(QStringLiteral("Floorplans"));
        if (floors->recordCount() == 0) {
            noFloors();
            return;
        }
    } catch (const EngineError& e) {
        showMessage(numberText(e.number()) + e.description());
        return;
    }

    const QString wantedDefault = s.project().options.DefaultFloorplan.trimmed();
    int accepted = 0;
    while (!floors->eof()) {
        try {
            const QString stored = floors->value(QStringLiteral("Floor Path")).toString();
            const QString path = resolveProjectRelative(s.project().path, stored);
            const QString name = floors->value(QStringLiteral("Floor Name")).toString();
            s.project().floorPaths[accepted] = path;
            if (QFileInfo(path).isFile()) {
                s.project().floorNames[accepted] = name;
                // One spare element always follows the last floor.
                s.project().floorPaths.resize(accepted + 2);
                s.project().floorNames.resize(accepted + 2);
                tabs.addTab(name);
                if (!wantedDefault.isEmpty() && name.trimmed().compare(wantedDefault, Qt::CaseInsensitive) == 0) {
                    s.project().options.DefaultFloorIndex = accepted;
                }
                ++accepted;
            } else {
                if (s.session().user.RemoveFloors) {
                    const MessageResult keep = showMessage(
                        path + QStringLiteral(" was not found. Do you want to load this floorplan in the future?"),
                        MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Load Floorplan"));
                    if (keep == MessageResult::No) floors->deleteRecord();
                } else {
                    showMessage(path + QStringLiteral(" was not found."), MessageButtons::Ok, MessageIcon::Information,
                                QStringLiteral("Load Floorplan"));
                }
                s.project().floorPaths[accepted].clear();
                s.project().floorNames[accepted].clear();
            }
        } catch (const EngineError& e) {
            showMessage(numberText(e.number()) + e.description());
        }
        try {
            floors->moveNext();
        } catch (const EngineError&) {
            break;
        }
    }

    if (s.project().options.DefaultFloorIndex == -1) s.project().options.DefaultFloorplan.clear();
    if (accepted > 0) {
        tabs.setVisible(true);
        EnableProjectCommands();
    } else {
        tabs.setVisible(false);
    }
}

}  // namespace tallimar
