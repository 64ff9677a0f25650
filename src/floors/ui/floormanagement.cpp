#include "floors/ui/floormanagement.h"

#include "app/programstate.h"
#include "floors/ui/floors.h"
#include "floors/ui/floortabsprompts.h"
#include "floors/ui/frmfloors.h"
#include "options/options.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/shellservice.h"
#include "platform/ui/forms.h"
#include "project/floortabs.h"

namespace tallimar {

// Each operation checks the user's right itself: a command left enabled, or
// a caller other than a command, must not get round it.

void addFloorplan() {
    ProgramState& s = state();
    if (!s.session().user.AddFloors) return;
    const QString label = QStringLiteral("AddFloor_ERR: ");
    const QString picture = askFloorplanPicture();
    if (picture.isEmpty()) return;

    int limit = 50;
    reportingStep(label, [&] {
        const TableDef floorplans = s.project().database->tableDef(QStringLiteral("Floorplans"));
        const FieldDef* column = floorplans.field(QStringLiteral("Floor Name"));
        if (column && column->size > 0) limit = column->size;
    });

    // A picture beside the project is stored by its name alone, so the
    // project's folder can be moved with its pictures.
    const QString stored = sameFolder(picture, s.project().path) ? fileNamePart(picture) : picture;
    const QString proposed = fileNamePart(picture).chopped(qMin(4, int(fileNamePart(picture).size())));
    QString name;
    for (;;) {
        name = askInput(QStringLiteral("Type the name of the floorplan."), QStringLiteral("Floorplan Name"), proposed);
        if (name.size() <= limit) break;
        showMessage(
            QStringLiteral("The floor name cannot be more than ") + numberText(limit) + QStringLiteral(" characters."),
            MessageButtons::Ok, MessageIcon::Exclamation);
    }
    if (name.trimmed().isEmpty()) return;

    const bool firstFloor = !s.floorTabs->visible();
    reportingStep(label, [&] { s.document().addFloor(name, stored); });
    if (firstFloor) {
        reportingStep(label, [&] {
            writeProjectSetting(state().settingsStore(), state().project(), QStringLiteral("Default Floorplan"), name);
            s.project().options.DefaultFloorplan = name;
        });
    }
    reportingStep(label, [&] { loadFloorTabsAsking(); });
    s.document().noteFloorsChanged();
    if (s.floorTabs->count() > 0) {
        const int last = s.floorTabs->count() - 1;
        s.floorTabs->setSelected(last);
        reportingStep(label, [&] { loadFloor(s.project().floorPaths.value(last)); });
    }
}

void removeFloorplan() {
    ProgramState& s = state();
    const QString label = QStringLiteral("RemoveFloor_ERR: ");
    if (!s.session().user.RemoveFloors) return;
    if (!s.floorTabs->visible() || s.floorTabs->selected() < 0) return;
    const QString caption = s.floorTabs->selectedCaption();
    if (showMessage(QStringLiteral("Remove '") + caption + QStringLiteral("'?"), MessageButtons::YesNo,
                    MessageIcon::Question, QStringLiteral("Remove Floorplan")) != MessageResult::Yes) {
        return;
    }
    bool locked = false;
    reportingStep(
        label, [&] { s.document().removeFloor(caption); },
        [&](const EngineError& e) {
            if (e.number() != EngineErrorCode::RecordLocked) return false;
            locked = true;
            showMessage(QStringLiteral("Could not delete Floorplan. ") + e.description(), MessageButtons::Ok,
                        MessageIcon::Critical);
            return true;
        });
    if (locked) return;
    UnloadForm(QStringLiteral("FrmFloors"));
    reportingStep(label, [&] { loadFloorTabsAsking(); });
    s.document().noteFloorsChanged();
    reportingStep(label, [&] { s.document().reloadMembers(); });
}

void editFloorplan(const QString& path) {
    if (!state().session().user.EditFloors) return;
    if (!state().shell || !state().shell->openWithAssociatedProgram(path)) {
        showMessage(
            QStringLiteral("ERROR: could not edit floorplan.\n\nCould not associate an editor with\nthe extension "
                           "of the floorplan file."),
            MessageButtons::Ok, MessageIcon::Exclamation, QStringLiteral("Edit Floorplan"));
        return;
    }
    // The plan going asks its frame to leave no zoom to run; without a plan
    // the zoom commands are off already.
    if (FrmFloors* form = FrmFloors::loaded()) {
        for (const CommandId command : {CommandId::ZoomIn, CommandId::ZoomOut}) {
            Q_EMIT form->commandEnablingRequested(command, false);
        }
    }
    UnloadForm(QStringLiteral("FrmFloors"));
}

}  // namespace tallimar
