#pragma once

#include "app/programstate.h"
#include "dialogdouble.h"
#include "platform/formregistry.h"
#include "platform/settingsstore.h"
#include "shelldouble.h"
#include "testfolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace tallimar {

// Base of tests that use the shared program state. Each test starts from a
// state as at program start (resetProjectState()) with fresh services: a
// DialogDouble (`dialogs`), a settings store in the test's own temporary
// folder (`settings`), an empty FormRegistry (`forms`), a ShellDouble
// (`shell`), state().programFolder set to an empty folder "program"
// inside `folder`, and the user's configuration and data folders
// (XDG_CONFIG_HOME, XDG_DATA_HOME) set to empty folders "config" and "data"
// inside `folder`. At the end of the test every expected dialog must have
// been shown; the services that were installed before are put back.
//
//     class OptionsTest : public StateFixture {};
//     TEST_F(OptionsTest, ...) { dialogs->expectMessage("..."); ... }
//
// A fixture that overrides SetUp or TearDown calls these first / last.
class StateFixture : public ::testing::Test {
protected:
    // Listed members by staff slot holding these LoadIndexes, nobody
    // where the number is 0.
    static std::vector<StaffMember> membersNumbered(std::initializer_list<int> loadIndexes) {
        std::vector<StaffMember> members;
        for (const int loadIndex : loadIndexes) {
            members.emplace_back();
            members.back().loadIndex = loadIndex;
        }
        return members;
    }

    void SetUp() override {
        saved_ = {state().dialogs, state().settings, state().forms, state().shell, state().programFolder};
        resetProjectState();
        dialogs = std::make_shared<DialogDouble>();
        settings = std::make_shared<SettingsStore>(folder.filePath(QStringLiteral("settings")));
        forms = std::make_shared<FormRegistry>();
        shell = std::make_shared<ShellDouble>();
        state().dialogs = dialogs;
        state().settings = settings;
        state().forms = forms;
        state().shell = shell;
        state().programFolder = folder.makeFolder(QStringLiteral("program"));
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.makeFolder(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.makeFolder(QStringLiteral("data"))));
    }

    void TearDown() override {
        dialogs->verifyAllConsumed();
        resetProjectState();
        state().dialogs = saved_.dialogs;
        state().settings = saved_.settings;
        state().forms = saved_.forms;
        state().shell = saved_.shell;
        state().programFolder = saved_.programFolder;
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
        qputenv("XDG_DATA_HOME", savedDataHome_);
    }

    // A file in the program folder.
    QString programFile(const QString& name) const { return state().programFolder + QLatin1Char('/') + name; }
    // A file in the user's configuration folder.
    QString configFile(const QString& name) const { return folder.filePath(QStringLiteral("config/") + name); }

    TestFolder folder;
    std::shared_ptr<DialogDouble> dialogs;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<FormRegistry> forms;
    std::shared_ptr<ShellDouble> shell;

private:
    struct Services {
        std::shared_ptr<DialogService> dialogs;
        std::shared_ptr<SettingsStore> settings;
        std::shared_ptr<FormRegistry> forms;
        std::shared_ptr<ShellService> shell;
        QString programFolder;
    } saved_;
    QByteArray savedConfigHome_;
    QByteArray savedDataHome_;
};

}  // namespace tallimar
