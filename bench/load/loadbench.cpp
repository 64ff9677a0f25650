// The load test of a shared project: 20 copies of the program, each in a
// process of its own, make 500 moves and edits each on one project, once on
// a project file and once on a project on a throwaway PostgreSQL cluster
// (loopback only, started and removed by scripts/testcluster.sh). Prints
// moves per second, the 95th-percentile time of one move, the lock
// conflicts met, and whether every move was kept (the members' counters add
// up exactly) and the project is sound afterwards.
//
//   tallimar_loadbench                    both kinds of project
//   tallimar_loadbench file|server        one of them
//   tallimar_loadbench client LOCATION N  one copy's share (started by the above)
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "platform/sqlitestatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tallimar;

namespace {

// The 20 copies make 10000 operations together, 5000 of them moves, on only 40 members. So few
// records make it likely that copies meet on the same one; more members would mean fewer
// conflicts.
constexpr int Clients = 20;
constexpr int OperationsEach = 500;
constexpr int Members = 40;
// Ten minutes, counted anew for each copy from the moment runClients begins to wait for it.
constexpr int ClientTimeoutMs = 600000;

const QString Staff = QStringLiteral("Tallimar");

// The order of the fields sets the column numbers used in the rest of the program: 2 is the
// extension, 3 and 4 the place, 5 the move counter. The counters start at 0, so that their sum
// afterwards is exactly the number of moves saved.
void makeProject(const QString& location) {
    auto db = Database::create(location);
    db->createTable(
        {Staff,
         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
          FieldDef::text(QStringLiteral("LastName"), 40, true), FieldDef::text(QStringLiteral("Extension"), 40, true),
          FieldDef::ofType(QStringLiteral("LocationX"), FieldType::Long),
          FieldDef::ofType(QStringLiteral("LocationY"), FieldType::Long),
          FieldDef::ofType(QStringLiteral("Moves"), FieldType::Long)}});
    auto rs = db->openRecordset(Staff);
    for (int i = 1; i <= Members; ++i) {
        rs->addNew();
        rs->setValue(0, i);
        rs->setValue(1, QStringLiteral("Member %1").arg(i));
        rs->setValue(2, QString::number(100 + i));
        rs->setValue(3, 0);
        rs->setValue(4, 0);
        rs->setValue(5, 0);
        rs->update();
    }
}

// One copy: every other operation moves a member (his place and his move
// counter), the others change an extension; a record another copy is
// saving is tried again, as a user would.
int runClient(const QString& location, int seed) {
    // Gives each copy its own sequence: copy 0 is seeded with 1, copy 1 with 7920. A repeated
    // attempt draws new values for the place or the extension, so conflicts shift the numbers that
    // follow.
    QRandomGenerator random(quint32(seed) * 7919u + 1u);
    auto db = Database::open(location);
    auto rs = db->openRecordset(Staff);
    int conflicts = 0;
    int moves = 0;
    std::vector<double> moveMs;
    for (int i = 0; i < OperationsEach; ++i) {
        const bool move = i % 2 == 0;
        // bounded(40) gives 0 to 39, and the added 1 turns that into the load indexes 1 to 40 that
        // makeProject handed out.
        const int member = int(random.bounded(Members)) + 1;
        // Started once per operation, outside the retry loop, so a move's time includes every
        // attempt that met a lock.
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            try {
                // Each attempt finds the record and begins the edit again before it reads the old
                // counter, so the new value isn't built on one read during a failed attempt.
                rs->findFirst(QStringLiteral("[LoadIndex] = %1").arg(member));
                rs->edit();
                if (move) {
                    rs->setValue(3, rs->value(3).toInt() + int(random.bounded(5)) + 1);
                    rs->setValue(4, int(random.bounded(10000)));
                    rs->setValue(5, rs->value(5).toInt() + 1);
                } else {
                    rs->setValue(2, QString::number(random.bounded(10000)));
                }
                rs->update();
                break;
            } catch (const EngineError& e) {
                // The error can come before an edit has begun or while one is open, and only an
                // open one has to be cancelled before the next attempt.
                if (rs->editing()) rs->cancelUpdate();
                // Only a locked record is worth another attempt, and there is no limit on how
                // many. Any other error ends the copy with exit code 1, which runClients counts as
                // a failure.
                if (e.number() != EngineErrorCode::RecordLocked) {
                    std::printf("error %d %s\n", e.number(), qPrintable(e.description()));
                    return 1;
                }
                // Counts refused attempts, not operations: an edit that gets through on its fourth
                // attempt adds 3. Extension changes count here too, although their times aren't
                // kept.
                ++conflicts;
            }
        }
        if (move) {
            ++moves;
            moveMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    // This one line is the copy's whole report, and runClients reads it by position: the word
    // done, the moves, the conflicts, then one time per move, as in "done 250 12 3.512 4.020". A
    // change to the format has to be made on both sides.
    std::printf("done %d %d", moves, conflicts);
    for (const double ms : moveMs) std::printf(" %.3f", ms);
    std::printf("\n");
    return 0;
}

// The totals of all copies together. The move times stand copy after copy, not in the order they
// happened, and failed stays set once any copy has failed.
struct Outcome {
    double seconds = 0;
    int moves = 0;
    int conflicts = 0;
    std::vector<double> moveMs;
    bool failed = false;
};

// Starts all copies before waiting for the first, so that they work at the same time, then
// collects their reports in the order they were started.
Outcome runClients(const QString& location) {
    Outcome outcome;
    std::vector<std::unique_ptr<QProcess>> clients;
    QElapsedTimer wall;
    wall.start();
    for (int c = 0; c < Clients; ++c) {
        auto process = std::make_unique<QProcess>();
        // Error output goes straight to this program's own, which leaves standard output to the
        // report that is parsed below.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs this same executable again; main sees the word client and calls runClient, with the
        // copy's number as the seed.
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("client"), location, QString::number(c)});
        clients.push_back(std::move(process));
    }
    for (auto& process : clients) {
        // A copy that ran out of time or ended with an error marks the whole run as failed, but
        // its output is still read, so that what it printed can be shown.
        if (!process->waitForFinished(ClientTimeoutMs) || process->exitCode() != 0) {
            process->kill();
            outcome.failed = true;
        }
        // Trimming takes off the line end, which would otherwise stick to the last time.
        const QList<QByteArray> words = process->readAllStandardOutput().trimmed().split(' ');
        if (words.size() < 3 || words[0] != "done") {
            std::printf("a client failed: %s\n", words.join(' ').constData());
            outcome.failed = true;
            continue;
        }
        outcome.moves += words[1].toInt();
        outcome.conflicts += words[2].toInt();
        for (qsizetype i = 3; i < words.size(); ++i) outcome.moveMs.push_back(words[i].toDouble());
    }
    // Runs from before the first start until the last report is in, so starting the processes
    // lowers the moves per second a little.
    outcome.seconds = double(wall.nsecsElapsed()) / 1e9;
    return outcome;
}

// Every move counted once: the members' move counters add up to the moves
// the copies made, and the project holds its members and nothing else.
bool checkProject(const QString& location, int moves, QString* soundness) {
    auto db = Database::open(location);
    auto rs = db->openRecordset(Staff);
    qint64 counted = 0;
    int rows = 0;
    for (; !rs->eof(); rs->moveNext()) {
        counted += rs->value(5).toLongLong();
        ++rows;
    }
    if (db->isServer()) {
        *soundness = QStringLiteral("rows %1 of %2").arg(rows).arg(Members);
    } else {
        // SQLite answers with the single row "ok" when it finds nothing wrong, so the first row
        // decides. A server project has no such check here and is judged by its rows and counters
        // alone.
        SqliteStatement check(db->handle(), QStringLiteral("PRAGMA integrity_check"));
        check.step();
        *soundness =
            QStringLiteral("integrity %1, rows %2 of %3").arg(check.column(0).toString()).arg(rows).arg(Members);
        if (check.column(0).toString() != QLatin1String("ok")) return false;
    }
    // Positive when saved counters are missing: 5000 moves made and 4998 counted prints 2.
    std::printf("  lost updates: %lld\n", static_cast<long long>(moves - counted));
    return counted == moves && rows == Members;
}

// Creates the project, lets the copies work on it and checks it only after they have all been
// waited for, since the counters mean nothing while moves are still being saved.
bool runOn(const QString& kind, const QString& location) {
    makeProject(location);
    const Outcome outcome = runClients(location);
    std::vector<double> sorted = outcome.moveMs;
    std::sort(sorted.begin(), sorted.end());
    // Takes the value 95 percent of the way through the sorted times: of 5000 it is the one at
    // index 4750. Without any times it is 0.
    const double p95 = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.95))];
    std::printf("%s: %d clients x %d operations, %d moves in %.1f s\n", qPrintable(kind), Clients, OperationsEach,
                outcome.moves, outcome.seconds);
    std::printf("  moves per second: %.0f\n  95th-percentile move: %.1f ms\n  lock conflicts reported: %d\n",
                outcome.seconds > 0 ? outcome.moves / outcome.seconds : 0, p95, outcome.conflicts);
    QString soundness;
    const bool sound = checkProject(location, outcome.moves, &soundness);
    std::printf("  afterwards: %s, %s\n", qPrintable(soundness), sound ? "sound" : "NOT SOUND");
    // Brings the figures out before the next kind of project starts, even when the output goes to
    // a file or pipe and is buffered.
    std::fflush(stdout);
    // A sound project isn't enough: a copy that failed also makes the run fail.
    return sound && !outcome.failed;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        // Checked before anything else, so that a started copy does its share and ends instead of
        // going on to the code that starts copies.
        if (args.size() >= 4 && args[1] == QLatin1String("client")) return runClient(args[2], args[3].toInt());
        const QString only = args.size() >= 2 ? args[1] : QString();
        bool ok = true;
        if (only.isEmpty() || only == QLatin1String("file")) {
            // The folder is deleted with everything in it at the end of this block, when runOn has
            // finished its check.
            QTemporaryDir folder;
            ok = runOn(QStringLiteral("project file"), folder.filePath(QStringLiteral("load.tlm"))) && ok;
        }
        if (only.isEmpty() || only == QLatin1String("server")) {
            const QString script = QStringLiteral(TALLIMAR_SOURCE_DIR "/scripts/testcluster.sh");
            // mkdtemp writes the final name over the six X's in place, so the path is kept in a
            // changeable byte array and read back from it afterwards.
            QByteArray base = QDir::tempPath().toUtf8() + "/tallimar-load-XXXXXX";
            if (!::mkdtemp(base.data())) return 1;
            // mkdtemp gives access to the owner alone; this lets other accounts list and enter the
            // folder too, while only the owner can write.
            QFile::setPermissions(QString::fromUtf8(base), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                               QFile::ExeOther);
            // One path serves both as the cluster's folder for the script and as the host for psql
            // and the project's address. PostgreSQL clients take a host that begins with a slash
            // as the folder of a Unix socket, not as a network name.
            const QString cluster = QString::fromUtf8(base) + QStringLiteral("/c");
            if (QProcess::execute(QStringLiteral("bash"), {script, QStringLiteral("start"), cluster}) != 0) return 1;
            // Connects to the postgres database, because load doesn't exist until this command has
            // created it.
            QProcess::execute(QStringLiteral("psql"),
                              {QStringLiteral("-q"), QStringLiteral("-h"), cluster, QStringLiteral("-U"),
                               QStringLiteral("tallimar"), QStringLiteral("-d"), QStringLiteral("postgres"),
                               QStringLiteral("-c"), QStringLiteral("CREATE DATABASE load")});
            ok = runOn(QStringLiteral("server project"),
                       QStringLiteral("postgresql://tallimar@/load?host=%1").arg(cluster)) &&
                 ok;
            // The cluster is stopped before its folder is removed, since a running server still
            // uses the files in it.
            QProcess::execute(QStringLiteral("bash"), {script, QStringLiteral("stop"), cluster});
            QDir(QString::fromUtf8(base)).removeRecursively();
        }
        // The exit code is 0 only if every kind of project that was run came out sound and without
        // a failed copy, so a script can rely on it.
        return ok ? 0 : 1;
    } catch (const EngineError& e) {
        std::printf("error %d %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
}
