// A second copy of the program for the tests that need one: it opens a
// project file, takes the kind of hold the test asks for, says "ready" and
// keeps the hold until it is told to stop (a line on its input) or killed.
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/sqlitestatement.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

using namespace tallimar;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: lockholder <project> "
                     "<edit-row|open-table|exclusive|transaction|transaction-for|increment> [table] [n]\n");
        return 2;
    }
    const QString path = args[1];
    const QString mode = args[2];
    const QString table = args.size() > 3 ? args[3] : QStringLiteral("Tallimar");
    try {
        if (mode == QLatin1String("increment")) {
            // Adds one to LocationX of the first row n times, waiting out the
            // other copy's claims, the way a user retries a locked save.
            auto db = Database::open(path);
            const int n = args.size() > 4 ? args[4].toInt() : 100;
            std::cout << "ready" << std::endl;
            for (int i = 0; i < n; ++i) {
                for (;;) {
                    try {
                        auto rs = db->openRecordset(table);
                        rs->edit();
                        rs->setValue(QStringLiteral("LocationX"), rs->value(QStringLiteral("LocationX")).toInt() + 1);
                        rs->update();
                        break;
                    } catch (const EngineError& e) {
                        if (e.number() != 3260) throw;
                    }
                }
            }
            std::cout << "done" << std::endl;
            return 0;
        }
        auto db = Database::open(
            path, mode == QLatin1String("exclusive") ? Database::Access::Exclusive : Database::Access::Shared);
        std::unique_ptr<Recordset> rs;
        if (mode == QLatin1String("edit-row")) {
            rs = db->openRecordset(table);
            rs->edit();
            rs->setValue(1, QStringLiteral("Held"));
        } else if (mode == QLatin1String("open-table")) {
            rs = db->openRecordset(table);
        } else if (mode == QLatin1String("transaction")) {
            db->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        } else if (mode == QLatin1String("transaction-for")) {
            // A write that keeps the file to itself for n milliseconds.
            db->execute(QStringLiteral("BEGIN EXCLUSIVE"));
            std::cout << "ready" << std::endl;
            QThread::msleep(args.size() > 4 ? args[4].toULong() : 3000);
            db->execute(QStringLiteral("COMMIT"));
            std::cout << "released" << std::endl;
            return 0;
        }
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        if (mode == QLatin1String("edit-row") && line == "save") rs->update();
        if (mode == QLatin1String("transaction")) db->execute(QStringLiteral("COMMIT"));
        std::cout << "released" << std::endl;
    } catch (const EngineError& e) {
        std::cout << "error " << e.number() << " " << e.description().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
