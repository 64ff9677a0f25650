#pragma once

#include <QString>

#include <utility>

namespace tallimar {

// A message the form designer has for the user, kept as data so that the
// designer's rules stay free of windows: the window that ran the change
// shows it through the dialog service.
struct DesignNotice {
    enum class Icon { None, Critical, Question, Exclamation, Information };

    DesignNotice() = default;
    explicit DesignNotice(QString message, QString caption = {}, Icon symbol = Icon::None, bool yesNo = false)
        : text(std::move(message)), title(std::move(caption)), icon(symbol), asksYesNo(yesNo) {}

    QString text;
    QString title;  // empty: the program's title
    Icon icon = Icon::None;
    bool asksYesNo = false;  // a question answered Yes or No; otherwise OK only

    bool isEmpty() const { return text.isEmpty(); }
};

}  // namespace tallimar
