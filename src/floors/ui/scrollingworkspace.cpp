/*
 * Keeps two scroll bars and the widgets placed in the viewport in step, in both directions. A
 * child added, removed, moved, resized, shown or hidden, or a viewport resized, leads to
 * updateScrollBars(), which sets the bars from the rectangle around the windows. A bar that is
 * moved leads to scrollContentsBy(), which moves the windows and then sets the bars anew. The flag
 * following_ keeps the two paths from answering each other: while it is up, moves of the bars do
 * not move windows, and moves of windows do not set the bars.
 */
#include "floors/ui/scrollingworkspace.h"

#include "platform/scrollextent.h"

#include <QChildEvent>
#include <QScrollBar>
#include <algorithm>

namespace tallimar {

namespace {

// A flag held up for as long as it lives.
class Following {
public:
    explicit Following(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Following() { flag_ = before_; }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;

private:
    bool& flag_;
    // A bar that appears can resize the viewport and so call updateScrollBars() inside itself;
    // putting back the former value keeps the flag up for the outer call.
    bool before_;
};

// The part of the area a scroll bar takes when it shows.
int barExtent(const QScrollBar* bar, Qt::Orientation orientation) {
    const QSize hint = bar->sizeHint();
    return orientation == Qt::Horizontal ? hint.height() : hint.width();
}

}  // namespace

ScrollingWorkspace::ScrollingWorkspace(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->installEventFilter(this);
    updateScrollBars();
}

QSize ScrollingWorkspace::viewSizeFor(const QSize& windows) const {
    const QSize whole = maximumViewportSize();
    QSize view = whole;
    // A bar in one direction takes room from the other, which may need a bar
    // in its turn; twice round settles it.
    for (int round = 0; round < 2; ++round) {
        // With bars 15 pixels thick, a view of 300 by 200 and windows of 290 by 250, the first
        // round finds only the height too large and leaves 285 by 200; the second then finds 290
        // over 285 and gives 285 by 185.
        const bool across = windows.width() > view.width();
        const bool down = windows.height() > view.height();
        view = whole - QSize(down ? barExtent(verticalScrollBar(), Qt::Vertical) : 0,
                             across ? barExtent(horizontalScrollBar(), Qt::Horizontal) : 0);
    }
    return view;
}

QRect ScrollingWorkspace::windowsRect() const {
    QRect united;
    for (QObject* child : viewport()->children()) {
        auto* window = qobject_cast<QWidget*>(child);
        // A window counts unless hidden itself, even while the workspace is not yet shown.
        if (window && !window->isWindow() && !window->isHidden()) united |= window->geometry();
    }
    return united;
}

void ScrollingWorkspace::updateScrollBars() {
    const Following quiet(following_);
    const QRect windows = windowsRect();
    const QSize whole = maximumViewportSize();
    // Which bars show depends on the room the other leaves.
    QSize view = whole;
    ScrollExtent across;
    ScrollExtent down;
    for (int round = 0; round < 2; ++round) {
        across = windows.isNull() ? ScrollExtent{} : scrollExtent(windows.left(), windows.width(), view.width());
        down = windows.isNull() ? ScrollExtent{} : scrollExtent(windows.top(), windows.height(), view.height());
        view = whole - QSize(down.needed() ? barExtent(verticalScrollBar(), Qt::Vertical) : 0,
                             across.needed() ? barExtent(horizontalScrollBar(), Qt::Horizontal) : 0);
    }
    const auto show = [](QScrollBar* bar, const ScrollExtent& extent, int page) {
        bar->setRange(extent.minimum, extent.maximum);
        bar->setPageStep(std::max(1, page));
        // A page of 400 pixels gives steps of 20; a page under 20 would give 0, hence the least of
        // 1.
        bar->setSingleStep(std::max(1, page / 20));
        bar->setValue(extent.value);
    };
    show(horizontalScrollBar(), across, view.width());
    show(verticalScrollBar(), down, view.height());
}

void ScrollingWorkspace::scrollContentsBy(int dx, int dy) {
    if (following_) return;
    {
        const Following quiet(following_);
        for (QObject* child : viewport()->children()) {
            auto* window = qobject_cast<QWidget*>(child);
            // Hidden windows move as well, so they keep their place among the others.
            if (window && !window->isWindow()) window->move(window->pos() + QPoint(dx, dy));
        }
    }
    // The flag is back to its former value here, and one update serves all the moves.
    updateScrollBars();
}

bool ScrollingWorkspace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (event->type() == QEvent::ChildAdded && child->isWidgetType()) child->installEventFilter(this);
            updateScrollBars();
        }
        return QAbstractScrollArea::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (!following_) updateScrollBars();
            break;
        default:
            break;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool ScrollingWorkspace::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) updateScrollBars();
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace tallimar
