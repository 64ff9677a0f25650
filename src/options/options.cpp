#include "options/options.h"

#include "app/programstate.h"
#include "platform/busycursor.h"
#include "platform/conversions.h"
#include "platform/datafiles.h"
#include "platform/engineerror.h"
#include "platform/files.h"
#include "platform/settingsstore.h"
#include "project/autologin.h"

#include <QDir>

namespace tallimar {

namespace {

const QString GlobalSettingLabel = QStringLiteral("GetglobalSetting_ERR: ");

SettingsStore& store() {
    if (!state().settings) {
        throw EngineError(ProgramErrorCode::Internal, QStringLiteral("No settings store is installed"));
    }
    return *state().settings;
}

QString read(const QString& section, const QString& key, const QString& defaultValue) {
    return store().value(OptionsStore::Application, section, key, defaultValue);
}

// Each option is read as a step of its own: a failure is kept and the next
// option is read, and a text that does not convert leaves the member as it
// was.
void readBoolean(StepFailures& steps, const QString& section, const QString& key, bool defaultValue, bool& member) {
    steps.run([&] {
        if (const auto value = toBoolean(read(section, key, booleanText(defaultValue)))) member = *value;
    });
}

void readInt16(StepFailures& steps, const QString& section, const QString& key, int defaultValue, int& member) {
    steps.run([&] {
        if (const auto value = toInt16(read(section, key, QString::number(defaultValue)), NumberForm::Plain))
            member = *value;
    });
}

void readSingle(StepFailures& steps, const QString& section, const QString& key, float defaultValue, float& member) {
    steps.run([&] {
        if (const auto value = toSingle(read(section, key, QString::number(defaultValue)), NumberForm::Plain))
            member = *value;
    });
}

void readText(StepFailures& steps, const QString& section, const QString& key, const QString& defaultValue,
              QString& member) {
    steps.run([&] { member = read(section, key, defaultValue); });
}

// The whole number of a line of the settings file; an empty text (also of
// a file that cannot be read) is 0.
void readFormSize(StepFailures& steps, const QString& key, int& member) {
    steps.run([&] {
        QString text;
        steps.run(GlobalSettingLabel, [&] { text = GetglobalSetting(key); });
        if (text.isEmpty()) {
            member = 0;
        } else if (const auto value = toInt16(text, NumberForm::Plain)) {
            member = *value;
        }
    });
}

}  // namespace

QString ProjectSectionName(const QString& projectPath) {
    const QString name = fileNamePart(projectPath);
    // A name of four characters or fewer would leave no section at all, and
    // every option of the project would fail to be read or stored.
    if (name.size() <= 4) return name;
    return name.left(name.size() - 4);
}

StepFailures Get_Options(const QString& /*projectPath*/) {
    StepFailures steps;
    ProgramState& s = state();
    ProjectOptions& o = s.project().options;
    const QString& general = OptionsStore::GeneralSection;

    const QString section = ProjectSectionName(s.project().path);
    BusyCursor busy;
    // Another copy of the program may have written options since this one
    // last looked.
    steps.run([] { store().sync(); });

    readBoolean(steps, general, GeneralKey::DuplicateNameWarning, true, o.DuplicateNameWarning);
    readBoolean(steps, general, GeneralKey::DuplicateExtWarning, true, o.DuplicateExtWarning);
    readBoolean(steps, general, GeneralKey::DisplayToolTips, true, o.DisplayToolTips);
    readBoolean(steps, general, GeneralKey::LoadLastProject, true, o.LoadLastProject);

    // Automatic login only when no name is known yet, so that a name from
    // the command line or from the previous login is tried first.
    o.AutoLogin = false;
    if (s.session().user.UserName.isEmpty()) {
        // The stored value proves an earlier login on this account (see
        // project/autologin.h); any other text there counts as a password.
        QString stored;
        readText(steps, general, GeneralKey::Password, QString(), stored);
        s.session().user.AutoLoginValue.clear();
        s.session().user.Password.clear();
        if (isAutoLoginValue(stored))
            s.session().user.AutoLoginValue = stored;
        else
            s.session().user.Password = stored;
        readText(steps, general, GeneralKey::LoginName, QString(), s.session().user.UserName);
        o.AutoLogin = !s.session().user.UserName.trimmed().isEmpty();
    }

    readBoolean(steps, section, ProjectKey::ZoomEntire, true, o.ZoomEntire);
    // Zooming by percent switched off is stored as an empty text.
    steps.run([&] {
        const QString text = read(section, ProjectKey::ZoomPercent, QStringLiteral("20"));
        if (text.trimmed().isEmpty()) {
            o.ZoomPercent = 0;
        } else if (const auto value = toInt16(text, NumberForm::Plain)) {
            o.ZoomPercent = *value;
        }
    });
    readBoolean(steps, section, ProjectKey::MaxZoom100, true, o.MaxZoom100);
    readBoolean(steps, section, ProjectKey::DisplayEntireOnLoad, false, o.DisplayEntireOnLoad);
    readText(steps, section, ProjectKey::DefaultFloorplan, QString(), o.DefaultFloorplan);
    readText(steps, section, ProjectKey::OptionalFieldTable, QStringLiteral("Tallimar"),
             s.project().displayField1.TableName);
    readText(steps, section, ProjectKey::OptionalFieldName, QStringLiteral("Extension"),
             s.project().displayField1.FieldName);
    readInt16(steps, section, ProjectKey::OptionalFieldHeight, 1100, s.project().displayField1.PictureHeight);
    readInt16(steps, section, ProjectKey::OptionalFieldWidth, 900, s.project().displayField1.PictureWidth);
    readText(steps, section, ProjectKey::OptionalFieldTable2, QStringLiteral("Tallimar"),
             s.project().displayField2.TableName);
    readText(steps, section, ProjectKey::OptionalFieldName2, QStringLiteral("Picture"),
             s.project().displayField2.FieldName);
    readInt16(steps, section, ProjectKey::OptionalFieldHeight2, 1100, s.project().displayField2.PictureHeight);
    readInt16(steps, section, ProjectKey::OptionalFieldWidth2, 900, s.project().displayField2.PictureWidth);
    readBoolean(steps, section, ProjectKey::TransparentBackground, false, o.TransparentBackground);
    readSingle(steps, section, ProjectKey::FontSize, 9, o.PanelFontSize);
    readSingle(steps, section, ProjectKey::UserInfoFontSize, 8, o.UserInfoFontSize);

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

QString GetglobalSetting(const QString& key) {
    // A machine that never closed the program has no settings file yet.
    const QString path = locateSettingsFile(OptionsStore::SettingsFileName);
    if (path.isEmpty()) return {};
    for (const QString& line : readTextLines(path)) {
        if (line.contains(key, Qt::CaseInsensitive)) return line.mid(key.size() + 1);
    }
    return {};
}

void setglobalSetting() {
    const ProgramState& s = state();
    if (!s.session().user.ModifyFields) return;
    // A fresh account may have no configuration folder yet.
    QDir().mkpath(userConfigFolder());
    writeTextLines(settingsFilePath(),
                   {QStringLiteral("UserForm Width=") + QString::number(s.project().options.UserFormWidth),
                    QStringLiteral("UserForm Height=") + QString::number(s.project().options.UserFormHeight)});
}

void SaveLastProject() {
    if (!state().settings) return;
    const ProgramState& s = state();
    writeGeneralSetting(GeneralKey::LastProject, s.project().options.LoadLastProject ? s.project().path : QString());
}

QString readGeneralSetting(const QString& key, const QString& defaultValue) {
    return read(OptionsStore::GeneralSection, key, defaultValue);
}

void writeGeneralSetting(const QString& key, const QString& value) {
    store().setValue(OptionsStore::Application, OptionsStore::GeneralSection, key, value);
}

QString readProjectSetting(const QString& key, const QString& defaultValue) {
    return read(ProjectSectionName(state().project().path), key, defaultValue);
}

void writeProjectSetting(const QString& key, const QString& value) {
    store().setValue(OptionsStore::Application, ProjectSectionName(state().project().path), key, value);
}

}  // namespace tallimar
