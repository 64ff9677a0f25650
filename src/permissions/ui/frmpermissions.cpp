/*
 * Shows one login at a time in a modeless window of fixed size and writes it back when the user
 * moves on, adds a login or closes. PermissionsAdmin does the table work, while shown_ holds the
 * login on display, typedPassword_ a password typed since, and closing_ that the window is on its
 * way out. Edits stay in the controls until saveShown collects them, so it has to run before
 * showUser replaces them. Flags of the logged-in user's own login also go into the session at
 * once, except the right to change permissions, which follows only after a successful save.
 */
#include "permissions/ui/frmpermissions.h"

#include "platform/database.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/projectdocument.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace tallimar {

namespace {

// Links a flag of the table to the matching member of the session's UserPermissions, as a pointer
// to member that flagClicked writes through. A new flag needs a case here, because a value without
// one falls through to AddUsers at the end.
bool UserPermissions::*sessionFlag(PermissionFlag flag) {
    switch (flag) {
        case PermissionFlag::AddUsers:
            return &UserPermissions::AddUsers;
        case PermissionFlag::RemoveUsers:
            return &UserPermissions::RemoveUsers;
        case PermissionFlag::AddFloors:
            return &UserPermissions::AddFloors;
        case PermissionFlag::RemoveFloors:
            return &UserPermissions::RemoveFloors;
        case PermissionFlag::Relocate:
            return &UserPermissions::Relocate;
        case PermissionFlag::ModifyInfo:
            return &UserPermissions::ModifyInfo;
        case PermissionFlag::ModifyFields:
            return &UserPermissions::ModifyFields;
        case PermissionFlag::EditFloors:
            return &UserPermissions::EditFloors;
        case PermissionFlag::ChangeOptions:
            return &UserPermissions::ChangeOptions;
        case PermissionFlag::ModifyReports:
            return &UserPermissions::ModifyReports;
    }
    return &UserPermissions::AddUsers;
}

MessageResult tell(const UserNotice& notice) {
    return showMessage(notice.text, notice.buttons, notice.icon, notice.title);
}

// An absent or empty notice shows nothing, so callers can pass on a result without testing it.
// Passing a plain UserNotice picks the other overload, which shows it in any case and returns the
// answer.
void tell(const std::optional<UserNotice>& notice) {
    if (notice && !notice->isEmpty()) tell(*notice);
}

// Holds the document by reference and asks its session at each call, so the answer follows changes
// made by flagClicked and saveShown. The document must outlive the function.
std::function<bool()> mayAdminister(ProjectDocument& document) {
    return [&document] { return document.session().mayChangePermissions(); };
}

}  // namespace

// Builds the controls, connects them and only then creates admin_ and loads the logins. The
// document must have an open database, since database_ is dereferenced here; showPermissionsWindow
// sees to that.
FrmPermissions::FrmPermissions(ProjectDocument& document, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      document_(document),
      database_(document.project().database) {
    setObjectName(QStringLiteral("FrmPermissions"));
    setWindowTitle(tr("Permissions"));
    // Qt deletes the window after an accepted close, but only once control is back in the event
    // loop. Code that runs on after close() can therefore still read closing_.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    // Positions and sizes are in twips. A width of 0 lets the control take its own preferred size,
    // which the labels use so that a longer translation still fits.
    auto place = [this](QWidget* control, int left, int top, int width = 0, int height = 0) {
        control->setParent(this);
        if (width == 0) {
            control->adjustSize();
            control->move(twipsToPixels(QPoint(left, top)));
        } else {
            control->setGeometry(twipsToPixels(QRect(left, top, width, height)));
        }
    };

    Label1 = new QLabel(tr("Name:"));
    place(Label1, 225, 90);
    CboUserName = new QComboBox;
    CboUserName->setObjectName(QStringLiteral("CboUserName"));
    CboUserName->setToolTip(tr("Select user name to assign permissions to"));
    place(CboUserName, 225, 330, 2490, 330);
    Label1->setBuddy(CboUserName);

    Label8 = new QLabel(tr("Password:"));
    place(Label8, 240, 720);
    TxtPassword = new QLineEdit;
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    TxtPassword->setEchoMode(QLineEdit::Password);
    TxtPassword->setToolTip(tr("Password for the user name. The password will not be displayed"));
    place(TxtPassword, 225, 960, 2490, 330);
    Label8->setBuddy(TxtPassword);

    Label2 = new QLabel(tr("Visible Tabs:"));
    place(Label2, 255, 1470);
    LstTabs = new QListWidget;
    LstTabs->setObjectName(QStringLiteral("LstTabs"));
    LstTabs->setToolTip(tr("The user will only be able to see the checked tabs"));
    place(LstTabs, 225, 1710, 2490, 960);
    Label2->setBuddy(LstTabs);

    using enum PermissionFlag;
    // The order on screen is independent of the enum, since each box is filed under its flag:
    // ChangeOptions has index 8 but stands fifth from the top. Each of the ten flags needs a box,
    // because showUser, saveShown and clearToolTips go through the whole array without testing for
    // null. QT_TRANSLATE_NOOP marks the texts for translation here, as tr later sees only a
    // variable.
    makeFlagBox(AddUsers, "chkAdduser", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Add Staff Members"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allows user to add new staff members"), 315);
    makeFlagBox(RemoveUsers, "chkRemoveuser", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Remove Staff Members"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allows user to remove staff members"), 615);
    makeFlagBox(AddFloors, "ChkAddFloor", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Add Floorplans"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allows user to add new floorplans to the project"), 885);
    makeFlagBox(RemoveFloors, "chkRemoveFloor", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Remove Floorplans"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allows user to remove floorplans from the project"),
                1185);
    makeFlagBox(ChangeOptions, "chkModifyPerms", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Modify Permissions"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allows user to assign permissions to other users"),
                1485);
    makeFlagBox(Relocate, "ChkRelocate", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Relocate Staff Members"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions",
                                  "Allows the user to drag names to new locations on the floorplan"),
                1785);
    makeFlagBox(
        ModifyInfo, "ChkModifyInfo", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Modify Information"),
        QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allows user to change information on the User Information Form"),
        2085);
    makeFlagBox(ModifyFields, "ChkModifyFields",
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Modify Fields and Tabs"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions",
                                  "Allows user to add, delete, move and resize fields on the user information form"),
                2385);
    makeFlagBox(EditFloors, "chkEditFloor", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Edit Floorplans"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allows user to edit a floorplan"), 2685);
    makeFlagBox(ModifyReports, "ChkModifyReports", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Modify Reports"),
                QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "Allow user to add, delete and modify reports"), 3000);

    auto makeButton = [&](const char* name, const char* caption, int top) {
        auto* button = new QPushButton(tr(caption));
        button->setObjectName(QLatin1String(name));
        // In a dialog, a focused push button with autoDefault takes over the Enter key. Switching
        // it off leaves Enter in the other controls to CmdExit, the default button.
        button->setAutoDefault(false);
        place(button, 5580, top, 1455, 435);
        return button;
    };
    cmdAddUser = makeButton("cmdAddUser", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "&Add User"), 315);
    CmdDeleteUser = makeButton("CmdDeleteUser", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "&Delete User"), 870);
    CmdExit = makeButton("CmdExit", QT_TRANSLATE_NOOP("tallimar::FrmPermissions", "E&xit"), 1425);
    CmdExit->setDefault(true);

    setFixedSize(twipsToPixels(QSize(7320, 3450)));
    // Centring uses rect(), so the fixed size has to be set first.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    // Emitted only when the user picks an entry, not by setCurrentIndex, so the code below can
    // move the box without starting another save. By now the box already shows the new name;
    // saving therefore goes by shown_ and not by the box.
    connect(CboUserName, &QComboBox::activated, this, [this](int index) {
        const QString name = CboUserName->itemText(index);
        if (!name.isEmpty()) chooseUser(name);
    });
    // The stored password is never shown; what is typed replaces it.
    connect(TxtPassword, &QLineEdit::textEdited, this, [this](const QString& text) { typedPassword_ = text; });
    connect(cmdAddUser, &QPushButton::clicked, this, &FrmPermissions::addUserClicked);
    connect(CmdDeleteUser, &QPushButton::clicked, this, &FrmPermissions::deleteUserClicked);
    connect(CmdExit, &QPushButton::clicked, this, &FrmPermissions::close);
    connect(&document_, &ProjectDocument::projectClosed, this, &FrmPermissions::closeWithProject);

    // Must exist before fillUserNames, which reads through it.
    admin_ = std::make_unique<PermissionsAdmin>(*database_, mayAdminister(document_));
    if (!document_.project().options.DisplayToolTips) clearToolTips();
    fillUserNames();
}

FrmPermissions::~FrmPermissions() = default;

// Creates the box for one flag and files it in flagBoxes. Its width is 5580 - 3105 - 30 = 2445
// twips, which ends 30 twips short of the buttons.
QCheckBox* FrmPermissions::makeFlagBox(PermissionFlag flag, const char* name, const char* caption, const char* tip,
                                       int top) {
    auto* box = new QCheckBox(tr(caption), this);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tr(tip));
    // As wide as the room up to the buttons.
    box->setGeometry(twipsToPixels(QRect(3105, top, 5580 - 3105 - 30, 300)));
    // Connected to clicked and not toggled: setChecked in showUser emits only toggled, so showing
    // a login is not mistaken for the user changing its flags.
    connect(box, &QCheckBox::clicked, this, [this, flag](bool ticked) { flagClicked(flag, ticked); });
    flagBoxes[size_t(flag)] = box;
    return box;
}

void FrmPermissions::clearToolTips() {
    for (QWidget* control :
         {static_cast<QWidget*>(CboUserName), static_cast<QWidget*>(TxtPassword), static_cast<QWidget*>(LstTabs)}) {
        control->setToolTip(QString());
    }
    for (QCheckBox* box : flagBoxes) box->setToolTip(QString());
}

QString FrmPermissions::shownUserName() const { return shown_ ? shown_->userName : QString(); }

// Loads the names and shows the first login. If reading fails, names stays empty, the box is
// cleared and nothing is shown.
void FrmPermissions::fillUserNames() {
    const QString label = QStringLiteral("SetupPermForm_ERR: ");
    PermissionsAdmin::Names names;
    reportingStep(label, [&] { names = admin_->userNames(); });
    if (names.notice) {
        tell(names.notice);
        return;
    }
    CboUserName->clear();
    CboUserName->addItems(names.names);
    if (CboUserName->count() == 0) return;
    CboUserName->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the first login has to be shown explicitly.
    reportingStep(label, [&] { showUser(CboUserName->itemText(0)); });
}

void FrmPermissions::chooseUser(const QString& userName) {
    // Saves the previous login while its edits are still in the controls. That save can close the
    // window, when users take away their own right to change permissions, and then no other login
    // may be loaded.
    saveShown();
    if (closing_) return;
    // MatchFixedString ignores case here. A name the box does not hold leaves its selection as it
    // is.
    const int index = CboUserName->findText(userName, Qt::MatchFixedString);
    if (index >= 0) CboUserName->setCurrentIndex(index);
    showUser(userName);
}

void FrmPermissions::showUser(const QString& userName) {
    // Forgets the old login before reading the new one. If the read fails, shown_ stays empty, and
    // saveShown, flagClicked and deleteUserClicked then have nothing to act on.
    shown_.reset();
    typedPassword_.reset();
    // clear() does not emit textEdited, so typedPassword_ stays unset and a save leaves the stored
    // password alone until the user types.
    TxtPassword->clear();
    LstTabs->clear();
    PermissionsAdmin::Shown result;
    try {
        result = admin_->showUser(userName);
    } catch (const EngineError& error) {
        tell(showingFailureNotice(error));
        return;
    } catch (const ProgramEnding&) {
        // Passed on before the general handler below can catch it, so that ending the program is
        // not reported as an error.
        throw;
    } catch (...) {
        showStandardError(QStringLiteral("DisplayUserPerms_ERR: "), std::current_exception());
        return;
    }
    if (!result.entry) {
        tell(result.notice);
        return;
    }
    shown_ = std::move(result.entry);
    for (int i = 0; i < PermissionFlagCount; ++i) {
        flagBoxes[size_t(i)]->setChecked(shown_->flags.values[size_t(i)]);
        // Admin keeps every right, whoever administers.
        flagBoxes[size_t(i)]->setEnabled(!shown_->flagsLocked);
    }
    for (const VisibleTab& tab : shown_->tabs) {
        // Giving the list as parent appends the item and hands it over to the list, so the tabs
        // keep the table's order.
        auto* item = new QListWidgetItem(tab.tabName, LstTabs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so it is set for unticked
        // tabs too.
        item->setCheckState(tab.visible ? Qt::Checked : Qt::Unchecked);
    }
}

// Writes the controls back to the row of the login shown. True means nothing is left to save,
// which includes having no login on display; false means the refusal or failure has been dealt
// with and the edits are not stored.
bool FrmPermissions::saveShown() {
    if (!shown_) return true;
    // Starts from a copy so that the name and the lock come from the login as it was loaded; flags
    // and tabs are then replaced by what the controls show. shown_ itself changes only after a
    // successful save.
    LoginEntry entry = *shown_;
    for (int i = 0; i < PermissionFlagCount; ++i) entry.flags.values[size_t(i)] = flagBoxes[size_t(i)]->isChecked();
    entry.tabs.clear();
    for (int i = 0; i < LstTabs->count(); ++i) {
        const QListWidgetItem* item = LstTabs->item(i);
        entry.tabs.push_back({item->text(), item->checkState() == Qt::Checked});
    }
    bool saved = false;
    try {
        const std::optional<UserNotice> notice = admin_->saveUser(entry, typedPassword_);
        tell(notice);
        saved = !notice;
    } catch (const EngineError& error) {
        // This may show nothing, for instance when the row is gone, but saved remains false and
        // the session is left untouched.
        tell(savingFailureNotice(error));
    } catch (const ProgramEnding&) {
        throw;
    } catch (...) {
        showStandardError(QStringLiteral("Data1_Validate_ERR: "), std::current_exception());
    }
    if (!saved) return false;
    shown_ = entry;
    // The password is stored now; without the reset, the next save of this login would write it
    // again.
    typedPassword_.reset();
    // Taking away one's own right to change permissions holds once it is
    // stored: until then the window could not even write it.
    UserPermissions& user = document_.session().user;
    // For the user's own login, the session takes over the right as stored. The locked login is
    // left out because saveUser does not write its flags.
    if (isOwnLogin(entry.userName, user.UserName) && !entry.flagsLocked) {
        user.ChangeOptions = entry.flags[PermissionFlag::ChangeOptions];
        if (!user.ChangeOptions) {
            // Nothing more may be written here: the window goes.
            shown_.reset();
            // With shown_ already empty, the save in closeEvent does nothing; otherwise it would
            // be refused for lack of the right just given up. When closeEvent itself started this
            // save, closing_ is set and no second close is made.
            if (!closing_) close();
        }
    }
    return true;
}

void FrmPermissions::flagClicked(PermissionFlag flag, bool ticked) {
    // Another login's flags, like the locked ones, have no effect on the session; they wait in the
    // boxes for saveShown.
    if (!shown_ || shown_->flagsLocked) return;
    if (!isOwnLogin(shown_->userName, document_.session().user.UserName)) return;
    // The right to change permissions is given up when the login is written.
    if (flag == PermissionFlag::ChangeOptions) return;
    // Changes the session before the row is written; the table follows at the next saveShown.
    document_.session().user.*sessionFlag(flag) = ticked;
    // The window is modeless: the commands must not offer what he may no
    // longer do while it stays open.
    document_.requestPermissionsApplied();
}

void FrmPermissions::addUserClicked() {
    const QString answer =
        askInput(tr("Type the User ID of the new user."), tr("New User"), QStringLiteral("New User"));
    PermissionsAdmin::Result result;
    const bool done = reportingStep(QStringLiteral("AddLoginUser_ERR: "), [&] { result = admin_->addUser(answer); });
    // A failure has already been reported by reportingStep, and a blank answer is meant to end
    // without a message.
    if (!done || result.outcome == PermissionsAdmin::Outcome::Cancelled) return;
    if (result.outcome == PermissionsAdmin::Outcome::Refused) {
        tell(result.notice);
        return;
    }
    // The new login is already in the table, but the old one still has its edits in the controls,
    // and showUser would discard them. If this save closes the window, the new login stays.
    saveShown();
    if (closing_) return;
    // Appended at the end, so that count() - 1 is its index.
    CboUserName->addItem(answer);
    CboUserName->setCurrentIndex(CboUserName->count() - 1);
    showUser(answer);
}

void FrmPermissions::deleteUserClicked() {
    if (!shown_) return;
    // Copied because shown_ is reset below, before the name is needed to find the entry in the
    // box.
    const QString name = shown_->userName;
    // Asked before the question, so that nobody confirms a deletion that would then be refused.
    // deleteUser checks again on its own.
    if (const std::optional<UserNotice> refusal = deletionRefusal(name)) {
        tell(*refusal);
        return;
    }
    const UserNotice question = deletionQuestion(name);
    if (showMessage(question.text, MessageButtons::YesNo, question.icon, question.title) != MessageResult::Yes) return;
    PermissionsAdmin::Result result;
    if (!reportingStep(QStringLiteral("DeleteLoginUser_ERR: "), [&] { result = admin_->deleteUser(name); })) return;
    if (result.outcome != PermissionsAdmin::Outcome::Done) {
        tell(result.notice);
        return;
    }
    // The row no longer exists, so its edits and password must be dropped, or the next save would
    // look for the deleted login.
    shown_.reset();
    typedPassword_.reset();
    const int index = CboUserName->findText(name, Qt::MatchFixedString);
    if (index >= 0) CboUserName->removeItem(index);
    if (CboUserName->count() == 0) return;
    // Shows the first remaining login directly, without chooseUser, as there is nothing left to
    // save.
    CboUserName->setCurrentIndex(0);
    showUser(CboUserName->itemText(0));
}

void FrmPermissions::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // Set before saving, so that saveShown does not call close() again from within this event
        // and a repeated close event does not save twice.
        closing_ = true;
        if (database_ && database_->isOpen()) saveShown();
        // The main window's commands follow the logged-in user's own flags.
        document_.requestPermissionsApplied();
    }
    // Accepted whatever the save returned, so a failed save does not keep the window open.
    event->accept();
}

void FrmPermissions::closeWithProject() {
    // A project already let go keeps what was written; a project being
    // replaced still takes the edits of the login shown.
    if (!database_ || !database_->isOpen()) closing_ = true;
    close();
}

// Returns null in two cases: silently when no project is open, and after a message when the user
// lacks the right. The window deletes itself on closing, so the caller must not delete it or rely
// on the pointer afterwards.
FrmPermissions* showPermissionsWindow(ProjectDocument& document, QWidget* owner) {
    if (!document.isOpen()) return nullptr;
    // A temporary object used only for the check, so that no window is built for a user who may
    // not use it. The window creates its own and checks again at each operation.
    PermissionsAdmin rights(document.project().requireDatabase(), mayAdminister(document));
    if (const std::optional<UserNotice> refusal = rights.rightsRefusal()) {
        tell(*refusal);
        return nullptr;
    }
    auto* window = new FrmPermissions(document, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace tallimar
