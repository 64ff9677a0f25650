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
            return notices;
        }
        floors = s.project().database->openRecordset(QStringLiteral("Floorplans"));
        if (floors->recordCount() == 0) {
            noFloors();
            return notices;
        }
    } catch (const EngineError& e) {
        notices.push_back({{}, 0, false, e});
        return notices;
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
                notices.push_back({path, floors->bookmark(), s.session().user.RemoveFloors, std::nullopt});
                s.project().floorPaths[accepted].clear();
                s.project().floorNames[accepted].clear();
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

    if (s.project().options.DefaultFloorIndex == -1) s.project().options.DefaultFloorplan.clear();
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
    if (!s.project().database) throw objectInvalidError();
    auto floors = s.project().database->openRecordset(QStringLiteral("Floorplans"), Database::RecordsetType::Dynaset);
    floors->setBookmark(record);
    floors->deleteRecord();
    floors->close();
}

}  // namespace tallimar
