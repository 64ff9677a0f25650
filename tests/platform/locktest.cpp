#include "platform/database.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace tallimar;

namespace {

// Another copy of the program, in a process of its own, holding a project.
class SecondCopy {
public:
    SecondCopy(const QString& path, const QString& mode, const QString& table = QStringLiteral("Tallimar"),
               const QString& count = QString()) {
        QStringList args{path, mode, table};
        if (!count.isEmpty()) args << count;
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lockholder"), args);
        ready = process.waitForStarted(10000) && waitForLine("ready");
    }
    ~SecondCopy() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool waitForLine(const char* word) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith(word)) return true;
                lastLine = line;
            }
            if (!process.waitForReadyRead(200) && process.state() == QProcess::NotRunning) return false;
        }
        return false;
    }
    void say(const char* line) {
        process.write(line);
        process.write("\n");
        process.waitForBytesWritten(2000);
    }
    QProcess process;
    QByteArray lastLine;
    bool ready = false;
};

class LockTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("shared.tlm"));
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
        db->setLockTimeout(500);
        return db;
    }

    // Runs an action that must fail with a lock error, and checks that the
    // error came rather than a hang.
    int lockErrorOf(const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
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

TEST_F(LockTest, ARecordBeingEditedElsewhereIsReportedLockedAndKeepsItsValue) {
    SecondCopy other(path, QStringLiteral("edit-row"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    auto db = openHere();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    EXPECT_EQ(lockErrorOf([&] { rs->edit(); }), 3260);
    EXPECT_EQ(lockErrorOf([&] { rs->deleteRecord(); }), 3260);
    // Other records stay free.
    rs->moveNext();
    rs->edit();
    rs->setValue(1, QStringLiteral("Changed"));
    rs->update();

    other.say("save");
    ASSERT_TRUE(other.waitForLine("released"));
    rs->moveFirst();
    rs->edit();  // the claim is gone, and the edit starts from what the other copy saved
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Held"));
    rs->cancelUpdate();
}

TEST_F(LockTest, ATableInUseElsewhereCannotBeRedesigned) {
    SecondCopy other(path, QStringLiteral("open-table"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    auto db = openHere();
    EXPECT_EQ(lockErrorOf([&] { db->appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("Room"), 9)); }),
              3211);
    EXPECT_EQ(lockErrorOf([&] { db->deleteTable(QStringLiteral("Tallimar")); }), 3211);
    EXPECT_EQ(db->tableDef(QStringLiteral("Tallimar")).fields.size(), 3u);
}

TEST_F(LockTest, AFileHeldElsewhereIsReportedAndAClaimDiesWithItsProcess) {
    {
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
        editing.process.waitForFinished(5000);
    }
    auto db = openHere();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    rs->edit();
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Name1"));
    rs->cancelUpdate();
}

TEST_F(LockTest, AWriteTransactionElsewhereGivesLockErrorsNotAHang) {
    SecondCopy other(path, QStringLiteral("transaction"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    EXPECT_EQ(lockErrorOf([&] { Database::open(path)->tableNames(); }), 3051);
    other.say("go");
    ASSERT_TRUE(other.waitForLine("released"));
    auto db = openHere();
    EXPECT_EQ(db->tableNames(), QStringList{QStringLiteral("Tallimar")});
}

TEST_F(LockTest, TwoCopiesSavingOneRecordLoseNoChange) {
    constexpr int each = 60;
    SecondCopy other(path, QStringLiteral("increment"), QStringLiteral("Tallimar"), QString::number(each));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    auto db = Database::open(path);
    for (int i = 0; i < each; ++i) {
        for (;;) {
            try {
                auto rs = db->openRecordset(QStringLiteral("Tallimar"));
                rs->edit();
                rs->setValue(2, rs->value(2).toInt() + 1);
                rs->update();
                break;
            } catch (const EngineError& e) {
                ASSERT_EQ(e.number(), 3260) << e.description().toStdString();
            }
        }
    }
    ASSERT_TRUE(other.waitForLine("done")) << other.lastLine.toStdString();
    other.process.waitForFinished(5000);
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    EXPECT_EQ(rs->value(2).toInt(), 2 * each);
}

TEST_F(LockTest, AFileThatIsNoDatabaseKeepsNoLockFileBesideIt) {
    const QString notes = dir.filePath(QStringLiteral("notes.tlm"));
    const QString lockPath = LockFile::lockPathFor(notes);
    for (const bool leftBefore : {false, true}) {
        QFile text(notes);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Staff: Anna, Bob\n");
        text.close();
        // A lock file an older copy left beside it goes as well.
        if (leftBefore) QFile(lockPath).open(QIODevice::WriteOnly);
        EXPECT_EQ(lockErrorOf([&] { Database::open(notes); }), 3343);
        EXPECT_FALSE(QFile::exists(lockPath)) << leftBefore;
    }
}

TEST_F(LockTest, ALockFileIsRemovedOnlyWhenNoCopyHoldsAClaimInIt) {
    const QString lockPath = LockFile::lockPathFor(path);
    {
        SecondCopy other(path, QStringLiteral("open-table"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        LockFile::removeIfUnclaimed(path);
        EXPECT_TRUE(QFile::exists(lockPath));
    }
    {
        auto db = openHere();
        LockFile::removeIfUnclaimed(path);
        EXPECT_TRUE(QFile::exists(lockPath)) << "this copy has the project open";
    }
    LockFile::removeIfUnclaimed(path);
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST_F(LockTest, AClaimTakenAfterTheLockFileWasRemovedIsSeenByOtherCopies) {
    // This copy opened the lock file, another removed it before this copy
    // claimed anything: the claim must land in the file other copies use.
    const std::shared_ptr<LockFile> locks = LockFile::forProject(path);
    LockFile::removeIfUnclaimed(path);
    ASSERT_FALSE(QFile::exists(LockFile::lockPathFor(path)));
    ASSERT_TRUE(locks->acquire(LockFile::fileOffset(), LockFile::Mode::Exclusive, 0));
    EXPECT_TRUE(QFile::exists(LockFile::lockPathFor(path)));

    SecondCopy other(path, QStringLiteral("open-table"));
    EXPECT_FALSE(other.ready);
    EXPECT_TRUE(other.lastLine.startsWith("error 3045")) << other.lastLine.toStdString();
    locks->release(LockFile::fileOffset(), LockFile::Mode::Exclusive);
}

}  // namespace
