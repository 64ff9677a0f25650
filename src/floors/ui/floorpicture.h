#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace tallimar {

// The picture of a floorplan as read from its file: a bitmap (BMP, GIF,
// JPEG, PNG and whatever else the image readers take) or a drawing (SVG).
// A bitmap is shown from its own pixels, stretched when zoomed; a drawing is
// drawn afresh at every size, so its lines and texts stay sharp.
class FloorPicture {
public:
    // Reads the file. A missing file raises error 53, a file that holds no
    // picture error 481, and a picture too large for memory error 7. The
    // pictures of the last few files read are kept, and one is read again
    // only when its file has changed since.
    static std::shared_ptr<const FloorPicture> load(const QString& path);
    // Forgets the pictures kept.
    static void forgetKept();

    ~FloorPicture();
    FloorPicture(const FloorPicture&) = delete;
    FloorPicture& operator=(const FloorPicture&) = delete;

    // The file it was read from, and whether the file is still as it was
    // then (same size, same time of change).
    const QString& path() const { return path_; }
    bool fileUnchanged() const;

    // The size at full size, in pixels.
    QSize size() const { return size_; }
    bool isDrawing() const { return svg_ != nullptr; }

    // The picture at that size in pixels: the full-size pixels themselves at
    // full size, a smooth stretch of them otherwise, or the drawing drawn at
    // that size.
    QImage rendered(const QSize& size) const;
    // Draws the picture stretched to `target`, only where it meets
    // `exposed`; used where a rendered copy would take too much memory.
    void draw(QPainter& painter, const QRectF& target, const QRectF& exposed) const;

private:
    FloorPicture() = default;

    static std::shared_ptr<const FloorPicture> read(const QString& path);
    qint64 bytes() const;

    QString path_;
    QDateTime modified_;
    QDateTime changed_;
    qint64 fileSize_ = -1;
    QImage image_;
    std::unique_ptr<QSvgRenderer> svg_;
    QSize size_;
};

}  // namespace tallimar
