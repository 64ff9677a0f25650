/*
 * Shows the scene unscrolled and stops input at the viewport, before QGraphicsView can act on it.
 * A change of size goes out as a signal, and keys are passed on to the parent window.
 */
#include "lobby/ui/lobbyview.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

namespace tallimar {

LobbyView::LobbyView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setInteractive(false);
    setDragMode(NoDrag);
    // Without focus of its own the view leaves the keyboard with the lobby window, where Escape is
    // handled.
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Together with a scene rectangle equal to the viewport's, as LobbyWindow::redraw sets it,
    // this makes scene coordinates the view's pixels.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
}

void LobbyView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    Q_EMIT resized();
}

// Every event of the mouse, wheel and keys is taken and dropped here, so
// that neither the scene nor the scroll bars move.
void LobbyView::mousePressEvent(QMouseEvent* event) { event->accept(); }
void LobbyView::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void LobbyView::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void LobbyView::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void LobbyView::wheelEvent(QWheelEvent* event) { event->accept(); }
void LobbyView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
void LobbyView::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
void LobbyView::dropEvent(QDropEvent* event) { event->ignore(); }

// Keys go to the lobby window, which decides what Escape does.
void LobbyView::keyPressEvent(QKeyEvent* event) { event->ignore(); }

// The viewport's events come through here before the handlers above are called, and returning true
// ends them. Painting and resizing must still reach the base class, or the view would neither draw
// nor emit resized.
bool LobbyView::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Gesture:
            event->accept();
            return true;
        default:
            return QGraphicsView::viewportEvent(event);
    }
}

}  // namespace tallimar
