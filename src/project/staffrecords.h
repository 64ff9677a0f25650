#pragma once

namespace tallimar {

// True when the staff table has no row with that LoadIndex: another copy of
// the program deleted the member since the staff list was filled. A check
// that fails is reported and counts as deleted, so nothing is shown of a
// member that cannot be read.
bool UserDeleted(int loadIndex);

}  // namespace tallimar
