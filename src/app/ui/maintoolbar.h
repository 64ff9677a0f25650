#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace tallimar {

class ToolbarButton;

// The eight picture buttons on the main window's toolbar background, with
// their tooltips and status texts, and the raised look that follows the
// mouse from button to button.
class MainToolbar : public QObject {
    Q_OBJECT

public:
    // background: the toolbar background (PicButtonBack), which owns the buttons.
    explicit MainToolbar(QWidget* background);

    // The buttons in their toolbar order.
    const std::vector<ToolbarButton*>& buttons() const { return buttons_; }
    // The button of that name (compared without regard to case), or null.
    ToolbarButton* button(const QString& name) const;

    // Raises the button named sButtonName and flattens every other raised
    // one; a pressed (sunken) button keeps its look. "NONE" flattens them all.
    void RaiseButton(const QString& sButtonName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* background_;
    std::vector<ToolbarButton*> buttons_;
};

}  // namespace tallimar
