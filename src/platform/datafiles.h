#pragma once

#include <QString>
#include <QStringList>

namespace tallimar {

// Where the program finds the files it ships (templates, the help manual,
// the tab templates, a machine-wide settings file) and where it keeps the
// settings it writes.

// The folders that may hold the shipped data files, in the order they are
// searched: the "tallimar" folder of each data folder of the desktop (the
// user's own first, then the installed ones), the "share/tallimar" folder
// beside the executable's "bin" (an install under another prefix), and last
// the program's own folder, where the files lie in a build tree. Only
// folders that exist are listed.
QStringList dataFolders();
// The first data file of this name (its case ignored) in dataFolders(), or
// "" when none has it.
QString locateDataFile(const QString& name);

// The user's configuration folder, where whatever the program writes goes.
QString userConfigFolder();
// The folders of the machine's settings, read after the user's own: the
// desktop's system configuration folders (/etc/xdg), then dataFolders().
QStringList machineSettingsFolders();
// A settings file of this name: the user's own, then the machine's (the
// desktop's system configuration folders, /etc/xdg), then a shipped one
// from dataFolders(); "" when none exists.
QString locateSettingsFile(const QString& name);
// Where a settings file of this name is written: the user's configuration folder.
QString writableSettingsFile(const QString& name);

}  // namespace tallimar
