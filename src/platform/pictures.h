#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/dialogservice.h"

#include <vector>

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

// One picture type a file dialog offers: "JPEG(*.jpg)" with "*.jpg;*.jpeg".
struct PictureFileFilter {
    QString description;
    QString patterns;
};
// The picture types the installed image readers take, for a file dialog:
// first those of the given types (file extensions in the dialog's
// long-standing order) that can be read, under their long-standing names,
// then every other readable type. Types no reader takes are not offered.
std::vector<PictureFileFilter> pictureFileFilters(const QStringList& firstTypes);
// A file dialog's filters: every readable type together under
// allDescription, then each type as pictureFileFilters() gives them.
void setPictureFilters(FileDialogRequest& request, const QString& allDescription, const QStringList& firstTypes);

}  // namespace tallimar
