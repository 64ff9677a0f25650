#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tallimar {

// The start-up window: the title picture and the version, shown while the
// program starts, and shown again modal as the About box. It closes itself
// when clicked, on any key and with its Close button, and unloads itself
// when closed, so it must be made with new.
class frmSplash : public QDialog {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    // Becomes a child window of owner so that it stays over it, without moving.
    void stayOver(QWidget* owner);
    // Shows the window modal as the About box; it is gone when this returns.
    void showAsAbout();

    QLabel* PicTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblFontSize = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the window to its title picture with a 60-twip border.
    void fitToTitle();
};

}  // namespace tallimar
