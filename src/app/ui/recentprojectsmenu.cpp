/*
 * Keeps a submenu in step with the stored list of projects. When the document reports an opened
 * project, its path is noted in the settings and the entries are rebuilt; choosing an entry either
 * opens its project or, for a missing file, forgets the path and rebuilds. The settings pointer
 * may be null, so the list is read and changed only behind a check.
 */
#include "app/ui/recentprojectsmenu.h"

#include "options/recentprojects.h"
#include "platform/messages.h"
#include "platform/serverconnection.h"
#include "platform/settingsstore.h"
#include "project/projectdocument.h"
#include "project/ui/project.h"

#include <QAction>
#include <QFileInfo>

namespace tallimar {

RecentProjectsMenu::RecentProjectsMenu(ProjectDocument& document, SettingsStore* settings, QWidget* parent)
    : QMenu(tr("Recent Projects"), parent), document_(document), settings_(settings) {
    setObjectName(QStringLiteral("MnuRecentProjects"));
    menuAction()->setObjectName(objectName());
    connect(this, &QMenu::aboutToShow, this, &RecentProjectsMenu::refresh);
    connect(&document_, &ProjectDocument::projectOpened, this, [this] {
        if (!settings_) return;
        reportingStep(QStringLiteral("RecentProjects_ERR: "), [this] {
            noteRecentProject(*settings_, document_.project().path);
            // A disabled submenu cannot be opened, so aboutToShow would not come; this rebuild is
            // what enables the menu once a first project is noted.
            refresh();
        });
    });
    refresh();
}

void RecentProjectsMenu::refresh() {
    clear();
    QStringList recent;
    if (settings_)
        reportingStep(QStringLiteral("RecentProjects_ERR: "), [&] { recent = readRecentProjects(*settings_); });
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        // The number is the entry's access key; an ampersand of the path is shown as it is.
        QString caption = QString(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Added after the doubling, so this ampersand stays single: a first entry a&b becomes "&1
        // a&&b".
        caption.prepend(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' '));
        QAction* entry = addAction(caption);
        entry->setObjectName(QStringLiteral("MnuRecentProject") + QString::number(i + 1));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    setEnabled(!recent.isEmpty());
    if (QAction* shownBy = menuAction()) shownBy->setEnabled(!recent.isEmpty());
}

void RecentProjectsMenu::openRecent(const QString& path) {
    // A project on a server has no file to look for; the opening tells what it meets.
    if (!isServerLocation(path) && !QFileInfo(path).isFile()) {
        showMessage(
            tr("The project \"%1\" could not be found. It has been taken off the Recent Projects list.").arg(path),
            MessageButtons::Ok, MessageIcon::Exclamation, tr("Recent Projects"));
        if (settings_)
            reportingStep(QStringLiteral("RecentProjects_ERR: "), [&] { forgetRecentProject(*settings_, path); });
        refresh();
        return;
    }
    // The path is not noted here; the projectOpened connection does that once the document reports
    // the project open.
    openProject(document_, settings_, path);
}

}  // namespace tallimar
