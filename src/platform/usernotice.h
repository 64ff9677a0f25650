#pragma once

#include "platform/dialogservice.h"

#include <QString>

#include <utility>

namespace tallimar {

// A message the core hands back for a window to show: the text, the icon,
// the title (empty for the program's own) and the buttons, YesNo for a
// question the window asks before going on. An empty text means there is
// nothing to tell.
struct UserNotice {
    UserNotice() = default;
    UserNotice(QString text_, MessageIcon icon_ = MessageIcon::None, QString title_ = {},
               MessageButtons buttons_ = MessageButtons::Ok)
        : text(std::move(text_)), icon(icon_), title(std::move(title_)), buttons(buttons_) {}

    bool isEmpty() const { return text.isEmpty(); }

    QString text;
    MessageIcon icon = MessageIcon::None;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
};

}  // namespace tallimar
