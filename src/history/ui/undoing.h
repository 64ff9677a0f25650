#pragma once

namespace tallimar {

class ProjectDocument;

// Takes back the last change of the open project (or does again the last
// one taken back), telling the user why when it cannot be: another copy
// changed or deleted the member since, or holds him (the change then stays
// to be tried again).
void undoLastChange(ProjectDocument& document);
void redoLastChange(ProjectDocument& document);

}  // namespace tallimar
