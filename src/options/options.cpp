#include "options/options.h"

#include "platform/busycursor.h"
#include "platform/conversions.h"
#include "platform/datafiles.h"
#include "platform/engineerror.h"
#include "platform/files.h"
#include "platform/serverconnection.h"
#include "platform/settingsstore.h"
#include "project/autologin.h"
#include "project/project.h"
#include "project/session.h"

#include <QDir>

namespace tallimar {

namespace {

const QString GlobalSettingLabel = QStringLiteral("GetglobalSetting_ERR: ");

QString read(SettingsStore& store, const QString& section, const QString& key, const QString& defaultValue) {
    return store.value(OptionsStore::Application, section, key, defaultValue);
}

// Each option is read as a step of its own: a failure is kept and the next
// option is read, and a text that does not convert leaves the member as it
// was.
void readBoolean(SettingsStore& store, StepFailures& steps, const QString& section, const QString& key,
                 bool defaultValue, bool& member) {
    steps.run([&] {
        if (const auto value = toBoolean(read(store, section, key, booleanText(defaultValue)))) member = *value;
    });
}

void readInt16(SettingsStore& store, StepFailures& steps, const QString& section, const QString& key, int defaultValue,
               int& member) {
    steps.run([&] {
        if (const auto value = toInt16(read(store, section, key, QString::number(defaultValue)), NumberForm::Plain))
            member = *value;
    });
}

void readSingle(SettingsStore& store, StepFailures& steps, const QString& section, const QString& key,
                float defaultValue, float& member) {
    steps.run([&] {
        if (const auto value = toSingle(read(store, section, key, QString::number(defaultValue)), NumberForm::Plain))
            member = *value;
    });
}

void readText(SettingsStore& store, StepFailures& steps, const QString& section, const QString& key,
              const QString& defaultValue, QString& member) {
    steps.run([&] { member = read(store, section, key, defaultValue); });
}

// The whole number of a line of the settings file; an empty text (also of
// a file that cannot be read) is 0.
void readFormSize(StepFailures& steps, const QString& key, int& member) {
    steps.run([&] {
        QString text;
        steps.run(GlobalSettingLabel, [&] { text = readSettingsFileValue(key); });
        if (text.isEmpty()) {
            member = 0;
        } else if (const auto value = toInt16(text, NumberForm::Plain)) {
            member = *value;
        }
    });
}

}  // namespace

QString ProjectSectionName(const QString& projectPath) {
    // A server project has no file name to strip: its database names it.
    if (isServerLocation(projectPath)) return serverDatabaseName(projectPath);
    const QString name = fileNamePart(projectPath);
    // A name of four characters or fewer would leave no section at all, and
    // every option of the project would fail to be read or stored.
    if (name.size() <= 4) return name;
    return name.left(name.size() - 4);
}

StepFailures loadOptions(SettingsStore& store, Project& project, Session& session) {
    StepFailures steps;
    ProjectOptions& o = project.options;
    const QString& general = OptionsStore::GeneralSection;

    const QString section = ProjectSectionName(project.path);
    BusyCursor busy;
    // Another copy of the program may have written options since this one
    // last looked.
    steps.run([&] { store.sync(); });

    readBoolean(store, steps, general, GeneralKey::DuplicateNameWarning, true, o.DuplicateNameWarning);
    readBoolean(store, steps, general, GeneralKey::DuplicateExtWarning, true, o.DuplicateExtWarning);
    readBoolean(store, steps, general, GeneralKey::DisplayToolTips, true, o.DisplayToolTips);
    readBoolean(store, steps, general, GeneralKey::LoadLastProject, true, o.LoadLastProject);

    // Automatic login only when no name is known yet, so that a name from
    // the command line or from the previous login is tried first.
    o.AutoLogin = false;
    if (session.user.UserName.isEmpty()) {
        // The stored value proves an earlier login on this account (see
        // project/autologin.h); any other text there counts as a password.
        QString stored;
        readText(store, steps, general, GeneralKey::Password, QString(), stored);
        session.user.AutoLoginValue.clear();
        session.user.Password.clear();
        if (isAutoLoginValue(stored))
            session.user.AutoLoginValue = stored;
        else
            session.user.Password = stored;
        readText(store, steps, general, GeneralKey::LoginName, QString(), session.user.UserName);
        o.AutoLogin = !session.user.UserName.trimmed().isEmpty();
    }

    readBoolean(store, steps, section, ProjectKey::ZoomEntire, true, o.ZoomEntire);
    // Zooming by percent switched off is stored as an empty text.
    steps.run([&] {
        const QString text = read(store, section, ProjectKey::ZoomPercent, QStringLiteral("20"));
        if (text.trimmed().isEmpty()) {
            o.ZoomPercent = 0;
        } else if (const auto value = toInt16(text, NumberForm::Plain)) {
            o.ZoomPercent = *value;
        }
    });
    readBoolean(store, steps, section, ProjectKey::MaxZoom100, true, o.MaxZoom100);
    readBoolean(store, steps, section, ProjectKey::DisplayEntireOnLoad, false, o.DisplayEntireOnLoad);
    readText(store, steps, section, ProjectKey::DefaultFloorplan, QString(), o.DefaultFloorplan);
    readText(store, steps, section, ProjectKey::OptionalFieldTable, QStringLiteral("Tallimar"),
             project.displayField1.TableName);
    readText(store, steps, section, ProjectKey::OptionalFieldName, QStringLiteral("Extension"),
             project.displayField1.FieldName);
    readInt16(store, steps, section, ProjectKey::OptionalFieldHeight, 1100, project.displayField1.PictureHeight);
    readInt16(store, steps, section, ProjectKey::OptionalFieldWidth, 900, project.displayField1.PictureWidth);
    readText(store, steps, section, ProjectKey::OptionalFieldTable2, QStringLiteral("Tallimar"),
             project.displayField2.TableName);
    readText(store, steps, section, ProjectKey::OptionalFieldName2, QStringLiteral("Picture"),
             project.displayField2.FieldName);
    readInt16(store, steps, section, ProjectKey::OptionalFieldHeight2, 1100, project.displayField2.PictureHeight);
    readInt16(store, steps, section, ProjectKey::OptionalFieldWidth2, 900, project.displayField2.PictureWidth);
    readBoolean(store, steps, section, ProjectKey::TransparentBackground, false, o.TransparentBackground);
    readSingle(store, steps, section, ProjectKey::FontSize, 9, o.PanelFontSize);
    readSingle(store, steps, section, ProjectKey::UserInfoFontSize, 8, o.UserInfoFontSize);
    readInt16(store, steps, section, ProjectKey::LobbySeconds, DefaultLobbySeconds, o.LobbySeconds);

    readFormSize(steps, QStringLiteral("UserForm width"), o.UserFormWidth);
    readFormSize(steps, QStringLiteral("UserForm Height"), o.UserFormHeight);
    if (o.UserFormWidth < MinimumUserFormWidth || o.UserFormHeight < MinimumUserFormHeight) {
        o.UserFormWidth = DefaultUserFormWidth;
        o.UserFormHeight = DefaultUserFormHeight;
    }

    if (o.PanelFontSize <= 1) o.PanelFontSize = 9;
    return steps;
}

QString settingsFilePath() { return writableSettingsFile(OptionsStore::SettingsFileName); }

QString readSettingsFileValue(const QString& key) {
    // A machine that never closed the program has no settings file yet.
    const QString path = locateSettingsFile(OptionsStore::SettingsFileName);
    if (path.isEmpty()) return {};
    for (const QString& line : readTextLines(path)) {
        if (line.contains(key, Qt::CaseInsensitive)) return line.mid(key.size() + 1);
    }
    return {};
}

void saveUserFormSize(const Project& project, const Session& session) {
    if (!session.user.ModifyFields) return;
    // A fresh account may have no configuration folder yet.
    QDir().mkpath(userConfigFolder());
    writeTextLines(settingsFilePath(),
                   {QStringLiteral("UserForm Width=") + QString::number(project.options.UserFormWidth),
                    QStringLiteral("UserForm Height=") + QString::number(project.options.UserFormHeight)});
}

void saveLastProject(SettingsStore& settings, const Project& project) {
    writeGeneralSetting(settings, GeneralKey::LastProject, project.options.LoadLastProject ? project.path : QString());
}

QString readGeneralSetting(SettingsStore& settings, const QString& key, const QString& defaultValue) {
    return read(settings, OptionsStore::GeneralSection, key, defaultValue);
}

void writeGeneralSetting(SettingsStore& settings, const QString& key, const QString& value) {
    settings.setValue(OptionsStore::Application, OptionsStore::GeneralSection, key, value);
}

QString readProjectSetting(SettingsStore& settings, const Project& project, const QString& key,
                           const QString& defaultValue) {
    return read(settings, ProjectSectionName(project.path), key, defaultValue);
}

void writeProjectSetting(SettingsStore& settings, const Project& project, const QString& key, const QString& value) {
    settings.setValue(OptionsStore::Application, ProjectSectionName(project.path), key, value);
}

}  // namespace tallimar
