// Another copy that changes one staff row and ends, for the tests that
// watch a project follow what other copies do: it says "done" once the
// change is stored.
//
//     staffwriter <project> move <LoadIndex> <floor> <x> <y>
//     staffwriter <project> rename <LoadIndex> <last> <first>
//     staffwriter <project> add <LoadIndex> <last> <first>
//     staffwriter <project> delete <LoadIndex>
//     staffwriter <project> set <LoadIndex> <column> <value>
#include "platform/database.h"
#include "platform/recordset.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>

using namespace tallimar;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: staffwriter <project> <move|rename|add|delete|set> <LoadIndex> [values]\n");
        return 2;
    }
    const QString mode = args[2];
    const int loadIndex = args[3].toInt();
    try {
        auto db = Database::open(args[1]);
        std::cout << "ready" << std::endl;
        auto staff = db->openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        if (mode == QLatin1String("add")) {
            staff->addNew();
            staff->setValue(QStringLiteral("LoadIndex"), loadIndex);
            staff->setValue(QStringLiteral("LastName"), args.value(4));
            staff->setValue(QStringLiteral("FirstName"), args.value(5));
            staff->setValue(QStringLiteral("Floor"), QStringLiteral("X"));
            staff->update();
        } else {
            staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
            if (staff->noMatch()) {
                std::fprintf(stderr, "no member %d\n", loadIndex);
                return 1;
            }
            if (mode == QLatin1String("delete")) {
                staff->deleteRecord();
            } else {
                staff->edit();
                if (mode == QLatin1String("move")) {
                    staff->setValue(QStringLiteral("Floor"), args.value(4));
                    staff->setValue(QStringLiteral("LocationX"), args.value(5).toInt());
                    staff->setValue(QStringLiteral("LocationY"), args.value(6).toInt());
                } else if (mode == QLatin1String("set")) {
                    staff->setValue(args.value(4), args.value(5));
                } else {
                    staff->setValue(QStringLiteral("LastName"), args.value(4));
                    staff->setValue(QStringLiteral("FirstName"), args.value(5));
                }
                staff->update();
            }
        }
        db->close();
        std::cout << "done" << std::endl;
        return 0;
    } catch (const EngineError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
}
