#pragma once

#include <QString>

namespace tallimar {

// Values are shown in lists, on name panels and in edit boxes at most this
// long: far more than any name or field a person reads in one line, and
// short enough that a value of megabytes, written by another tool, costs
// nothing to lay out. What is stored is never cut; only what is shown.
constexpr qsizetype DisplayTextLimit = 300;
// A text of several lines (a panel: the name and its two fields) keeps at
// most this many lines, each cut on its own.
constexpr qsizetype DisplayLineLimit = 6;

// The value as shown: cut to DisplayTextLimit characters, with "…" in place
// of the rest when it is longer (never splitting a character in two).
QString displayText(const QString& value);
// The same for a text of several lines: each line cut, and the lines after
// DisplayLineLimit left out.
QString displayLines(const QString& text);

}  // namespace tallimar
