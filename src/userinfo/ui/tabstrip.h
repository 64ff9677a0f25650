#pragma once

#include <QWidget>

class QTabBar;

namespace tallimar {

// The information form's tab strip tabStrip: a row of tabs over a framed
// body. The field area is not its child; it lies over the body.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent);

    QTabBar* tabs() const { return tabs_; }
    // The height of the row of tabs, in pixels.
    int tabRowHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tabs_;
};

}  // namespace tallimar
