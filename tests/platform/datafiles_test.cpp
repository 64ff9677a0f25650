/*
 * Checks which copy of a data file, settings file, template or stored option wins when several
 * folders hold one. The fixture points the two XDG search variables at folders of the test, and
 * each test writes small files there and compares the path or value found with the one expected.
 * The two single-file lookups fill the folders from the last searched to the first, so every new
 * file has to displace the answer before it. The template and option tests put all their files in
 * place first and then ask.
 */
#include "platform/datafiles.h"
#include "platform/settingsstore.h"
#include "project/newproject.h"
#include "statefixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// Points the desktop's installed data and system configuration folders at
// folders of the test, as an installed program sees /usr/share and /etc/xdg.
class DataFilesTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The environment belongs to the whole process, so the old values are kept for TearDown;
        // otherwise later tests would search folders of this one. A variable that was not set
        // comes back empty, which the XDG rules treat like an unset one.
        savedDataDirs_ = qgetenv("XDG_DATA_DIRS");
        savedConfigDirs_ = qgetenv("XDG_CONFIG_DIRS");
        // The list is separated by colons and searched from left to right, so usr/local/share
        // comes before usr/share.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(folder.makeFolder(QStringLiteral("usr/local/share")) +
                                                   QLatin1Char(':') + folder.makeFolder(QStringLiteral("usr/share"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder.makeFolder(QStringLiteral("etc/xdg"))));
    }
    void TearDown() override {
        qputenv("XDG_DATA_DIRS", savedDataDirs_);
        qputenv("XDG_CONFIG_DIRS", savedConfigDirs_);
        StateFixture::TearDown();
    }

private:
    QByteArray savedDataDirs_;
    QByteArray savedConfigDirs_;
};

}  // namespace

TEST_F(DataFilesTest, DataFilesComeFromTheInstalledFoldersBeforeTheProgramsOwn) {
    // Each step adds a copy of the manual to a folder searched earlier, and
    // that copy is the one found from then on.
    const char* steps[][2] = {
        {"program/talli30.html", "program/talli30.html"},
        {"usr/share/tallimar/talli30.html", "usr/share/tallimar/talli30.html"},
        {"usr/local/share/tallimar/TALLI30.HTML", "usr/local/share/tallimar/TALLI30.HTML"},
        {"data/tallimar/talli30.html", "data/tallimar/talli30.html"},
    };
    // Nothing is written yet: a file found nowhere gives an empty string, not a path where it
    // might have been.
    EXPECT_EQ(locateDataFile(QStringLiteral("talli30.html")), QString());
    // Files of earlier steps stay in place, so a step passes only if its folder is searched before
    // all those already filled. The third step also shows that the name matches in any case and
    // that the path comes back spelt as on disk.
    for (const auto& [written, found] : steps) {
        folder.writeFile(QLatin1String(written), "manual");
        EXPECT_EQ(locateDataFile(QStringLiteral("talli30.html")), folder.filePath(QLatin1String(found))) << written;
    }
    // The program's own folder stands last and is used as it is, while the others carry a tallimar
    // subfolder.
    EXPECT_EQ(dataFolders(), (QStringList{folder.filePath(QStringLiteral("data/tallimar")),
                                          folder.filePath(QStringLiteral("usr/local/share/tallimar")),
                                          folder.filePath(QStringLiteral("usr/share/tallimar")),
                                          folder.filePath(QStringLiteral("program"))}));
}

TEST_F(DataFilesTest, SettingsFileIsTheUsersThenTheMachinesThenAShippedOne) {
    // The order is the reverse of the search. The machine's and the user's files lie directly in
    // their configuration folders, without a tallimar subfolder.
    const char* steps[] = {"program/Tallimar.ini", "usr/share/tallimar/Tallimar.ini", "etc/xdg/Tallimar.ini",
                           "config/Tallimar.ini"};
    EXPECT_EQ(locateSettingsFile(QStringLiteral("Tallimar.ini")), QString());
    for (const char* written : steps) {
        folder.writeFile(QLatin1String(written), "UserForm Width=8000\n");
        EXPECT_EQ(locateSettingsFile(QStringLiteral("Tallimar.ini")), folder.filePath(QLatin1String(written)))
            << written;
    }
    EXPECT_EQ(writableSettingsFile(QStringLiteral("Tallimar.ini")),
              folder.filePath(QStringLiteral("config/Tallimar.ini")));
}

TEST_F(DataFilesTest, TemplatesOfEveryDataFolderAreOfferedOnceTheFirstCopyWinning) {
    folder.writeFile(QStringLiteral("program/Office.tpl"), "beside the program");
    folder.writeFile(QStringLiteral("program/Plant.tpl"), "beside the program");
    folder.writeFile(QStringLiteral("usr/share/tallimar/Office.tpl"), "installed");
    folder.writeFile(QStringLiteral("data/tallimar/Mine.tpl"), "the user's own");

    // Office exists in two folders but may appear once only. Sorting keeps the comparison free of
    // the order in which folders are listed.
    QStringList entries = templateEntries(dataFolders());
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"Mine", "Office", "Plant"}));
    // The installed folder precedes the program's in dataFolders(), so its Office wins; Plant
    // exists beside the program alone and is still found there.
    EXPECT_EQ(templateFilePath(dataFolders(), QStringLiteral("Office")),
              folder.filePath(QStringLiteral("usr/share/tallimar/Office.tpl")));
    EXPECT_EQ(templateFilePath(dataFolders(), QStringLiteral("Plant")),
              folder.filePath(QStringLiteral("program/Plant.tpl")));
    EXPECT_EQ(templateFilePath(dataFolders(), QStringLiteral("Missing")), QString());
}

TEST_F(DataFilesTest, TheOptionsStoreLivesInTheUsersConfigurationAndReadsTheMachinesDefaults) {
    // The fallback goes value by value, not file by file: the machine's file names only UserID, so
    // LoginName is still taken from the shipped file, whose own UserID is passed over.
    folder.writeFile(QStringLiteral("etc/xdg/Tallimar/TALLIMAR.ini"), "[GENERAL]\nUserID=machine\n");
    folder.writeFile(QStringLiteral("usr/share/tallimar/Tallimar/TALLIMAR.ini"),
                     "[GENERAL]\nUserID=shipped\nLoginName=Default\n");
    SettingsStore store;
    // The store's folder is the user's even though no file has been written there.
    EXPECT_EQ(store.folder(), folder.filePath(QStringLiteral("config/Tallimar")));
    EXPECT_EQ(store.value(QStringLiteral("TALLIMAR"), QStringLiteral("GENERAL"), QStringLiteral("UserID")),
              QStringLiteral("machine"));
    EXPECT_EQ(store.value(QStringLiteral("TALLIMAR"), QStringLiteral("GENERAL"), QStringLiteral("LoginName")),
              QStringLiteral("Default"));
}
