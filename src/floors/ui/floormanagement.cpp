/*
 * Carries out the commands that add, remove, re-picture and open a floorplan for editing. Names,
 * pictures and confirmations are asked for before the project is changed, so backing out leaves it
 * as it was. The document then makes the change, and after adding or removing a floor the tabs are
 * loaded again before noteFloorsChanged is called. Engine errors are handled inside reportingStep,
 * where a handler that returns true has dealt with the error itself and one that returns false
 * leaves it to the usual report. The path of a floor's picture is found in the project's
 * floorPaths under the index of its tab.
 */
#include "floors/ui/floormanagement.h"

#include "floors/picturereplacement.h"
#include "floors/ui/floorplanframe.h"
#include "floors/ui/floors.h"
#include "floors/ui/floortabsprompts.h"
#include "floors/ui/frmfloors.h"
#include "options/options.h"
#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "platform/shellservice.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/projectfolder.h"

#include <QCoreApplication>

namespace tallimar {

// Each operation checks the user's right itself: a command left enabled, or
// a caller other than a command, must not get round it.

void addFloorplan(FloorplanFrame& frame, SettingsStore* settings) {
    ProjectDocument& document = frame.document();
    Project& project = document.project();
    FloorTabs& tabs = document.floorTabs();
    if (!document.session().user.AddFloors) return;
    const QString label = QStringLiteral("AddFloor_ERR: ");
    // Pictures in the project's folder are stored by a path relative to it.
    const QString picture = askFloorplanPicture(projectFolder(project));
    if (picture.isEmpty()) return;

    // Stays at 50 when the database cannot be read or gives no size for the column; otherwise the
    // column's own size decides, so that a name accepted here fits it.
    int limit = 50;
    reportingStep(label, [&] {
        const TableDef floorplans = project.database->tableDef(QStringLiteral("Floorplans"));
        const FieldDef* column = floorplans.field(QStringLiteral("Floor Name"));
        if (column && column->size > 0) limit = column->size;
    });

    // A picture beside the project is stored by its name alone, so the
    // project's folder can be moved with its pictures.
    const QString stored = sameFolder(picture, project.path) ? fileNamePart(picture) : picture;
    // Drops the last four characters, so Ground.png proposes Ground; qMin keeps chopped() within
    // its precondition for a name shorter than four.
    const QString proposed = fileNamePart(picture).chopped(qMin(4, int(fileNamePart(picture).size())));
    QString name;
    for (;;) {
        name = askInput(QCoreApplication::translate("FloorManagement", "Type the name of the floorplan."),
                        QCoreApplication::translate("FloorManagement", "Floorplan Name"), proposed);
        // An empty answer passes this test too and ends the loop, and the check after it then
        // leaves with nothing added.
        if (name.size() <= limit) break;
        showMessage(QCoreApplication::translate("FloorManagement", "The floor name cannot be more than %1 characters.")
                        .arg(numberText(limit)),
                    MessageButtons::Ok, MessageIcon::Exclamation);
    }
    if (name.trimmed().isEmpty()) return;

    // Read before the floor is added, since loading the tabs below may show them and the first
    // floor could no longer be told.
    const bool firstFloor = !tabs.visible();
    reportingStep(label, [&] { document.addFloor(name, stored); });
    if (firstFloor) {
        reportingStep(label, [&] {
            // Thrown inside the step so that a missing store is reported like a failed write and
            // the steps after it still run.
            if (!settings) {
                throw EngineError(ProgramErrorCode::Internal, QStringLiteral("No settings store is installed"));
            }
            writeProjectSetting(*settings, project, QStringLiteral("Default Floorplan"), name);
            // Changed only after the setting has been written, so a failed write does not leave
            // the project holding a default that was not saved.
            project.options.DefaultFloorplan = name;
        });
    }
    reportingStep(label, [&] { loadFloorTabsAsking(document); });
    document.noteFloorsChanged();
    if (tabs.count() > 0) {
        // The floor added is taken to be the last tab, and the same index finds its path.
        const int last = tabs.count() - 1;
        tabs.setSelected(last);
        reportingStep(label, [&] { loadFloor(frame, project.floorPaths.value(last)); });
    }
}

void removeFloorplan(FloorplanFrame& frame) {
    ProjectDocument& document = frame.document();
    const FloorTabs& tabs = document.floorTabs();
    const QString label = QStringLiteral("RemoveFloor_ERR: ");
    if (!document.session().user.RemoveFloors) return;
    if (!tabs.visible() || tabs.selected() < 0) return;
    const QString caption = tabs.selectedCaption();
    if (showMessage(QCoreApplication::translate("FloorManagement", "Remove '%1'?").arg(caption), MessageButtons::YesNo,
                    MessageIcon::Question,
                    QCoreApplication::translate("FloorManagement", "Remove Floorplan")) != MessageResult::Yes) {
        return;
    }
    bool locked = false;
    reportingStep(
        label, [&] { document.removeFloor(caption); },
        [&](const EngineError& e) {
            // A locked record means the floor is still there: the message is shown here, and the
            // flag ends the command before the plan is closed and the tabs are loaded again.
            if (e.number() != EngineErrorCode::RecordLocked) return false;
            locked = true;
            showMessage(
                QCoreApplication::translate("FloorManagement", "Could not delete Floorplan. ") + e.description(),
                MessageButtons::Ok, MessageIcon::Critical);
            return true;
        });
    if (locked) return;
    // The plan is closed only once the removal is past the lock check, and before the tabs it
    // belongs to are loaded again.
    if (FrmFloors* plan = frame.shownFloorplan()) plan->unload();
    reportingStep(label, [&] { loadFloorTabsAsking(document); });
    document.noteFloorsChanged();
    reportingStep(label, [&] { document.reloadMembers(); });
}

void replaceFloorplanPicture(FloorplanFrame& frame) {
    ProjectDocument& document = frame.document();
    const Project& project = document.project();
    const FloorTabs& tabs = document.floorTabs();
    const QString title = QCoreApplication::translate("FloorManagement", "Replace Floorplan Picture");
    const QString label = QStringLiteral("ReplaceFloorPicture_ERR: ");
    if (!document.session().user.EditFloors) return;
    if (!tabs.visible() || tabs.selected() < 0) return;
    const QString floor = tabs.selectedCaption();
    const QString oldPicture = project.floorPaths.value(tabs.selected());
    const QString picture = askFloorplanPicture(projectFolder(project), title);
    if (picture.isEmpty()) return;
    // Stored as an added floor's picture is: by its name alone beside the project.
    const QString stored = sameFolder(picture, project.path) ? fileNamePart(picture) : picture;

    const QSize oldSize = pictureFileSize(oldPicture);
    const QSize newSize = pictureFileSize(picture);
    bool scale = false;
    // Equal sizes would scale by 1 and an unknown one gives no factor, so the question is put only
    // when the answer matters. Going from 1000 x 800 to 2000 x 1600 would double every place.
    if (oldSize.isValid() && newSize.isValid() && oldSize != newSize) {
        const MessageResult answer =
            showMessage(QCoreApplication::translate(
                            "FloorManagement",
                            "The new picture is %1 x %2 pixels, the old one %3 x %4.\n\nDo you want every staff "
                            "member's place on '%5' scaled to the new size (the same drawing at another "
                            "resolution)? Choose No to keep the places as they are.")
                            .arg(newSize.width())
                            .arg(newSize.height())
                            .arg(oldSize.width())
                            .arg(oldSize.height())
                            .arg(floor),
                        MessageButtons::YesNoCancel, MessageIcon::Question, title);
        if (answer == MessageResult::Cancel) return;
        scale = answer == MessageResult::Yes;
    }
    // Counted before the picture is replaced and used only in the closing message when places were
    // scaled. Slot 0 is passed over, and floor names match whatever their case.
    int placed = 0;
    for (size_t slot = 1; slot < project.staff.size(); ++slot) {
        if (project.staff[slot].floor.compare(floor, Qt::CaseInsensitive) == 0) ++placed;
    }
    // Stays false when the user may not edit floors or the step failed, so no success is announced
    // below.
    bool replaced = false;
    reportingStep(
        label,
        [&] {
            // Lives only as long as the step's work, so the wait cursor is gone before a message
            // box waits for the user.
            BusyCursor busy;
            replaced = replaceFloorPictureFile(document, floor, oldPicture, picture, stored, scale);
        },
        [&](const EngineError& e) {
            if (e.number() != EngineErrorCode::RecordLocked) return false;
            showMessage(
                QCoreApplication::translate("FloorManagement", "The picture was not replaced. ") + e.description(),
                MessageButtons::Ok, MessageIcon::Critical, title);
            return true;
        });
    if (!replaced) return;
    const QString places =
        scale ? QCoreApplication::translate("FloorManagement", "%1 staff member places were scaled to it.").arg(placed)
              : QCoreApplication::translate("FloorManagement", "Every staff member keeps his place.");
    showMessage(QCoreApplication::translate("FloorManagement", "'%1' shows the new picture. %2 Undo takes it back.")
                    .arg(floor, places),
                MessageButtons::Ok, MessageIcon::Information, title);
}

void editFloorplan(FloorplanFrame& frame, ShellService* shell, const QString& path) {
    if (!frame.document().session().user.EditFloors) return;
    // A server project's picture is shown from a cache copy: what an editor
    // changed there would never reach the database.
    const Project& project = frame.document().project();
    if (project.database && project.database->isServer()) {
        showMessage(
            QCoreApplication::translate("FloorManagement",
                                        "The picture of a floorplan of a server project is kept in its database and "
                                        "cannot be edited here.\n\nEdit a copy of the picture and put it in its place "
                                        "with Replace Floorplan Picture."),
            MessageButtons::Ok, MessageIcon::Information,
            QCoreApplication::translate("FloorManagement", "Edit Floorplan"));
        return;
    }
    // Without a shell service the left side decides, and the user gets the same message as when no
    // program opens the file; the plan stays open in both cases.
    if (!shell || !shell->openWithAssociatedProgram(path)) {
        showMessage(QCoreApplication::translate(
                        "FloorManagement",
                        "ERROR: could not edit floorplan.\n\nCould not associate an editor with\nthe extension "
                        "of the floorplan file."),
                    MessageButtons::Ok, MessageIcon::Exclamation,
                    QCoreApplication::translate("FloorManagement", "Edit Floorplan"));
        return;
    }
    // The plan going asks its frame to leave no zoom to run; without a plan
    // the zoom commands are off already.
    if (FrmFloors* form = frame.shownFloorplan()) {
        // Both requests go out before unload(), while the form can still send them.
        for (const CommandId command : {CommandId::ZoomIn, CommandId::ZoomOut}) {
            Q_EMIT form->commandEnablingRequested(command, false);
        }
        form->unload();
    }
}

}  // namespace tallimar
