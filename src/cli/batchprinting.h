#pragma once

#include "cli/batchrequest.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QString>

#include <cstdio>
#include <memory>

namespace tallimar {
class SettingsStore;
}

namespace tallimar::batch {

class BatchProject;

// What a printing command works with.
struct PrintContext {
    BatchProject& project;
    SettingsStore& settings;
    const BatchRequest& request;
    std::FILE* err;
};

// The page a printout is made on: the size named (A4, Letter, any case),
// else the locale's usual paper; half-inch margins as the print dialog's
// printer keeps them, at a printer's resolution. A name that is no size
// raises a usage error.
QPageSize pageSizeNamed(const QString& name);
std::unique_ptr<QPdfWriter> pdfFile(const QString& path, const QString& paper, bool landscape = false);

// Each prints to the request's -o file and returns the exit code; what
// stops it raises a BatchFailure.
int printReportCommand(PrintContext& context, std::FILE* out);
int printFloorplanCommand(PrintContext& context, std::FILE* out);
int printBadgeCommand(PrintContext& context, std::FILE* out);

}  // namespace tallimar::batch
