#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace tallimar {

class FrmUserInfo;
class ProjectDocument;

// The information form's procedures for the rest of the program.

// Opens the information form a window keeps in `form` on a staff member:
// made over `owner` with the document when there is none yet, otherwise
// shown afresh (and brought forward); builds the tabs the user may see and
// shows the General tab for the member.
void LoadUserForm(ProjectDocument& document, QPointer<FrmUserInfo>& form, QWidget* owner, int loadIndex);
// Rebuilds the tabs the document's user may see, telling the user of each
// tab that failed and of a login without permissions.
void buildVisibleTabsReporting(ProjectDocument& document);

}  // namespace tallimar
