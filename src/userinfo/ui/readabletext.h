#pragma once

#include <QPalette>

#include <functional>

class QWidget;

namespace tallimar {

// Colours worked out from the palette, kept up to date when the user picks
// another theme.

// Runs fit now and again whenever the widget's palette changes (the
// application's palette included); fit may set the widget's palette.
void refitOnPaletteChange(QWidget* widget, std::function<void()> fit);

// The colour behind a widget: its own background when it paints one,
// otherwise that of the nearest parent that does.
QColor shownBackground(const QWidget* widget);

// Gives the widget's text (its WindowText) the colour of a palette role,
// made readable on the background it stands on, now and on every change of
// palette. The status line's blue is the link colour of the theme.
void keepTextReadable(QWidget* widget, QPalette::ColorRole preferred);

}  // namespace tallimar
