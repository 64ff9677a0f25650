#include "app/ui/toolbarbutton.h"

#include "app/ui/uiresources.h"

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>

namespace tallimar {

namespace {

constexpr int PictureSize = 40;

}  // namespace

ToolbarButton::ToolbarButton(const QString& name, const QString& picture, const QString& statusText, QWidget* parent)
    : QLabel(parent), picture_(picture), statusText_(statusText) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
    setLineWidth(1);
    setLook(Look::Flat);
    showPicture();
}

void ToolbarButton::setLook(Look look) {
    look_ = look;
    switch (look) {
    case Look::Flat:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Look::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Look::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
}

// The picture is drawn from its vector source at the screen's resolution,
// greyed while the command cannot be used.
void ToolbarButton::showPicture() {
    ensureUiResources();
    const QIcon icon(picture_);
    setPixmap(icon.pixmap(QSize(PictureSize, PictureSize), devicePixelRatioF(),
                          isEnabled() ? QIcon::Normal : QIcon::Disabled));
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
    setLook(Look::Sunken);
    event->accept();
}

void ToolbarButton::mouseReleaseEvent(QMouseEvent* event) {
    setLook(Look::Raised);
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

void ToolbarButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT hovered();
}

void ToolbarButton::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // A button that can no longer be used does not stay pressed or raised.
        if (!isEnabled()) setLook(Look::Flat);
        showPicture();
    }
}

}  // namespace tallimar
