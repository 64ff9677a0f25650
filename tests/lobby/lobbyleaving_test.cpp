/*
 * Checks who may leave the lobby screen and what a refusal says. A temporary project gets a set of
 * logins, judgeLobbyLeaving() weighs a name and password against its stored permissions, and the
 * title and text functions turn the verdict into words. The logins have to be in the project
 * before anything is judged.
 */
#include "lobby/lobbyleaving.h"
#include "platform/database.h"
#include "project/passwords.h"
#include "projectfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(LobbyLeavingTest, OnlyALoginThatMayChangeOptionsLeaves) {
    useMinimumPasswordHashLimits();
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    project.addUser(QStringLiteral("Admin"), passwordDigest(QStringLiteral("SECRET")));
    project.addUser(QStringLiteral("Default"));
    // The third argument withholds the rights, so Viewer's empty password is accepted and the
    // refusal comes from the missing right.
    project.addUser(QStringLiteral("Viewer"), QString(), false);
    // Every right but the one that counts.
    std::vector<std::pair<QString, QVariant>> keeper{{QStringLiteral("UserName"), QStringLiteral("Keeper")}};
    for (const char* flag : {"AddUsers", "RemoveUsers", "AddFloors", "RemoveFloors", "Relocate", "ModifyInfo",
                             "ModifyFields", "EditFloors", "ModifyReports"}) {
        keeper.emplace_back(QLatin1String(flag), true);
    }
    // With the other flags true, a NotAllowed verdict for Keeper can only come from this one.
    keeper.emplace_back(QStringLiteral("ChangeOptions"), false);
    project.addRow(QStringLiteral("Permissions"), keeper);
    Database& db = project.db();

    struct Case {
        const char* name;
        const char* password;
        LobbyLeaving verdict;
    };
    // The digest was made from "SECRET", so "  Secret " passing shows that case and surrounding
    // blanks do not count, and "admin" shows the same of the case of names.
    const Case cases[] = {
        {"Admin", "secret", LobbyLeaving::Allowed},
        {"admin", "  Secret ", LobbyLeaving::Allowed},
        {"Default", "", LobbyLeaving::Allowed},
        {"Admin", "wrong", LobbyLeaving::WrongPassword},
        {"Admin", "", LobbyLeaving::WrongPassword},
        {"Nobody", "", LobbyLeaving::UnknownName},
        {"Viewer", "", LobbyLeaving::NotAllowed},
        {"Keeper", "", LobbyLeaving::NotAllowed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judgeLobbyLeaving(db, QString::fromUtf8(c.name), QString::fromUtf8(c.password)), c.verdict)
            << c.name << " / " << c.password;
    }
}

TEST(LobbyLeavingTest, ARefusalSaysWhy) {
    EXPECT_EQ(lobbyLeavingRefusedTitle(LobbyLeaving::WrongPassword), QStringLiteral("Invalid Password"));
    EXPECT_EQ(lobbyLeavingRefusedTitle(LobbyLeaving::UnknownName), QStringLiteral("Invalid Login Name"));
    // Looks for the quoted name alone, leaving the rest of the wording free.
    EXPECT_TRUE(lobbyLeavingRefusedText(LobbyLeaving::UnknownName, QStringLiteral("Nobody")).contains("'Nobody'"));
    EXPECT_TRUE(lobbyLeavingRefusedText(LobbyLeaving::NotAllowed, QStringLiteral("Viewer")).contains("Viewer"));
    EXPECT_TRUE(lobbyLeavingRefusedText(LobbyLeaving::NotAllowed, QStringLiteral("Viewer")).contains("options"));
}

}  // namespace
}  // namespace tallimar
