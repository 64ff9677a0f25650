/*
 * Runs lobbyCommandLine over a table of argument lists: a first argument of exactly --lobby yields
 * the remaining arguments joined by blanks, and the other lists yield nullopt.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <optional>

namespace tallimar {
namespace {

TEST(LobbyCommandLineTest, OnlyALeadingSwitchStartsTheLobbyWithTheRestAsItsCommandLine) {
    struct Case {
        QStringList arguments;
        std::optional<QString> lobby;
    };
    // A lone --lobby gives an engaged but empty string, which differs from nullopt. The switch in
    // second place or in capitals does not count.
    const Case cases[] = {
        {{QStringLiteral("--lobby"), QStringLiteral("/srv/Office.tlm")}, QStringLiteral("/srv/Office.tlm")},
        {{QStringLiteral("--lobby"), QStringLiteral("My Office.tlm"), QStringLiteral("/UAdmin"), QStringLiteral("/P")},
         QStringLiteral("My Office.tlm /UAdmin /P")},
        {{QStringLiteral("--lobby")}, QString()},
        {{QStringLiteral("/srv/Office.tlm"), QStringLiteral("--lobby")}, std::nullopt},
        {{QStringLiteral("--LOBBY"), QStringLiteral("Office.tlm")}, std::nullopt},
        {{QStringLiteral("Office.tlm")}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobbyCommandLine(c.arguments), c.lobby) << c.arguments.join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace tallimar
