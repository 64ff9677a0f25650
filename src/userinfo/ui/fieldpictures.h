#pragma once

#include <QIcon>

namespace tallimar {

// The small pictures of the information form's buttons, drawn here so that
// the form needs no picture files.
QIcon calendarButtonIcon();
QIcon addPictureIcon();
QIcon removePictureIcon();
// The toolbox's picture of a field kind, by column type code.
QIcon fieldKindIcon(int columnType);

}  // namespace tallimar
