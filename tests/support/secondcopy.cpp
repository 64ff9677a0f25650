/*
 * Runs a helper program as a child process and talks to it in lines of text over its standard
 * input and output. Both constructors end in start(), which blocks until the helper reports ready
 * or fails to.
 */
#include "secondcopy.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tallimar {

SecondCopy::SecondCopy(const QString& path, const QString& mode, const QString& table, const QString& count) {
    QStringList args{path, mode, table};
    if (!count.isEmpty()) args << count;
    start(QStringLiteral("lockholder"), args);
}

SecondCopy::SecondCopy(const QString& program, const QStringList& args) { start(program, args); }

void SecondCopy::start(const QString& program, const QStringList& args) {
    process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, args);
    ready = process.waitForStarted(10000) && waitForLine("ready");
}

SecondCopy::~SecondCopy() {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool SecondCopy::waitForLine(const char* word) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith(word)) {
                // The rest of the line is read as a number: waiting for "done" on "done 42" gives
                // 42, and a bare "ready" gives 0.
                doneCount = line.mid(qsizetype(qstrlen(word))).trimmed().toInt();
                return true;
            }
            lastLine = line;
        }
        // Waiting in short steps lets the loop recheck its time limit and notice a helper that has
        // ended.
        if (!process.waitForReadyRead(200) && process.state() == QProcess::NotRunning) return false;
    }
    return false;
}

void SecondCopy::say(const char* line) {
    process.write(line);
    process.write("\n");
    process.waitForBytesWritten(2000);
}

}  // namespace tallimar
