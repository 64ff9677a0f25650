/*
 * Loads a floor's picture into the plan window and puts a name panel, with up to two pictures
 * below it, on the plan for each listed member of that floor. loadFloor reads the picture and then
 * either leaves the rest to zoomOut or opens the record sources and calls placeFloorNamePanels,
 * which calls placeNamePanel for one member after another. The record sets and picture columns are
 * kept in the FrmFloors; they must be open before panels are placed, because a missing record set
 * counts as a member without a picture. The later functions refresh one panel or list entry of a
 * plan already loaded. Failures mostly end as messages to the user, not as exceptions for the
 * caller.
 */
#include "floors/ui/floors.h"

#include "floors/relocation.h"

#include "floors/panellayout.h"
#include "floors/panellook.h"
#include "floors/ui/floorpicture.h"
#include "floors/ui/floorplanframe.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panellayer.h"
#include "floors/ui/panelpicture.h"
#include "floors/ui/paneltextlayout.h"
#include "floors/ui/planthreads.h"
#include "floors/ui/zoom.h"
#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/dialogservice.h"
#include "platform/displaytext.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/recordset.h"
#include "platform/services.h"
#include "project/floortabs.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

#include <new>

namespace tallimar {

namespace {

// So many panels to place are worth laying out on several threads.
constexpr qsizetype ManyPanels = 500;

QString OutOfMemoryText() {
    return QCoreApplication::translate(
        "Floors", "Out of memory. Close one or more applications. Also ensure that there is sufficient disk space");
}
// Begins with a blank because it is appended to the description of the error.
QString LockedFloorplanText() {
    return QCoreApplication::translate("Floors",
                                       " This usually occurs if the floorplan record is locked by another process.");
}

// Throws when the project has no database open, so it is called inside reportingStep. The
// reference is good only as long as the project keeps that database.
Database& projectDb(const Project& project) {
    if (!project.database) {
        throw EngineError(ProgramErrorCode::ObjectNotSet,
                          QStringLiteral("Object variable or With block variable not set"));
    }
    return *project.database;
}

// Anything thrown, as the number and description the user is shown.
EngineError failureOf(std::exception_ptr failure) {
    // Rethrowing lets the catch clauses sort the failure by type. bad_alloc has to stand before
    // std::exception, its base, or running out of memory would become an internal error and
    // loadFloor would not unload the plan. The pointer must hold an exception; a null one may not
    // be rethrown.
    try {
        std::rethrow_exception(failure);
    } catch (const EngineError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return EngineError(EngineErrorCode::OutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        return EngineError(ProgramErrorCode::Internal, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return EngineError(ProgramErrorCode::Internal, QStringLiteral("Unexpected failure"));
    }
}

// The value a display field adds to a panel: nothing for a picture field,
// whose picture hangs below instead.
QString shownValue(const Project& project, int field, int slot) {
    return isPictureDisplayField(project.displayField(field)) ? QString() : project.displayValue(field, slot);
}

// The "- " in front of the list entry of a member on no floor, kept when the
// entry's name changes.
QString unplacedMark(const QString& entry) {
    return entry.startsWith(QLatin1String("- ")) ? QStringLiteral("- ") : QString();
}

// A load index of 12 gives "[LoadIndex] = 12".
QString loadIndexCriteria(int loadIndex) { return QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex); }

// The picture stored for a member in a display field's picture column, or a
// null image when the member has no record there, the column is empty or
// its bytes are no picture.
QImage displayFieldPicture(FrmFloors& form, int field, int loadIndex) {
    Recordset* records = field == 1 ? form.displayField1Records.get() : form.displayField2Records.get();
    const QString& column = field == 1 ? form.picture1Column : form.picture2Column;
    // All three cases end as "no picture" before any search: a source that was not opened, a field
    // without a picture column and an empty table.
    if (!records || column.isEmpty() || records->recordCount() == 0) return QImage();
    // The search moves the current record of a record set the form shares, so nobody may count on
    // its position afterwards.
    records->findFirst(loadIndexCriteria(loadIndex));
    if (records->noMatch()) return QImage();
    const QByteArray bytes = records->value(column).toByteArray();
    if (bytes.isEmpty()) return QImage();
    // Bytes that cannot be read as a picture leave the member without one instead of stopping his
    // panel. Only EngineError is taken this way; other failures go on to the caller's step.
    try {
        return loadPictureBytes(bytes);
    } catch (const EngineError&) {
        return QImage();
    }
}

// Opens one display field's record source and binds its column to the
// template picture or to the field's edit box.
void bindDisplayField(FrmFloors& form, int field) {
    const QString label = QStringLiteral("SetDatacontrols_ERR: ");
    const Project& project = form.document().project();
    const DisplayFieldRef& ref = field == 1 ? project.displayField1 : project.displayField2;
    std::unique_ptr<Recordset>& records = field == 1 ? form.displayField1Records : form.displayField2Records;
    QString& pictureColumn = field == 1 ? form.picture1Column : form.picture2Column;
    QString& boxColumn = field == 1 ? form.value1BoxColumn : form.value2BoxColumn;
    // Opening and binding are separate steps, each reported for itself. The old record set is let
    // go first, so a failed opening leaves null, which displayFieldPicture takes as no picture,
    // and not the records of an earlier table.
    reportingStep(label, [&] {
        records.reset();
        records = projectDb(project).openRecordset(ref.TableName, Database::RecordsetType::Dynaset);
    });
    reportingStep(label, [&] {
        // Only the column for the field's present kind is written; the other one keeps what it
        // held.
        if (isPictureDisplayField(ref)) {
            pictureColumn = ref.FieldName;
        } else {
            boxColumn = ref.FieldName;
        }
    });
}

}  // namespace

// Returns true once the plan is shown. False mostly follows a message already given here; the one
// silent case is a plan window that went away while events were processed. The members placed are
// those of the selected tab, so the caller selects the tab before calling.
bool loadFloor(FloorplanFrame& frame, const QString& path) {
    ProjectDocument& document = frame.document();
    StaffListModel& staffList = document.staffList();
    const ProjectOptions& options = document.project().options;
    try {
        // Checked before anything is taken down: a missing file leaves the plan shown so far
        // untouched.
        if (!QFileInfo(path).isFile()) {
            showMessage(
                QCoreApplication::translate("Floors", "Can't display floorplan.\n%1 does not exists.").arg(path),
                MessageButtons::Ok, MessageIcon::Exclamation, QCoreApplication::translate("Floors", "ERROR"));
            return false;
        }
        BusyCursor busy;
        // The old plan is hidden before it is emptied, so its panels are not seen disappearing.
        if (FrmFloors* previous = frame.shownFloorplan()) {
            previous->planView->hide();
            previous->clearPlan();
        }
        if (staffList.listIndex() >= 0) document.selection().choose(staffList.itemData(staffList.listIndex()));
        // Processing events further down can destroy the window; the guarded pointer then turns
        // null, where a plain one would dangle.
        QPointer<FrmFloors> form = &frame.floorplan();
        form->setZoomFactor(1);

        std::shared_ptr<const FloorPicture> picture;
        try {
            picture = FloorPicture::load(path);
        } catch (const EngineError& error) {
            // Only these two failures are dealt with here, by unloading the window that has
            // nothing to show. Any other goes to the outer handler, which leaves the window
            // loaded.
            if (error.number() != EngineErrorCode::OutOfMemory && error.number() != PictureErrorCode::InvalidPicture) {
                throw;
            }
            // The normal pointer is back before a message waits for the user.
            busy.restore();
            if (form) form->unload();
            if (error.number() == EngineErrorCode::OutOfMemory) {
                showMessage(OutOfMemoryText());
            } else {
                showMessage(QCoreApplication::translate("Floors", "This floorplan does not have a valid image format."),
                            MessageButtons::Ok, MessageIcon::Critical,
                            QCoreApplication::translate("Floors", "Floorplan"));
            }
            return false;
        }

        // This branch sets the picture and its size in pixels, then hands over to zoomOut. It
        // opens no record sources and places no panels itself.
        if (options.DisplayEntireOnLoad) {
            form->showPlanPicture(picture, 1);
            form->planView->show();
            form->imageWidthPixels = float(picture->size().width());
            form->imageHeightPixels = float(picture->size().height());
            zoomOut(*form, true);
            return true;
        }

        form->moveToCorner();
        form->show();
        form->setPanelFontSize(options.PanelFontSize);
        form->panelTemplate.look = loadedPanelLook(options.TransparentBackground);
        form->showPlanPicture(picture, 1);
        form->planView->show();
        // Lets the picture appear before the slower work of placing panels. Anything may run in
        // here, including the closing of this window.
        QCoreApplication::processEvents();
        document.requestCommandEnabling();
        // The form must not be touched after the events above until this check has passed.
        if (!form) return false;
        form->imageWidthPixels = float(picture->size().width());
        form->imageHeightPixels = float(picture->size().height());
        document.project().currentFloorName = document.floorTabs().selectedCaption();
        // Has to come before the panels: placeNamePanel reads the pictures from the record sets
        // opened here, and without them it would take the pictures off.
        openPlanRecordSources(*form);
        placeFloorNamePanels(*form, document.floorTabs().selected());
        return true;
    } catch (...) {
        const EngineError error = failureOf(std::current_exception());
        if (error.number() == EngineErrorCode::OutOfMemory) {
            // The plan is unloaded before the message, which frees its memory first. The form is
            // asked for again because the pointer above is out of scope, and it may not have been
            // made at all.
            if (FrmFloors* shown = frame.shownFloorplan()) shown->unload();
            showMessage(OutOfMemoryText());
        } else {
            showMessage(standardErrorText(QStringLiteral("Load_Floor_ERR: "), error), MessageButtons::Ok,
                        MessageIcon::Critical);
        }
        return false;
    }
}

// A default index of -1 means that no floor is shown at the start.
void showDefaultFloor(FloorplanFrame& frame) {
    ProjectDocument& document = frame.document();
    const Project& project = document.project();
    const int tab = project.options.DefaultFloorIndex;
    if (tab == -1) return;
    // Selected before loading, because loadFloor takes both the current floor's name and the
    // members to place from the selected tab.
    document.floorTabs().setSelected(tab);
    QCoreApplication::processEvents();
    // A tab without a stored path gives an empty one, which loadFloor turns down as no file. The
    // message below then follows the one loadFloor has shown.
    const QString floorPath = tab < project.floorPaths.size() ? project.floorPaths[tab] : QString();
    bool loaded = false;
    reportingStep(QStringLiteral("OpenProject_ERR: "), [&] { loaded = loadFloor(frame, floorPath); });
    if (!loaded) {
        showMessage(QCoreApplication::translate("Floors", "ERROR: Could not load '%1'").arg(floorPath),
                    MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // The commands that need a shown plan follow it, however it was shown.
    document.requestCommandEnabling();
}

// Opens the staff table and the table of each display field in use. To be called before panels are
// placed, and again when the plan should read the tables afresh.
void openPlanRecordSources(FrmFloors& plan) {
    const Project& project = plan.document().project();
    reportingStep(QStringLiteral("SetDatacontrols_ERR: "), [&] {
        plan.staffRecords.reset();
        plan.staffRecords = projectDb(project).openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    });
    // A field whose FieldType is 0 is passed over, and its record set and columns stay as they
    // were.
    if (project.displayField1.FieldType != 0) bindDisplayField(plan, 1);
    if (project.displayField2.FieldType != 0) bindDisplayField(plan, 2);
}

// Returns the chosen file, or an empty string when the user cancels or no dialog service is there.
QString askFloorplanPicture(const QString& startFolder, const QString& title) {
    QString name;
    reportingStep(QStringLiteral("GetFloorName_Err: "), [&] {
        DialogService* dialogs = platformServices().dialogs.get();
        // Leaves only the step; the function then returns the name still empty.
        if (!dialogs) return;
        FileDialogRequest request;
        request.title = title;
        // The long-standing types come first; every other type a reader here
        // takes (PNG, SVG drawings, ...) follows.
        setPictureFilters(request, QCoreApplication::translate("Floors", "All Supported Images "),
                          {QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("bmp")});
        request.fileMustExist = true;
        request.pathMustExist = true;
        request.fileName = startFolder;
        const std::optional<QString> chosen = dialogs->openFile(request);
        if (chosen) name = *chosen;
    });
    return name;
}

// Places the members in the order of the staff list, each in front of the one before. A tab out of
// range does nothing. Panels of members who have left the floor are not removed here, so a plan
// loaded anew is cleared by loadFloor first.
void placeFloorNamePanels(FrmFloors& plan, int tab) {
    ProjectDocument& document = plan.document();
    const Project& project = document.project();
    const QStringList& captions = document.floorTabs().captions();
    if (tab < 0 || tab >= captions.size()) return;
    BusyCursor busy;
    const QString floor = captions[tab].trimmed();
    // Viewed, not copied: every member of every floor is looked at on each
    // zoom step. Mostly the floor is written as the tab says, and a floor
    // of another length, blanks aside, is another floor.
    const auto onFloor = [&floor](const QString& memberFloor) {
        if (memberFloor == floor) return true;
        // This also keeps front() and back() off an empty string: an empty floor equals an empty
        // tab name above or is shorter than the tab's and ends here. For the tab "Floor 2", the
        // entry "floor 2 " has 8 characters, is trimmed to 7 and matches without regard to case;
        // "Floor 12" has no blanks to lose, stays at 8 and is refused.
        if (memberFloor.size() < floor.size()) return false;
        const bool blankAtEnds = memberFloor.front().isSpace() || memberFloor.back().isSpace();
        const QStringView trimmed = blankAtEnds ? QStringView(memberFloor).trimmed() : QStringView(memberFloor);
        return trimmed.size() == floor.size() && trimmed.compare(floor, Qt::CaseInsensitive) == 0;
    };
    const StaffListModel& list = document.staffList();
    // The row is the place in the list and gives the name; the slot stored with it identifies the
    // member. Entries whose slot has no member are skipped, and a callback that returns false ends
    // the walk.
    const auto forEachOnFloor = [&](auto&& place) {
        for (int row = 0; row < list.count(); ++row) {
            const int slot = list.itemData(row);
            const StaffMember* member = project.member(slot);
            if (!member || !onFloor(member->floor)) continue;
            if (!place(row, slot, *member)) return;
        }
    };
    // Texts never laid out at the font size yet (the first time at a size,
    // or a floor shown for the first time) are laid out on the plan's
    // threads together. A plan placed again has as many panels as before;
    // one loaded has as many as the list at most.
    const QFont& font = plan.textMeasurer.font();
    // Only an estimate, to decide whether collecting the texts is worth it. A list of 2000 members
    // passes the test below even if 40 of them are on this floor; the count of the collected texts
    // then keeps the threads out of it.
    const qsizetype placing = plan.panels().empty() ? qsizetype(list.count()) : qsizetype(plan.panels().size());
    if (PlanThreads::wanted() > 1 && placing >= ManyPanels && PanelTextLayout::sharedCount(font) < placing) {
        QStringList texts;
        forEachOnFloor([&](int row, int slot, const StaffMember&) {
            // Put together as placeNamePanel puts the caption together, from the entry and the two
            // lines. A change to one must be made to the other, or the layouts prepared here fit
            // no panel.
            texts << displayLines(list.text(row) +
                                  firstDisplayLine(project.displayField1, shownValue(project, 1, slot)) +
                                  secondDisplayLine(project.displayField2, shownValue(project, 2, slot)));
            return true;
        });
        if (texts.size() >= ManyPanels) {
            PanelTextLayout::layOutShared(texts, font, plan.panelLayer()->threads(PlanThreads::wanted()));
        }
    }
    forEachOnFloor([&](int row, int slot, const StaffMember& member) {
        // Fresh copies for each member, since placeNamePanel writes the finished lines back into
        // them.
        QString value1 = shownValue(project, 1, slot);
        QString value2 = shownValue(project, 2, slot);
        return placeNamePanel(plan, list.text(row), member.x, member.y, slot, value1, value2);
    });
}

// Creates or refreshes one member's panel and pictures. x and y are twips at zoom 1; the zoom is
// applied here. value1 and value2 come in as the plain values and go out as the lines shown in the
// caption. Returns false only for a locked record, which tells placeFloorNamePanels to stop; any
// other failure has been reported and still gives true.
bool placeNamePanel(FrmFloors& plan, const QString& name, float x, float y, int slot, QString& value1,
                    QString& value2) {
    FrmFloors* form = &plan;
    const Project& project = plan.document().project();
    const float zoom = form->zoomFactor();
    const DisplayFieldRef& first = project.displayField1;
    const DisplayFieldRef& second = project.displayField2;

    // Each step reports its own failure and the next one runs, except for a
    // record held by another process, which stops placing names at all.
    bool locked = false;
    // Once a lock was met, the remaining steps of this member do nothing, so the user sees its
    // message once.
    auto step = [&](auto&& work) {
        if (locked) return;
        try {
            work();
        } catch (...) {
            const EngineError error = failureOf(std::current_exception());
            if (error.number() == EngineErrorCode::ActionCancelled) {
                locked = true;
                showMessage(error.description() + LockedFloorplanText(), MessageButtons::Ok, MessageIcon::Critical);
            } else {
                showStandardError(QStringLiteral("Place_Name_ERR: "), error);
            }
        }
    };

    NamePanel* panel = nullptr;
    // If loading the panel fails, panel stays null and the pictures are skipped, as they hang
    // below it. A failure later in this step leaves the panel in place and the pictures are still
    // tried.
    step([&] {
        panel = form->loadPanel(slot);
        // The fields' kinds decide which values make lines.
        const int lines = (first.FieldType == 0 ? 1 : 0) | (isPictureDisplayField(first) ? 2 : 0) |
                          (isPictureDisplayField(second) ? 4 : 0);
        if (const NamePanel::CaptionSources* made = panel->captionMadeOf(name, value1, value2, lines)) {
            value1 = made->line1;
            value2 = made->line2;
        } else {
            // The plain values are copied into the sources before the next two lines overwrite
            // value1 and value2. In the other order the sources would hold finished lines, and the
            // same member placed again would not be recognised.
            NamePanel::CaptionSources sources{name, value1, value2, lines, {}, {}, true};
            value1 = sources.line1 = firstDisplayLine(first, value1);
            value2 = sources.line2 = secondDisplayLine(second, value2);
            panel->setCaption(name + value1 + value2, std::move(sources));
        }
        // The panel draws the very layout it was measured by.
        std::shared_ptr<const PanelTextLayout> text;
        // The panel's own layout serves only while its font is the measurer's; after a change of
        // font size the text is laid out anew.
        if (panel->font() == form->textMeasurer.font()) text = panel->textLayout();
        if (!text) text = form->textMeasurer.layoutOf(panel->caption());
        const QSizeF measured = form->textMeasurer.measure(*text);
        panel->setTextLayout(std::move(text));
        const int width = panelWidth(measured.width(), first, second, zoom);
        panel->setGeometryTwips(QRectF(zoomedPlace(x, y, zoom), QSizeF(width, measured.height())));
        panel->setVisible(true);
        form->bringToFront(panel);
    });
    if (!panel) return !locked;

    // The first picture starts at the panel's lower edge. With that edge at 1000 twips and a first
    // picture 600 high, the second starts at 1600 plus the gap; if the first is missing, top stays
    // 1000 and the second moves up.
    double top = panel->top() + panel->height();
    // Picture records are found by load index, panels and picture elements by slot; the two
    // numbers must not be mixed.
    const int loadIndex = project.loadIndexAt(slot);
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? first : second;
        if (!isPictureDisplayField(ref)) continue;
        step([&] {
            const QImage picture = displayFieldPicture(*form, field, loadIndex);
            if (picture.isNull()) {
                // A member without a picture has no picture element and no gap.
                form->unloadPicture(field, slot);
                return;
            }
            // Placed and filled before it is shown, and brought in front after the panel, so it
            // lies above panels placed earlier.
            PanelPicture* item = form->loadPicture(field, slot);
            const QRectF place = panelPictureRect(panel->geometryTwips(), top, ref, zoom);
            item->setGeometryTwips(place);
            item->setPicture(picture);
            item->setVisible(true);
            form->bringToFront(item);
            if (field == 1) top += place.height() + PanelPictureGapTwips;
        });
    }
    return !locked;
}

bool hasNamePanel(const FrmFloors& plan, int slot) { return plan.namePanel(slot) != nullptr; }

bool hasPicture1(const FrmFloors& plan, int slot) { return plan.picture1(slot) != nullptr; }

bool hasPicture2(const FrmFloors& plan, int slot) { return plan.picture2(slot) != nullptr; }

// The flags choose which of the two pictures go. A second picture that stays is not moved up here;
// placing the panel again does that.
void takePicturesOffPanel(FrmFloors& plan, bool first, bool second, int slot) {
    reportingStep(QStringLiteral("UnloadPanelPictures_ERR: "), [&] {
        if (!hasNamePanel(plan, slot)) return;
        if (first) plan.unloadPicture(1, slot);
        if (second) plan.unloadPicture(2, slot);
    });
}

// Rewrites the caption of a panel already on the plan after the name or a value has changed.
// Pictures below are not moved, even if the caption gets higher or lower; showPanelPictures places
// them again.
void showPanelName(FrmFloors& plan, int slot) {
    ProjectDocument& document = plan.document();
    const Project& project = document.project();
    if (!hasNamePanel(plan, slot)) return;
    try {
        const StaffListModel& list = document.staffList();
        const int row = list.rowOfSlot(slot);
        // A member who is not in the list has no entry to take the name from, so his panel stays
        // as it is.
        if (row < 0) return;
        FrmFloors* form = &plan;
        NamePanel* panel = form->namePanel(slot);
        const QString line1 = firstDisplayLine(project.displayField1, project.displayValue(1, slot));
        const QString line2 = secondDisplayLine(project.displayField2, shownValue(project, 2, slot));
        panel->setCaption(withoutUnplacedMark(list.text(row)) + line1 + line2);
        // The panel keeps its place; its width follows the text alone.
        const QSizeF measured = form->textMeasurer.measure(panel->caption());
        panel->resizeTwips(QSizeF(measured.width() * PanelTextWidthAllowance, measured.height()));
    } catch (...) {
        // A window that cannot be loaded refills the list; any other
        // failure is reported.
        const EngineError error = failureOf(std::current_exception());
        if (error.number() == ProgramErrorCode::ObjectCannotBeLoaded) {
            showMessage(QCoreApplication::translate("Floors", "ERROR: ") + error.description());
            document.reloadMembers();
        } else {
            showStandardError(QStringLiteral("UpdatePnlName_ERR: "), error);
        }
    }
}

// Brings the selected member's list entry in line with the name being typed in the edit boxes on
// the plan.
void refreshListEntryFromEditBoxes(FrmFloors& plan) {
    reportingStep(QStringLiteral("PnlNameUpdate_ERR: "), [&plan] {
        FrmFloors* form = &plan;
        // isHidden speaks of the box alone: one that is shown inside a window not visible at the
        // moment still counts as in use.
        if (form->firstNameBox->isHidden()) return;
        // A name typed by someone whose right to change it went meanwhile is not stored, so not listed.
        if (!plan.document().session().mayModifyInfo()) return;
        StaffListModel& list = plan.document().staffList();
        const int slot = plan.document().selection().slot();
        const int row = list.rowOfSlot(slot);
        if (row < 0) return;
        // Built while the old entry still exists, as its mark is read from there. "- Last, First"
        // with "New" typed as the first name becomes "- Last, New".
        const QString text = unplacedMark(list.text(row)) + form->lastNameBox->text() + QStringLiteral(", ") +
                             form->firstNameBox->text();
        // The entry is replaced, not edited, with the same slot. The new one may stand in another
        // row, so the row number found above is of no use from here on.
        list.removeItem(row);
        list.addItem(text, slot);
    });
}

// Reads the picture tables again and places the member's panel anew where it already is, so that a
// picture just stored, changed or removed shows. A slot of -1 stands for nobody.
void showPanelPictures(FrmFloors& plan, int slot) {
    const Project& project = plan.document().project();
    if (slot == -1 || !hasNamePanel(plan, slot)) return;
    FrmFloors* form = &plan;
    const QString label = QStringLiteral("UpdatePictureOnFloor_ERR: ");
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? project.displayField1 : project.displayField2;
        if (!isPictureDisplayField(ref)) continue;
        reportingStep(label, [&] {
            // Opened afresh so that the search in displayFieldPicture sees the records as they are
            // now. Dropping the old set first means that a failed opening shows no picture, not an
            // outdated one.
            std::unique_ptr<Recordset>& records = field == 1 ? form->displayField1Records : form->displayField2Records;
            records.reset();
            records = projectDb(project).openRecordset(ref.TableName, Database::RecordsetType::Dynaset);
            (field == 1 ? form->picture1Column : form->picture2Column) = ref.FieldName;
        });
    }
    reportingStep(label, [&] {
        const NamePanel* panel = form->namePanel(slot);
        if (!panel) return;
        // The name as the information form shows it, or else as the panel
        // shows it now.
        QString name = panel->caption().section(QLatin1Char('\n'), 0, 0);
        if (const QString heading = form->informationFormCaption(); !heading.isEmpty()) name = heading;
        QString value1 = shownValue(project, 1, slot);
        QString value2 = shownValue(project, 2, slot);
        const float zoom = form->zoomFactor();
        // placeNamePanel applies the zoom itself, so it is divided out first: a panel at 3000
        // twips at zoom 1.5 is passed as 2000 and lands at 3000 again. Passing the zoomed place
        // would shift the panel with each refresh.
        placeNamePanel(plan, name, float(panel->left() / zoom), float(panel->top() / zoom), slot, value1, value2);
    });
}

}  // namespace tallimar
