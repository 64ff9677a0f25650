#pragma once

#include <QString>
#include <QStringList>

namespace tallimar {

class SettingsStore;

// The projects opened last, newest first, kept in the general section of
// the settings store under the keys "Recent Project 1" to "Recent Project 8".
inline constexpr int RecentProjectsKept = 8;

QString recentProjectKey(int position);

// The list with path first, named once, and no longer than is kept. Paths
// are told apart by their case, as the file system does.
QStringList withRecentProject(const QStringList& recent, const QString& path);
QStringList withoutRecentProject(const QStringList& recent, const QString& path);

QStringList readRecentProjects(SettingsStore& settings);
void writeRecentProjects(SettingsStore& settings, const QStringList& recent);
// Puts path at the head of the stored list.
void noteRecentProject(SettingsStore& settings, const QString& path);
// Takes path off the stored list.
void forgetRecentProject(SettingsStore& settings, const QString& path);

}  // namespace tallimar
