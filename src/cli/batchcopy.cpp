/*
 * Copies a whole project from one location to another through copyProject and tells the outcome in
 * one line, the counts on out or the reason for a failure on err.
 */
#include "cli/batchcopy.h"

#include "cli/batchfailure.h"
#include "cli/batchrequest.h"
#include "cli/batchtext.h"
#include "platform/engineerror.h"
#include "platform/serverconnection.h"
#include "project/projectcopy.h"

#include <QCoreApplication>

namespace tallimar::batch {

namespace {

void writeLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

}  // namespace

int runCopy(const BatchRequest& request, std::FILE* out, std::FILE* err) {
    // These forms are for the messages only; copyProject gets both locations as they were given.
    const QString source = locationWithoutPassword(request.projectPath);
    const QString target = locationWithoutPassword(request.target);
    try {
        const ProjectCopyResult copied = copyProject(request.projectPath, request.target, request.replace);
        writeLine(out, QCoreApplication::translate(
                           "BatchCopy", "Copied %1 tables, %2 records and %3 floorplan pictures from %4 to %5")
                           .arg(copied.tables)
                           .arg(copied.rows)
                           .arg(copied.pictures)
                           .arg(source, target));
        return ExitDone;
    } catch (const EngineError& e) {
        // The advice to give --replace is of use only when it was not given. With --replace the
        // same error number falls through to the general line, which names both locations and the
        // engine's own text.
        if (e.number() == EngineErrorCode::DatabaseAlreadyExists && !request.replace) {
            writeLine(err, target + QCoreApplication::translate(
                                        "BatchCopy", ": already holds a project; give --replace to copy over it"));
        } else {
            writeLine(err, source + QStringLiteral(" -> ") + target + QStringLiteral(": ") +
                               oneLine(standardErrorText(QString(), e)));
        }
        return ExitRefused;
    }
}

}  // namespace tallimar::batch
