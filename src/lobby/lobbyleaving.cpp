/*
 * Judges a typed login in two stages, first by the project's login rules and then by the right to
 * change options, and words the refusal for each outcome. A caller judges first and hands the same
 * verdict to the title and text functions.
 */
#include "lobby/lobbyleaving.h"

#include "project/loginrules.h"
#include "project/userpermissions.h"

#include <QCoreApplication>

namespace tallimar {

LobbyLeaving judgeLobbyLeaving(Database& db, const QString& userName, const QString& password) {
    // A fresh user: nothing of an automatic login is ever taken here.
    UserPermissions user;
    user.UserName = userName;
    user.Password = password;
    switch (judgeLogin(db, user, QString()).verdict) {
        case LoginVerdict::UnknownName:
            return LobbyLeaving::UnknownName;
        case LoginVerdict::WrongPassword:
            return LobbyLeaving::WrongPassword;
        case LoginVerdict::LoggedIn:
            break;
    }
    // The right is read after the login was accepted; an unknown name or a wrong password has
    // returned before this line.
    return user.ChangeOptions ? LobbyLeaving::Allowed : LobbyLeaving::NotAllowed;
}

QString lobbyLeavingRefusedTitle(LobbyLeaving verdict) {
    switch (verdict) {
        case LobbyLeaving::UnknownName:
            return unknownLoginNameTitle();
        case LobbyLeaving::WrongPassword:
            return wrongPasswordTitle();
        case LobbyLeaving::NotAllowed:
        // Allowed has no refusal to tell: it gets the general title here and an empty text from
        // lobbyLeavingRefusedText.
        case LobbyLeaving::Allowed:
            break;
    }
    return QCoreApplication::translate("LobbyLeaving", "Lobby Screen");
}

QString lobbyLeavingRefusedText(LobbyLeaving verdict, const QString& userName) {
    switch (verdict) {
        case LobbyLeaving::UnknownName:
            return unknownLoginNameText(userName);
        case LobbyLeaving::WrongPassword:
            return wrongPasswordText();
        case LobbyLeaving::NotAllowed:
            return QCoreApplication::translate("LobbyLeaving",
                                               "'%1' may not change options, so may not leave the lobby screen.")
                .arg(userName);
        case LobbyLeaving::Allowed:
            break;
    }
    return {};
}

}  // namespace tallimar
