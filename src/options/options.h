#pragma once

#include "platform/stepfailures.h"

#include <QString>

namespace tallimar {

class Project;
class Session;
class SettingsStore;

// Where options live: the settings store under one application name, a
// section shared by every project and one section per project, and the
// settings file for the information form's size.
namespace OptionsStore {
inline const QString Application = QStringLiteral("TALLIMAR");
inline const QString GeneralSection = QStringLiteral("GENERAL");
inline const QString SettingsFileName = QStringLiteral("Tallimar.ini");
}  // namespace OptionsStore

// Keys of the general section.
namespace GeneralKey {
inline const QString LastProject = QStringLiteral("Last Project");
inline const QString UserID = QStringLiteral("UserID");
inline const QString LoadLastProject = QStringLiteral("Load Last Project");
inline const QString DisplayToolTips = QStringLiteral("Display Tool tips");
inline const QString DuplicateNameWarning = QStringLiteral("Duplicate Name Warning");
inline const QString DuplicateExtWarning = QStringLiteral("Duplicate Ext Warning");
inline const QString LoginName = QStringLiteral("LoginName");
// Holds the value of autoLoginValue (project/autologin.h) for LoginName, not
// a password nor a digest.
inline const QString Password = QStringLiteral("Password");
}  // namespace GeneralKey

// Keys of a project's section.
namespace ProjectKey {
inline const QString ZoomEntire = QStringLiteral("Zoom Entire");
inline const QString ZoomPercent = QStringLiteral("Zoom Percent");
inline const QString MaxZoom100 = QStringLiteral("Max Zoom is 100 Percent");
inline const QString DisplayEntireOnLoad = QStringLiteral("Display Entire Floorplan on Load");
inline const QString DefaultFloorplan = QStringLiteral("Default Floorplan");
inline const QString OptionalFieldTable = QStringLiteral("OptionalFieldTable");
inline const QString OptionalFieldName = QStringLiteral("OptionalFieldName");
inline const QString OptionalFieldWidth = QStringLiteral("OptionalFieldWidth");
inline const QString OptionalFieldHeight = QStringLiteral("OptionalFieldHeight");
inline const QString OptionalFieldTable2 = QStringLiteral("OptionalFieldTable2");
inline const QString OptionalFieldName2 = QStringLiteral("OptionalFieldName2");
inline const QString OptionalFieldWidth2 = QStringLiteral("OptionalFieldWidth2");
inline const QString OptionalFieldHeight2 = QStringLiteral("OptionalFieldHeight2");
inline const QString FontSize = QStringLiteral("Font Size");
inline const QString TransparentBackground = QStringLiteral("Transparent Background");
inline const QString UserInfoFontSize = QStringLiteral("UserInfo fontSize");
// Seconds the lobby screen shows each floor.
inline const QString LobbySeconds = QStringLiteral("LobbySeconds");
}  // namespace ProjectKey

// The information form's size when the settings file gives none or too
// small a one.
constexpr int DefaultUserFormWidth = 7704;
constexpr int DefaultUserFormHeight = 5724;
constexpr int MinimumUserFormWidth = 3400;
constexpr int MinimumUserFormHeight = 2900;

// The section of a project's options: the file name of the path without its
// folder, less its last four characters ("/data/OFFICE.TLM" gives "OFFICE";
// a name without an extension loses its last four characters all the same).
// A file name of four characters or fewer is its own section ("/data/Plan"
// gives "Plan"), since an empty section cannot hold options.
QString ProjectSectionName(const QString& projectPath);

// Loads the options of the project (its section is taken from its path)
// and of the machine into the project's options and display fields. When
// no login name is known yet it also reads the automatic login into the
// session's user. A value that does not convert to its member's type leaves
// the member as it was. An option that cannot be read is left as it was and
// the next one is read; the failures come back in order (those of the
// settings file under "GetglobalSetting_ERR: ").
StepFailures loadOptions(SettingsStore& settings, Project& project, Session& session);

// The text after the key and its "=" on the first line of the settings file
// that contains the key (without regard to case); "" when the file or the
// key is missing. The file is the user's, else the machine's or a shipped
// one (locateSettingsFile in platform/datafiles.h). Raises the file's error
// when it cannot be read.
QString readSettingsFileValue(const QString& key);
// Writes the information form's size into the settings file; only users who
// may design the form (ModifyFields) do. Raises the file's error.
void saveUserFormSize(const Project& project, const Session& session);
// The full path of the settings file the program writes, in the user's
// configuration folder; reading also finds the machine's or a shipped one.
QString settingsFilePath();

// Remembers the project for the next start, or forgets it when its option
// to load the last project is off.
void saveLastProject(SettingsStore& settings, const Project& project);

// Reads and writes one option of the store (application TALLIMAR) for the
// other parts of the program: the general section or the project's.
QString readGeneralSetting(SettingsStore& settings, const QString& key, const QString& defaultValue = {});
void writeGeneralSetting(SettingsStore& settings, const QString& key, const QString& value);
QString readProjectSetting(SettingsStore& settings, const Project& project, const QString& key,
                           const QString& defaultValue = {});
void writeProjectSetting(SettingsStore& settings, const Project& project, const QString& key, const QString& value);

}  // namespace tallimar
