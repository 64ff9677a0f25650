#pragma once

namespace tallimar {

// Lists every staff member again: refills the staff list from the project
// (with the display fields' values), selects the first entry and, when the
// floorplan window is open, reloads the plan of the selected tab so that it
// shows every placed member.
void Find_AllUsers();

}  // namespace tallimar
