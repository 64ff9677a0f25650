#pragma once

namespace tallimar {

class ProjectDocument;

// A click in the staff list, or a choice of its entry by the program that
// stands for one: selects the member of the entry chosen. A member another
// copy of the program deleted is reported and all staff are listed again;
// the plan is told (listEntryChosen) so that the panel selected before loses
// its highlight; an open information form shows the member.
void chooseListedMember(ProjectDocument& document);

}  // namespace tallimar
