#pragma once

#include "platform/dialogservice.h"

#include <QString>

#include <utility>

namespace tallimar {

// A message the core hands back for a window to show: the text, the icon
// and the title (empty for the program's own).
struct UserNotice {
    UserNotice(QString text_, MessageIcon icon_ = MessageIcon::None, QString title_ = {})
        : text(std::move(text_)), icon(icon_), title(std::move(title_)) {}

    QString text;
    MessageIcon icon = MessageIcon::None;
    QString title;
};

}  // namespace tallimar
