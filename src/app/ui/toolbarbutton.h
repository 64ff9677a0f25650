#pragma once

#include <QString>
#include <QToolButton>

class QAction;

namespace tallimar {

// A picture button of the main toolbar that runs a command's action. It lies
// flat until the mouse comes over it and sinks while pressed, as auto-raising
// tool buttons do. Its tooltip is the toolbar's own, not the action's, so the
// menus that show the same action keep theirs.
class ToolbarButton : public QToolButton {
    Q_OBJECT

public:
    // name: the button's objectName; picture: the resource of its picture;
    // statusText: shown in the status line while the mouse is over it ("" for
    // none).
    ToolbarButton(QAction* action, const QString& name, const QString& picture, const QString& toolTip,
                  const QString& statusText, QWidget* parent);

    const QString& statusText() const { return statusText_; }
    void setButtonToolTip(const QString& toolTip);
    // Draws the button in the top part of its cell, that many pixels tall.
    void setFaceHeight(int height);

Q_SIGNALS:
    // The mouse moved over the button while it can be used.
    void hovered();

protected:
    void actionEvent(QActionEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString toolTip_;
    QString statusText_;
    int faceHeight_ = 0;
};

}  // namespace tallimar
