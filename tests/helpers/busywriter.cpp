// A copy of the program that keeps saving for the tests that open a project
// while others write: it opens the project, says "ready", then saves its own
// staff row (the row-th, counted from 1) over and over, as a user moving a
// name about would, until the given number of milliseconds has passed or a
// line comes on its input. A save that finds the file busy is tried again.
// At the end it says "done <saves>".
#include "platform/database.h"
#include "platform/recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

using namespace tallimar;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: busywriter <project> <row> <milliseconds>\n");
        return 2;
    }
    const QString path = args[1];
    const int row = args[2].toInt();
    const int milliseconds = args[3].toInt();
    int saves = 0;
    std::atomic<bool> stop = false;
    std::thread listener([&stop] {
        std::string line;
        std::getline(std::cin, line);
        stop = true;
    });
    listener.detach();
    try {
        auto db = Database::open(path);
        std::cout << "ready" << std::endl;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds && !stop) {
            try {
                auto staff = db->openRecordset(QStringLiteral("Tallimar"));
                for (int i = 1; i < row && !staff->eof(); ++i) staff->moveNext();
                staff->edit();
                staff->setValue(QStringLiteral("LocationX"), staff->value(QStringLiteral("LocationX")).toInt() + 1);
                staff->update();
                ++saves;
            } catch (const EngineError& e) {
                if (e.number() != EngineErrorCode::RecordLocked && e.number() != EngineErrorCode::TableLocked) throw;
            }
        }
    } catch (const EngineError& e) {
        std::cout << "error " << e.number() << " " << e.description().toStdString() << std::endl;
        return 1;
    }
    std::cout << "done " << saves << std::endl;
    return 0;
}
