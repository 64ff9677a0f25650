#pragma once

#include <QLocale>
#include <QStringList>

namespace tallimar {

// Installs in the running application Qt's own catalogue for the locale (so
// the standard dialogs and buttons speak the user's language) and the
// program's own one when a catalogue for the locale lies in one of
// programFolders' "translations" folders. Returns the catalogues installed.
// Without a catalogue for the locale the texts stay as written.
QStringList installTranslations(const QLocale& locale, const QStringList& programFolders);

// The folders the program's own catalogues are looked for in: beside the
// executable (the build) and in the desktop's data folders (installed).
QStringList translationFolders();

}  // namespace tallimar
