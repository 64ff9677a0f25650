/*
 * Checks the functions behind making a new project: writing an empty project file, finding
 * templates, deleting a file about to be replaced, and copying a template over a target. The tests
 * work on real files below the fixture's folder and compare error numbers through errorNumberOf,
 * where 0 stands for no error. The deletion test also needs a process of its own to hold the file,
 * which SecondCopy starts and ends.
 */
#include "project/newproject.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/recordset.h"

#include "errornumber.h"
#include "statefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <tuple>

namespace tallimar {
namespace {

// Another copy of the program with the project open, in a process of its own.
class SecondCopy {
public:
    // Returns once the helper has printed a line starting with "ready", or gives up after about 20
    // seconds or when the helper has ended. Waiting in steps of 200 ms lets the loop look at the
    // time again. The caller has to check ready, as a failed start raises no error here.
    explicit SecondCopy(const QString& path) {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lockholder"),
                      {path, QStringLiteral("open-table"), QStringLiteral("Tallimar")});
        QElapsedTimer timer;
        timer.start();
        while (process.waitForStarted(10000) && !ready && timer.elapsed() < 20000) {
            if (process.canReadLine())
                ready = process.readLine().startsWith("ready");
            else if (!process.waitForReadyRead(200) && process.state() == QProcess::NotRunning)
                break;
        }
    }
    ~SecondCopy() {
        // kill() only asks for the end, so the wait lets the process go before the test carries
        // on.
        process.kill();
        process.waitForFinished(5000);
    }
    QProcess process;
    bool ready = false;
};

class NewProjectCoreTest : public StateFixture {};

TEST_F(NewProjectCoreTest, BasicProjectFileHasTheThreeTablesWithTheirColumns) {
    const QString path = folder.filePath(QStringLiteral("New.TLM"));
    createBasicProjectFile(path);

    auto db = Database::open(path);
    // The lists are compared in order, so the order of the tables counts as well as their names.
    EXPECT_EQ(db->tableNames(), QStringList({"Tallimar", "Tab Defs", "Floorplans"}));
    using Column = std::tuple<QString, int, int, bool>;  // name, type, size, empty allowed
    const std::vector<std::pair<QString, std::vector<Column>>> expected{
        {"Tallimar",
         {{"LoadIndex", FieldType::Integer, 2, false},
          {"LastName", FieldType::Text, 40, true},
          {"FirstName", FieldType::Text, 40, true},
          {"Extension", FieldType::Text, 40, true},
          {"Floor", FieldType::Text, 50, true},
          {"LocationX", FieldType::Long, 4, false},
          {"LocationY", FieldType::Long, 4, false}}},
        {"Tab Defs", {{"TAb Name", FieldType::Text, 40, false}, {"TAb Path", FieldType::Text, 100, false}}},
        {"Floorplans", {{"Floor Name", FieldType::Text, 50, false}, {"Floor Path", FieldType::Text, 140, false}}},
    };
    for (const auto& [table, columns] : expected) {
        SCOPED_TRACE(table.toStdString());
        std::vector<Column> actual;
        for (const FieldDef& f : db->tableDef(table).fields) {
            // The flag is taken for text fields only. A number such as LoadIndex gives false
            // whatever its allowZeroLength holds, which is why the expected rows say false there.
            actual.emplace_back(f.name, f.type, f.size, f.type == FieldType::Text && f.allowZeroLength);
        }
        EXPECT_EQ(actual, columns);
        EXPECT_EQ(db->openRecordset(table)->recordCount(), 0);
    }
}

TEST_F(NewProjectCoreTest, TemplatesAreFilesEndingInTplInAnyCase) {
    const QString programFolder = state().programFolder;
    // The last three must not count: a wrong ending, a longer ending, and a name with no dot
    // before tpl.
    for (const char* name : {"Office.TPL", "accounts.tpl", "Plant.Tpl", "notes.txt", "Old.tplx", "tpl"}) {
        folder.writeFile(QStringLiteral("program/") + QLatin1String(name), "x");
    }
    QDir(programFolder).mkdir(QStringLiteral("Folder.tpl"));

    QStringList entries = templateEntries(programFolder);
    // Sorting takes away the folder's own order. It goes by character code, so capitals come first
    // and accounts comes last.
    entries.sort();
    EXPECT_EQ(entries, QStringList({"Office", "Plant", "accounts"}));
    // The path has the ending as the file spells it, .TPL here and .Tpl below, so it can't be
    // built from the entry plus a fixed ending.
    EXPECT_EQ(templateFilePath(programFolder, QStringLiteral("Office")), programFolder + QStringLiteral("/Office.TPL"));
    EXPECT_EQ(templateFilePath(programFolder, QStringLiteral("Plant")), programFolder + QStringLiteral("/Plant.Tpl"));
    EXPECT_EQ(templateFilePath(programFolder, QStringLiteral("Folder")), QString());
    EXPECT_EQ(templateFilePath(programFolder, QStringLiteral("Missing")), QString());
}

TEST_F(NewProjectCoreTest, OldFileIsDeletedUnlessItIsOpenHereOrInAnotherCopy) {
    const QString other = folder.writeFile(QStringLiteral("other.tlm"), "old");
    deleteOldProjectFile(state().project(), other);
    EXPECT_FALSE(fileExists(other));
    EXPECT_EQ(
        errorNumberOf([&] { deleteOldProjectFile(state().project(), folder.filePath(QStringLiteral("none.tlm"))); }),
        0);

    const QString open = folder.filePath(QStringLiteral("open.tlm"));
    createBasicProjectFile(open);
    state().project().database = Database::open(open);
    // The detour through "/./" makes the text differ from the opened path while the file is the
    // same.
    EXPECT_TRUE(isOpenProjectFile(state().project(), folder.path() + QStringLiteral("/./open.tlm")));
    EXPECT_EQ(errorNumberOf([&] { deleteOldProjectFile(state().project(), open); }), FileErrorCode::PermissionDenied);
    EXPECT_TRUE(state().project().database->hasTable(QStringLiteral("Tallimar")));
    state().project().database->close();
    // The project still has its database object, but a closed one no longer counts as open.
    EXPECT_FALSE(isOpenProjectFile(state().project(), open));

    // This copy has closed the file, so a refusal from here on comes from the other process.
    SecondCopy copy(open);
    ASSERT_TRUE(copy.ready);
    EXPECT_TRUE(heldByAnotherCopy(open));
    EXPECT_EQ(errorNumberOf([&] { deleteOldProjectFile(state().project(), open); }), FileErrorCode::PermissionDenied);
    EXPECT_TRUE(fileExists(open));
    copy.process.kill();
    copy.process.waitForFinished(5000);
    EXPECT_FALSE(heldByAnotherCopy(open));
    deleteOldProjectFile(state().project(), open);
    EXPECT_FALSE(fileExists(open));
}

TEST_F(NewProjectCoreTest, TemplateCopyReplacesTheTargetOnlyWhenComplete) {
    const QString templatePath = folder.writeFile(QStringLiteral("program/Office.tpl"), "template");
    const QString target = folder.writeFile(QStringLiteral("P/New.TLM"), "old project");

    // The callback runs before the target is replaced. Its error 70 reaches the caller, the old
    // content stays, and no second file is left in the folder.
    EXPECT_EQ(errorNumberOf([&] {
                  copyTemplateFile(templatePath, target,
                                   [] { throw EngineError(70, QStringLiteral("Permission denied")); });
              }),
              70);
    EXPECT_EQ(folder.readFile(QStringLiteral("P/New.TLM")), "old project");
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("P"))).entryList(QDir::Files), QStringList({"New.TLM"}));

    // Without this flag the check inside the callback would pass unnoticed if the callback never
    // ran.
    bool askedBeforeReplacing = false;
    copyTemplateFile(templatePath, target, [&] {
        askedBeforeReplacing = true;
        EXPECT_EQ(folder.readFile(QStringLiteral("P/New.TLM")), "old project");
    });
    EXPECT_TRUE(askedBeforeReplacing);
    EXPECT_EQ(folder.readFile(QStringLiteral("P/New.TLM")), "template");

    EXPECT_EQ(errorNumberOf([&] { copyTemplateFile(templatePath, folder.filePath(QStringLiteral("no/x.tlm"))); }),
              FileErrorCode::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { copyTemplateFile(folder.filePath(QStringLiteral("gone.tpl")), target); }),
              FileErrorCode::FileNotFound);
}

}  // namespace
}  // namespace tallimar
