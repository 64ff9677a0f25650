/*
 * Runs the login of a project from start to end and checks who gets in, with which rights, and
 * what is left in the project and the settings store. A test builds a project through ProjectFile,
 * reopens it in the shared state, and calls login(), which runs logIn. The login takes its name
 * and password from the session, from the automatic login settings or from the modal dialog. While
 * the dialog blocks the call, a timer in LoginDialogDriver answers it from a queue of steps.
 * Message boxes go to the fixture's double, which must be told beforehand which messages to
 * expect.
 */
#include "app/programstate.h"
#include "options/options.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "project/autologin.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/ui/frmlogin.h"
#include "project/ui/login.h"
#include "projectfile.h"
#include "statefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <optional>

namespace tallimar {
namespace {

// What the test does in the login dialog each time it appears.
struct DialogStep {
    // The two Enter values send the key to the control itself instead of clicking OK, to show that
    // Return is accepted from either one.
    enum class Press { OK, Cancel, EnterInNames, EnterInPassword };
    QString choose;  // the entry to choose; "" keeps the preselected one
    QString typed;   // typed into the password box
    Press press = Press::OK;
};

// What the login dialog showed when it appeared.
struct DialogSeen {
    QString caption;
    QStringList names;
    QString preselected;
    // How many messages had been shown by then, which tells whether a refusal came before or after
    // this dialog.
    size_t messagesBefore = 0;
};

// Answers the login dialog while UserLogin runs it modal: polls for the
// dialog, records what it shows, then acts as the user would.
class LoginDialogDriver {
public:
    // The steps are taken over by value because they are used up one by one. The message double is
    // kept by reference and has to outlive the driver.
    LoginDialogDriver(std::vector<DialogStep> steps, const DialogDouble& messages)
        : steps_(std::move(steps)), messages_(messages) {
        // The timer fires only while an event loop runs, which here is the dialog's own, so the
        // test needs no second thread. The lambda holds this, so the driver must stay in place
        // while the timer runs.
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }

    const std::vector<DialogSeen>& seen() const { return seen_; }
    size_t stepsLeft() const { return steps_.size(); }

    // Called after the dialog has been recorded and before the step touches it, so it sees the
    // dialog as it opened.
    std::function<void(FrmLogin&)> whileShown;

private:
    // Gives each dialog one step, however often the timer fires while it is open. The dialog is
    // recorded first, then shown to whileShown, and then the next step is taken and carried out.
    void poll() {
        // Only within the dialog's own loop: showing it may let timers run first.
        if (QThread::currentThread()->loopLevel() == 0) return;
        // The cast gives null for no modal widget and for one of another kind alike; in both cases
        // the next poll tries again.
        auto* dialog = qobject_cast<FrmLogin*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        if (dialog == handled_) {
            // The step did not close the dialog; end it rather than wait forever.
            if (++pollsSinceStep_ == 400) {
                ADD_FAILURE() << "The login dialog stayed open after the test's step";
                dialog->reject();
            }
            return;
        }
        // Marked before the step is carried out, so a poll that comes in while the step is still
        // at work does not start a second one.
        handled_ = dialog;
        pollsSinceStep_ = 0;
        // With no entry chosen the index is -1 and a null string is recorded, which the tests
        // expect as {}.
        seen_.push_back({dialog->windowTitle(), itemsOf(*dialog->cboLoginName),
                         dialog->cboLoginName->currentIndex() < 0 ? QString() : dialog->cboLoginName->currentText(),
                         messages_.messageTexts().size()});
        // The dialog must be registered under its name for as long as it is open.
        EXPECT_EQ(state().forms->find(QStringLiteral("FrmLogin")), dialog);
        if (whileShown) whileShown(*dialog);
        // With no step left the dialog is cancelled, so logIn can return and the test fails
        // instead of hanging.
        if (steps_.empty()) {
            ADD_FAILURE() << "The login dialog appeared once more than expected";
            QTest::mouseClick(dialog->CmdCancel, Qt::LeftButton);
            return;
        }
        // A copy, because erasing the front element would leave a reference pointing at the wrong
        // step. It is removed before the press so that stepsLeft() is right as soon as the dialog
        // closes.
        const DialogStep step = steps_.front();
        steps_.erase(steps_.begin());
        if (!step.choose.isEmpty()) {
            const int index = dialog->cboLoginName->findText(step.choose);
            // findText gives -1 for a name not in the list. Setting that index would clear the
            // choice, so the failure is reported here, where the name is known.
            EXPECT_GE(index, 0) << step.choose.toStdString();
            dialog->cboLoginName->setCurrentIndex(index);
        }
        QTest::keyClicks(dialog->TxtPassword, step.typed);
        switch (step.press) {
            case DialogStep::Press::OK:
                QTest::mouseClick(dialog->CmdOK, Qt::LeftButton);
                break;
            case DialogStep::Press::Cancel:
                QTest::mouseClick(dialog->CmdCancel, Qt::LeftButton);
                break;
            case DialogStep::Press::EnterInNames:
                QTest::keyClick(dialog->cboLoginName, Qt::Key_Return);
                break;
            case DialogStep::Press::EnterInPassword:
                QTest::keyClick(dialog->TxtPassword, Qt::Key_Return);
                break;
        }
    }

    static QStringList itemsOf(const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i) items.push_back(box.itemText(i));
        return items;
    }

    // The front element is the step for the next dialog.
    std::vector<DialogStep> steps_;
    const DialogDouble& messages_;
    std::vector<DialogSeen> seen_;
    // Becomes null when the dialog is destroyed, so a later dialog created at the same address is
    // not mistaken for one already answered.
    QPointer<FrmLogin> handled_;
    int pollsSinceStep_ = 0;
    // Declared last and so destroyed first: no poll can reach the members above once they are
    // gone.
    QTimer timer_;
};

struct User {
    QString name;
    QVariant stored;          // the Password column as stored
    // Must hold ten entries, since addPermissions reads indexes 0 to 9 without checking.
    std::vector<bool> flags;  // the ten, in order
};

const std::vector<bool> AllRights(10, true);
const std::vector<bool> NoRights(10, false);
// A pattern that shows each flag reaching its own member.
const std::vector<bool> AnnasRights{true, false, true, false, true, false, true, false, true, false};

// The order has to match permissionFlagNames(), by which addPermissions writes the columns.
// AnnasRights alternates, so swapping two neighbours here would show up as a difference.
std::vector<bool> flagsOf(const UserPermissions& u) {
    return {u.AddUsers,   u.RemoveUsers,  u.AddFloors,  u.RemoveFloors,  u.Relocate,
            u.ModifyInfo, u.ModifyFields, u.EditFloors, u.ChangeOptions, u.ModifyReports};
}

class LoginTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        useMinimumPasswordHashLimits();
    }

    void TearDown() override {
        // Null when a test never opened a project. Tests that loop over cases have already closed
        // the last database, so close() is called on it a second time here.
        if (state().project().database) state().project().database->close();
        StateFixture::TearDown();
    }

    // A project at folder/<name>/office.tlm, so the caption must drop the folder.
    QString makeProject(const QString& name) {
        // emplace destroys the ProjectFile of the previous case before the new one is built, so a
        // test can call this once per case.
        project.emplace(folder.makeFolder(name) + QStringLiteral("/office.tlm"));
        return project->path();
    }

    // "Permissions" with a Password column of the given width, with or
    // without ModifyReports.
    void addPermissions(int passwordWidth, bool withModifyReports, const std::vector<User>& users) {
        // Works on the ProjectFile's own database, so it has to come before openProject(), which
        // closes that one.
        Database& db = project->db();
        TableDef table{permissionsTableName(), {}};
        for (const QString& flag : permissionFlagNames()) {
            if (withModifyReports || flag != QLatin1String("ModifyReports")) {
                table.fields.push_back(FieldDef::ofType(flag, FieldType::YesNo));
            }
        }
        table.fields.push_back(FieldDef::text(QStringLiteral("Password"), passwordWidth, true));
        table.fields.push_back(FieldDef::text(QStringLiteral("UserName"), 20, false));
        db.createTable(table);
        auto rs = db.openRecordset(permissionsTableName());
        for (const User& user : users) {
            rs->addNew();
            rs->setValue(QStringLiteral("UserName"), user.name);
            rs->setValue(QStringLiteral("Password"), user.stored);
            for (int i = 0; i < 10; ++i) {
                // Without ModifyReports the table lacks that column. Its flag is then left out,
                // and the other nine are still written by name.
                if (rs->hasField(permissionFlagNames()[i]))
                    rs->setValue(permissionFlagNames()[i], user.flags[size_t(i)]);
            }
            rs->update();
        }
    }

    // Opens the project as opening a project does up to the login.
    void openProject() {
        // The building connection is closed before the state opens the same file, so the login
        // works through a connection of its own.
        const QString path = project->path();
        project->close();
        state().project().path = path;
        state().project().database = Database::open(path);
    }

    QString storedPassword(const QString& userName) {
        auto rs = state().project().database->openRecordset(permissionsTableName());
        rs->findFirst(userNameCriteria(userName));
        // The result is a null string both for a missing user and for a null password. This check
        // tells the two apart.
        EXPECT_FALSE(rs->noMatch()) << userName.toStdString();
        return rs->noMatch() ? QString() : rs->value(QStringLiteral("Password")).toString();
    }

    QString setting(const QString& key) const {
        return settings->value(QStringLiteral("TALLIMAR"), QStringLiteral("GENERAL"), key);
    }
    void setSetting(const QString& key, const QString& value) {
        settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("GENERAL"), key, value);
    }

    // Runs the login with the dialog answered by the steps.
    QString login(const std::vector<DialogStep>& steps, std::vector<DialogSeen>* seen = nullptr,
                  const std::function<void(FrmLogin&)>& whileShown = {}) {
        // Lives for this one login, so its timer cannot answer a dialog of a later case. An empty
        // step list states that no dialog may appear.
        LoginDialogDriver driver(steps, *dialogs);
        driver.whileShown = whileShown;
        const QString result = logIn(state().document(), state().settings.get());
        // Together with the failure for a surplus dialog, this makes the number of dialogs exactly
        // the number of steps.
        EXPECT_EQ(driver.stepsLeft(), 0u) << "the login dialog appeared fewer times than expected";
        if (seen) *seen = driver.seen();
        return result;
    }

    std::optional<ProjectFile> project;
};

// A message box the login is expected to show. The text is also what the double is told to expect;
// the title is compared afterwards.
struct Message {
    QString text;
    QString title;
};

const QString Caption = QStringLiteral("Tallimar Login (office.tlm)");
const QString NotValid = QStringLiteral("The Login Name: 'CAROL' is not valid.\n\n");
const QString WrongPassword = QStringLiteral("The password specified is not correct.");

TEST_F(LoginTest, LogsInByStoredPasswordKnownNameAndDialog) {
    // Anna's password "Secret" is stored in the form given; Bob's "other"
    // stays in clear text throughout.
    enum class Stored { Digest, ClearText };
    using Press = DialogStep::Press;
    // A known name is returned as it was spelled, so "anna" stays "anna", while a name chosen in
    // the dialog comes back in capitals, "Anna" as "ANNA". Passwords match in any case and with
    // blanks around them.
    const struct {
        const char* what;
        Stored stored;
        // Null sends the login straight to the dialog. Otherwise name and password are tried
        // first, and the dialog follows only if they are refused.
        QString knownName;  // CurrentUser before the login
        QString knownPassword;
        QString lastUser;  // "UserID" in the settings store; null when never written
        std::vector<DialogStep> steps;
        std::vector<Message> messages;
        QString result;
        // Null means the setting keeps lastUser. A name that exists is stored even when its
        // password is wrong: ANNA with WRONG, then Cancel, leaves "ANNA" and already has Anna
        // preselected in the dialog. The unknown CAROL preselects nobody.
        QString userIdAfter;
        QString preselected;  // in the first dialog
    } cases[] = {
        {"known name and password against a digest", Stored::Digest, "ANNA", "SECRET", {}, {}, {}, "ANNA", "ANNA", {}},
        {"the name compares without regard to case", Stored::Digest, "anna", "secret", {}, {}, {}, "anna", "anna", {}},
        {"the dialog with the password in another case and blanks",
         Stored::Digest,
         {},
         {},
         {},
         {{"Anna", "  sEcReT ", Press::OK}},
         {},
         "ANNA",
         "ANNA",
         {}},
        {"a legacy clear-text password",
         Stored::ClearText,
         {},
         {},
         "anna",
         {{{}, "secret", Press::OK}},
         {},
         "ANNA",
         "ANNA",
         "Anna"},
        {"Enter in the name list acts as OK",
         Stored::Digest,
         {},
         {},
         "Anna",
         {{{}, "secret", Press::EnterInNames}},
         {},
         "ANNA",
         "ANNA",
         "Anna"},
        {"Enter in the password box acts as OK",
         Stored::ClearText,
         {},
         {},
         "Anna",
         {{{}, "Secret", Press::EnterInPassword}},
         {},
         "ANNA",
         "ANNA",
         "Anna"},
        {"an unknown name, then the dialog",
         Stored::Digest,
         "CAROL",
         "",
         {},
         {{"Admin", "", Press::OK}},
         {{NotValid, "Invalid Login Name"}},
         "ADMIN",
         "ADMIN",
         {}},
        {"a wrong password, then Cancel",
         Stored::Digest,
         "ANNA",
         "WRONG",
         {},
         {{{}, "", Press::Cancel}},
         {{WrongPassword, "Invalid Password"}},
         "",
         "ANNA",
         "Anna"},
        {"a wrong password in the dialog, then the right one",
         Stored::ClearText,
         {},
         {},
         "Anna",
         {{{}, "secrets", Press::OK}, {{}, "secret", Press::OK}},
         {{WrongPassword, "Invalid Password"}},
         "ANNA",
         "ANNA",
         "Anna"},
        {"a password for a login without one",
         Stored::Digest,
         {},
         {},
         "admin",
         {{{}, "x", Press::OK}, {{}, "  ", Press::OK}},
         {{WrongPassword, "Invalid Password"}},
         "ADMIN",
         "ADMIN",
         "Admin"},
        {"no entry preselected: OK counts as Cancel",
         Stored::Digest,
         {},
         {},
         {},
         {{{}, "secret", Press::OK}},
         {},
         "",
         {},
         {}},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetProjectState();
        // The fixture and the state share the new store, so values set here are the ones the login
        // reads. A fresh store for each case keeps an earlier UserID from preselecting a name.
        state().settings = settings =
            std::make_shared<SettingsStore>(folder.filePath(QStringLiteral("settings%1").arg(number)));
        dialogs->clear();
        // The counter moves on only here, so the settings folder above and the project folder of a
        // case get the same number.
        makeProject(QStringLiteral("case%1").arg(number++));
        // Made once and kept, because the stored text is later compared with it character by
        // character.
        const QVariant anna = c.stored == Stored::Digest ? QVariant(passwordDigest(QStringLiteral("Secret")))
                                                         : QVariant(QStringLiteral("Secret"));
        // Stored out of order: the dialog sorts them.
        addPermissions(c.stored == Stored::Digest ? 255 : 20, true,
                       {{"bob", QStringLiteral("other"), NoRights},
                        {"Anna", anna, AnnasRights},
                        {"Admin", QVariant(), AllRights}});
        openProject();
        state().session().user.UserName = c.knownName;
        state().session().user.Password = c.knownPassword;
        // A null lastUser leaves the key unwritten, as on a first start.
        if (!c.lastUser.isNull()) setSetting(QStringLiteral("UserID"), c.lastUser);
        for (const Message& m : c.messages) dialogs->expectMessage(m.text);

        std::vector<DialogSeen> seen;
        EXPECT_EQ(login(c.steps, &seen), c.result);

        // Has to stop the test on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(dialogs->shown().size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(dialogs->shown()[i].text, c.messages[i].text);
            EXPECT_EQ(dialogs->shown()[i].title, c.messages[i].title);
            EXPECT_EQ(dialogs->shown()[i].icon, MessageIcon::Exclamation);
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].caption, Caption);
            EXPECT_EQ(seen[i].names, (QStringList{"Admin", "Anna", "bob"}));
            // A refused name or password is told before the dialog comes (again).
            EXPECT_EQ(seen[i].messagesBefore, c.knownName.isEmpty() ? i : i + 1);
        }
        if (!seen.empty()) {
            EXPECT_EQ(seen.front().preselected, c.preselected);
        }
        // "UserID" holds the name as the login returned it, not as the Permissions table spells
        // it.
        EXPECT_EQ(setting(QStringLiteral("UserID")), c.userIdAfter.isNull() ? c.lastUser : c.userIdAfter);
        EXPECT_EQ(state().session().user.UserName, c.result);

        // Compared without case because the known name "anna" is returned unchanged and still has
        // to bring Anna's rights.
        if (c.result.compare(QLatin1String("ANNA"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(flagsOf(state().session().user), AnnasRights);
        } else if (c.result == QLatin1String("ADMIN")) {
            EXPECT_EQ(flagsOf(state().session().user), AllRights);
        } else {
            // Reached when the login was cancelled. The name of a refused attempt must not leave
            // any rights behind.
            EXPECT_EQ(flagsOf(state().session().user), NoRights);
        }
        // A clear-text password that logged in is now kept as a digest;
        // the others stay as they were.
        const QString annaAfter = storedPassword(QStringLiteral("Anna"));
        const bool annaLoggedIn = c.result.compare(QLatin1String("ANNA"), Qt::CaseInsensitive) == 0;
        if (c.stored == Stored::Digest) {
            EXPECT_EQ(annaAfter, anna.toString());
        } else if (annaLoggedIn) {
            // Two digests need not be equal as text, so the new one is checked by its form and by
            // matching the password, here in capitals.
            EXPECT_TRUE(isDigest(annaAfter)) << annaAfter.toStdString();
            EXPECT_TRUE(passwordMatches(annaAfter, QStringLiteral("SECRET")));
        } else {
            EXPECT_EQ(annaAfter, QStringLiteral("Secret"));
        }
        // Converting Anna's password must not touch the other rows, neither Bob's clear text nor
        // Admin's null.
        EXPECT_EQ(storedPassword(QStringLiteral("bob")), QStringLiteral("other"));
        EXPECT_EQ(storedPassword(QStringLiteral("Admin")), QString());
        // TearDown closes just the database the state holds at the end, so each case closes its
        // own.
        state().project().database->close();
    }
}

TEST_F(LoginTest, LegacyPasswordColumnIsWidenedForTheDigest) {
    makeProject(QStringLiteral("legacy"));
    // Clear text in a column of 20 characters, too narrow for a digest. The login has to widen the
    // column before it can replace the password.
    addPermissions(20, true,
                   {{"Anna", QStringLiteral("Secret"), AnnasRights}, {"bob", QStringLiteral("other"), NoRights}});
    openProject();
    state().session().user.UserName = QStringLiteral("ANNA");
    state().session().user.Password = QStringLiteral("SECRET");

    EXPECT_EQ(login({}), QStringLiteral("ANNA"));

    const TableDef permissions = state().project().database->tableDef(permissionsTableName());
    const FieldDef* password = permissions.field(QStringLiteral("Password"));
    ASSERT_NE(password, nullptr);
    // Compares the width with the digest really stored, so a PasswordColumnSize set too small
    // would be noticed even though the next check passed.
    EXPECT_GE(password->size, storedPassword(QStringLiteral("Anna")).size());
    EXPECT_EQ(password->size, PasswordColumnSize);
    EXPECT_TRUE(isDigest(storedPassword(QStringLiteral("Anna"))));
    EXPECT_EQ(storedPassword(QStringLiteral("bob")), QStringLiteral("other"));
}

TEST_F(LoginTest, AutomaticLoginWithTheValueTheSettingsStoreKeeps) {
    const struct {
        const char* what;
        bool storedAsDigest;  // otherwise Anna's "Secret" is clear text
    } cases[] = {{"the project keeps a digest", true}, {"the project keeps clear text", false}};
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetProjectState();
        const QVariant stored =
            c.storedAsDigest ? QVariant(passwordDigest(QStringLiteral("secret"))) : QVariant(QStringLiteral("Secret"));
        makeProject(QStringLiteral("auto%1").arg(number++));
        addPermissions(255, true, {{"Anna", stored, AnnasRights}});
        openProject();
        setSetting(QStringLiteral("LoginName"), QStringLiteral("Anna"));
        // The value is made from the settings folder, the login name and the password as stored in
        // the project, so it has to be built from the same stored value that was written to the
        // table.
        setSetting(QStringLiteral("Password"), autoLoginValue(settings->folder(), QStringLiteral("Anna"), stored));
        // Reads the settings just written, so it has to follow them. It is what turns AutoLogin
        // on.
        loadOptions(state().settingsStore(), state().project(), state().session());
        ASSERT_TRUE(state().project().options.AutoLogin);

        // No step is given, so a dialog would fail the test. The name comes back as the settings
        // spell it, not in capitals.
        EXPECT_EQ(login({}), QStringLiteral("Anna"));
        EXPECT_EQ(flagsOf(state().session().user), AnnasRights);
        // Nothing was typed, so a clear-text password stays as it is and the
        // automatic login goes on finding it.
        EXPECT_EQ(storedPassword(QStringLiteral("Anna")), stored.toString());
        state().project().database->close();
    }
}

TEST_F(LoginTest, OnlyAPasswordLogsIn) {
    // Whoever can read the project file can read its digests; none of them,
    // nor an automatic login made before the password changed, may open it.
    const QString annasDigest = passwordDigest(QStringLiteral("Secret"));
    const QString adminsDigest = passwordDigest(QStringLiteral("Boss"));
    // Made from a second digest of the same password, not from annasDigest. It must be refused
    // although both come from "Secret", because the value belongs to one stored digest and not to
    // the password.
    const QString annasOldValue =
        autoLoginValue(settings->folder(), QStringLiteral("Anna"), passwordDigest(QStringLiteral("Secret")));
    // The way the value reaches the login: through the session, through the dialog, or through the
    // automatic login settings.
    enum class Given { KnownPassword, Typed, Settings };
    const struct {
        const char* what;
        Given given;
        const char* name;
        QString value;
    } cases[] = {
        {"Anna's digest as the password given on the command line", Given::KnownPassword, "ANNA", annasDigest},
        {"Admin's digest as the password given on the command line", Given::KnownPassword, "ADMIN", adminsDigest},
        {"Admin's digest typed into the dialog", Given::Typed, "Admin", adminsDigest},
        {"a digest kept for the automatic login", Given::Settings, "Admin", adminsDigest},
        {"an automatic login from before the password changed", Given::Settings, "Anna", annasOldValue},
        {"Admin's automatic login value given as a password", Given::KnownPassword, "ADMIN",
         autoLoginValue(settings->folder(), QStringLiteral("Admin"), adminsDigest)},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetProjectState();
        dialogs->clear();
        makeProject(QStringLiteral("only%1").arg(number++));
        addPermissions(255, true, {{"Anna", annasDigest, AnnasRights}, {"Admin", adminsDigest, AllRights}});
        openProject();
        setSetting(QStringLiteral("UserID"), QLatin1String(c.name));
        // All cases share one settings store, so the automatic login of an earlier case is cleared
        // before the next one starts.
        setSetting(QStringLiteral("LoginName"), QString());
        setSetting(QStringLiteral("Password"), QString());
        std::vector<DialogStep> steps;
        switch (c.given) {
            case Given::KnownPassword:
                state().session().user.UserName = QLatin1String(c.name);
                state().session().user.Password = c.value;
                dialogs->expectMessage(WrongPassword);
                break;
            case Given::Typed:
                // This way needs two dialogs: the first is refused, and the second is cancelled by
                // the step added below.
                steps.push_back({QLatin1String(c.name), c.value, DialogStep::Press::OK});
                dialogs->expectMessage(WrongPassword);
                break;
            case Given::Settings:
                setSetting(QStringLiteral("LoginName"), QLatin1String(c.name));
                setSetting(QStringLiteral("Password"), c.value);
                loadOptions(state().settingsStore(), state().project(), state().session());
                dialogs->expectMessage(WrongPassword);
                break;
        }
        // Each refusal leads to a dialog, and cancelling it is the only way out. The empty result
        // below then shows that the value opened nothing.
        steps.push_back({{}, {}, DialogStep::Press::Cancel});

        EXPECT_EQ(login(steps), QString());
        EXPECT_EQ(flagsOf(state().session().user), NoRights);
        // Makes sure the refusal was really shown, and that the login did not end for some other
        // reason.
        dialogs->verifyAllConsumed();
        state().project().database->close();
    }
}

TEST_F(LoginTest, ProjectWithoutPermissionsGetsAdminAndDefault) {
    const struct {
        const char* what;
        QString lastUser;
        QString preselected;
    } cases[] = {{"no login name found before", {}, "Default"}, {"the last login name found", "ADMIN", "Admin"}};
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetProjectState();
        state().settings = settings =
            std::make_shared<SettingsStore>(folder.filePath(QStringLiteral("s%1").arg(number)));
        makeProject(QStringLiteral("bare%1").arg(number++));
        // No Permissions table has been added, so the login has to provide the two users itself.
        openProject();
        if (!c.lastUser.isNull()) setSetting(QStringLiteral("UserID"), c.lastUser);

        std::vector<DialogSeen> seen;
        // An empty password is enough for either user, and the chosen name comes back in capitals:
        // "Default" gives "DEFAULT".
        EXPECT_EQ(login({{{}, "", DialogStep::Press::OK}}, &seen), c.preselected.toUpper());

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].names, (QStringList{"Admin", "Default"}));
        EXPECT_EQ(seen[0].preselected, c.preselected);
        // Holds for Default as well as for Admin, so a project without permissions restricts
        // nobody.
        EXPECT_EQ(flagsOf(state().session().user), AllRights);
        state().project().database->close();
    }
}

TEST_F(LoginTest, ProjectWithoutModifyReportsLetsEveryUserDefineReports) {
    makeProject(QStringLiteral("old"));
    // The ModifyReports flag given for Anna is dropped because the column does not exist, so the
    // right she ends up with cannot come from this row.
    addPermissions(20, false, {{"Anna", QVariant(), NoRights}});
    openProject();
    state().session().user.UserName = QStringLiteral("ANNA");

    // Has to run before the login, which reads the flags from the table. This call brings the old
    // table up to date.
    ensurePermissionsTableCurrent(state().document());
    EXPECT_EQ(login({}), QStringLiteral("ANNA"));

    std::vector<bool> onlyReports = NoRights;
    // ModifyReports is the last of the ten flags, hence index 9.
    onlyReports[9] = true;
    EXPECT_EQ(flagsOf(state().session().user), onlyReports);
}

TEST_F(LoginTest, DialogHidesThePasswordAndKeepsItsSize) {
    makeProject(QStringLiteral("look"));
    addPermissions(255, true, {{"Anna", QVariant(), AnnasRights}});
    openProject();
    setSetting(QStringLiteral("UserID"), QStringLiteral("Anna"));

    // The checks sit in a callback that runs only if the dialog appears. Without this flag they
    // could be skipped unnoticed.
    bool checked = false;
    login({{{}, "hidden", DialogStep::Press::Cancel}}, nullptr, [&](FrmLogin& dialog) {
        checked = true;
        EXPECT_EQ(dialog.TxtPassword->echoMode(), QLineEdit::Password);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(dialog.cboLoginName->isEditable());
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Type your Login name and Password for this project."));
        EXPECT_EQ(dialog.Label2->text(), QStringLiteral("&User name:"));
        EXPECT_EQ(dialog.Label3->text(), QStringLiteral("&Password:"));
        EXPECT_FALSE(dialog.Image1->pixmap().isNull());
        // Centred up to the window frame, which is not known before it is shown.
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_LE((dialog.frameGeometry().center() - screen.center()).manhattanLength(), 8);
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(state().session().user.UserName.isEmpty());
    // The counterpart of the check in the driver: the dialog must have left the form list once the
    // login returns.
    EXPECT_FALSE(state().forms->isLoaded(QStringLiteral("FrmLogin")));
}

TEST_F(LoginTest, SplashLeavesTheTopmostLayerWhileTheDialogIsShown) {
    makeProject(QStringLiteral("splash"));
    addPermissions(255, true, {{"Anna", QVariant(), AnnasRights}});
    openProject();
    setSetting(QStringLiteral("UserID"), QStringLiteral("Anna"));
    // The splash is known by what it is, whatever name it has, if any.
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named frmSplash" : "unnamed");
        QWidget splash(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
        splash.setGeometry(100, 120, 200, 100);
        splash.show();
        if (named) forms->add(QStringLiteral("frmSplash"), &splash);
        // The first round leaves Anna logged in. Unless the user is cleared, the second round
        // would log in by the known name and show no dialog.
        state().session().user = UserPermissions{};

        // Stays empty if the dialog never appears, so the comparison with false below fails in
        // that case too.
        std::optional<bool> topmostDuringDialog;
        EXPECT_EQ(
            login({{{}, "", DialogStep::Press::OK}}, nullptr,
                  [&](FrmLogin&) { topmostDuringDialog = splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }),
            QStringLiteral("ANNA"));

        EXPECT_EQ(topmostDuringDialog, false);
        EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Changing the flags of a Qt window hides it, so the splash has to be shown again after
        // both changes, and at its old place.
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(splash.geometry(), QRect(100, 120, 200, 100));
    }
}

TEST_F(LoginTest, FailureShowsTheStandardMessageAndCountsAsCancelled) {
    makeProject(QStringLiteral("broken"));
    // The table has neither a Password column nor flags, so reading Anna's row fails in the middle
    // of the login.
    project->db().createTable({permissionsTableName(), {FieldDef::text(QStringLiteral("UserName"), 20)}});
    project->addRow(permissionsTableName(), {{QStringLiteral("UserName"), QStringLiteral("Anna")}});
    openProject();
    state().session().user.UserName = QStringLiteral("ANNA");
    dialogs->expectMessage(QStringLiteral("UserLogin_ERR: "));

    // The error stays inside logIn: the caller gets the same empty name as after Cancel.
    EXPECT_EQ(login({}), QString());

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("UserLogin_ERR:  3265")))
        << dialogs->shown()[0].text.toStdString();
    // Refused names and passwords come with an exclamation icon; this message has none.
    EXPECT_EQ(dialogs->shown()[0].icon, MessageIcon::None);
}

}  // namespace
}  // namespace tallimar
