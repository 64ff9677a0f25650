#pragma once

#include <QGraphicsView>

namespace tallimar {

// The view of the lobby's plan: it shows the scene as it is and lets no
// mouse button, wheel, key or drag of a passer-by reach it.
class LobbyView : public QGraphicsView {
    Q_OBJECT

public:
    explicit LobbyView(QGraphicsScene* scene, QWidget* parent = nullptr);

Q_SIGNALS:
    // The view took another size: the plan is to be fitted to it again.
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};

}  // namespace tallimar
