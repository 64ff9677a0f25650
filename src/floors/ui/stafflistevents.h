#pragma once

namespace tallimar {

// A click in the staff list, or a choice of its entry by the program that
// stands for one: selects the member of the entry chosen. A member another
// copy of the program deleted is reported and all staff are listed again;
// the panel selected before loses its highlight; an open information form
// shows the member.
void LstNames_Click();

}  // namespace tallimar
