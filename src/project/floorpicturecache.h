#pragma once

#include <QByteArray>
#include <QString>

namespace tallimar {

// A server project keeps each floorplan's picture in its database; the plan
// shows pictures from files, so the picture is written to this machine's
// cache, under a name of its own contents (the stored path's suffix kept),
// and shown from there. Returns the cached file's path, or an empty text
// when there are no bytes or the file cannot be written.
QString cachedFloorPicture(const QString& location, const QString& storedPath, const QByteArray& bytes);

}  // namespace tallimar
