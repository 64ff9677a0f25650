/*
 * Turns drawing calls given in twips into painting on a Qt device. The constructor works out the
 * page size, scales the painter so that one unit is one twip, and sets a first font, so measuring
 * works from the start. Measuring uses the font's metrics and not the painter, and so still
 * answers when the device could not be opened, while drawing then does nothing. Each change of
 * font replaces the metrics and drops the cached character widths.
 */
#include "print/pageprinter.h"

#include "platform/twips.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <cmath>

namespace tallimar {

// The pixel size is the size in twips: 10 points give 200. The size is kept at 1 or more because
// Qt accepts no pixel size of 0. Without kerning, a pair of letters is not drawn closer than their
// single widths say.
QFont printFont(const QString& family, double points, bool bold) {
    QFont font(family);
    // Twips are whole numbers; hinting is off so that widths do not follow
    // the pixels of one device.
    font.setPixelSize(std::max(1, int(std::lround(points * TwipsPerPoint))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    font.setKerning(false);
    return font;
}

PagePrinter::PagePrinter(QPaintDevice& device) : device_(device) {
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    // Paged devices state their layout in points; others are measured in pixels, so 816 pixels at
    // 96 dpi make 12240 twips.
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(&device)) {
        const QPageLayout layout = paged->pageLayout();
        const QRectF full = layout.fullRectPoints();
        const QRectF printable = layout.paintRectPoints();
        pageWidth_ = int(std::lround(full.width() * TwipsPerPoint));
        pageHeight_ = int(std::lround(full.height() * TwipsPerPoint));
        printableWidth_ = int(std::lround(printable.width() * TwipsPerPoint));
        printableHeight_ = int(std::lround(printable.height() * TwipsPerPoint));
    } else {
        pageWidth_ = printableWidth_ = int(std::lround(device.width() * TwipsPerInch / dpiX));
        pageHeight_ = printableHeight_ = int(std::lround(device.height() * TwipsPerInch / dpiY));
    }
    if (painter_.begin(&device)) {
        // At 600 dpi one twip becomes 600/1440, about 0.42 of a device pixel.
        painter_.scale(dpiX / TwipsPerInch, dpiY / TwipsPerInch);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    setFont(QStringLiteral("Times New Roman"), 10);
}

PagePrinter::~PagePrinter() { end(); }

void PagePrinter::setFont(const QString& family, double points, bool bold) {
    // Reports set the font for every cell; the same font keeps its measures.
    if (metrics_ && points == fontPoints_ && bold == fontBold_ && family == fontFamily_) return;
    font_ = printFont(family, points, bold);
    fontFamily_ = family;
    fontBold_ = bold;
    fontPoints_ = points;
    metrics_ = std::make_unique<QFontMetricsF>(font_);
    charWidths_.clear();
}

double PagePrinter::textWidth(const QString& text) const {
    // The font itself is at least one twip high, so without this test a size of 0 would still
    // measure something.
    if (fontPoints_ <= 0) return 0;
    return metrics_->horizontalAdvance(text);
}

double PagePrinter::charWidth(QChar c) const {
    // Line breaks take no room when a text is measured character by character.
    if (fontPoints_ <= 0 || c == u'\r' || c == u'\n') return 0;
    const auto found = charWidths_.constFind(c.unicode());
    if (found != charWidths_.constEnd()) return *found;
    const double width = metrics_->horizontalAdvance(c);
    charWidths_.insert(c.unicode(), width);
    return width;
}

double PagePrinter::textHeight(const QString& text) const {
    if (fontPoints_ <= 0) return 0;
    // Every text gets the font's full line height, whatever letters it holds.
    Q_UNUSED(text);
    return metrics_->height();
}

void PagePrinter::printLine(const QString& text) { printText(currentX_, currentY_, text); }

void PagePrinter::printText(double x, double y, const QString& text) {
    if (fontPoints_ > 0 && painter_.isActive() && !text.isEmpty()) {
        painter_.setFont(font_);
        painter_.setPen(textColour_);
        // Qt places text by its baseline; adding the ascent makes y the top of the line.
        painter_.drawText(QPointF(x, y + metrics_->ascent()), text);
    }
    // Moves on even when nothing was drawn, so an empty line still takes its height.
    currentX_ = 0;
    currentY_ = y + textHeight();
}

void PagePrinter::drawLine(double x1, double y1, double x2, double y2, const QColor& colour, double width) {
    if (!painter_.isActive()) return;
    painter_.setPen(QPen(colour, width > 0 ? width : TwipsPerPixel));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PagePrinter::drawBox(const QRectF& box, const QColor& border, const QColor& fill, double borderWidth) {
    if (!painter_.isActive()) return;
    painter_.setPen(QPen(border, borderWidth > 0 ? borderWidth : TwipsPerPixel));
    painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter_.drawRect(box);
    // Put back so that later shapes drawn through painter() are not filled by accident.
    painter_.setBrush(Qt::NoBrush);
}

void PagePrinter::fillBox(const QRectF& box, const QColor& fill) {
    if (painter_.isActive()) painter_.fillRect(box, fill);
}

void PagePrinter::drawPicture(const QRectF& place, const QImage& picture) {
    if (painter_.isActive() && !picture.isNull()) painter_.drawImage(place, picture);
}

void PagePrinter::newPage() {
    // On a device without pages the drawing goes on over the same surface, yet the page number
    // still rises and the position returns to the top.
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(&device_); paged && painter_.isActive()) paged->newPage();
    ++pageNumber_;
    currentX_ = currentY_ = 0;
}

void PagePrinter::end() {
    // Makes a second call harmless, as happens when the destructor follows an explicit end.
    if (painter_.isActive()) painter_.end();
}

}  // namespace tallimar
