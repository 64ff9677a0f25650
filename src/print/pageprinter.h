#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>

class QPaintDevice;

namespace tallimar {

// Everything the program prints is drawn through this class, in twips, with
// the origin at the top-left corner of the printable area: a printer, a PDF
// file, a picture for a preview or an image all receive the same pages. It
// keeps a current position as a printer does: printing a line of text leaves
// the position at the left edge just under that line.
class PagePrinter {
public:
    // Starts drawing on the device; a paged device (a printer or a PDF
    // writer) gets new pages, any other device is one page that newPage
    // clears nothing of. The page size is the device's full page; a device
    // that is no printer has its whole surface as the printable area.
    explicit PagePrinter(QPaintDevice& device);
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // False when the device could not be drawn on (no printer, a PDF file
    // that cannot be written).
    bool isActive() const { return painter_.isActive(); }

    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    int printableWidth() const { return printableWidth_; }
    int printableHeight() const { return printableHeight_; }
    int pageNumber() const { return pageNumber_; }

    // Fonts are named and sized in points as users choose them; a size of 0
    // or less draws nothing visible and measures 0.
    void setFont(const QString& family, double points, bool bold = false);
    const QFont& font() const { return font_; }
    double fontSize() const { return fontPoints_; }
    // The width of a text and the height of one line, in twips.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("X")) const;
    // The width of one character, as wrapping measures text.
    double charWidth(QChar c) const;

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    // One line of text with its top at the current position, which moves
    // to the left edge just under it.
    void printLine(const QString& text);
    // A text with its top-left corner at a place; the position moves as
    // after printLine.
    void printText(double x, double y, const QString& text);

    void setTextColour(const QColor& colour) { textColour_ = colour; }
    void drawLine(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black, double width = 0);
    // A rectangle with a border of that colour; an invalid fill leaves it open.
    void drawBox(const QRectF& box, const QColor& border, const QColor& fill = QColor(), double borderWidth = 0);
    void fillBox(const QRectF& box, const QColor& fill);
    // A picture stretched to the rectangle.
    void drawPicture(const QRectF& place, const QImage& picture);

    void newPage();
    // Ends the document: a printer prints it, a PDF writer closes the file.
    void end();

    // For drawings laid out elsewhere: the painter, already in twips.
    QPainter& painter() { return painter_; }

private:
    QPainter painter_;
    QPaintDevice& device_;
    QFont font_;
    QString fontFamily_;
    bool fontBold_ = false;
    double fontPoints_ = 0;
    std::unique_ptr<QFontMetricsF> metrics_;
    mutable QHash<char16_t, double> charWidths_;
    QColor textColour_ = Qt::black;
    double currentX_ = 0;
    double currentY_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    int printableWidth_ = 0;
    int printableHeight_ = 0;
    int pageNumber_ = 1;
};

// A font whose sizes are twips, so that text measures the same whatever the
// resolution of the device it is drawn on.
QFont printFont(const QString& family, double points, bool bold = false);

}  // namespace tallimar
