#pragma once

#include <QLabel>
#include <QString>

namespace tallimar {

// A picture button of the main toolbar. It lies flat until the mouse comes
// over it (raised) and sinks while pressed (sunken); a left click that ends
// on the button runs its command.
class ToolbarButton : public QLabel {
    Q_OBJECT

public:
    enum class Look { Flat, Raised, Sunken };

    // name: the button's objectName; picture: the resource of its picture;
    // statusText: shown in the status line while the mouse is over it ("" for
    // none).
    ToolbarButton(const QString& name, const QString& picture, const QString& statusText, QWidget* parent);

    Look look() const { return look_; }
    void setLook(Look look);
    const QString& statusText() const { return statusText_; }

Q_SIGNALS:
    void clicked();
    // The mouse moved over the button.
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPicture();

    QString picture_;
    QString statusText_;
    Look look_ = Look::Flat;
};

}  // namespace tallimar
