#pragma once

#include "exchange/importfile.h"
#include "platform/engineerror.h"
#include "platform/fielddef.h"
#include "platform/usernotice.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace tallimar {

class Database;

enum class ImportMode {
    AddNew,           // one new staff member per line
    ReplaceMatching,  // the member whose LastName and FirstName match the line's
};

// What the logged-in user may do: adding members by import needs the right
// to add staff, replacing their data the right to change it.
struct ImportRights {
    bool addUsers = false;
    bool modifyInfo = false;
};

// An entry of the list of target columns; entry i stands beside field i of
// every record.
struct ImportTarget {
    QString column;
    int tablePosition = 0;  // in the visible tabs
};

struct ImportRequest {
    ImportMode mode = ImportMode::ReplaceMatching;
    QStringList visibleTabs;
    std::vector<ImportTarget> targets;
    // Whether field i is imported (its arrow is on); fields beyond the list are.
    std::vector<bool> fieldsOn;
    // The LoadIndex values of the members listed, by value (1 to 32000).
    std::vector<bool> loadIndexUsed;
    ImportRights rights;
};

// How an import ended. Nothing of a refused, cancelled or failed import is
// left in the project.
struct ImportResult {
    enum class Outcome { Imported, Refused, Cancelled, Failed };
    Outcome outcome = Outcome::Imported;
    std::optional<UserNotice> notice;  // why it was refused
    // A failure of the engine, and the label its message starts with.
    std::optional<EngineError> failure;
    QString failureLabel;
    int added = 0;      // new staff members
    int updated = 0;    // lines that matched a staff member
    int unmatched = 0;  // lines that matched none
    std::vector<int> newLoadIndexes;
};

// What a value read from a file becomes in a column: text cut to the
// column's size, a number that does not read as one 0, a date that does not
// read as one (in the user's form or ISO) 1 January 2001, and for yes/no
// "1", "TRUE" or "YES" in any case true and anything else false. An empty
// value is null: it is not written.
QVariant importedValue(const FieldDef& column, const QString& value);

// The lowest LoadIndex values not taken, one per record, in ascending order;
// empty when there are not enough.
std::vector<int> allocateLoadIndexes(const std::vector<bool>& taken, int count);

// Why an import that maps a field onto the staff table's directory key is
// refused, before anything is read or written.
QString directoryKeyImportRefusal();

// Imports the records into every visible tab's table as one transaction.
// Adding gives every line a new LoadIndex and a row in every such table;
// replacing writes into the rows of the staff member whose names match the
// line's values beside the "LastName" and "FirstName" targets.
ImportResult importStaff(Database& db, const ImportData& data, const ImportRequest& request,
                         const ExchangeProgress& progress = {});

}  // namespace tallimar
