#include "floors/ui/floorpicture.h"

#include "floors/ui/recentlyused.h"
#include "platform/engineerror.h"
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <new>
#include <utility>

namespace tallimar {

namespace {

[[noreturn]] void outOfMemory() { throw EngineError(EngineErrorCode::OutOfMemory, QStringLiteral("Out of memory")); }
[[noreturn]] void invalidPicture() {
    throw EngineError(PictureErrorCode::InvalidPicture, QStringLiteral("Invalid picture"));
}

bool looksLikeDrawing(const QString& path, const QByteArray& format) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return format == "svg" || format == "svgz" || suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

// Pixels in the form the screen draws fastest.
QImage forDrawing(QImage image) {
    const QImage::Format wanted = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != wanted) image.convertTo(wanted);
    return image;
}

// Switching between floors shows their pictures again; decoding a large
// one takes longer than anything else about it. A few are kept, up to a
// share of memory.
constexpr size_t KeptPictures = 4;
constexpr qint64 KeptBytes = qint64(256) * 1024 * 1024;

RecentlyUsed<QString, std::shared_ptr<const FloorPicture>>& keptPictures() {
    static RecentlyUsed<QString, std::shared_ptr<const FloorPicture>> kept(KeptPictures);
    // Drawings are renderer objects, which go before the application does.
    static const bool cleared = [] {
        qAddPostRoutine(FloorPicture::forgetKept);
        return true;
    }();
    (void)cleared;
    return kept;
}

// Zooming steps back and forth between a few sizes; stretching a large
// picture again takes longer than the rest of a step. The last stretches
// made are kept, of whichever picture, so they weigh little on memory.
constexpr size_t KeptStretches = 2;

// A picture stretched to a size.
using Stretch = std::pair<const FloorPicture*, QSize>;

// Never destroyed, so that a picture let go late still finds it; the
// stretches themselves go with the pictures kept, before the application.
RecentlyUsed<Stretch, QImage>& keptStretches() {
    static auto* kept = new RecentlyUsed<Stretch, QImage>(KeptStretches);
    return *kept;
}

}  // namespace

FloorPicture::~FloorPicture() {
    keptStretches().eraseIf([this](const Stretch& stretch, const QImage&) { return stretch.first == this; });
}

std::shared_ptr<const FloorPicture> FloorPicture::load(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        throw EngineError(PictureErrorCode::FileNotFound, QStringLiteral("File not found"));
    }
    auto& kept = keptPictures();
    if (const std::shared_ptr<const FloorPicture>* known = kept.find(path)) {
        if ((*known)->fileUnchanged()) return *known;
    }
    std::shared_ptr<const FloorPicture> picture = kept.insert(path, read(path));
    // The picture just read is kept whatever its size.
    qint64 bytes = 0;
    kept.keepWhile([&](const std::shared_ptr<const FloorPicture>& known) {
        bytes += known->bytes();
        return bytes <= KeptBytes;
    });
    return picture;
}

void FloorPicture::forgetKept() {
    keptPictures().clear();
    keptStretches().clear();
}

qint64 FloorPicture::bytes() const { return image_.sizeInBytes(); }

std::shared_ptr<const FloorPicture> FloorPicture::read(const QString& path) {
    std::shared_ptr<FloorPicture> picture(new FloorPicture);
    const QFileInfo file(path);
    picture->path_ = path;
    picture->modified_ = file.lastModified();
    picture->changed_ = file.metadataChangeTime();
    picture->fileSize_ = file.size();
    try {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        if (looksLikeDrawing(path, format)) {
            auto svg = std::make_unique<QSvgRenderer>(path);
            if (!svg->isValid() || svg->defaultSize().isEmpty()) invalidPicture();
            picture->size_ = svg->defaultSize();
            picture->svg_ = std::move(svg);
            return picture;
        }
        // The reader refuses pictures beyond its allocation limit rather than
        // running out of memory; that is what the user must hear about.
        const QSize announced = reader.size();
        const int limitMegabytes = QImageReader::allocationLimit();
        if (announced.isValid() && limitMegabytes > 0 &&
            double(announced.width()) * announced.height() * 4 > double(limitMegabytes) * 1024 * 1024) {
            outOfMemory();
        }
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.isNull()) invalidPicture();
        picture->image_ = forDrawing(std::move(image));
        picture->size_ = picture->image_.size();
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
    return picture;
}

bool FloorPicture::fileUnchanged() const {
    const QFileInfo file(path_);
    return file.isFile() && file.size() == fileSize_ && file.lastModified() == modified_ &&
           file.metadataChangeTime() == changed_;
}

QImage FloorPicture::rendered(const QSize& size) const {
    if (size.isEmpty()) return QImage();
    if (svg_) {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) outOfMemory();
        // A drawing without a background of its own lies on white paper.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        svg_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    }
    if (size == image_.size()) return image_;
    RecentlyUsed<Stretch, QImage>& kept = keptStretches();
    if (const QImage* stretched = kept.find(Stretch(this, size))) return *stretched;
    QImage scaled = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) outOfMemory();
    return kept.insert(Stretch(this, size), scaled);
}

void FloorPicture::draw(QPainter& painter, const QRectF& target, const QRectF& exposed) const {
    painter.save();
    painter.setClipRect(exposed, Qt::IntersectClip);
    if (svg_) {
        painter.fillRect(exposed, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        svg_->render(&painter, target);
    } else {
        // Only the pixels that reach the exposed part are stretched.
        const double sx = image_.width() / target.width();
        const double sy = image_.height() / target.height();
        const QRectF visible = exposed.intersected(target);
        const QRectF source((visible.left() - target.left()) * sx, (visible.top() - target.top()) * sy,
                            visible.width() * sx, visible.height() * sy);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(visible, image_, source);
    }
    painter.restore();
}

}  // namespace tallimar
