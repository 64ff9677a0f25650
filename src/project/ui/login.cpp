#include "project/ui/login.h"

#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "project/autologin.h"
#include "project/loginrules.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/projectdocument.h"
#include "project/ui/frmlogin.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tallimar {

namespace {

const QString LoginLabel = QStringLiteral("UserLogin_ERR: ");

// The splash window keeps above every other window while the program
// starts; the login dialog must be seen above it, so a splash screen that
// stays on top leaves the topmost layer while the login runs and returns to
// it after a login.
class SplashLayer {
public:
    SplashLayer() {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowType() != Qt::SplashScreen) continue;
            if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
            splashes_.emplace_back(window);
            setTopmost(window, false);
        }
    }

    void restore() {
        for (const QPointer<QWidget>& splash : splashes_) setTopmost(splash, true);
    }

private:
    // Changing a window's flags hides it; it comes back where it was.
    static void setTopmost(QWidget* splash, bool topmost) {
        if (!splash || splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return;
        const QRect place = splash->geometry();
        const bool visible = splash->isVisible();
        splash->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        splash->setGeometry(place);
        if (visible) splash->show();
    }

    std::vector<QPointer<QWidget>> splashes_;
};

// The dialog is used with the arrow pointer even when the caller shows the
// hourglass.
bool askForLogin(ProjectDocument& document, SettingsStore* settings) {
    const bool pointer = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (pointer) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    struct RestorePointer {
        bool active;
        ~RestorePointer() {
            if (active) QApplication::restoreOverrideCursor();
        }
    } restorePointer{pointer};

    FrmLogin dialog(document, settings);
    dialog.exec();
    return !document.session().user.UserName.isEmpty();
}

// A project from before digests keeps its passwords in clear text; the
// first login with one typed replaces it by a digest. When the row cannot be
// changed now (held by another user) the login stands and the next one tries
// again.
void replaceClearTextPassword(Project& project, const QVariant& stored, const UserPermissions& user) {
    const QString storedText = stored.isNull() ? QString() : stored.toString();
    if (normalisedPassword(storedText).isEmpty() || isDigest(storedText)) return;
    try {
        storePasswordDigest(project, user.UserName, passwordDigest(user.Password));
    } catch (...) {
    }
}

// One try with the name and password in the session's user; true when they log in.
bool tryLogin(ProjectDocument& s, SettingsStore* settings) {
    UserPermissions& user = s.session().user;
    const LoginJudgement judgement = judgeLogin(*s.project().database, user, autoLoginKeyFolder(settings));
    if (judgement.verdict == LoginVerdict::UnknownName) {
        showMessage(unknownLoginNameText(user.UserName), MessageButtons::Ok, MessageIcon::Exclamation,
                    unknownLoginNameTitle());
        return false;
    }

    // The name is remembered even when the password is then refused, so the
    // dialog offers it next time.
    if (settings) {
        settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("UserID"),
                           user.UserName);
    }
    // The automatic login's value is tried in place of a password, and kept
    // for the next project as a password would be; a value that does not
    // fit (the password changed) is told as a wrong password, forgotten, and
    // the dialog asks for the real one.
    const bool automatic = !user.AutoLoginValue.isEmpty();
    if (judgement.verdict == LoginVerdict::WrongPassword) {
        user.AutoLoginValue.clear();
        showMessage(wrongPasswordText(), MessageButtons::Ok, MessageIcon::Exclamation, wrongPasswordTitle());
        return false;
    }
    if (!automatic) replaceClearTextPassword(s.project(), judgement.storedPassword, user);
    return true;
}

}  // namespace

QString logIn(ProjectDocument& document, SettingsStore* settings) {
    ProjectDocument& s = document;
    QString user;
    reportingStep(
        LoginLabel,
        [&] {
            if (!s.project().database) throw objectInvalidError();
            if (!s.project().database->hasTable(permissionsTableName())) createPermissionsTable(document);

            SplashLayer splash;
            bool askFirst = s.session().user.UserName.isEmpty();
            for (;;) {
                if (askFirst && !askForLogin(document, settings)) return;
                askFirst = true;
                if (tryLogin(document, settings)) {
                    splash.restore();
                    user = s.session().user.UserName;
                    return;
                }
            }
        },
        [](const EngineError& e) -> bool {
            if (e.number() == EngineErrorCode::EngineCannotStart) throw engineCannotStartEnding(e);
            return false;
        });
    return user;
}

}  // namespace tallimar
