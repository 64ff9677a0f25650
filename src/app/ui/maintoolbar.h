#pragma once

#include <QToolBar>

#include <vector>

namespace tallimar {

class CommandActions;
class ToolbarButton;

// The main window's toolbar (PicButtonBack): ten picture buttons, each
// showing a command's action, with their tooltips and the status texts they
// show while the mouse is over them. It is fixed to the top of the window.
class MainToolbar : public QToolBar {
    Q_OBJECT

public:
    MainToolbar(QWidget* window, const CommandActions& commands);

    // The height of the band that holds the buttons, in pixels; the bar is
    // taller by its margins. The floorplan's fitting reckons with this one.
    int bandHeight() const;
    // The buttons in their toolbar order.
    const std::vector<ToolbarButton*>& buttons() const { return buttons_; }

Q_SIGNALS:
    // The mouse came over a button with a status text, for the status line.
    void statusTextRequested(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ToolbarButton*> buttons_;
};

}  // namespace tallimar
