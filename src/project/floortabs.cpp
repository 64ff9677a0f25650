/*
 * Each call that sets the strip's state emits changed(), also when nothing differs, so a slot that
 * calls back unconditionally would loop.
 */
#include "project/floortabs.h"

namespace tallimar {

void FloorTabs::clear() {
    captions_.clear();
    selected_ = -1;
    Q_EMIT changed();
}

void FloorTabs::addTab(const QString& caption) {
    captions_ << caption;
    if (selected_ < 0) selected_ = 0;  // a tab strip always has one tab chosen
    Q_EMIT changed();
}

void FloorTabs::setSelected(int position) {
    // Out of range falls back to the first tab: with three tabs, 3 selects 0.
    selected_ = (position >= 0 && position < count()) ? position : (count() > 0 ? 0 : -1);
    Q_EMIT changed();
}

QString FloorTabs::selectedCaption() const { return selected_ >= 0 ? captions_[selected_] : QString(); }

void FloorTabs::setVisible(bool visible) {
    visible_ = visible;
    Q_EMIT changed();
}

void FloorTabs::setEnabled(bool enabled) {
    enabled_ = enabled;
    Q_EMIT changed();
}

}  // namespace tallimar
