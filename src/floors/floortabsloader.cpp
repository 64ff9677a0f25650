/*
 * Rebuilds the floor tabs and the project's matching lists of floor paths and names from the table
 * rows, and deletes a single row on request. Loading resets the old state first, then walks the
 * table once and accepts only floors whose picture file exists. List positions and
 * DefaultFloorIndex come from one counter of accepted floors, so they stay aligned. Engine errors
 * met while reading rows become notices, and the record in a missing-picture notice is what
 * forgetFloorplan takes.
 */
#include "floors/floortabsloader.h"

#include "platform/database.h"
#include "platform/files.h"
#include "platform/recordset.h"
#include "project/floorpicturecache.h"
#include "project/floortabs.h"
#include "project/projectcopy.h"
#include "project/projectdocument.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace tallimar {

std::vector<FloorTabsNotice> loadFloorTabs(ProjectDocument& document, FloorTabs& tabs) {
    Project& project = document.project();
    std::vector<FloorTabsNotice> notices;
    project.options.DefaultFloorIndex = -1;
    tabs.clear();
    // Two empty elements from the start: the loop writes into the slot at accepted before it knows
    // whether the picture exists, so slot 0 must already be there.
    project.floorPaths = QStringList{QString(), QString()};
    project.floorNames = QStringList{QString(), QString()};

    auto noFloors = [&] {
        project.floorPaths = QStringList{QString()};
        project.floorNames = QStringList{QString()};
        project.options.DefaultFloorplan.clear();
        tabs.setVisible(false);
        document.requestCommandEnabling();
    };

    std::unique_ptr<Recordset> floors;
    try {
        // A project made by another tool may have no floorplans table at all.
        if (!project.database || !project.database->hasTable(QStringLiteral("Floorplans"))) {
            noFloors();
            return notices;
        }
        floors = project.database->openRecordset(QStringLiteral("Floorplans"));
        if (floors->recordCount() == 0) {
            noFloors();
            return notices;
        }
    } catch (const EngineError& e) {
        notices.push_back({{}, 0, false, e});
        return notices;
    }

    const QString wantedDefault = project.options.DefaultFloorplan.trimmed();
    int accepted = 0;
    while (!floors->eof()) {
        try {
            const QString stored = floors->value(QStringLiteral("Floor Path")).toString();
            QString path;
            if (project.database->isServer()) {
                // Only the picture kept with the project: a path has no folder to be relative to.
                if (floors->hasField(FloorPictureColumn)) {
                    path = cachedFloorPicture(project.path, stored, floors->value(FloorPictureColumn).toByteArray());
                }
                // With no picture kept, the stored path is tried as it stands and must pass the
                // same file check below.
                if (path.isEmpty()) path = stored;
            } else {
                path = resolveProjectRelative(project.path, stored);
            }
            const QString name = floors->value(QStringLiteral("Floor Name")).toString();
            project.floorPaths[accepted] = path;
            if (QFileInfo(path).isFile()) {
                project.floorNames[accepted] = name;
                // One spare element always follows the last floor.
                project.floorPaths.resize(accepted + 2);
                // For the first floor accepted is still 0, so both lists get size 2 and slot 1 is
                // ready once the counter moves on.
                project.floorNames.resize(accepted + 2);
                tabs.addTab(name);
                // When several accepted floors carry the wanted name, the last one sets the index.
                if (!wantedDefault.isEmpty() && name.trimmed().compare(wantedDefault, Qt::CaseInsensitive) == 0) {
                    project.options.DefaultFloorIndex = accepted;
                }
                ++accepted;
            } else {
                // The counter stays put here, so the next row reuses this slot, which is emptied
                // again below.
                notices.push_back({path, floors->bookmark(), document.session().user.RemoveFloors, std::nullopt});
                project.floorPaths[accepted].clear();
                project.floorNames[accepted].clear();
            }
        } catch (const EngineError& e) {
            notices.push_back({{}, 0, false, e});
        }
        // Moving on has its own try, so that a row which failed above is still stepped over.
        try {
            floors->moveNext();
        } catch (const EngineError&) {
            break;
        }
    }

    // A default name that no accepted floor carries is dropped, so that name and index agree.
    if (project.options.DefaultFloorIndex == -1) project.options.DefaultFloorplan.clear();
    if (accepted > 0) {
        tabs.setVisible(true);
        document.requestCommandEnabling();
    } else {
        tabs.setVisible(false);
    }
    return notices;
}

// Finds the row by the bookmark a notice carried. Tabs and lists in memory are left alone, since a
// floor with a missing picture was never put in them.
void forgetFloorplan(const Project& project, qint64 record) {
    auto floors =
        project.requireDatabase().openRecordset(QStringLiteral("Floorplans"), Database::RecordsetType::Dynaset);
    floors->setBookmark(record);
    floors->deleteRecord();
    floors->close();
}

}  // namespace tallimar
