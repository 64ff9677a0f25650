#pragma once

#include <QWidget>

#include <initializer_list>

namespace tallimar {

// Tab moves through the controls of a printing window in the order given.
inline void chainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace tallimar
