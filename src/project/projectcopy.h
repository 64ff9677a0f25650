#pragma once

#include <QString>

#include <functional>

namespace tallimar {

// The column of the "Floorplans" table of a server project that holds each
// floorplan's picture: a server has no folder a picture's path could be
// relative to, so the picture itself is kept with the project.
inline const QString FloorPictureColumn = QStringLiteral("Floor Picture");

struct ProjectCopyResult {
    int tables = 0;
    qint64 rows = 0;
    int pictures = 0;  // floorplan pictures moved into or out of the database
};

// Copies a whole project, every table with its columns, values and pictures
// in their stored order, from one location to another: a project file to a
// server database or back, or file to file. A target that already holds a
// project is refused (DatabaseAlreadyExists) unless replace is given, when
// its tables go first. Copied to a server, each floorplan's picture file is
// read into the database; copied to a file, a picture kept in the database
// is written beside the new file where its path has no file. Raises the
// engine's errors; a failed copy to a server leaves the target as it was,
// one to a file leaves no file. progress is told each table's name.
ProjectCopyResult copyProject(const QString& source, const QString& target, bool replace,
                              const std::function<void(const QString& table)>& progress = {});

}  // namespace tallimar
