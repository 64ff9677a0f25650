#pragma once

#include <QAbstractScrollArea>

namespace tallimar {

// A workspace that holds windows placed freely in it (the floorplan window
// of the main window), with scroll bars that behave as in any scrolled view:
// they show only while a window reaches beyond the view, their thumbs stand
// for the part of the windows shown, and moving a thumb or the mouse wheel
// moves the windows. A window the program moves keeps its place; the bars
// follow it (see scrollextent.h for where they stand).
//
// The windows are children of the viewport(); making one with the viewport
// as parent is all it takes.
class ScrollingWorkspace : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ScrollingWorkspace(QWidget* parent = nullptr);

    // The size the view has while windows of that size lie within it, that
    // is with the scroll bars such windows need.
    QSize viewSizeFor(const QSize& windows) const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The place and size of the shown windows together, in the viewport.
    QRect windowsRect() const;
    void updateScrollBars();

    // True while the bars are set from the windows, when their moves must
    // not move the windows again.
    bool following_ = false;
};

}  // namespace tallimar
