/*
 * Loads a picture file after testing it from the cheapest check to the dearest, and words the
 * outcome for the user. read() returns at the first failure with problem set and bytes still
 * empty. The decoded image serves as proof and for its size, and is then dropped. The two text
 * methods draw on the fields that read() filled in.
 */
#include "userinfo/picturefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>

namespace tallimar {

namespace {

// The decimal sign follows the user's locale: 18350080 bytes give "17.5" or "17,5".
QString megabytes(qint64 bytes) { return QLocale().toString(double(bytes) / (1024.0 * 1024.0), 'f', 1); }

}  // namespace

PictureFile PictureFile::read(const QString& path) {
    PictureFile file;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        file.problem = Problem::Unreadable;
        file.detail = source.errorString();
        return file;
    }
    file.fileBytes = source.size();
    // The size is judged before anything is read, so a huge file costs nothing.
    if (file.fileBytes > MaxPictureFileBytes) {
        file.problem = Problem::FileTooLarge;
        return file;
    }
    QByteArray bytes = source.readAll();
    // readAll() returns whatever it got before an error, so without this test a partly read file
    // could pass for the whole one.
    if (source.error() != QFileDevice::NoError) {
        file.problem = Problem::Unreadable;
        file.detail = source.errorString();
        return file;
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the picture when it is read, so a picture announced as
    // 4000 by 3000 can end up 3000 by 4000. Both sides have the same limit, so the two size checks
    // still agree.
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        file.problem = Problem::NotAPicture;
        return file;
    }
    // Most formats tell their size from the header; a huge picture is then
    // refused without being unpacked.
    const QSize announced = reader.size();
    if (announced.isValid() && (announced.width() > MaxPictureSide || announced.height() > MaxPictureSide)) {
        file.problem = Problem::PictureTooLarge;
        file.pixels = announced;
        return file;
    }
    const QImage image = reader.read();
    // canRead() goes by the start of the data; a file with a good header and broken contents is
    // found out here.
    if (image.isNull()) {
        file.problem = Problem::NotAPicture;
        return file;
    }
    file.pixels = image.size();
    // Needed for formats that announce no size, since an invalid size skips the earlier check.
    if (image.width() > MaxPictureSide || image.height() > MaxPictureSide) {
        file.problem = Problem::PictureTooLarge;
        return file;
    }
    // The buffer works directly on bytes, so it is closed before the array is moved out.
    buffer.close();
    file.bytes = std::move(bytes);
    return file;
}

QString PictureFile::problemText() const {
    switch (problem) {
        case Problem::None:
            return QString();
        case Problem::Unreadable:
            return QCoreApplication::translate("PictureFile", "The picture file could not be read. ") + detail;
        case Problem::NotAPicture:
            return QCoreApplication::translate("PictureFile", "The image format is not supported");
        case Problem::FileTooLarge:
            return QStringLiteral(
                       "This picture file is too large (%1 MB). Picture files of up to %2 MB can be used; "
                       "save the picture smaller and choose it again.")
                .arg(megabytes(fileBytes), QString::number(MaxPictureFileBytes / (1024 * 1024)));
        case Problem::PictureTooLarge:
            return QStringLiteral(
                       "This picture is too large (%1 by %2 pixels). Pictures of up to %3 pixels a side can be "
                       "used; save the picture smaller and choose it again.")
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(MaxPictureSide);
    }
    return QString();
}

QString PictureFile::problemTitle() const {
    switch (problem) {
        case Problem::NotAPicture:
            return QStringLiteral("Invalid Image Format");
        case Problem::FileTooLarge:
        case Problem::PictureTooLarge:
            return QStringLiteral("Picture Too Large");
        // An unreadable file comes here as well, so it has a message text but an empty title.
        default:
            return QString();
    }
}

}  // namespace tallimar
