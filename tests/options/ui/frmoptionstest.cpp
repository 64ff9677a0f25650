/*
 * Drives the project options dialog the way a user does, over a real project file inside the main
 * window of the base fixture. A typical test sets options on the open project, opens the dialog,
 * which fills itself from them, works its controls, and then presses OK or Cancel. The outcome is
 * read from two places: the options in memory and the texts in the settings store. The dialog is
 * destroyed by deferred deletion, so tests that need it gone flush those events by hand before
 * they go on.
 */
#include "app/commandid.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "mainwindowfixture.h"
#include "options/options.h"
#include "options/ui/frmoptions.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"
#include "platform/twips.h"
#include "project/autologin.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/ui/project.h"
#include "projectfile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tallimar {
namespace {

// The options dialog over a project opened by "Default" (no password),
// whose logins are Admin, Default and Anna (password "secret") and whose
// staff table also has a picture, a memo and a yes/no column.
class OptionsDialogTest : public MainWindowFixture {
protected:
    // The base set-up comes first because the folder, settings and window state used here belong
    // to it. A failed assertion in SetUp keeps the test body from running, so the tests can count
    // on an open project.
    void SetUp() override {
        MainWindowFixture::SetUp();
        useMinimumPasswordHashLimits();
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
        project.db().appendField(QStringLiteral("Tallimar"),
                                 FieldDef::ofType(QStringLiteral("Picture"), FieldType::Binary));
        project.db().appendField(QStringLiteral("Tallimar"),
                                 FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
        project.db().appendField(QStringLiteral("Tallimar"),
                                 FieldDef::ofType(QStringLiteral("Parking"), FieldType::YesNo));
        project.db().appendField(QStringLiteral("Tallimar"),
                                 FieldDef::ofType(QStringLiteral("Desk"), FieldType::Single));
        project.db().appendField(QStringLiteral("Tallimar"),
                                 FieldDef::ofType(QStringLiteral("Started"), FieldType::DateTime));
        project.addUser(QStringLiteral("Admin"));
        project.addUser(QStringLiteral("Default"));
        project.addUser(QStringLiteral("Anna"), passwordDigest(QStringLiteral("secret")));
        // The file is written through its own database connection, which is closed before the
        // document opens the same path.
        project.close();
        openProject(state().document(), state().settings.get(), project.path());
        ASSERT_TRUE(state().document().isOpen());
    }

    // Returns the dialog so that callers can write ASSERT_TRUE(open()), and also keeps it in the
    // member for the rest of the test.
    FrmOptions* open() {
        dialog = showOptionsWindow(state().document(), *settings, main);
        return dialog;
    }

    // Reads from the section shared by all projects, while projectSetting reads from the one
    // belonging to this project.
    QString general(const QString& key) {
        return settings->value(OptionsStore::Application, OptionsStore::GeneralSection, key);
    }
    // The section is named after the project file without its extension: Office.tlm gives
    // "Office".
    QString projectSetting(const QString& key) {
        return settings->value(OptionsStore::Application, QStringLiteral("Office"), key);
    }

    // Selects by exact text, including case and leading spaces, so font size 12 has to be given as
    // " 12". A missing entry gives index -1 and fails here, but the assertion only leaves this
    // helper; the calling test carries on.
    static void chooseEntry(QComboBox* list, const QString& text) {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }

    // Becomes null by itself when the dialog is destroyed, which is how the tests tell a closed
    // dialog from one that stayed open.
    QPointer<FrmOptions> dialog;
};

// Zoom by percent and zoom entire exclude each other on the tab although both options can be set
// at once. A percent found in the list wins; one that is not, such as 12, leaves its box unticked
// and lets zoom entire show. Table and field names match in any case but appear in the spelling of
// the database: "TALLIMAR" and "picture" show as "Tallimar/Picture".
TEST_F(OptionsDialogTest, TheDialogIsFilledFromTheOptionsInForce) {
    struct Case {
        const char* name;
        bool zoomEntire;
        int zoomPercent;
        DisplayFieldRef field1;
        // What the floorplans tab shows.
        bool byPercentTicked;
        const char* percentShown;
        bool entireTicked;
        // What the first display field's frame shows.
        const char* fieldShown;
        // True only for the picture column, since width, height and sample mean nothing for text,
        // numbers or dates.
        bool sizesShown;
    };
    const Case cases[] = {
        {"percent 20 wins over zoom entire",
         true,
         20,
         {"Tallimar", "Extension", 900, 1100, FieldType::Text},
         true,
         " 20",
         false,
         "Tallimar/Extension",
         false},
        {"percent 12 is not in the list",
         true,
         12,
         {"TALLIMAR", "picture", 600, 1500, FieldType::Binary},
         false,
         "",
         true,
         "Tallimar/Picture",
         true},
        {"no display field", false, 0, {"", "", 900, 1100, 0}, false, "", false, "None", false},
        {"a number field",
         true,
         80,
         {"Tallimar", "Desk", 900, 1100, FieldType::Single},
         true,
         " 80",
         false,
         "Tallimar/Desk",
         false},
        {"a date field",
         false,
         0,
         {"Tallimar", "STARTED", 900, 1100, FieldType::DateTime},
         false,
         "",
         false,
         "Tallimar/Started",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The options are changed in memory before the dialog opens, because it takes its contents
        // from them at that moment.
        state().project().options.ZoomEntire = c.zoomEntire;
        state().project().options.ZoomPercent = c.zoomPercent;
        state().project().displayField1 = c.field1;
        ASSERT_TRUE(open());

        EXPECT_EQ(dialog->ChkZoominOutPercent->isChecked(), c.byPercentTicked);
        EXPECT_EQ(dialog->CboZoomPercent->isEnabled(), c.byPercentTicked);
        EXPECT_EQ(dialog->CboZoomPercent->currentText(), QString::fromUtf8(c.percentShown));
        EXPECT_EQ(dialog->ChkZoomEntire->isChecked(), c.entireTicked);
        // An unlisted percent must not be added to the list: the count is the same for 12 as for
        // 20.
        EXPECT_EQ(dialog->CboZoomPercent->count(), 15);

        EXPECT_EQ(dialog->field1.fields->currentText(), QString::fromUtf8(c.fieldShown));
        // isHidden is asked rather than isVisible because a control on a tab page that is not in
        // front is never visible, whether or not the dialog has hidden it.
        EXPECT_EQ(!dialog->field1.width->isHidden(), c.sizesShown);
        EXPECT_EQ(!dialog->field1.sample->isHidden(), c.sizesShown);
        if (c.sizesShown) {
            EXPECT_EQ(dialog->field1.width->text(), QString::number(c.field1.PictureWidth));
            EXPECT_EQ(dialog->field1.height->text(), QString::number(c.field1.PictureHeight));
            // Sizes are kept in twips but the sample is laid out in pixels, so 600 by 1500 is
            // converted before it is compared.
            EXPECT_EQ(dialog->field1.sample->size(),
                      twipsToPixels(QSize(c.field1.PictureWidth, c.field1.PictureHeight)));
        }
        // Memo and yes/no columns are no display fields; the place columns neither.
        for (const char* absent : {"Tallimar/Notes", "Tallimar/Parking", "Tallimar/Floor", "Tallimar/LocationX"}) {
            EXPECT_EQ(dialog->field1.fields->findText(QString::fromUtf8(absent)), -1) << absent;
        }
        dialog->CmdCancel->click();
        // Deferred deletion normally waits for the event loop, which does not run between these
        // lines. Without this flush the pointer would still be set, and the check below would
        // fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(dialog);
    }

    // OK stores what the filled dialog shows: the percent, not zoom entire.
    state().project().options.ZoomEntire = true;
    state().project().options.ZoomPercent = 20;
    ASSERT_TRUE(open());
    dialog->CmdOK->click();
    // The filled dialog had the percent ticked and zoom entire unticked, so saving it untouched
    // turns the option from true to false, in the store as well as in memory.
    EXPECT_EQ(projectSetting(ProjectKey::ZoomEntire), QStringLiteral("False"));
    // The store gets the text of the list entry with its leading space, while the option in memory
    // is the plain number 20.
    EXPECT_EQ(projectSetting(ProjectKey::ZoomPercent), QStringLiteral(" 20"));
    EXPECT_FALSE(state().project().options.ZoomEntire);
    EXPECT_EQ(state().project().options.ZoomPercent, 20);
}

TEST_F(OptionsDialogTest, TheCheckBoxesGovernWhatTheyStandFor) {
    ASSERT_TRUE(open());
    // click() toggles, so the box is first put into a known state; from there the click surely
    // ticks it. Unlike setChecked, a click also sends the clicked signal, as a user's click would.
    dialog->ChkZoomEntire->setChecked(false);
    dialog->ChkZoomEntire->click();
    EXPECT_TRUE(dialog->ChkZoomEntire->isChecked());
    EXPECT_FALSE(dialog->ChkZoominOutPercent->isChecked());
    EXPECT_FALSE(dialog->CboZoomPercent->isEnabled());
    dialog->ChkZoominOutPercent->click();
    EXPECT_FALSE(dialog->ChkZoomEntire->isChecked());
    EXPECT_TRUE(dialog->CboZoomPercent->isEnabled());

    // Ticked comes before unticked, so each box is clicked at least once whatever state it opened
    // in: one that opens ticked is left alone in the first round and clicked in the second.
    for (bool ticked : {true, false}) {
        if (dialog->chkDefaultFloor->isChecked() != ticked) dialog->chkDefaultFloor->click();
        EXPECT_EQ(dialog->cboFloors->isEnabled(), ticked);
        if (dialog->ChkAutoLogin->isChecked() != ticked) dialog->ChkAutoLogin->click();
        EXPECT_EQ(dialog->CboUserNames->isEnabled(), ticked);
        EXPECT_EQ(dialog->TxtPassword->isEnabled(), ticked);
    }
}

TEST_F(OptionsDialogTest, TheSamplePictureFollowsASizeFrom100To3000Twips) {
    // A picture column is put in force before opening, so the size boxes and the sample are in use
    // from the start.
    state().project().displayField2 = {QStringLiteral("Tallimar"), QStringLiteral("Picture"), 900, 1100,
                                       FieldType::Binary};
    ASSERT_TRUE(open());
    QLabel* sample = dialog->field2.sample;
    const QSize start = twipsToPixels(QSize(900, 1100));
    ASSERT_EQ(sample->size(), start);
    // The rows build on each other: a width outside 100 to 3000, or one that is no number, leaves
    // the sample at the last good width. From 900, "50" changes nothing, "500" gives 500, "3001"
    // stays at 500, "3000" gives 3000 and "abc" stays there. Reordering the rows changes the
    // expected values.
    const struct {
        const char* width;
        int expectedWidth;
    } cases[] = {{"50", 900}, {"500", 500}, {"3001", 500}, {"3000", 3000}, {"abc", 3000}};
    for (const auto& c : cases) {
        // Pasted at once: typed key by key, "3001" would pass through 300.
        dialog->field2.width->selectAll();
        // Inserting over the selection replaces the old text in a single change.
        dialog->field2.width->insert(QString::fromUtf8(c.width));
        // The box itself has to accept the text, even "abc". Otherwise an unchanged sample could
        // merely mean that the input never arrived.
        ASSERT_EQ(dialog->field2.width->text(), QString::fromUtf8(c.width));
        EXPECT_EQ(sample->width(), twipsToPixels(c.expectedWidth)) << c.width;
        EXPECT_EQ(sample->height(), start.height()) << c.width;
    }
    // A text column hides the sizes; a picture column shows them with the sizes in force.
    chooseEntry(dialog->field2.fields, QStringLiteral("Tallimar/LastName"));
    EXPECT_FALSE(!dialog->field2.width->isHidden());
    EXPECT_FALSE(!dialog->field2.sample->isHidden());
    chooseEntry(dialog->field2.fields, QStringLiteral("Tallimar/Picture"));
    EXPECT_TRUE(!dialog->field2.width->isHidden());
    // Choosing the picture column again drops what was typed, here "abc", and returns to 900 by
    // 1100. Those are still in force because OK has not been pressed.
    EXPECT_EQ(dialog->field2.width->text(), QStringLiteral("900"));
    EXPECT_EQ(sample->size(), start);
}

// The project is opened as Default, so choosing Anna requires her password, while Default's own
// login is accepted with the password box untouched. " Secret" is accepted for "secret": neither
// the leading space nor the capital counts.
TEST_F(OptionsDialogTest, TheAutomaticLoginIsCheckedAgainstTheChosenLoginAndStoresItsKeyedValue) {
    struct Case {
        const char* name;
        const char* chosen;
        // No value means that the password box is not touched at all.
        std::optional<const char*> typed;
        const char* refusal;  // "" when stored
    };
    const Case cases[] = {
        {"a wrong password", "Anna", "wrong", "The password specified is not correct."},
        {"another login with nothing typed", "Anna", std::nullopt, "The password specified is not correct."},
        {"the right password in another case", "Anna", " Secret", ""},
        {"the logged-in user's own login", "Default", std::nullopt, ""},
    };
    const QString keyFolder = autoLoginKeyFolder(settings.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused round proves that nothing was stored by finding these two settings empty, so
        // they are emptied before each round and an earlier login cannot show through.
        settings->setValue(OptionsStore::Application, OptionsStore::GeneralSection, GeneralKey::LoginName, QString());
        settings->setValue(OptionsStore::Application, OptionsStore::GeneralSection, GeneralKey::Password, QString());
        ASSERT_TRUE(open());
        // Clicked only when unticked, as a click on a ticked box would turn the automatic login
        // off.
        if (!dialog->ChkAutoLogin->isChecked()) dialog->ChkAutoLogin->click();
        chooseEntry(dialog->CboUserNames, QString::fromUtf8(c.chosen));
        if (c.typed) QTest::keyClicks(dialog->TxtPassword, QString::fromUtf8(*c.typed));
        const bool refused = *c.refusal != '\0';
        // The message has to be announced before the click on OK, which is what brings it up.
        if (refused) dialogs->expectMessage(QString::fromUtf8(c.refusal));
        dialog->CmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (refused) {
            // Nothing is stored and the dialog stays for another try.
            EXPECT_TRUE(dialog);
            EXPECT_EQ(general(GeneralKey::LoginName), QString());
            EXPECT_EQ(general(GeneralKey::Password), QString());
            // The refused dialog is still open and has to be gone before the next round opens its
            // own.
            dialog->CmdCancel->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        EXPECT_FALSE(dialog);
        const QString name = QString::fromUtf8(c.chosen);
        EXPECT_EQ(general(GeneralKey::LoginName), name);
        const QString value = general(GeneralKey::Password);
        // The login's row is read from the project database because the settings value is checked
        // against the password stored there, not against the text typed into the dialog.
        auto rs = state().project().requireDatabase().openRecordset(QStringLiteral("Permissions"),
                                                                    Database::RecordsetType::Dynaset);
        rs->findFirst(userNameCriteria(name));
        const QVariant storedPassword = rs->value(QStringLiteral("Password"));
        EXPECT_TRUE(isAutoLoginValue(value)) << value.toStdString();
        // Matching needs the key folder, the login name and the stored password together; the
        // value alone is not enough.
        EXPECT_TRUE(autoLoginValueMatches(keyFolder, value, name, storedPassword));
        // Never a password nor a digest of one.
        EXPECT_FALSE(isDigest(value));
        // Copying the password column into the settings would fail here.
        EXPECT_NE(value, storedPassword.toString());
    }
}

// The seconds make a full round: 40 from the options into the box, then 25 from the box into both
// the store and the options.
TEST_F(OptionsDialogTest, TheFloorplansTabSetsTheSecondsTheLobbyShowsEachFloor) {
    state().project().options.LobbySeconds = 40;
    ASSERT_TRUE(open());
    QSpinBox* seconds = dialog->SpnLobbySeconds;
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->value(), 40);
    // A box of seconds: too few to read is not offered.
    seconds->setValue(1);
    // The spin box pulls a value below its range up to the minimum, so 1 becomes
    // MinimumLobbySeconds instead of being refused.
    EXPECT_EQ(seconds->value(), MinimumLobbySeconds);
    seconds->setValue(25);
    dialog->CmdOK->click();
    EXPECT_EQ(projectSetting(QStringLiteral("LobbySeconds")), QStringLiteral("25"));
    EXPECT_EQ(state().project().options.LobbySeconds, 25);
}

// The rows separate two signals that cost different work. Another font size asks for the floorplan
// again but not for the list of members, another display field does the reverse, and saving
// without a change sends neither.
TEST_F(OptionsDialogTest, SavingTheNamePanelsTabReloadsThePlanOnlyForAChangeAndListsAgainForAnotherField) {
    struct Case {
        const char* name;
        // What the user changes between opening the dialog and pressing OK.
        std::function<void(FrmOptions&)> change;
        int reloads;
        int relists;
    };
    const Case cases[] = {
        {"nothing changed", [](FrmOptions&) {}, 0, 0},
        {"another font size", [](FrmOptions& d) { chooseEntry(d.CboPanelFontSize, QStringLiteral(" 12")); }, 1, 0},
        {"another field", [](FrmOptions& d) { chooseEntry(d.field1.fields, QStringLiteral("Tallimar/LastName")); }, 0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New spies in each round start counting at zero. They are set up before the dialog opens,
        // so a signal sent by merely opening it would be counted too.
        QSignalSpy reloads(&state().document(), &ProjectDocument::floorplanReloadRequested);
        QSignalSpy relists(&state().document(), &ProjectDocument::membersReloaded);
        ASSERT_TRUE(open());
        c.change(*dialog);
        dialog->CmdOK->click();
        EXPECT_EQ(reloads.count(), c.reloads);
        EXPECT_EQ(relists.count(), c.relists);
        // Clears away the saved dialog before the next round opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What one row saves stays in force for the next. The font size of the second row must
    // therefore still be 12 after the third row has saved only another field.
    EXPECT_EQ(state().project().displayField1.FieldName, QStringLiteral("LastName"));
    EXPECT_EQ(projectSetting(ProjectKey::OptionalFieldName), QStringLiteral("LastName"));
    EXPECT_EQ(projectSetting(ProjectKey::FontSize), QStringLiteral(" 12"));
    EXPECT_FLOAT_EQ(state().project().options.PanelFontSize, 12);
}

TEST_F(OptionsDialogTest, TheOptionsCommandShowsOneDialogAndCancelKeepsEveryOption) {
    QAction* command = main->commands().action(CommandId::Options);
    ASSERT_TRUE(command->isEnabled());
    // Triggered twice on purpose: the second call must not add a dialog to the one already open.
    command->trigger();
    command->trigger();
    // The dialog is a child of the main window, so a search among its children finds any extra
    // one.
    const QList<FrmOptions*> shown = main->findChildren<FrmOptions*>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->windowTitle(), QStringLiteral("Project Options"));
    EXPECT_EQ(shown.front()->Preftab->count(), 4);

    // The value is remembered rather than assumed, so the check after Cancel holds for either
    // default.
    const bool before = state().project().options.DuplicateNameWarning;
    shown.front()->chkDuplicatename->click();
    shown.front()->CmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->findChildren<FrmOptions*>().isEmpty());
    EXPECT_EQ(state().project().options.DuplicateNameWarning, before);
    // Cancel must keep the change out of the settings store as well, not just out of memory.
    EXPECT_EQ(general(GeneralKey::DuplicateNameWarning), QString());
}

TEST_F(OptionsDialogTest, TheDialogClosesWithTheProject) {
    ASSERT_TRUE(open());
    // The dialog works on the document's options, so it must not outlive the project. Closing the
    // document alone, with no button pressed, has to bring it down.
    state().document().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
}

TEST_F(OptionsDialogTest, WithTheTooltipOptionOffNoControlShowsATooltip) {
    for (const bool tips : {true, false}) {
        // Set before opening, and the dialog is opened anew for each value, so the result does not
        // depend on an open dialog noticing the change.
        state().project().options.DisplayToolTips = tips;
        ASSERT_TRUE(open());
        int withTip = 0;
        // Counts the controls at any depth that have a tooltip. With the option on, one is enough;
        // with it off, a single leftover fails the test.
        for (const QWidget* control : dialog->findChildren<QWidget*>()) withTip += control->toolTip().isEmpty() ? 0 : 1;
        EXPECT_EQ(withTip > 0, tips);
        // Follows one particular control as well, so that the count cannot be met by some other
        // widget alone.
        EXPECT_EQ(dialog->ChkAutoLogin->toolTip().isEmpty(), !tips);
        dialog->CmdCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace tallimar
