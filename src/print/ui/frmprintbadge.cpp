/*
 * Shows a badge layout, measured in twips, at its own size in a window that shows itself once
 * built. Painting scales the painter so that paintBadge works in the layout's units. A left click
 * or the closing project closes the window, and closing deletes it, so it must be made with new.
 */
#include "print/ui/frmprintbadge.h"

#include "platform/twips.h"
#include "project/projectdocument.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace tallimar {

FrmPrintBadge::FrmPrintBadge(ProjectDocument& document, BadgeLayout layout, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      layout_(std::move(layout)) {
    setObjectName(QStringLiteral("FrmPrintBadge"));
    setWindowTitle(tr("Print Badge Preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Click to close"));
    // Rounded up, so that a width of 300.2 pixels gets 301 and the badge's last edge is not cut
    // off.
    setFixedSize(int(std::ceil(twipsToPixels(layout_.size.width()))),
                 int(std::ceil(twipsToPixels(layout_.size.height()))));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(&document, &ProjectDocument::projectClosed, this, &QWidget::close);
    show();
}

void FrmPrintBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The badge is laid out in twips, as on paper.
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    paintBadge(painter, layout_);
}

void FrmPrintBadge::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) close();
}

}  // namespace tallimar
