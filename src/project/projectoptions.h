#pragma once

#include <QString>

namespace tallimar {

// The lobby screen shows each floor this many seconds when the options give
// no other number; it may be set from the fewest a passer-by can read to an
// hour.
constexpr int DefaultLobbySeconds = 15;
constexpr int MinimumLobbySeconds = 3;
constexpr int MaximumLobbySeconds = 3600;

// The options in force for the open project and this machine.
struct ProjectOptions {
    bool DuplicateNameWarning = false;
    bool DuplicateExtWarning = false;
    bool DisplayToolTips = false;
    bool LoadLastProject = false;
    bool ZoomEntire = false;
    int ZoomPercent = 0;
    bool MaxZoom100 = false;
    bool DisplayEntireOnLoad = false;
    QString DefaultFloorplan;
    int DefaultFloorIndex = 0;
    float PanelFontSize = 0;
    bool TransparentBackground = false;
    float UserInfoFontSize = 0;
    int UserFormWidth = 0;
    int UserFormHeight = 0;
    bool AutoLogin = false;
    int LobbySeconds = DefaultLobbySeconds;
};

}  // namespace tallimar
