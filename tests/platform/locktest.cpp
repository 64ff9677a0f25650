/*
 * Checks what one copy of the program meets when another has the same project open. The other copy
 * is a real second process, a SecondCopy, which takes its claims, reports when it is ready and
 * then waits for a word, runs for a set time or writes on. The tests follow one order: make the
 * project, start the other copy and assert that it is ready, try the operation here and compare
 * the error number, then let the other go and see that the way is free. Tests on SharedLockTest
 * run on a project file and on a server; the others concern the file and its lock file.
 */
#include "enginebackend.h"
#include "platform/database.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "secondcopy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>
#include <map>

using namespace tallimar;

namespace {

// Gives each test a fresh project whose one table holds three rows: LoadIndex 1 to 3, the names
// Name1 to Name3, and 0 in LocationX. The tests address the columns by these positions, 0 to 2.
class LockTest : public ::testing::Test {
protected:
    void SetUp() override { makeProject(dir.filePath(QStringLiteral("shared.tlm"))); }

    // Also sets path, which openHere() and the second copies use. The database and record set are
    // locals, so they are let go before a test starts another copy.
    void makeProject(const QString& location) {
        path = location;
        auto db = Database::create(path);
        db->createTable({QStringLiteral("Tallimar"),
                         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                          FieldDef::text(QStringLiteral("LastName"), 40, true),
                          FieldDef::ofType(QStringLiteral("LocationX"), FieldType::Long)}});
        auto rs = db->openRecordset(QStringLiteral("Tallimar"));
        for (int i = 1; i <= 3; ++i) {
            rs->addNew();
            rs->setValue(0, i);
            rs->setValue(1, QStringLiteral("Name%1").arg(i));
            rs->setValue(2, 0);
            rs->update();
        }
    }

    std::shared_ptr<Database> openHere() {
        auto db = Database::open(path);
        // Half a second is enough to meet a lock and keeps the error well inside the ten seconds
        // lockErrorOf() allows.
        db->setLockTimeout(500);
        return db;
    }

    // Runs an action that must fail with a lock error, and checks that the
    // error came rather than a hang.
    int lockErrorOf(const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
        // Stays 0 when the action succeeds, so a lock that was not noticed fails the caller's
        // comparison. Exceptions other than EngineError are passed on.
        int number = 0;
        try {
            action();
        } catch (const EngineError& e) {
            number = e.number();
        }
        EXPECT_LT(timer.elapsed(), 10000) << "the operation waited instead of reporting the lock";
        return number;
    }

    QTemporaryDir dir;
    QString path;
};

// What another copy holds means the same on a project file and on a server,
// where the claims are the server's own locks.
class SharedLockTest : public LockTest, public ::testing::WithParamInterface<Backend> {
protected:
    // Does not call the base SetUp, which would make the project in the temporary folder instead
    // of where this backend keeps it. The backend must be set first, since both the skip and
    // pathOf() go by it.
    void SetUp() override {
        locations.backend = GetParam();
        TALLIMAR_SKIP_WITHOUT_SERVER(locations.backend);
        makeProject(locations.pathOf(QStringLiteral("shared.tlm")));
    }

    BackendLocations locations;
};

// Every TEST_P below runs twice, once on each backend.
INSTANTIATE_TEST_SUITE_P(Both, SharedLockTest, ::testing::Values(Backend::File, Backend::Server), backendName);

TEST_P(SharedLockTest, ARecordBeingEditedElsewhereIsReportedLockedAndKeepsItsValue) {
    SecondCopy other(path, QStringLiteral("edit-row"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    auto db = openHere();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    // A record set opens on its first record, the very one the other copy is editing. Editing and
    // deleting are refused alike.
    EXPECT_EQ(lockErrorOf([&] { rs->edit(); }), 3260);
    EXPECT_EQ(lockErrorOf([&] { rs->deleteRecord(); }), 3260);
    // Other records stay free.
    rs->moveNext();
    rs->edit();
    rs->setValue(1, QStringLiteral("Changed"));
    rs->update();

    other.say("save");
    // The reply has to be awaited: before it, the claim may still be held and the edit below could
    // fail.
    ASSERT_TRUE(other.waitForLine("released"));
    rs->moveFirst();
    rs->edit();  // the claim is gone, and the edit starts from what the other copy saved
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Held"));
    rs->cancelUpdate();
}

TEST_P(SharedLockTest, ATableInUseElsewhereCannotBeRedesigned) {
    SecondCopy other(path, QStringLiteral("open-table"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    auto db = openHere();
    EXPECT_EQ(
        lockErrorOf([&] { db->appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("Room"), 9)); }),
        3211);
    // One open record set elsewhere is enough to refuse both a new field and the deletion.
    EXPECT_EQ(lockErrorOf([&] { db->deleteTable(QStringLiteral("Tallimar")); }), 3211);
    // The refused change must leave no trace: still three fields, no Room.
    EXPECT_EQ(db->tableDef(QStringLiteral("Tallimar")).fields.size(), 3u);
}

TEST_P(SharedLockTest, AFileHeldElsewhereIsReportedAndAClaimDiesWithItsProcess) {
    {
        // The block ends this exclusive copy before the next one needs to open the project.
        SecondCopy exclusive(path, QStringLiteral("exclusive"));
        ASSERT_TRUE(exclusive.ready) << exclusive.lastLine.toStdString();
        EXPECT_EQ(lockErrorOf([&] { Database::open(path); }), 3045);
    }
    {
        SecondCopy editing(path, QStringLiteral("edit-row"));
        ASSERT_TRUE(editing.ready);
        // A copy that has the file open shared keeps others from opening it exclusively.
        EXPECT_EQ(lockErrorOf([&] { Database::open(path, Database::Access::Exclusive); }), 3045);
        editing.process.kill();  // a crash releases every claim it held
        // The claims go when the process ends, so the test waits for that before it opens the
        // project again.
        editing.process.waitForFinished(5000);
    }
    auto db = openHere();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    rs->edit();
    // The killed copy never saved, so the record still has its first value.
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Name1"));
    rs->cancelUpdate();
}

TEST_F(LockTest, AWriteTransactionElsewhereGivesLockErrorsNotAHang) {
    SecondCopy other(path, QStringLiteral("transaction"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    // Filled inside the action, which then throws again so that lockErrorOf() still sees the
    // number.
    QString description;
    EXPECT_EQ(lockErrorOf([&] {
                  try {
                      // The timeout is given with the open, since the open itself can already meet
                      // the transaction and setLockTimeout() would come too late.
                      Database::open(path, Database::Access::Shared, 500)->tableNames();
                  } catch (const EngineError& e) {
                      description = e.description();
                      throw;
                  }
              }),
              3050);
    // Busy, not held exclusively: trying again in a moment is what helps.
    EXPECT_TRUE(description.contains(QLatin1String("is busy"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QLatin1String("Try again"))) << description.toStdString();
    EXPECT_FALSE(description.contains(QLatin1String("exclusively"))) << description.toStdString();
    other.say("go");
    ASSERT_TRUE(other.waitForLine("released"));
    auto db = openHere();
    EXPECT_EQ(db->tableNames(), QStringList{QStringLiteral("Tallimar")});
}

TEST_F(LockTest, AnOpeningWaitsOutAWriteLongerThanOtherOperationsWait) {
    // The other copy holds its transaction 1500 ms longer than the default timeout, so an opening
    // that waited no longer than other operations would fail.
    SecondCopy other(path, QStringLiteral("transaction-for"), QStringLiteral("Tallimar"),
                     QString::number(Database::DefaultLockTimeoutMs + 1500));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    std::shared_ptr<Database> db;
    // Opened without a timeout of its own, as the wait built into opening is what is tested.
    ASSERT_NO_THROW(db = Database::open(path));
    EXPECT_EQ(db->tableNames(), QStringList{QStringLiteral("Tallimar")});
    EXPECT_TRUE(other.waitForLine("released"));
}

TEST_P(SharedLockTest, TwoCopiesSavingOneRecordLoseNoChange) {
    // Each side adds 1 to LocationX of the first record 60 times, so 120 must stand there at the
    // end; a lower sum means that one copy wrote over the other's change.
    constexpr int each = 60;
    SecondCopy other(path, QStringLiteral("increment"), QStringLiteral("Tallimar"), QString::number(each));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    auto db = Database::open(path);
    for (int i = 0; i < each; ++i) {
        // Tries again until the save succeeds. Only the locked-record error may be met on the way;
        // any other ends the test.
        for (;;) {
            try {
                auto rs = db->openRecordset(QStringLiteral("Tallimar"));
                rs->edit();
                // The value is read after edit() has taken the claim. Read before it, it could be
                // out of date by the time it is saved, and an increment would be lost.
                rs->setValue(2, rs->value(2).toInt() + 1);
                rs->update();
                break;
            } catch (const EngineError& e) {
                ASSERT_EQ(e.number(), 3260) << e.description().toStdString();
            }
        }
    }
    ASSERT_TRUE(other.waitForLine("done")) << other.lastLine.toStdString();
    // The second process is gone before the sum is read through a new record set.
    other.process.waitForFinished(5000);
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    EXPECT_EQ(rs->value(2).toInt(), 2 * each);
}

TEST_F(LockTest, AFileThatIsNoDatabaseKeepsNoLockFileBesideIt) {
    const QString notes = dir.filePath(QStringLiteral("notes.tlm"));
    const QString lockPath = LockFile::lockPathFor(notes);
    // Runs once with no lock file there beforehand and once with one already lying beside the
    // text.
    for (const bool leftBefore : {false, true}) {
        QFile text(notes);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Staff: Anna, Bob\n");
        text.close();
        // A lock file an older copy left beside it goes as well.
        if (leftBefore) QFile(lockPath).open(QIODevice::WriteOnly);
        // The file is plain text, so the open must be refused for what it is, not for a lock.
        EXPECT_EQ(lockErrorOf([&] { Database::open(notes); }), 3343);
        EXPECT_FALSE(QFile::exists(lockPath)) << leftBefore;
    }
}

TEST_F(LockTest, ALockFileIsRemovedOnlyWhenNoCopyHoldsAClaimInIt) {
    const QString lockPath = LockFile::lockPathFor(path);
    {
        SecondCopy other(path, QStringLiteral("open-table"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        // The other process has a table open, so the call must leave the lock file alone.
        LockFile::removeIfUnclaimed(path);
        EXPECT_TRUE(QFile::exists(lockPath));
    }
    {
        auto db = openHere();
        LockFile::removeIfUnclaimed(path);
        EXPECT_TRUE(QFile::exists(lockPath)) << "this copy has the project open";
    }
    // Both blocks have ended and nobody holds a claim, so now the same call does remove the file.
    LockFile::removeIfUnclaimed(path);
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST_F(LockTest, AClaimTakenAfterTheLockFileWasRemovedIsSeenByOtherCopies) {
    // This copy opened the lock file, another removed it before this copy
    // claimed anything: the claim must land in the file other copies use.
    const std::shared_ptr<LockFile> locks = LockFile::forProject(path);
    LockFile::removeIfUnclaimed(path);
    ASSERT_FALSE(QFile::exists(LockFile::lockPathFor(path)));
    // Taken without waiting. On Unix an open handle outlives the file's name, so a claim on the
    // old handle would succeed and yet be unseen by copies that open the path anew; the file must
    // therefore exist again afterwards.
    ASSERT_TRUE(locks->acquire(LockFile::fileOffset(), LockFile::Mode::Exclusive, 0));
    EXPECT_TRUE(QFile::exists(LockFile::lockPathFor(path)));

    SecondCopy other(path, QStringLiteral("open-table"));
    // The second copy cannot open the project and says so in its last line, which proves that it
    // looked at the same lock file.
    EXPECT_FALSE(other.ready);
    EXPECT_TRUE(other.lastLine.startsWith("error 3045")) << other.lastLine.toStdString();
    locks->release(LockFile::fileOffset(), LockFile::Mode::Exclusive);
}

// What opening a project asks of the file: the open itself, the list of
// tables, and every staff row read through a record set.
void openAsAProjectOpens(const QString& path) {
    auto db = Database::open(path);
    // A table list without the staff table is turned into an error, so the caller counts it as a
    // failed opening.
    if (!db->hasTable(QStringLiteral("Tallimar")))
        throw EngineError(EngineErrorCode::TableNotFound, QStringLiteral("gone"));
    auto staff = db->openRecordset(QStringLiteral("Tallimar"));
    // The value is fetched and dropped: the point is that each row is really read while others
    // write.
    for (; !staff->eof(); staff->moveNext()) staff->value(1);
    // The record set is let go before its database is closed.
    staff.reset();
    db->close();
}

TEST_F(LockTest, OpeningWhileSevenCopiesWriteWaitsForThemInsteadOfFailing) {
    constexpr int writers = 7;
    constexpr int openings = 120;
    {
        // Fills the table up to 500 rows, so that each opening reads long enough to overlap with
        // writes. The block closes the project before the writers start.
        auto db = openHere();
        auto rs = db->openRecordset(QStringLiteral("Tallimar"));
        for (int i = 4; i <= 500; ++i) {
            rs->addNew();
            rs->setValue(0, i);
            rs->setValue(1, QStringLiteral("Name%1").arg(i));
            rs->setValue(2, 0);
            rs->update();
        }
    }
    std::vector<std::unique_ptr<SecondCopy>> copies;
    for (int i = 1; i <= writers; ++i) {
        copies.push_back(std::make_unique<SecondCopy>(QStringLiteral("busywriter"),
                                                      QStringList{path, QString::number(i), QStringLiteral("120000")}));
        // All seven have to be ready before the first opening, or the early ones would meet fewer
        // writers.
        ASSERT_TRUE(copies.back()->ready) << copies.back()->lastLine.toStdString();
    }
    int failed = 0;
    qint64 longestWait = 0;
    std::map<int, int> failures;
    for (int i = 0; i < openings; ++i) {
        QElapsedTimer timer;
        timer.start();
        // A failed opening is counted by its error number and the loop goes on, so the result
        // shows how often and in which way openings fail.
        try {
            openAsAProjectOpens(path);
        } catch (const EngineError& e) {
            ++failed;
            ++failures[e.number()];
        }
        // Failed openings count too, so a long wait that ended in an error shows here as well.
        longestWait = std::max(longestWait, timer.elapsed());
    }
    int saves = 0;
    for (auto& copy : copies) {
        // A writer that had stopped early would have made the openings easier than the test
        // claims.
        EXPECT_EQ(copy->process.state(), QProcess::Running)
            << "a writing copy stopped: " << copy->lastLine.toStdString();
        copy->say("stop");
    }
    // All writers are told to stop before any is waited for, so they finish side by side.
    for (auto& copy : copies) {
        EXPECT_TRUE(copy->waitForLine("done")) << copy->lastLine.toStdString();
        saves += copy->doneCount;
    }
    // The openings must have met writing copies: on a loaded machine the
    // writers save fewer times, but a quarter as often as the openings still
    // means every opening ran into their transactions.
    EXPECT_GE(saves, openings / 4) << "the other copies hardly wrote";
    std::cout << "openings tried " << openings << ", failed " << failed << ", longest " << longestWait
              << " ms, saves meanwhile " << saves << std::endl;
    RecordProperty("openings", openings);
    RecordProperty("failed", failed);
    RecordProperty("longestWaitMs", int(longestWait));
    // One failure for each error number met, with its count. With no failed opening the map is
    // empty and the test passes here.
    for (const auto& [number, count] : failures) ADD_FAILURE() << count << " openings failed with " << number;
}

}  // namespace
