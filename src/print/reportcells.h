#pragma once

#include "platform/engineerror.h"
#include "print/reportdefinitions.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tallimar {

class Database;
class Recordset;

// The values a report shows: every slot in use of one report, read for one
// staff member at a time. The tables are read once, so a report of
// thousands of rows costs one pass over each table; pictures alone are read
// as they are needed.
class ReportCells {
public:
    // Reads the report's tables. A table that no longer exists raises the
    // engine's error; a field that no longer exists is no error here: the
    // slot's failure() tells it.
    ReportCells(Database& db, const ReportDefinition& report);
    ~ReportCells();

    // The column type of a slot (1 to 15), 0 when it is not in use or its
    // field is missing.
    int typeOf(int slot) const;
    // The failure of a slot whose field is not in its table, or null.
    const EngineError* failure(int slot) const;
    // The value of a slot for a staff member: null when the member has no
    // record in the slot's table or the value is empty.
    QVariant value(int slot, int loadIndex);
    // The value as a cell shows it: a date in the short date form with the
    // time when not midnight, a yes/no as "True" or "False", a number in its
    // default form; empty for null.
    QString text(int slot, int loadIndex);

private:
    struct Table;
    struct Slot {
        int table = -1;
        int column = -1;   // in the table's record set
        int scanned = -1;  // in the table's rows, -1 for pictures
        int type = 0;
        std::unique_ptr<EngineError> failure;
    };
    std::vector<Slot> slots_;  // by slot, 0 unused
    std::vector<std::unique_ptr<Table>> tables_;
};

}  // namespace tallimar
