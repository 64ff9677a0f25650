#pragma once

#include <QString>

namespace tallimar {

class Database;

// Everything a structural change could touch, as text to compare: every
// table with its columns (name, type, size) and every row of every table,
// in stored order.
QString schemaSnapshot(Database& db);

}  // namespace tallimar
