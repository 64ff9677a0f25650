#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace tallimar {

// Limits of a picture put into a picture field. Pictures are stored in the
// project file as the picture file's own bytes and are drawn on the form
// and the floorplan; anything larger only swells the project and every copy
// of the program that opens it.
constexpr qint64 MaxPictureFileBytes = 16 * 1024 * 1024;
constexpr int MaxPictureSide = 8000;

// A picture file read for a picture field: its own bytes, unchanged, so any
// tool can take them out of the project again, or what is wrong with it.
struct PictureFile {
    enum class Problem { None, Unreadable, NotAPicture, FileTooLarge, PictureTooLarge };

    Problem problem = Problem::None;
    QByteArray bytes;      // the whole file, when it is a usable picture
    QSize pixels;          // the picture's size, when known
    qint64 fileBytes = 0;  // the file's size
    QString detail;        // what the system said when the file could not be read

    // Reads and checks the file: it must be readable, at most
    // MaxPictureFileBytes long and hold a picture the program can draw of at
    // most MaxPictureSide pixels a side.
    static PictureFile read(const QString& path);

    // The message that tells the user why the file cannot be used (empty
    // when it can); the format message is the program's long-standing one.
    QString problemText() const;
    QString problemTitle() const;
};

}  // namespace tallimar
