#pragma once

#include <QString>

namespace tallimar {

class ProjectDocument;
struct MembersReload;
struct StaffListing;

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

// Tells what a listing met the way the program always has: each failure
// under "Fill_List_ERR:", then a lost table, or else the members left out,
// in one message. Returns listing.listed.
bool reportStaffListing(const StaffListing& listing);

// Tells what listing every member again met: each failure of its steps under
// "Find_AllUsers_ERR: ", then what the listing itself met.
void reportMembersReload(const MembersReload& reload);

// Makes the field-definition table, reporting a failure.
void createFieldDefsTableReporting(const ProjectDocument& document, const QString& tableName);

}  // namespace tallimar
