#include "platform/settingsstore.h"
#include "platform/engineerror.h"
#include "testfolder.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

const QString App = QStringLiteral("TALLIMAR");

QString fileText(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

int countSectionHeaders(const QString& text, const QString& section) {
    const QRegularExpression header(
        QStringLiteral("^\\[%?") + QRegularExpression::escape(section) + QStringLiteral("\\]$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    return int(text.count(header));
}

}  // namespace

TEST(SettingsStoreTest, LooksUpApplicationSectionAndKeyWithoutRegardToCase) {
    TestFolder folder;
    {
        SettingsStore store(folder.path());
        store.setValue(App, QStringLiteral("Office"), QStringLiteral("Zoom Percent"), QStringLiteral("5"));
        EXPECT_EQ(store.value(QStringLiteral("tallimar"), QStringLiteral("OFFICE"), QStringLiteral("zoom percent")),
                  QStringLiteral("5"));
        // A write under another spelling replaces the value instead of adding a second one.
        store.setValue(QStringLiteral("Tallimar"), QStringLiteral("OFFICE"), QStringLiteral("ZOOM PERCENT"),
                       QStringLiteral("6"));
    }
    SettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.value(App, QStringLiteral("office"), QStringLiteral("Zoom Percent")), QStringLiteral("6"));
    const QString text = fileText(reopened.filePath(App));
    EXPECT_EQ(countSectionHeaders(text, QStringLiteral("office")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[Office]"))) << "the first spelling is kept";
    EXPECT_EQ(text.count(QStringLiteral("percent"), Qt::CaseInsensitive), 1) << text.toStdString();
    EXPECT_EQ(reopened.value(App, QStringLiteral("Other"), QStringLiteral("Zoom Percent"), QStringLiteral("20")),
              QStringLiteral("20"));
}

TEST(SettingsStoreTest, GeneralInAnyCaseIsOneSection) {
    TestFolder folder;
    {
        SettingsStore store(folder.path());
        store.setValue(App, QStringLiteral("General"), QStringLiteral("Last Project"), QStringLiteral("/p/A.TLM"));
        store.setValue(App, QStringLiteral("GENERAL"), QStringLiteral("UserID"), QStringLiteral("Admin"));
        store.setValue(App, QStringLiteral("general"), QStringLiteral("LAST PROJECT"), QStringLiteral("/p/B.TLM"));
    }
    SettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.value(App, QStringLiteral("GENERAL"), QStringLiteral("Last Project")),
              QStringLiteral("/p/B.TLM"));
    EXPECT_EQ(reopened.value(App, QStringLiteral("General"), QStringLiteral("userid")), QStringLiteral("Admin"));
    const QString text = fileText(reopened.filePath(App));
    EXPECT_EQ(countSectionHeaders(text, QStringLiteral("general")), 1) << text.toStdString();
}

TEST(SettingsStoreTest, ReadsGeneralSectionsWrittenByHand) {
    TestFolder folder;
    folder.writeFile(QStringLiteral("TALLIMAR.ini"),
                     "[GENERAL]\nLast%20Project=/p/A.TLM\n[%General]\nUserID=Admin\n[office]\nFont%20Size=\" 9\"\n");
    SettingsStore store(folder.path());
    EXPECT_EQ(store.value(App, QStringLiteral("General"), QStringLiteral("Last Project")), QStringLiteral("/p/A.TLM"));
    EXPECT_EQ(store.value(App, QStringLiteral("General"), QStringLiteral("UserID")), QStringLiteral("Admin"));
    EXPECT_EQ(store.value(App, QStringLiteral("OFFICE"), QStringLiteral("font size")), QStringLiteral(" 9"));
    EXPECT_FALSE(store.unreadable());
}

TEST(SettingsStoreTest, KeepsBlanksAndCommasOfValues) {
    TestFolder folder;
    const QStringList values = {QStringLiteral(" 9"), QStringLiteral("a, b"), QStringLiteral("x=y;z"),
                                QStringLiteral("@Variant"), QString()};
    {
        SettingsStore store(folder.path());
        for (int i = 0; i < values.size(); ++i) {
            store.setValue(App, QStringLiteral("S"), QStringLiteral("k%1").arg(i), values[i]);
        }
    }
    SettingsStore reopened(folder.path());
    for (int i = 0; i < values.size(); ++i) {
        EXPECT_EQ(reopened.value(App, QStringLiteral("S"), QStringLiteral("k%1").arg(i), QStringLiteral("default")),
                  values[i]);
    }
}

TEST(SettingsStoreTest, CorruptFileReadsAsDefaultsIsKeptAsideAndIsReplacedByTheNextWrite) {
    const std::vector<QByteArray> corrupt = {QByteArray("[General\nUserID=Admin\n"),
                                             QByteArray("UserID=Admin\n\0\x01\x02\xff", 17)};
    for (const QByteArray& content : corrupt) {
        TestFolder folder;
        const QString path = folder.writeFile(QStringLiteral("TALLIMAR.ini"), content);
        {
            SettingsStore store(folder.path());
            EXPECT_EQ(store.value(App, QStringLiteral("General"), QStringLiteral("UserID"), QStringLiteral("Default")),
                      QStringLiteral("Default"));
            EXPECT_TRUE(store.unreadable());
            EXPECT_EQ(store.setAside(App).problem, SettingsStore::Problem::Unreadable);
            EXPECT_EQ(folder.readFile(path + QStringLiteral(".bad")), content);
            store.setValue(App, QStringLiteral("General"), QStringLiteral("UserID"), QStringLiteral("Bob"));
        }
        SettingsStore reopened(folder.path());
        EXPECT_FALSE(reopened.unreadable(App));
        EXPECT_EQ(reopened.value(App, QStringLiteral("General"), QStringLiteral("UserID")), QStringLiteral("Bob"));
    }
}

TEST(SettingsStoreTest, AFileLargerThanAnyTheProgramWritesIsSetAsideUnread) {
    TestFolder folder;
    QByteArray content("[General]\nUserID=Admin\n");
    const QByteArray filler = QByteArray("Note=") + QByteArray(200, 'x') + '\n';
    while (content.size() <= SettingsStore::MaxFileSize) content += filler;
    const QString path = folder.writeFile(QStringLiteral("TALLIMAR.ini"), content);
    {
        SettingsStore store(folder.path());
        EXPECT_EQ(store.value(App, QStringLiteral("General"), QStringLiteral("UserID"), QStringLiteral("Default")),
                  QStringLiteral("Default"));
        const SettingsStore::SetAside aside = store.setAside(App);
        EXPECT_EQ(aside.problem, SettingsStore::Problem::TooLarge);
        EXPECT_EQ(aside.path, path);
        EXPECT_EQ(aside.copy, path + QStringLiteral(".bad"));
        EXPECT_EQ(folder.readFile(path + QStringLiteral(".bad")).size(), content.size());
        EXPECT_FALSE(QFile::exists(path));
        store.setValue(App, QStringLiteral("General"), QStringLiteral("UserID"), QStringLiteral("Bob"));
    }
    // One just within the limit is read as it is.
    content.truncate(SettingsStore::MaxFileSize - 1);
    content.truncate(content.lastIndexOf('\n') + 1);
    folder.writeFile(QStringLiteral("TALLIMAR.ini"), content);
    SettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.value(App, QStringLiteral("General"), QStringLiteral("UserID")), QStringLiteral("Admin"));
    EXPECT_EQ(reopened.setAside(App).problem, SettingsStore::Problem::None);
}

TEST(SettingsStoreTest, RefusesAnEmptySectionOrKey) {
    TestFolder folder;
    SettingsStore store(folder.path());
    try {
        store.value(App, QString(), QStringLiteral("k"));
        FAIL() << "an empty section was accepted";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_THROW(store.setValue(App, QStringLiteral("S"), QString(), QStringLiteral("v")), EngineError);
}

TEST(SettingsStoreTest, ValuesTheUserHasNotSetComeFromTheMachinesFilesInOrder) {
    TestFolder folder;
    const QString etc = folder.writeFile(QStringLiteral("etc/Tallimar/tallimar.INI"),
                                         "[GENERAL]\nDisplay Tool tips=False\nLoad Last Project=False\n"
                                         "[Office]\nZoom Percent=50\n");
    const QString share = folder.writeFile(QStringLiteral("share/Tallimar/TALLIMAR.ini"),
                                           "[General]\nDisplay Tool tips=True\nUserID=shipped\n");
    folder.writeFile(QStringLiteral("bad/Tallimar/TALLIMAR.ini"), QByteArray("\0\0binary", 8));
    const QString user = folder.filePath(QStringLiteral("user/Tallimar"));
    const QStringList machine{folder.filePath(QStringLiteral("bad/Tallimar")),
                              folder.filePath(QStringLiteral("etc/Tallimar")),
                              folder.filePath(QStringLiteral("share/Tallimar"))};
    const QString general = QStringLiteral("GENERAL");
    {
        SettingsStore store(user, machine);
        store.setValue(App, general, QStringLiteral("Load Last Project"), QStringLiteral("True"));
        const struct {
            const char* section;
            const char* key;
            const char* value;
        } cases[] = {
            {"GENERAL", "Load Last Project", "True"},   // the user's own
            {"General", "display tool tips", "False"},  // the first machine file that has it
            {"GENERAL", "UserID", "shipped"},           // a later one
            {"OFFICE", "Zoom Percent", "50"},          {"GENERAL", "LoginName", "<default>"},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(store.value(App, QLatin1String(c.section), QLatin1String(c.key), QStringLiteral("<default>")),
                      QLatin1String(c.value))
                << c.key;
        }
        EXPECT_FALSE(store.unreadable());
        store.setValue(App, general, QStringLiteral("UserID"), QStringLiteral("mine"));
        EXPECT_EQ(store.value(App, general, QStringLiteral("UserID")), QStringLiteral("mine"));
    }
    // Only the user's file is ever written; a bad machine file is left where it is.
    EXPECT_EQ(
        fileText(etc),
        QStringLiteral("[GENERAL]\nDisplay Tool tips=False\nLoad Last Project=False\n[Office]\nZoom Percent=50\n"));
    EXPECT_EQ(fileText(share), QStringLiteral("[General]\nDisplay Tool tips=True\nUserID=shipped\n"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("bad/Tallimar/TALLIMAR.ini"))));
    EXPECT_TRUE(fileText(user + QStringLiteral("/TALLIMAR.ini")).contains(QStringLiteral("UserID=mine")));
}
