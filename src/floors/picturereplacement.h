#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

namespace tallimar {

class ProjectDocument;

// The size in pixels of the picture in a file, an empty size when it cannot
// be read as a picture.
QSize pictureFileSize(const QString& path);

// How much every place on a floor moves when its picture of oldSize is
// replaced by one of newSize: the change in width and in height (1, 1 when
// either size is unknown or they are the same).
QSizeF placeScaleFor(const QSize& oldSize, const QSize& newSize);

// Replaces the picture of a floor with the file at newPicturePath (stored
// as given), scaling every place on the floor by the change in the
// pictures' sizes when scalePlaces is set. False when the user may not edit
// floors; raises the EngineError that stopped it.
bool replaceFloorPictureFile(ProjectDocument& document, const QString& floor, const QString& oldPicturePath,
                             const QString& newPicturePath, const QString& storedPath, bool scalePlaces);

}  // namespace tallimar
