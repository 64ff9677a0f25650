/*
 * Swaps the picture of a floor and works out from the pixel sizes of the old and new files how far
 * the places on it have to stretch, leaving the change itself to the document.
 */
#include "floors/picturereplacement.h"

#include "project/projectdocument.h"

#include <QImageReader>

namespace tallimar {

QSize pictureFileSize(const QString& path) {
    QImageReader reader(path);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize();
}

QSizeF placeScaleFor(const QSize& oldSize, const QSize& newSize) {
    if (oldSize.isEmpty() || newSize.isEmpty()) return QSizeF(1, 1);
    // From 1000 x 800 to 2000 x 1200 pixels gives 2 and 1.5, width and height scaled apart.
    return QSizeF(double(newSize.width()) / oldSize.width(), double(newSize.height()) / oldSize.height());
}

bool replaceFloorPictureFile(ProjectDocument& document, const QString& floor, const QString& oldPicturePath,
                             const QString& newPicturePath, const QString& storedPath, bool scalePlaces) {
    const QSizeF scale =
        scalePlaces ? placeScaleFor(pictureFileSize(oldPicturePath), pictureFileSize(newPicturePath)) : QSizeF(1, 1);
    return document.replaceFloorPicture(floor, storedPath, scale.width(), scale.height());
}

}  // namespace tallimar
