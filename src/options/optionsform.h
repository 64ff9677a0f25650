#pragma once

#include "project/displayfield.h"
#include "project/projectoptions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tallimar {

class Database;

// The options the dialog starts from and that its tabs write back: the
// options in force for the open project and this machine, with the two
// fields shown under each name on the floorplan.
struct OptionsInForce : ProjectOptions {
    DisplayFieldRef displayField1;
    DisplayFieldRef displayField2;
};

// What the "Project" tab shows.
struct ProjectTabContent {
    bool duplicateNameWarning = false;
    bool duplicateExtWarning = false;
    bool displayToolTips = false;
    bool loadLastProject = false;
    bool autoLogin = false;
    QStringList userNames;       // in table order
    int userIndex = -1;          // the chosen login name, -1 for none
    bool loginEnabled = true;    // the name list and the password box
    QString password;            // what the password box holds; it starts empty
    bool passwordTyped = false;  // anything typed into the password box since the dialog opened

    QString chosenUserName() const;
};

// What the "Floorplans" tab shows.
struct FloorplansTabContent {
    bool zoomEntire = false;
    bool zoomByPercent = false;
    QStringList percents;  // " 10" to " 80" in steps of 5
    int percentIndex = -1;
    bool percentEnabled = true;
    bool maxZoom100 = false;
    bool displayEntireOnLoad = false;
    bool defaultFloor = false;
    QStringList floors;  // the floor tabs' captions, in tab order
    int floorIndex = -1;
    bool floorsEnabled = true;
    int lobbySeconds = DefaultLobbySeconds;  // each floor on the lobby screen
};

// An entry of a display-field list: "None", or a table name, "/" and a
// column name with the column's type code.
struct DisplayFieldChoice {
    QString text;
    int fieldType = 0;

    bool isNone() const;
    QString tableName() const;
    QString fieldName() const;
};

// One "Display Field" frame of the "Staff Name Panels" tab.
struct DisplayFieldFrame {
    std::vector<DisplayFieldChoice> choices;
    int choiceIndex = -1;
    bool sizesVisible = false;  // the size boxes, their labels and the sample picture
    QString widthText;
    QString heightText;
    int sampleWidth = 1035;  // the sample picture's size in twips
    int sampleHeight = 1065;

    const DisplayFieldChoice* chosen() const;
};

// What the "Staff Name Panels" tab shows.
struct StaffNamePanelsTabContent {
    DisplayFieldFrame field1;
    DisplayFieldFrame field2;
    QStringList fontSizes;  // " 3" to " 30"
    int fontSizeIndex = -1;
    bool transparentBackground = false;
};

// What the "User Info Form" tab shows.
struct UserInfoTabContent {
    QStringList fontSizes;  // the entry "9", then " 3" to " 30"
    int fontSizeIndex = -1;
};

// The automatic login: whose it is now and what the store keeps for it.
struct LoggedInUser {
    QString userName;
    QString password;        // as typed at the login, when it was typed
    QString autoLoginValue;  // as read for the automatic login, when it logged in so
};

// Filling the four tabs. The check boxes start unticked and their rules
// (below) follow every change the filling makes, as they follow the user's.
ProjectTabContent projectTabContent(Database& db, const OptionsInForce& options, const QString& loggedInUserName);
FloorplansTabContent floorplansTabContent(const OptionsInForce& options, const QStringList& floorNames);
// The display fields are offered from the tables of the tabs the user may
// see (the staff table first), where the project has them.
StaffNamePanelsTabContent staffNamePanelsTabContent(Database& db, const OptionsInForce& options,
                                                    const QStringList& visibleTabs);
UserInfoTabContent userInfoTabContent(const OptionsInForce& options);

// The entries of a display-field list, "None" first.
std::vector<DisplayFieldChoice> displayFieldChoices(Database& db, const QStringList& visibleTabs);

// The rules that tie the controls together. Each sets its check box and,
// when that changes it, what the box governs, as a click would.
namespace OptionsRules {
void setZoomEntire(FloorplansTabContent& tab, bool ticked);
void setZoomByPercent(FloorplansTabContent& tab, bool ticked);
void setDefaultFloor(FloorplansTabContent& tab, bool ticked);
void setAutoLogin(ProjectTabContent& tab, bool ticked);
// Choosing an entry of a display-field list: a picture column shows the
// size boxes with the field's sizes in force and sizes the sample to them.
void chooseDisplayField(DisplayFieldFrame& frame, int index, const DisplayFieldRef& inForce);
// A size box typed into: the sample follows a size from 100 to 3000 twips
// and keeps its size for anything else; the text is kept as typed.
void typeWidth(DisplayFieldFrame& frame, const QString& text);
void typeHeight(DisplayFieldFrame& frame, const QString& text);
// The sample's size for a size box's text: the number from 100 to 3000, or
// the size it had.
int sampleExtent(const QString& text, int current);
}  // namespace OptionsRules

}  // namespace tallimar
