#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tallimar {

// Another copy of the program, in a process of its own: one of the helper
// programs beside the test executables, started with its arguments. Each
// helper says "ready" once it holds what it was asked to hold; the copy is
// killed when the object goes.
//
//     SecondCopy other(path, "edit-row");   // tests/helpers/lockholder
//     SecondCopy writer("busywriter", {path, "1", "60000"});
//     ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
class SecondCopy {
public:
    // The lock holder in one of its modes.
    SecondCopy(const QString& path, const QString& mode, const QString& table = QStringLiteral("Tallimar"),
               const QString& count = QString());
    SecondCopy(const QString& program, const QStringList& args);
    ~SecondCopy();
    SecondCopy(const SecondCopy&) = delete;
    SecondCopy& operator=(const SecondCopy&) = delete;

    // Waits up to 20 s for a line that begins with word; false when the
    // process ended first. The lines passed over are kept in lastLine.
    bool waitForLine(const char* word);
    void say(const char* line);

    QProcess process;
    QByteArray lastLine;
    int doneCount = 0;  // the number after the word last waited for
    bool ready = false;

private:
    void start(const QString& program, const QStringList& args);
};

}  // namespace tallimar
