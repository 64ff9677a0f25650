#pragma once

#include "platform/usernotice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tallimar {

// A project holds at most this many staff members.
constexpr int MaxImportRecords = 32000;

// Told how far a long operation has come (done of total); answering false
// cancels it.
using ExchangeProgress = std::function<bool(qint64 done, qint64 total)>;

// The values of an import file: every line is a record, the first one
// included, and the first line's number of values is the number of fields
// of every record (missing values are empty, further ones left out).
struct ImportData {
    int fieldCount = 0;
    std::vector<QStringList> records;
};

// The file read, or why not: loaded is false for an empty file (with its
// notice) and a cancelled reading; a file longer than the project can take
// is loaded up to the limit, with the notice saying so.
struct ImportFileRead {
    ImportData data;
    bool loaded = false;
    std::optional<UserNotice> notice;
};

// Reads the lines of import text, at most as many as the project can still
// take beside the members listed.
ImportFileRead parseImportText(const QString& text, int listedStaff, const ExchangeProgress& progress = {});
// The same for a file; a file that cannot be read raises an EngineError
// with the file error's number.
ImportFileRead readImportFile(const QString& path, int listedStaff, const ExchangeProgress& progress = {});

}  // namespace tallimar
