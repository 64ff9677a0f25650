/*
 * Sets a row of tabs along the top and paints a tab-widget frame beneath it, both measured by the
 * tab bar's size hint.
 */
#include "userinfo/ui/tabstrip.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace tallimar {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabInfoTabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setFocusPolicy(Qt::StrongFocus);
    tabs_->move(2, 0);
}

int TabStrip::tabRowHeight() const { return tabs_->sizeHint().height(); }

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tabs_->resize(width() - 4, tabRowHeight());
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts on the tab row's last pixel line so the two join: with a row of 24 in a
    // height of 300, it runs from 23 for 277 pixels.
    frame.rect = QRect(0, tabRowHeight() - 1, width(), height() - tabRowHeight() + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tabs_->size();
    frame.tabBarRect = tabs_->geometry();
    // tabRect counts from the tab bar's own corner, so its position is added.
    frame.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace tallimar
