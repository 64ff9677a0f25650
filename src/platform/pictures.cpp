#include "platform/pictures.h"

#include "platform/engineerror.h"
#include "platform/twips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace tallimar {

namespace {

[[noreturn]] void invalidPicture() {
    throw EngineError(PictureErrorCode::InvalidPicture, QStringLiteral("Invalid picture"));
}

QImage readFrom(QImageReader& reader) {
    // Photographs carry their orientation; show them the right way up.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) invalidPicture();
    return image;
}

}  // namespace

QImage loadPictureFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        throw EngineError(PictureErrorCode::FileNotFound, QStringLiteral("File not found"));
    }
    QImageReader reader(path);
    // Decide by the content, so a picture with the wrong extension still loads.
    reader.setDecideFormatFromContent(true);
    return readFrom(reader);
}

QImage loadPictureBytes(const QByteArray& bytes) {
    if (bytes.isEmpty()) invalidPicture();
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readFrom(reader);
}

bool isPictureData(const QByteArray& bytes) {
    try {
        loadPictureBytes(bytes);
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

QSize pictureSizeTwips(const QImage& picture) { return pixelsToTwips(picture.size()); }

QStringList pictureFilePatterns() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    }
    patterns.removeDuplicates();
    return patterns;
}

}  // namespace tallimar
