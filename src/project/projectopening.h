#pragma once

#include "platform/stepfailures.h"
#include "project/stafflist.h"

#include <QString>

#include <memory>
#include <vector>

namespace tallimar {

class Database;
class ProjectDocument;
class Recordset;
class SettingsStore;

// The steps of opening a project that need no window, in the order the
// opening takes them: the database, the options, the display fields and
// the staff list. The window between them asks for the login, loads the
// floorplan and tells the user what the steps met.
class ProjectOpening {
public:
    explicit ProjectOpening(ProjectDocument& document);
    ~ProjectOpening();
    ProjectOpening(const ProjectOpening&) = delete;
    ProjectOpening& operator=(const ProjectOpening&) = delete;

    // Opens the file at path, before anything of the open project is let
    // go, so a file that cannot be opened leaves that project as it was.
    // Raises the engine's error.
    static std::shared_ptr<Database> openDatabase(const QString& path);

    // Makes the opened database the document's project. Until this opening
    // ends, every step waits for a file other copies keep busy as long as
    // the opening did; afterwards the project's operations wait as long as
    // they always do.
    void begin(std::shared_ptr<Database> database, const QString& path);

    // Reads the project's and the machine's options.
    StepFailures readOptions(SettingsStore& settings);

    // Checks both display fields against the project: a field whose table
    // is gone falls back to the staff table's Extension (the first) or to
    // none (the second, and the first when its table is "NONE"), and a
    // field that cannot be shown under a name likewise. The tables of the
    // fields are kept open for listStaff. Failures of the table look-ups
    // come back under "Valid_Table_ERR: ", others unlabelled.
    StepFailures settleDisplayFields();

    // Lists the staff with the display fields' values, then lets their
    // tables go.
    StaffListing listStaff();

    // The opening went through: the staff list is enabled and its first
    // entry chosen, and the windows hear that the project is open.
    void finish();

    // Gives the half-opened project up: no project is open afterwards,
    // the floor tabs and the staff list are as before any project.
    void abandon();

private:
    ProjectDocument& document_;
    std::shared_ptr<Database> database_;
    std::unique_ptr<Recordset> firstRecords_;
    std::unique_ptr<Recordset> secondRecords_;
};

}  // namespace tallimar
