#pragma once

#include <QString>

namespace tallimar {

class Database;

// Who may take the lobby screen down: a login of the project whose user may
// change options, judged by the project's own login rules. Judging changes
// nothing, neither in the project nor in the session shown.
enum class LobbyLeaving { Allowed, UnknownName, WrongPassword, NotAllowed };

// Raises the engine's error when "Permissions" cannot be read.
LobbyLeaving judgeLobbyLeaving(Database& db, const QString& userName, const QString& password);

// What a refused leaving tells, as a title and a text.
QString lobbyLeavingRefusedTitle(LobbyLeaving verdict);
QString lobbyLeavingRefusedText(LobbyLeaving verdict, const QString& userName);

}  // namespace tallimar
