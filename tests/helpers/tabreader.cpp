// Another copy of the program that keeps a project open and loads tabs the
// way the information form does, each time it is asked: for "columns TABLE"
// it prints the table's columns (or "error N" when it cannot be read), for
// "layout TABLE" the rows of a field-definitions table as name@left:top, for
// "tabs" the tabs listed in "Tab Defs", each answer followed by "done".
// Between two loads it holds no table open.
#include "platform/database.h"
#include "platform/recordset.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>
#include <string>

using namespace tallimar;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2) {
        std::cerr << "usage: tabreader <project>" << std::endl;
        return 2;
    }
    try {
        auto db = Database::open(app.arguments()[1]);
        std::cout << "ready" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString request = QString::fromStdString(line);
            try {
                QStringList answer;
                if (request.startsWith(QLatin1String("columns "))) {
                    auto rs = db->openRecordset(request.mid(8));
                    for (const FieldDef& field : rs->fields()) answer << field.name;
                } else if (request.startsWith(QLatin1String("layout "))) {
                    auto rs = db->openRecordset(request.mid(7));
                    for (; !rs->eof(); rs->moveNext()) {
                        answer << QStringLiteral("%1@%2:%3")
                                      .arg(rs->value(QStringLiteral("Name")).toString())
                                      .arg(rs->value(QStringLiteral("Left")).toInt())
                                      .arg(rs->value(QStringLiteral("Top")).toInt());
                    }
                } else if (request == QLatin1String("tabs")) {
                    auto rs = db->openRecordset(QStringLiteral("Tab Defs"));
                    for (; !rs->eof(); rs->moveNext()) {
                        answer << rs->value(QStringLiteral("TAb Name")).toString();
                    }
                }
                std::cout << "answer " << answer.join(QLatin1Char(',')).toStdString() << std::endl;
            } catch (const EngineError& e) {
                std::cout << "error " << e.number() << std::endl;
            }
            std::cout << "done" << std::endl;
        }
    } catch (const EngineError& e) {
        std::cout << "error " << e.number() << " " << e.description().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
