#pragma once

#include "platform/engineerror.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallimar {

class FloorTabs;
class Project;
class ProjectDocument;

// What loading the floor tabs met that the user is to be told of: a floor
// whose picture is missing, or a failure to read the table or one of its
// rows.
struct FloorTabsNotice {
    QString missingPicture;  // the picture's path as resolved; "" for a failure
    qint64 record = 0;       // the floor's row, for forgetFloorplan
    bool mayForget = false;  // the user may remove floorplans, so may be asked whether to keep it
    std::optional<EngineError> failure;
};

// Rebuilds the floor tabs, the floor paths and names and DefaultFloorIndex from
// the "Floorplans" table. A floor whose picture is missing gets no tab and is
// kept in the table; it and every failure come back in the order met. A
// failure to read the table itself ends the loading.
std::vector<FloorTabsNotice> loadFloorTabs(ProjectDocument& document, FloorTabs& tabs);

// Removes a floor from "Floorplans" for good, as one whose picture is
// missing may be; raises the engine's error.
void forgetFloorplan(const Project& project, qint64 record);

}  // namespace tallimar
