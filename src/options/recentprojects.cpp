/*
 * Keeps the list of projects opened last by reading it from numbered settings, reordering it in
 * memory and writing it back. The two list functions touch no settings, and both rest on
 * withoutRecentProject(), which also cleans the list it is given; noting or forgetting a project
 * wraps them in a read and a write.
 */
#include "options/recentprojects.h"

#include "options/options.h"
#include "platform/settingsstore.h"

namespace tallimar {

QString recentProjectKey(int position) { return QStringLiteral("Recent Project ") + QString::number(position); }

QStringList withRecentProject(const QStringList& recent, const QString& path) {
    QStringList list = withoutRecentProject(recent, path);
    // A blank path is not added, yet the list still comes back cleaned.
    if (!path.trimmed().isEmpty()) list.prepend(path);
    while (list.size() > RecentProjectsKept) list.removeLast();
    return list;
}

QStringList withoutRecentProject(const QStringList& recent, const QString& path) {
    QStringList list;
    for (const QString& entry : recent) {
        // The first of two equal entries stays, so A, B, A without B gives A.
        if (entry != path && !entry.trimmed().isEmpty() && !list.contains(entry)) list.append(entry);
    }
    return list;
}

QStringList readRecentProjects(SettingsStore& settings) {
    QStringList recent;
    for (int position = 1; position <= RecentProjectsKept; ++position) {
        recent.append(readGeneralSetting(settings, recentProjectKey(position)));
    }
    // Entries edited out of the file leave no gap.
    return withoutRecentProject(recent, QString());
}

void writeRecentProjects(SettingsStore& settings, const QStringList& recent) {
    for (int position = 1; position <= RecentProjectsKept; ++position) {
        // Keys once written are emptied rather than left to name an old project.
        writeGeneralSetting(settings, recentProjectKey(position), recent.value(position - 1));
    }
}

void noteRecentProject(SettingsStore& settings, const QString& path) {
    const QStringList before = readRecentProjects(settings);
    const QStringList after = withRecentProject(before, path);
    // Opening the project already at the head leaves the list equal, so nothing is written.
    if (after != before) writeRecentProjects(settings, after);
}

void forgetRecentProject(SettingsStore& settings, const QString& path) {
    writeRecentProjects(settings, withoutRecentProject(readRecentProjects(settings), path));
}

}  // namespace tallimar
