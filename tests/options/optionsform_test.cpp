#include "options/optionsform.h"
#include "options/optionssaving.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "project/autologin.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "projectfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tallimar {
namespace {

const QString App = QStringLiteral("TALLIMAR");
const QString General = QStringLiteral("GENERAL");
const QString Section = QStringLiteral("OFFICE");

// The options a machine that never ran the program starts with.
OptionsInForce defaultOptions() {
    OptionsInForce o;
    o.DuplicateNameWarning = o.DuplicateExtWarning = o.DisplayToolTips = o.LoadLastProject = true;
    o.ZoomEntire = true;
    o.ZoomPercent = 20;
    o.MaxZoom100 = true;
    o.displayField1 = {QStringLiteral("Tallimar"), QStringLiteral("Extension"), 900, 1100, 0};
    o.displayField2 = {QStringLiteral("Tallimar"), QStringLiteral("Picture"), 900, 1100, 0};
    o.PanelFontSize = 9;
    o.UserInfoFontSize = 8;
    return o;
}

class OptionsFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        useMinimumPasswordHashLimits();
        ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
        project.db().appendField(QStringLiteral("Tallimar"),
                                 FieldDef::ofType(QStringLiteral("Picture"), FieldType::Binary));
        project.db().createTable({QStringLiteral("Personal"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                                   FieldDef::text(QStringLiteral("Phone"), 30, true),
                                   FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo),
                                   FieldDef::ofType(QStringLiteral("Badge"), FieldType::YesNo),
                                   FieldDef::ofType(QStringLiteral("Born"), FieldType::DateTime),
                                   FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single),
                                   FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
        project.addUser(QStringLiteral("Admin"));
        project.addUser(QStringLiteral("Anna"), passwordDigest(QStringLiteral("secret")));
        project.addUser(QStringLiteral("Bob"), passwordDigest(QStringLiteral("bob")));
        project.addRow(QStringLiteral("Permissions"), {{QStringLiteral("Password"), QString()}});
        project.close();
        db = Database::open(folder.filePath(QStringLiteral("office.tlm")));
        store = std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("settings")));
    }

    QString keyFolder() const { return folder.filePath(QStringLiteral("settings")); }
    QString stored(const QString& section, const QString& key) const {
        return store->value(App, section, key, QStringLiteral("<missing>"));
    }

    TestFolder folder;
    std::shared_ptr<Database> db;
    std::unique_ptr<SettingsStore> store;
};

TEST_F(OptionsFormTest, FloorplansTabFollowsTheZoomOptionsAndSavesWhatItShows) {
    const struct {
        bool zoomEntire;
        int percent;
        bool shownEntire;
        bool shownByPercent;
        QString percentShown;  // "" when none is chosen
        QString percentStored;
        QString entireStored;
    } cases[] = {
        {true, 20, false, true, QStringLiteral(" 20"), QStringLiteral(" 20"), QStringLiteral("False")},
        {true, 12, true, false, QString(), QString(), QStringLiteral("True")},
        {false, 12, false, false, QString(), QString(), QStringLiteral("False")},
        {false, 0, false, false, QString(), QString(), QStringLiteral("False")},
        {false, 80, false, true, QStringLiteral(" 80"), QStringLiteral(" 80"), QStringLiteral("False")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoomEntire << " " << c.percent);
        OptionsInForce options = defaultOptions();
        options.ZoomEntire = c.zoomEntire;
        options.ZoomPercent = c.percent;
        const FloorplansTabContent tab = floorplansTabContent(options, {});
        EXPECT_EQ(tab.zoomEntire, c.shownEntire);
        EXPECT_EQ(tab.zoomByPercent, c.shownByPercent);
        EXPECT_EQ(tab.percentEnabled, c.shownByPercent);
        EXPECT_EQ(tab.percentIndex >= 0 ? tab.percents[tab.percentIndex] : QString(), c.percentShown);
        EXPECT_EQ(tab.percents.size(), 15);

        EXPECT_TRUE(saveFloorplansTab(*store, Section, tab, options).empty());
        EXPECT_EQ(stored(Section, QStringLiteral("Zoom Entire")), c.entireStored);
        EXPECT_EQ(stored(Section, QStringLiteral("Zoom Percent")), c.percentStored);
        EXPECT_EQ(options.ZoomPercent, c.percentStored.isEmpty() ? 0 : c.percent);
        EXPECT_EQ(options.ZoomEntire, c.shownEntire);
    }
}

TEST_F(OptionsFormTest, ZoomBoxesStayOppositeAndTheDefaultFloorFollowsItsBox) {
    OptionsInForce options = defaultOptions();
    options.DefaultFloorplan = QStringLiteral(" level 2 ");
    FloorplansTabContent tab = floorplansTabContent(options, {QStringLiteral("Level 1"), QStringLiteral("Level 2")});
    EXPECT_TRUE(tab.defaultFloor);
    EXPECT_TRUE(tab.floorsEnabled);
    EXPECT_EQ(tab.floorIndex, 1);

    OptionsRules::setZoomEntire(tab, true);
    EXPECT_FALSE(tab.zoomByPercent);
    EXPECT_FALSE(tab.percentEnabled);
    OptionsRules::setZoomByPercent(tab, true);
    EXPECT_FALSE(tab.zoomEntire);
    EXPECT_TRUE(tab.percentEnabled);

    OptionsRules::setDefaultFloor(tab, false);
    EXPECT_FALSE(tab.floorsEnabled);
    saveFloorplansTab(*store, Section, tab, options);
    EXPECT_EQ(stored(Section, QStringLiteral("Default Floorplan")), QString());
    EXPECT_EQ(options.DefaultFloorplan, QString());
}

TEST_F(OptionsFormTest, TheLobbysSecondsAreShownAndSavedWithTheFloorplansTab) {
    OptionsInForce options = defaultOptions();
    options.LobbySeconds = 40;
    FloorplansTabContent tab = floorplansTabContent(options, {QStringLiteral("Level 1")});
    EXPECT_EQ(tab.lobbySeconds, 40);
    tab.lobbySeconds = 25;
    EXPECT_TRUE(saveFloorplansTab(*store, Section, tab, options).empty());
    EXPECT_EQ(stored(Section, QStringLiteral("LobbySeconds")), QStringLiteral("25"));
    EXPECT_EQ(options.LobbySeconds, 25);
}

TEST_F(OptionsFormTest, DisplayFieldListsOfferShowableColumnsOfTheVisibleTabs) {
    const std::vector<DisplayFieldChoice> choices = displayFieldChoices(
        *db, {QStringLiteral("Tallimar"), QStringLiteral("Personal"), QStringLiteral("Gone"), QString()});
    std::vector<std::pair<QString, int>> shown;
    for (const DisplayFieldChoice& c : choices) shown.emplace_back(c.text, c.fieldType);
    const std::vector<std::pair<QString, int>> expected{
        {QStringLiteral("None"), 0},
        {QStringLiteral("Tallimar/LastName"), FieldType::Text},
        {QStringLiteral("Tallimar/FirstName"), FieldType::Text},
        {QStringLiteral("Tallimar/Extension"), FieldType::Text},
        {QStringLiteral("Tallimar/Picture"), FieldType::Binary},
        {QStringLiteral("Personal/Phone"), FieldType::Text},
        {QStringLiteral("Personal/Born"), FieldType::DateTime},
        {QStringLiteral("Personal/Salary"), FieldType::Single},
        {QStringLiteral("Personal/Photo"), FieldType::Binary},
    };
    EXPECT_EQ(shown, expected);
}

TEST_F(OptionsFormTest, ChosenDisplayFieldShowsItsSizesOnlyForPictures) {
    const struct {
        QString table;
        QString field;
        QString chosen;
        bool sizes;
    } cases[] = {
        {QStringLiteral("Tallimar"), QStringLiteral("Extension"), QStringLiteral("Tallimar/Extension"), false},
        {QStringLiteral("PERSONAL"), QStringLiteral("photo"), QStringLiteral("Personal/Photo"), true},
        {QStringLiteral("Personal"), QStringLiteral("Born"), QStringLiteral("Personal/Born"), false},
        {QStringLiteral("Personal"), QStringLiteral("Salary"), QStringLiteral("Personal/Salary"), false},
        {QString(), QString(), QStringLiteral("None"), false},
        {QStringLiteral("Personal"), QStringLiteral("Notes"), QStringLiteral("None"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        OptionsInForce options = defaultOptions();
        options.displayField1 = {c.table, c.field, 1500, 700, 0};
        const StaffNamePanelsTabContent tab =
            staffNamePanelsTabContent(*db, options, {QStringLiteral("Tallimar"), QStringLiteral("Personal")});
        ASSERT_NE(tab.field1.chosen(), nullptr);
        EXPECT_EQ(tab.field1.chosen()->text, c.chosen);
        EXPECT_EQ(tab.field1.sizesVisible, c.sizes);
        EXPECT_EQ(tab.field1.widthText, QStringLiteral("1500"));
        EXPECT_EQ(tab.field1.heightText, QStringLiteral("700"));
        EXPECT_EQ(tab.field1.sampleWidth, c.sizes ? 1500 : 1035);
        EXPECT_EQ(tab.field2.chosen()->text, QStringLiteral("Tallimar/Picture"));
        EXPECT_TRUE(tab.field2.sizesVisible);
        EXPECT_EQ(tab.fontSizes[tab.fontSizeIndex], QStringLiteral(" 9"));
    }
}

TEST_F(OptionsFormTest, SampleFollowsSizesFrom100To3000) {
    const struct {
        QString typed;
        int sample;
    } cases[] = {{QStringLiteral("50"), 1035},
                 {QStringLiteral("500"), 500},
                 {QStringLiteral("100"), 100},
                 {QStringLiteral("3000"), 3000},
                 {QStringLiteral("3001"), 1035},
                 {QStringLiteral("wide"), 1035},
                 {QString(), 1035}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        DisplayFieldFrame frame;
        OptionsRules::typeWidth(frame, c.typed);
        EXPECT_EQ(frame.sampleWidth, c.sample);
        EXPECT_EQ(frame.widthText, c.typed);
    }
}

TEST_F(OptionsFormTest, SavingNamePanelsReloadsOnlyOnChangeAndRefillsOnlyForAnotherField) {
    const QStringList tabs{QStringLiteral("Tallimar"), QStringLiteral("Personal")};
    OptionsInForce options = defaultOptions();
    StaffNamePanelsTabContent tab = staffNamePanelsTabContent(*db, options, tabs);
    StaffNamePanelsTabSaved saved = saveStaffNamePanelsTab(*store, Section, tab, options);
    EXPECT_TRUE(saved.failures.empty());
    EXPECT_FALSE(saved.reloadFloorplan);
    EXPECT_FALSE(saved.refillStaffList);
    EXPECT_EQ(stored(Section, QStringLiteral("OptionalFieldName")), QStringLiteral("Extension"));
    EXPECT_EQ(stored(Section, QStringLiteral("Font Size")), QStringLiteral(" 9"));

    // A new size alone reloads the plan; the list keeps its values.
    tab = staffNamePanelsTabContent(*db, options, tabs);
    OptionsRules::typeWidth(tab.field2, QStringLiteral("1200"));
    saved = saveStaffNamePanelsTab(*store, Section, tab, options);
    EXPECT_TRUE(saved.reloadFloorplan);
    EXPECT_FALSE(saved.refillStaffList);
    EXPECT_EQ(options.displayField2.PictureWidth, 1200);

    // A size that is no number is stored as typed and leaves the size in force.
    tab = staffNamePanelsTabContent(*db, options, tabs);
    OptionsRules::typeHeight(tab.field2, QStringLiteral("tall"));
    saveStaffNamePanelsTab(*store, Section, tab, options);
    EXPECT_EQ(stored(Section, QStringLiteral("OptionalFieldHeight2")), QStringLiteral("tall"));
    EXPECT_EQ(options.displayField2.PictureHeight, 1100);

    tab = staffNamePanelsTabContent(*db, options, tabs);
    OptionsRules::chooseDisplayField(tab.field1, 0, options.displayField1);
    OptionsRules::chooseDisplayField(tab.field2, 8, options.displayField2);
    saved = saveStaffNamePanelsTab(*store, Section, tab, options);
    EXPECT_TRUE(saved.reloadFloorplan);
    EXPECT_TRUE(saved.refillStaffList);
    EXPECT_EQ(stored(Section, QStringLiteral("OptionalFieldTable")), QStringLiteral("NONE"));
    EXPECT_EQ(stored(Section, QStringLiteral("OptionalFieldName")), QStringLiteral("NONE"));
    EXPECT_EQ(stored(Section, QStringLiteral("OptionalFieldTable2")), QStringLiteral("Personal"));
    EXPECT_EQ(stored(Section, QStringLiteral("OptionalFieldName2")), QStringLiteral("Photo"));
    EXPECT_EQ(options.displayField1.TableName, QString());
    EXPECT_EQ(options.displayField2.FieldType, FieldType::Binary);
}

TEST_F(OptionsFormTest, UserInfoFontSizeIsChosenAmongTheAddedEntries) {
    OptionsInForce options = defaultOptions();
    options.UserInfoFontSize = 9;
    UserInfoTabContent tab = userInfoTabContent(options);
    EXPECT_EQ(tab.fontSizes.first(), QStringLiteral("9"));
    EXPECT_EQ(tab.fontSizeIndex, 7);  // " 9" after "9", " 3" ... " 8"
    tab.fontSizeIndex = tab.fontSizes.indexOf(QStringLiteral(" 12"));
    EXPECT_TRUE(saveUserInfoTab(*store, Section, tab, options).empty());
    EXPECT_EQ(stored(Section, QStringLiteral("UserInfo fontSize")), QStringLiteral(" 12"));
    EXPECT_EQ(options.UserInfoFontSize, 12.0f);
}

TEST_F(OptionsFormTest, ProjectTabListsNamedLoginsAndEnablesTheLoginForAKnownUser) {
    OptionsInForce options = defaultOptions();
    ProjectTabContent tab = projectTabContent(*db, options, QStringLiteral("anna"));
    EXPECT_EQ(tab.userNames, (QStringList{QStringLiteral("Admin"), QStringLiteral("Anna"), QStringLiteral("Bob")}));
    EXPECT_EQ(tab.chosenUserName(), QStringLiteral("Anna"));
    EXPECT_TRUE(tab.loginEnabled);
    EXPECT_FALSE(tab.autoLogin);
    EXPECT_TRUE(tab.password.isEmpty());

    tab = projectTabContent(*db, options, QStringLiteral("Nobody"));
    EXPECT_EQ(tab.userIndex, -1);
    EXPECT_FALSE(tab.loginEnabled);
    OptionsRules::setAutoLogin(tab, true);
    EXPECT_TRUE(tab.loginEnabled);
}

TEST_F(OptionsFormTest, AutomaticLoginIsStoredOnlyForAPasswordThatOpensTheLogin) {
    enum class Expect { Store, Keep, Refuse, Off };
    const struct {
        const char* what;
        bool autoLogin;
        QString chosen;
        bool typed;
        QString password;
        LoggedInUser loggedIn;
        QString storedLoginName;
        Expect expect;
        QString notice;
    } cases[] = {
        {"typed right, other case and blanks",
         true,
         QStringLiteral("Anna"),
         true,
         QStringLiteral(" SECRET "),
         {QStringLiteral("Bob"), QStringLiteral("bob"), {}},
         {},
         Expect::Store,
         {}},
        {"typed wrong",
         true,
         QStringLiteral("Anna"),
         true,
         QStringLiteral("guess"),
         {QStringLiteral("Anna"), QStringLiteral("secret"), {}},
         {},
         Expect::Refuse,
         QStringLiteral("The password specified is not correct.")},
        {"typed then cleared for a login with a password",
         true,
         QStringLiteral("Anna"),
         true,
         QString(),
         {QStringLiteral("Anna"), QStringLiteral("secret"), {}},
         {},
         Expect::Refuse,
         QStringLiteral("The password specified is not correct.")},
        {"typed then cleared for a login without one",
         true,
         QStringLiteral("Admin"),
         true,
         QString(),
         {},
         {},
         Expect::Store,
         {}},
        {"the logged-in user's own",
         true,
         QStringLiteral("Anna"),
         false,
         {},
         {QStringLiteral("ANNA"), QStringLiteral("SECRET"), {}},
         {},
         Expect::Store,
         {}},
        {"the logged-in user whose password changed since",
         true,
         QStringLiteral("Anna"),
         false,
         {},
         {QStringLiteral("Anna"), QStringLiteral("old"), {}},
         {},
         Expect::Refuse,
         QStringLiteral("The password specified is not correct.")},
        {"the stored login stays",
         true,
         QStringLiteral("Bob"),
         false,
         {},
         {QStringLiteral("Anna"), {}, {}},
         QStringLiteral("bob"),
         Expect::Keep,
         {}},
        {"another login, empty password refused",
         true,
         QStringLiteral("Bob"),
         false,
         {},
         {QStringLiteral("Anna"), {}, {}},
         QStringLiteral("Anna"),
         Expect::Refuse,
         QStringLiteral("The password specified is not correct.")},
        {"another login without a password",
         true,
         QStringLiteral("Admin"),
         false,
         {},
         {QStringLiteral("Anna"), {}, {}},
         {},
         Expect::Store,
         {}},
        {"off",
         false,
         QStringLiteral("Anna"),
         true,
         QStringLiteral("guess"),
         {},
         QStringLiteral("Anna"),
         Expect::Off,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->setValue(App, General, QStringLiteral("LoginName"), c.storedLoginName);
        store->setValue(App, General, QStringLiteral("Password"), QStringLiteral("earlier value"));
        store->setValue(App, General, QStringLiteral("Load Last Project"), QStringLiteral("untouched"));
        OptionsInForce options = defaultOptions();
        options.AutoLogin = !c.autoLogin;
        ProjectTabContent tab = projectTabContent(*db, options, c.loggedIn.userName);
        OptionsRules::setAutoLogin(tab, c.autoLogin);
        tab.userIndex = tab.userNames.indexOf(c.chosen);
        tab.passwordTyped = c.typed;
        tab.password = c.password;
        tab.loadLastProject = false;

        const ProjectTabSaved saved = saveProjectTab(*store, *db, keyFolder(), tab, c.loggedIn, options);
        EXPECT_TRUE(saved.failures.empty());
        const QString name = stored(General, QStringLiteral("LoginName"));
        const QString value = stored(General, QStringLiteral("Password"));
        switch (c.expect) {
            case Expect::Store: {
                EXPECT_FALSE(saved.refusal.has_value());
                EXPECT_EQ(name, c.chosen);
                EXPECT_FALSE(isDigest(value));
                auto row = db->openRecordset(QStringLiteral("Permissions"), Database::RecordsetType::Dynaset);
                row->findFirst(userNameCriteria(c.chosen));
                EXPECT_TRUE(
                    autoLoginValueMatches(keyFolder(), value, c.chosen, row->value(QStringLiteral("Password"))));
                break;
            }
            case Expect::Keep:
                EXPECT_EQ(name, c.chosen);
                EXPECT_EQ(value, QStringLiteral("earlier value"));
                break;
            case Expect::Refuse:
                ASSERT_TRUE(saved.refusal.has_value());
                EXPECT_EQ(saved.refusal->text, c.notice);
                EXPECT_EQ(saved.refusal->title, QStringLiteral("Invalid Password"));
                // Nothing of the tab is written, so the dialog can ask again.
                EXPECT_EQ(name, c.storedLoginName);
                EXPECT_EQ(value, QStringLiteral("earlier value"));
                EXPECT_EQ(stored(General, QStringLiteral("Load Last Project")), QStringLiteral("untouched"));
                EXPECT_NE(options.AutoLogin, c.autoLogin);
                break;
            case Expect::Off:
                EXPECT_EQ(name, QString());
                EXPECT_EQ(value, QString());
                break;
        }
        if (c.expect != Expect::Refuse) {
            EXPECT_EQ(stored(General, QStringLiteral("Load Last Project")), QStringLiteral("False"));
            EXPECT_EQ(options.AutoLogin, c.autoLogin);
            EXPECT_FALSE(options.LoadLastProject);
        }
    }
}

TEST_F(OptionsFormTest, AutomaticLoginOfAUserWhoLoggedInAutomaticallyIsKept) {
    auto row = db->openRecordset(QStringLiteral("Permissions"), Database::RecordsetType::Dynaset);
    row->findFirst(userNameCriteria(QStringLiteral("Anna")));
    const QVariant annaStored = row->value(QStringLiteral("Password"));
    row->close();
    const LoggedInUser automatic{QStringLiteral("Anna"), QString(),
                                 autoLoginValue(keyFolder(), QStringLiteral("Anna"), annaStored)};
    OptionsInForce options = defaultOptions();
    options.AutoLogin = true;
    ProjectTabContent tab = projectTabContent(*db, options, automatic.userName);
    AutoLoginChoice choice = chooseAutoLogin(*db, keyFolder(), tab, automatic, QString());
    EXPECT_EQ(choice.kind, AutoLoginChoice::Kind::Store);
    EXPECT_EQ(choice.value, automatic.autoLoginValue);

    // A value made with another account's key proves nothing here.
    const LoggedInUser foreign{
        QStringLiteral("Anna"), QString(),
        autoLoginValue(folder.filePath(QStringLiteral("other")), QStringLiteral("Anna"), annaStored)};
    choice = chooseAutoLogin(*db, keyFolder(), tab, foreign, QString());
    EXPECT_EQ(choice.kind, AutoLoginChoice::Kind::Refused);
}

}  // namespace
}  // namespace tallimar
