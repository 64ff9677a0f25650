#include "floors/floortabsloader.h"

#include "app/commands.h"
#include "app/programstate.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/recordset.h"
#include "project/floortabs.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace tallimar {

std::vector<FloorTabsNotice> LoadFloorTabs() {
    ProgramState& s = state();
    std::vector<FloorTabsNotice> notices;
    FloorTabs& tabs = *s.floorTabs;
    s.CurrentOptions.DefaultFloorIndex = -1;
    tabs.clear();
    s.FloorPaths = QStringList{QString(), QString()};
    s.FloorNames = QStringList{QString(), QString()};

    auto noFloors = [&] {
        s.FloorPaths = QStringList{QString()};
        s.FloorNames = QStringList{QString()};
        s.CurrentOptions.DefaultFloorplan.clear();
        tabs.setVisible(false);
        EnableProjectCommands();
    };

    std::unique_ptr<Recordset> floors;
    try {
        // A project made by another tool may have no floorplans table at all.
        if (!s.ProjectDb || !s.ProjectDb->hasTable(QStringLiteral("Floorplans"))) {
            noFloors();
            return notices;
        }
        floors = s.ProjectDb->openRecordset(QStringLiteral("Floorplans"));
        if (floors->recordCount() == 0) {
            noFloors();
            return notices;
        }
    } catch (const EngineError& e) {
        notices.push_back({{}, 0, false, e});
        return notices;
    }

    const QString wantedDefault = s.CurrentOptions.DefaultFloorplan.trimmed();
    int accepted = 0;
    while (!floors->eof()) {
        try {
            const QString stored = floors->value(QStringLiteral("Floor Path")).toString();
            const QString path = resolveProjectRelative(s.ProjectPath, stored);
            const QString name = floors->value(QStringLiteral("Floor Name")).toString();
            s.FloorPaths[accepted] = path;
            if (QFileInfo(path).isFile()) {
                s.FloorNames[accepted] = name;
                // One spare element always follows the last floor.
                s.FloorPaths.resize(accepted + 2);
                s.FloorNames.resize(accepted + 2);
                tabs.addTab(name);
                if (!wantedDefault.isEmpty() && name.trimmed().compare(wantedDefault, Qt::CaseInsensitive) == 0) {
                    s.CurrentOptions.DefaultFloorIndex = accepted;
                }
                ++accepted;
            } else {
                notices.push_back({path, floors->bookmark(), s.CurrentUser.RemoveFloors, std::nullopt});
                s.FloorPaths[accepted].clear();
                s.FloorNames[accepted].clear();
            }
        } catch (const EngineError& e) {
            notices.push_back({{}, 0, false, e});
        }
        try {
            floors->moveNext();
        } catch (const EngineError&) {
            break;
        }
    }

    if (s.CurrentOptions.DefaultFloorIndex == -1) s.CurrentOptions.DefaultFloorplan.clear();
    if (accepted > 0) {
        tabs.setVisible(true);
        EnableProjectCommands();
    } else {
        tabs.setVisible(false);
    }
    return notices;
}

void forgetFloorplan(qint64 record) {
    ProgramState& s = state();
    if (!s.ProjectDb) throw objectInvalidError();
    auto floors = s.ProjectDb->openRecordset(QStringLiteral("Floorplans"), Database::RecordsetType::Dynaset);
    floors->setBookmark(record);
    floors->deleteRecord();
    floors->close();
}

}  // namespace tallimar
