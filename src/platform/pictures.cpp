/*
 * Decodes pictures from files or stored bytes and builds the picture filters of file dialogs. Both
 * loaders end in readFrom(), so orientation and the error for an unreadable picture are handled in
 * one place. The filters come from the formats the image readers report at run time: extensions of
 * one type are gathered under a single name, put in the caller's order, and then turned into the
 * two lists a dialog request takes.
 */
#include "platform/pictures.h"

#include "platform/engineerror.h"
#include "platform/twips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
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
    // QImageReader tells of a failure by a null image, whatever the cause, so an unknown format
    // and a broken file both become the same error.
    if (image.isNull()) invalidPicture();
    return image;
}

}  // namespace

QImage loadPictureFile(const QString& path) {
    const QFileInfo info(path);
    // A folder exists but is no file, so its path raises the same error as a missing one.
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
    // QBuffer wants a pointer to a byte array it could change, so the const argument cannot be
    // passed to it. The copy shares the caller's data for as long as neither is written to.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readFrom(reader);
}

// Decodes the whole picture to find out, so it costs as much as loading it. Empty bytes give
// false.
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

namespace {

// Readers that take one type under several extensions, the first being the
// one the type is named by.
const QList<QStringList>& typeGroups() {
    // The first extension of a group is also the key that typeName() looks up, so "tif" has to
    // stand before "tiff" for the type to be shown as TIFF.
    static const QList<QStringList> groups{{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jfif")},
                                           {QStringLiteral("tif"), QStringLiteral("tiff")},
                                           {QStringLiteral("svg"), QStringLiteral("svgz")}};
    return groups;
}

QString typeName(const QString& type) {
    static const QHash<QString, QString> names{
        {QStringLiteral("gif"), QStringLiteral("Compuserve")},
        {QStringLiteral("jpg"), QStringLiteral("JPEG")},
        {QStringLiteral("tif"), QStringLiteral("TIFF")},
        {QStringLiteral("bmp"), QStringLiteral("Windows")},
        {QStringLiteral("png"), QStringLiteral("PNG")},
        {QStringLiteral("svg"), QStringLiteral("SVG")},
        {QStringLiteral("tga"), QStringLiteral("Targa")},
        {QStringLiteral("webp"), QStringLiteral("WebP")},
        {QStringLiteral("ico"), QStringLiteral("Icon")},
        {QStringLiteral("cur"), QStringLiteral("Cursor")},
        {QStringLiteral("icns"), QStringLiteral("Apple Icon")},
        {QStringLiteral("xbm"), QStringLiteral("X Bitmap")},
        {QStringLiteral("xpm"), QStringLiteral("X Pixmap")},
        {QStringLiteral("wbmp"), QStringLiteral("Wireless Bitmap")},
    };
    // A type without an entry is shown by its extension in capitals: "pbm" gives "PBM".
    return names.value(type, type.toUpper());
}

}  // namespace

// With readers for bmp, gif, jpeg, jpg and png and firstTypes {"gif", "jpg"}, jpeg and jpg fall
// together under "jpg", and the order becomes gif, jpg, bmp, png. The second filter is then
// "JPEG(*.jpg)" with "*.jpg;*.jpeg"; "*.jfif" is left out because no reader named it.
std::vector<PictureFileFilter> pictureFileFilters(const QStringList& firstTypes) {
    QStringList readable;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        readable << QString::fromLatin1(format).toLower();
    }
    readable.removeDuplicates();

    // Each readable type once, named by the first extension of its group.
    QStringList types;
    QHash<QString, QStringList> extensions;
    for (const QString& format : readable) {
        QString type = format;
        for (const QStringList& group : typeGroups()) {
            if (group.contains(format)) type = group.first();
        }
        if (!types.contains(type)) types << type;
        extensions[type] << format;
    }
    QStringList ordered;
    for (const QString& type : firstTypes) {
        // Compared with the naming extensions only: "tiff" in firstTypes finds nothing here, and
        // TIFF then comes among the sorted rest.
        if (types.contains(type.toLower()) && !ordered.contains(type.toLower())) ordered << type.toLower();
    }
    QStringList rest = types;
    rest.sort();
    for (const QString& type : rest) {
        if (!ordered.contains(type)) ordered << type;
    }

    std::vector<PictureFileFilter> filters;
    for (const QString& type : ordered) {
        QStringList patterns;
        // The naming extension first, then the others in their group's order.
        for (const QStringList& group : typeGroups()) {
            if (group.first() != type) continue;
            for (const QString& extension : group) {
                if (extensions[type].contains(extension)) patterns << QStringLiteral("*.") + extension;
            }
        }
        // Types that belong to no group have just their own extension.
        if (patterns.isEmpty()) patterns << QStringLiteral("*.") + type;
        filters.push_back(
            {typeName(type) + QStringLiteral("(*.") + type + QStringLiteral(")"), patterns.join(QLatin1Char(';'))});
    }
    return filters;
}

void setPictureFilters(FileDialogRequest& request, const QString& allDescription, const QStringList& firstTypes) {
    const std::vector<PictureFileFilter> filters = pictureFileFilters(firstTypes);
    QStringList all;
    for (const PictureFileFilter& filter : filters) all << filter.patterns;
    // Descriptions and patterns are matched by their place in the two lists, so both must grow
    // together. The joined entry comes first and is the one selected.
    request.filterDescriptions = {allDescription};
    request.filterPatterns = {all.join(QLatin1Char(';'))};
    for (const PictureFileFilter& filter : filters) {
        request.filterDescriptions << filter.description;
        request.filterPatterns << filter.patterns;
    }
    request.selectedFilter = 0;
}

}  // namespace tallimar
