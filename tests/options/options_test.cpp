#include "options/options.h"
#include "errornumber.h"
#include "inlocale.h"
#include "project/autologin.h"
#include "statefixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace tallimar;

namespace {

class OptionsTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        state().project().path = folder.filePath(QStringLiteral("OFFICE.TLM"));
    }

    void store(const QString& section, const QString& key, const QString& value) {
        settings->setValue(QStringLiteral("TALLIMAR"), section, key, value);
    }
    QString stored(const QString& section, const QString& key) {
        return settings->value(QStringLiteral("Tallimar"), section, key, QStringLiteral("<missing>"));
    }
    void writeSettingsFile(const QByteArray& content) {
        QFile file(programFile(QStringLiteral("Tallimar.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

}  // namespace

TEST_F(OptionsTest, MachineThatNeverRanTheProgramGetsEveryDefault) {
    loadOptions(state().settingsStore(), state().project(), state().session());

    const ProgramState& s = state();
    const ProjectOptions& o = s.project().options;
    const std::pair<const char*, std::pair<QVariant, QVariant>> cases[] = {
        {"DuplicateNameWarning", {o.DuplicateNameWarning, true}},
        {"DuplicateExtWarning", {o.DuplicateExtWarning, true}},
        {"DisplayToolTips", {o.DisplayToolTips, true}},
        {"LoadLastProject", {o.LoadLastProject, true}},
        {"AutoLogin", {o.AutoLogin, false}},
        {"ZoomEntire", {o.ZoomEntire, true}},
        {"ZoomPercent", {o.ZoomPercent, 20}},
        {"MaxZoom100", {o.MaxZoom100, true}},
        {"DisplayEntireOnLoad", {o.DisplayEntireOnLoad, false}},
        {"DefaultFloorplan", {o.DefaultFloorplan, QString()}},
        {"DisplayField1.TableName", {s.project().displayField1.TableName, QStringLiteral("Tallimar")}},
        {"DisplayField1.FieldName", {s.project().displayField1.FieldName, QStringLiteral("Extension")}},
        {"DisplayField1.PictureWidth", {s.project().displayField1.PictureWidth, 900}},
        {"DisplayField1.PictureHeight", {s.project().displayField1.PictureHeight, 1100}},
        {"DisplayField2.TableName", {s.project().displayField2.TableName, QStringLiteral("Tallimar")}},
        {"DisplayField2.FieldName", {s.project().displayField2.FieldName, QStringLiteral("Picture")}},
        {"DisplayField2.PictureWidth", {s.project().displayField2.PictureWidth, 900}},
        {"DisplayField2.PictureHeight", {s.project().displayField2.PictureHeight, 1100}},
        {"PanelFontSize", {o.PanelFontSize, 9.0f}},
        {"TransparentBackground", {o.TransparentBackground, false}},
        {"UserInfoFontSize", {o.UserInfoFontSize, 8.0f}},
        {"UserFormWidth", {o.UserFormWidth, 7704}},
        {"UserFormHeight", {o.UserFormHeight, 5724}},
        {"CurrentUser.UserName", {s.session().user.UserName, QString()}},
    };
    for (const auto& [member, values] : cases) EXPECT_EQ(values.first, values.second) << member;
    // Reading writes nothing: the store stays as it was.
    EXPECT_EQ(stored(QStringLiteral("OFFICE"), QStringLiteral("Zoom Percent")), QStringLiteral("<missing>"));
}

TEST_F(OptionsTest, ReadsStoredTextsWhateverTheirCaseAndBlanks) {
    store(QStringLiteral("office"), QStringLiteral("zoom percent"), QStringLiteral(" 50"));
    store(QStringLiteral("Office"), QStringLiteral("FONT SIZE"), QStringLiteral(" 12"));
    store(QStringLiteral("OFFICE"), QStringLiteral("Zoom Entire"), QStringLiteral("FALSE"));
    store(QStringLiteral("OFFICE"), QStringLiteral("OptionalFieldTable"), QStringLiteral("NONE"));
    store(QStringLiteral("OFFICE"), QStringLiteral("OptionalFieldWidth2"), QStringLiteral(" 1200 "));
    store(QStringLiteral("General"), QStringLiteral("Display Tool Tips"), QStringLiteral("False"));
    store(QStringLiteral("general"), QStringLiteral("Duplicate Ext Warning"), QStringLiteral("false"));
    // Another project's section is not read.
    store(QStringLiteral("STORES"), QStringLiteral("Zoom Percent"), QStringLiteral("70"));

    loadOptions(state().settingsStore(), state().project(), state().session());

    const ProjectOptions& o = state().project().options;
    EXPECT_EQ(o.ZoomPercent, 50);
    EXPECT_EQ(o.PanelFontSize, 12.0f);
    EXPECT_FALSE(o.ZoomEntire);
    EXPECT_FALSE(o.DisplayToolTips);
    EXPECT_FALSE(o.DuplicateExtWarning);
    EXPECT_TRUE(o.DuplicateNameWarning);
    EXPECT_EQ(state().project().displayField1.TableName, QStringLiteral("NONE"));
    EXPECT_EQ(state().project().displayField2.PictureWidth, 1200);
}

TEST_F(OptionsTest, NumbersAreReadInThePlainFormTheProgramWritesWhateverTheLocale) {
    store(QStringLiteral("OFFICE"), QStringLiteral("Font Size"), QStringLiteral("8.5"));
    store(QStringLiteral("OFFICE"), QStringLiteral("UserInfo fontSize"), QStringLiteral("10.25"));
    store(QStringLiteral("OFFICE"), QStringLiteral("OptionalFieldWidth"), QStringLiteral("1200"));
    for (const char* locale : {"en_US", "en_GB", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        InLocale in(locale);
        loadOptions(state().settingsStore(), state().project(), state().session());
        const ProjectOptions& o = state().project().options;
        EXPECT_EQ(o.PanelFontSize, 8.5f);
        EXPECT_EQ(o.UserInfoFontSize, 10.25f);
        EXPECT_EQ(state().project().displayField1.PictureWidth, 1200);
    }
}

TEST_F(OptionsTest, TextsThatDoNotConvertKeepThePreviousValue) {
    ProjectOptions& o = state().project().options;
    o.ZoomEntire = false;
    o.ZoomPercent = 77;
    o.PanelFontSize = 11;
    o.UserInfoFontSize = 10;
    o.DisplayToolTips = false;
    state().project().displayField1.PictureWidth = 123;
    store(QStringLiteral("OFFICE"), QStringLiteral("Zoom Entire"), QStringLiteral("maybe"));
    store(QStringLiteral("OFFICE"), QStringLiteral("Zoom Percent"), QStringLiteral("abc"));
    store(QStringLiteral("OFFICE"), QStringLiteral("Font Size"), QStringLiteral("big"));
    store(QStringLiteral("OFFICE"), QStringLiteral("UserInfo fontSize"), QString());
    store(QStringLiteral("OFFICE"), QStringLiteral("OptionalFieldWidth"), QStringLiteral("99999"));
    store(QStringLiteral("GENERAL"), QStringLiteral("Display Tool tips"), QStringLiteral("yes"));

    loadOptions(state().settingsStore(), state().project(), state().session());

    EXPECT_FALSE(o.ZoomEntire);
    EXPECT_EQ(o.ZoomPercent, 77);
    EXPECT_EQ(o.PanelFontSize, 11.0f);
    EXPECT_EQ(o.UserInfoFontSize, 10.0f);
    EXPECT_FALSE(o.DisplayToolTips);
    EXPECT_EQ(state().project().displayField1.PictureWidth, 123);
}

TEST_F(OptionsTest, EmptyZoomPercentReadsAsZero) {
    state().project().options.ZoomPercent = 77;
    store(QStringLiteral("OFFICE"), QStringLiteral("Zoom Percent"), QString());
    loadOptions(state().settingsStore(), state().project(), state().session());
    EXPECT_EQ(state().project().options.ZoomPercent, 0);
}

TEST_F(OptionsTest, PanelFontSizeOfOneOrLessBecomesNine) {
    const std::pair<const char*, float> cases[] = {{"1", 9}, {"0.5", 9},    {"-3", 9},
                                                   {"0", 9}, {"1.5", 1.5f}, {"14", 14}};
    for (const auto& [text, expected] : cases) {
        store(QStringLiteral("OFFICE"), QStringLiteral("Font Size"), QString::fromLatin1(text));
        loadOptions(state().settingsStore(), state().project(), state().session());
        EXPECT_EQ(state().project().options.PanelFontSize, expected) << text;
    }
}

TEST_F(OptionsTest, InformationFormSizeComesFromTheSettingsFileWithinItsBounds) {
    const struct {
        const char* content;
        int width;
        int height;
    } cases[] = {
        {"UserForm Width=8000\nUserForm Height=6000\n", 8000, 6000},
        {"UserForm Width=3000\nUserForm Height=6000\n", 7704, 5724},
        {"UserForm Width=8000\nUserForm Height=2899\n", 7704, 5724},
        {"UserForm Width=3400\r\nUserForm Height=2900\r\n", 3400, 2900},
        {"userform height=6000\nUSERFORM WIDTH=9000\n", 9000, 6000},
        {"UserForm Width=\nUserForm Height=6000\n", 7704, 5724},
        {"", 7704, 5724},
    };
    for (const auto& c : cases) {
        writeSettingsFile(c.content);
        loadOptions(state().settingsStore(), state().project(), state().session());
        EXPECT_EQ(state().project().options.UserFormWidth, c.width) << c.content;
        EXPECT_EQ(state().project().options.UserFormHeight, c.height) << c.content;
    }
}

TEST_F(OptionsTest, GlobalSettingIsTheTextAfterTheKeyOnTheFirstLineHoldingIt) {
    EXPECT_EQ(readSettingsFileValue(QStringLiteral("UserForm Width")), QString()) << "no file, no message";

    writeSettingsFile("UserForm Width=8000\nUserForm Height=6000\n");
    EXPECT_EQ(readSettingsFileValue(QStringLiteral("userform WIDTH")), QStringLiteral("8000"));
    EXPECT_EQ(readSettingsFileValue(QStringLiteral("UserForm Height")), QStringLiteral("6000"));
    EXPECT_EQ(readSettingsFileValue(QStringLiteral("Toolbar")), QString());
}

TEST_F(OptionsTest, AnUnreadableSettingsFileFailsAndLeavesTheFormAtItsDefaultSize) {
    QDir().mkpath(programFile(QStringLiteral("Tallimar.ini")));
    EXPECT_EQ(errorNumberOf([] { readSettingsFileValue(QStringLiteral("UserForm Width")); }), 75);

    // Each of the two sizes is a failure of the settings file, and the other
    // options are still read.
    store(QStringLiteral("GENERAL"), QStringLiteral("Display Tool tips"), QStringLiteral("False"));
    const StepFailures steps = loadOptions(state().settingsStore(), state().project(), state().session());
    ASSERT_EQ(steps.failures().size(), 2u);
    for (const StepFailures::Failure& failure : steps.failures()) {
        EXPECT_EQ(failure.operation, QStringLiteral("GetglobalSetting_ERR: "));
        EXPECT_EQ(errorNumberOf(failure.error), 75);
    }
    EXPECT_FALSE(state().project().options.DisplayToolTips);
    EXPECT_EQ(state().project().options.UserFormWidth, DefaultUserFormWidth);
    EXPECT_EQ(state().project().options.UserFormHeight, DefaultUserFormHeight);
}

TEST_F(OptionsTest, SettingsFileIsWrittenOnlyForUsersWhoMayDesignTheForm) {
    state().project().options.UserFormWidth = 8100;
    state().project().options.UserFormHeight = 6200;
    const QString path = configFile(QStringLiteral("Tallimar.ini"));

    saveUserFormSize(state().project(), state().session());
    EXPECT_FALSE(QFile::exists(path));

    // Written to the user's configuration folder, never beside the program,
    // and read back from there before a copy the program ships.
    state().session().user.ModifyFields = true;
    writeSettingsFile("UserForm Width=4000\nUserForm Height=3000\n");
    saveUserFormSize(state().project(), state().session());
    EXPECT_EQ(folder.readFile(path), QByteArray("UserForm Width=8100\nUserForm Height=6200\n"));
    EXPECT_EQ(folder.readFile(programFile(QStringLiteral("Tallimar.ini"))),
              QByteArray("UserForm Width=4000\nUserForm Height=3000\n"));
    EXPECT_EQ(settingsFilePath(), path);
    EXPECT_EQ(readSettingsFileValue(QStringLiteral("UserForm Width")), QStringLiteral("8100"));
}

TEST_F(OptionsTest, SettingsFileIsWrittenIntoAConfigurationFolderNotYetMade) {
    const QString config = folder.filePath(QStringLiteral("fresh/.config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    state().session().user.ModifyFields = true;
    state().project().options.UserFormWidth = 8100;
    state().project().options.UserFormHeight = 6200;
    saveUserFormSize(state().project(), state().session());
    EXPECT_EQ(folder.readFile(config + QStringLiteral("/Tallimar.ini")),
              QByteArray("UserForm Width=8100\nUserForm Height=6200\n"));
}

TEST_F(OptionsTest, AutomaticLoginOnlyWhenNoNameIsKnown) {
    const QString value = autoLoginValue(settings->folder(), QStringLiteral("Ann"), QVariant());
    store(QStringLiteral("GENERAL"), QStringLiteral("LoginName"), QStringLiteral("Ann"));
    store(QStringLiteral("GENERAL"), QStringLiteral("Password"), value);

    loadOptions(state().settingsStore(), state().project(), state().session());
    EXPECT_TRUE(state().project().options.AutoLogin);
    EXPECT_EQ(state().session().user.UserName, QStringLiteral("Ann"));
    EXPECT_EQ(state().session().user.AutoLoginValue, value);
    EXPECT_EQ(state().session().user.Password, QString());

    // Anything else stored there is no proof of a login, only a password.
    state().session().user = {};
    store(QStringLiteral("GENERAL"), QStringLiteral("Password"), QStringLiteral("$argon2id$digest"));
    loadOptions(state().settingsStore(), state().project(), state().session());
    EXPECT_EQ(state().session().user.AutoLoginValue, QString());
    EXPECT_EQ(state().session().user.Password, QStringLiteral("$argon2id$digest"));

    state().session().user.UserName = QStringLiteral("Bob");
    state().session().user.Password = QStringLiteral("typed");
    loadOptions(state().settingsStore(), state().project(), state().session());
    EXPECT_FALSE(state().project().options.AutoLogin);
    EXPECT_EQ(state().session().user.UserName, QStringLiteral("Bob"));
    EXPECT_EQ(state().session().user.Password, QStringLiteral("typed"));

    state().session().user = {};
    store(QStringLiteral("GENERAL"), QStringLiteral("LoginName"), QStringLiteral("   "));
    loadOptions(state().settingsStore(), state().project(), state().session());
    EXPECT_FALSE(state().project().options.AutoLogin);
}

TEST_F(OptionsTest, ProjectSectionIsTheFileNameLessItsLastFourCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\DATA\\OFFICE.TLM", "OFFICE"},
        {"/data/OFFICE.TLM", "OFFICE"},
        {"/other/place/OFFICE.MDB", "OFFICE"},
        {"/data/OFFICE", "OF"},
        {"/data.dir/Plans.tlm", "Plans"},
        {"OFFICE.TLM", "OFFICE"},
        {"/data/Plan", "Plan"},
        {"/data/Plan.tlm", "Plan"},
        {"/data/A.b", "A.b"},
        {"/data/Plans", "P"},
        {"", ""},
        // A server project's section is its database's name, whole.
        {"postgresql://kim@host:5432/office", "office"},
        {"postgresql://kim:secret@host/Plan", "Plan"},
        {"postgres://host/floors.tlm?sslmode=require", "floors.tlm"},
        {"postgresql://host/ignored?dbname=main%20office", "main office"},
        {"postgresql://kim@host", ""},
    };
    for (const auto& [path, section] : cases) {
        EXPECT_EQ(ProjectSectionName(QString::fromLatin1(path)), QString::fromLatin1(section)) << path;
    }
}

TEST_F(OptionsTest, LastProjectIsRememberedOnlyWithLoadLastProject) {
    state().project().options.LoadLastProject = true;
    saveLastProject(state().settingsStore(), state().project());
    EXPECT_EQ(stored(QStringLiteral("General"), QStringLiteral("last project")), state().project().path);

    state().project().options.LoadLastProject = false;
    saveLastProject(state().settingsStore(), state().project());
    EXPECT_EQ(stored(QStringLiteral("GENERAL"), QStringLiteral("Last Project")), QString());
}

TEST_F(OptionsTest, LobbySecondsAreTheProjectsOwnWithFifteenByDefault) {
    const std::pair<QString, int> cases[] = {{QString(), 15}, {QStringLiteral("40"), 40}, {QStringLiteral(" 5 "), 5}};
    for (const auto& [text, seconds] : cases) {
        state().project().options.LobbySeconds = -1;
        if (!text.isNull()) store(QStringLiteral("OFFICE"), QStringLiteral("LobbySeconds"), text);
        loadOptions(state().settingsStore(), state().project(), state().session());
        EXPECT_EQ(state().project().options.LobbySeconds, seconds) << text.toStdString();
    }
}
