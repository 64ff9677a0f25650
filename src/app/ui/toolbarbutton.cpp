#include "app/ui/toolbarbutton.h"


#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>

namespace tallimar {

namespace {

constexpr int PictureSize = 40;

// The picture drawn from its vector source at the usual resolutions. While
// its command cannot be used it is the lighter grey the toolbar has always
// shown: the style's disabled picture, greyed once more as a disabled label
// greys its picture.
QIcon toolbarPicture(const QString& picture) {
    const QIcon source(picture);
    QIcon icon;
    QStyleOption option;
    option.palette = QApplication::palette();
    for (const qreal ratio : {1.0, 2.0}) {
        const QSize size(PictureSize, PictureSize);
        icon.addPixmap(source.pixmap(size, ratio, QIcon::Normal), QIcon::Normal);
        const QPixmap disabled = source.pixmap(size, ratio, QIcon::Disabled);
        icon.addPixmap(QApplication::style()->generatedIconPixmap(QIcon::Disabled, disabled, &option), QIcon::Disabled);
    }
    return icon;
}

}  // namespace

ToolbarButton::ToolbarButton(QAction* action, const QString& name, const QString& picture, const QString& toolTip,
                             const QString& statusText, QWidget* parent)
    : QToolButton(parent), toolTip_(toolTip), statusText_(statusText) {
    setObjectName(name);
    setAutoRaise(true);
    setMouseTracking(true);
    // Tab reaches the buttons, and Space presses the one with the focus.
    setFocusPolicy(Qt::TabFocus);
    if (action->icon().isNull()) action->setIcon(toolbarPicture(picture));
    // Menus that show the action keep their pictureless look.
    action->setIconVisibleInMenu(false);
    setDefaultAction(action);
    setToolTip(toolTip_);
    // Screen readers name the button by its command, and describe it as the
    // tooltip does; the description stays when the tooltips are switched off.
    setAccessibleName(QString(action->text()).remove(QLatin1Char('&')));
    setAccessibleDescription(toolTip_);
}

void ToolbarButton::setButtonToolTip(const QString& toolTip) {
    toolTip_ = toolTip;
    setToolTip(toolTip_);
}

void ToolbarButton::actionEvent(QActionEvent* event) {
    QToolButton::actionEvent(event);
    // Each change of the action copies its tooltip to the button again.
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction()) setToolTip(toolTip_);
}

void ToolbarButton::setFaceHeight(int height) { faceHeight_ = height; }

// The toolbar centres its buttons in the band; the face is drawn at the top
// of the button's cell instead, where the band has always shown it.
void ToolbarButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (faceHeight_ > 0) option.rect.setHeight(faceHeight_);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void ToolbarButton::mouseMoveEvent(QMouseEvent* event) {
    QToolButton::mouseMoveEvent(event);
    if (isEnabled()) Q_EMIT hovered();
}

}  // namespace tallimar
