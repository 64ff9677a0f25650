#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tallimar {

namespace PictureErrorCode {
constexpr int FileNotFound = 53;
constexpr int InvalidPicture = 481;
}  // namespace PictureErrorCode

// Pictures of floorplans and of picture fields, read from a file or from the
// bytes stored in a project: bitmap, GIF, JPEG, PNG, icon and whatever else
// the installed image readers take. A file that is missing raises error 53,
// one that holds no picture error 481 "Invalid picture".
QImage loadPictureFile(const QString& path);
QImage loadPictureBytes(const QByteArray& bytes);
// Whether the bytes hold a picture the program can show.
bool isPictureData(const QByteArray& bytes);

// A picture's natural size in twips: one pixel is 15 twips on the 96 dpi
// logical screen, whatever resolution the file itself records.
QSize pictureSizeTwips(const QImage& picture);

// File-name patterns of the picture types that can be read ("*.bmp", ...).
QStringList pictureFilePatterns();

}  // namespace tallimar
