#pragma once

#include <QString>

namespace tallimar {

class ProjectDocument;

// The project checks of the core, with what they find told to the user the
// way the program has always told it.

// True when the file is a project; tells the user why not otherwise.
bool checkProjectFileReporting(const QString& path);

// Whether the open project has the table; a failure to tell is reported and
// counts as no.
bool hasTableReporting(const ProjectDocument& document, const QString& tableName);

// Rebuilds the visible information tabs, telling the user of a login
// without permissions and of any other failure.
void loadVisibleTabsReporting(ProjectDocument& document);

// Updates the permissions table to the current shape, reporting a failure.
void updatePermissionsTableReporting(ProjectDocument& document);

// Makes the field-definition table, reporting a failure.
void createFieldDefsTableReporting(const ProjectDocument& document, const QString& tableName);

}  // namespace tallimar
