#pragma once

#include <QMenu>

namespace tallimar {

class ProjectDocument;
class SettingsStore;

// The File menu's "Recent Projects": the projects opened last, newest
// first, each opened by choosing it. The list is read from the settings
// store each time the menu opens, and every project that opens goes to its
// head. A project whose file is gone is taken off the list, and the user is
// told. Without a settings store the menu stays empty and disabled.
class RecentProjectsMenu : public QMenu {
    Q_OBJECT

public:
    RecentProjectsMenu(ProjectDocument& document, SettingsStore* settings, QWidget* parent);

    // Builds the entries from the store again.
    void refresh();
    // Opens the project of an entry, or drops it when its file is gone.
    void openRecent(const QString& path);

private:
    ProjectDocument& document_;
    SettingsStore* settings_;
};

}  // namespace tallimar
