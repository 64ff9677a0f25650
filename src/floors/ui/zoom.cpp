#include "floors/ui/zoom.h"

#include "floors/panellook.h"
#include "floors/ui/floorpicture.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/namepanel.h"
#include "floors/zoomsteps.h"
#include "platform/busycursor.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"

#include <QPointer>

namespace tallimar {

namespace {

void enableZoomIn(FrmFloors& form, bool enabled) { Q_EMIT form.commandEnablingRequested(CommandId::ZoomIn, enabled); }

void enableZoomOut(FrmFloors& form, bool enabled) { Q_EMIT form.commandEnablingRequested(CommandId::ZoomOut, enabled); }

bool planIsSmall(const FrmFloors& form) {
    const MainWindowMeasures main = form.frameMeasures();
    return isSmallPlan(form.sizeTwips(), QSizeF(main.width, main.height));
}

// The picture of the floor shown as its file holds it now, so that a plan at
// full size shows the file's own pixels. The picture kept from the load is
// those pixels still, unless the file was changed meanwhile.
std::shared_ptr<const FloorPicture> pictureFromFile(const FrmFloors& form,
                                                    const std::shared_ptr<const FloorPicture>& kept) {
    const ProjectDocument& document = form.document();
    const int tab = document.floorTabs().selected();
    const QStringList& paths = document.project().floorPaths;
    const QString path = tab >= 0 && tab < paths.size() ? paths[tab] : QString();
    if (kept && kept->path() == path && kept->fileUnchanged()) return kept;
    return FloorPicture::load(path);
}

// The plan at the new factor: the picture it shows already is kept and
// scaled anew, a picture read again from its changed file replaces it.
void showZoomedPicture(FrmFloors& form, const std::shared_ptr<const FloorPicture>& picture, float factor) {
    if (picture && picture == form.fullSizePicture()) {
        form.zoomPlanPicture(factor);
    } else {
        form.showPlanPicture(picture, factor);
    }
}

// While a step places the panels, the plan is not drawn: it keeps showing
// the old factor until all is in place, and is drawn once then, with the
// rest of the window, when the step is over. Holding
// it rather than hiding it spares the scene telling each of thousands of
// panels that its view went and came back.
void holdPlanDrawing(FrmFloors& form, bool hold) { form.planView->setUpdatesEnabled(!hold); }

// Every panel of the floor at its place, size and font at the new factor.
// The whole scene is marked for drawing first, so that it notes no change
// of any single panel (until events are run again). The record sources the
// plan had open stay open: the members they read are the same at every
// factor.
void placePanelsAgain(FrmFloors& form) {
    form.redrawWholePlan();
    if (!form.staffRecords) openPlanRecordSources(form);
    placeFloorNamePanels(form, form.document().floorTabs().selected());
}

// The middle of the workspace's view, where the eye is, in pixels.
QPointF viewMiddle(const FrmFloors& form) {
    const QWidget* view = form.parentWidget();
    return view ? QPointF(view->width() / 2.0, view->height() / 2.0) : QPointF();
}

// Zooming in keeps the point of the plan that lay in the middle of the
// workspace there, as far as the plan reaches: it leaves no gap it could
// fill, and a plan that fits the workspace in width or height lies against
// its edge in that direction. `middleBefore` is the middle of the view
// before the step, when scroll bars the larger plan brings took no room.
QPoint placeAfterZoomIn(const FrmFloors& form, const QPoint& before, const QPointF& middleBefore, float oldFactor,
                        float newFactor) {
    const QWidget* view = form.parentWidget();
    if (!view || oldFactor <= 0) return before;
    const QPointF planPoint = (middleBefore - QPointF(before)) * double(newFactor / oldFactor);
    QPoint place = form.keptInWorkspace((viewMiddle(form) - planPoint).toPoint());
    if (form.width() <= view->width()) place.setX(0);
    if (form.height() <= view->height()) place.setY(0);
    return place;
}

}  // namespace

float fittingZoomFactor(const FrmFloors& plan) {
    const FrmFloors* form = &plan;
    const MainWindowMeasures main = form->frameMeasures();
    if (main.width <= 0 || form->zoomFactor() <= 0) return form->zoomFactor();
    // The plan's full size is taken from the picture rather than from the
    // window's whole pixels divided by the factor, so that fitting a fitted
    // plan again leaves it exactly as it is.
    if (form->imageWidthPixels > 0 && form->imageHeightPixels > 0) {
        const QSizeF fullSize(pixelsToTwips(double(form->imageWidthPixels)),
                              pixelsToTwips(double(form->imageHeightPixels)));
        return fitZoomFactor(main, fullSize, 1.0f);
    }
    return fitZoomFactor(main, form->sizeTwips(), form->zoomFactor());
}

void zoomOut(FrmFloors& plan, bool fit) {
    ProjectDocument& document = plan.document();
    const ProjectOptions& options = document.project().options;
    // A step's failure is told in a message, whose events may unload the plan.
    QPointer<FrmFloors> form = &plan;
    // Each failing step is reported by its number and message, and the next
    // step runs.
    auto step = [](auto&& work) {
        try {
            work();
        } catch (...) {
            showStandardError(QString(), std::current_exception());
        }
    };

    bool zoom = true;
    step([&] {
        if (fit) {
            const float fitted = fittingZoomFactor(*form);
            // A main window too small to show anything leaves the plan as it is.
            if (fitted <= 0) {
                zoom = false;
                return;
            }
            form->setZoomFactor(fitted);
            return;
        }
        const std::optional<float> next =
            zoomOutStepFactor(form->zoomFactor(), options.ZoomPercent, planIsSmall(*form));
        if (!next) {
            zoom = false;
            return;
        }
        form->setZoomFactor(*next);
    });
    if (!zoom) return;

    // The full-size picture the window keeps is what every step scales.
    const std::shared_ptr<const FloorPicture> picture = form->fullSizePicture();
    step([&] {
        holdPlanDrawing(*form, true);
        form->startPlacingAgain();
    });
    if (!form) return;
    BusyCursor busy;
    step([&] { form->moveToCorner(); });
    step([&] {
        showZoomedPicture(*form, picture, form->zoomFactor());
        form->show();
    });
    if (!form) return;
    step([&] { form->setPanelFontSize(options.PanelFontSize * form->zoomFactor()); });
    step([&] { form->panelTemplate.look = loadedPanelLook(options.TransparentBackground, true); });
    step([&] { placePanelsAgain(*form); });
    step([&] { form->finishPlacingAgain(); });
    // The plan is drawn again once every panel is at its new place, so no
    // panel is ever seen at the old factor's place on the new picture.
    step([&] { holdPlanDrawing(*form, false); });
    step([&] {
        // The member selected stays highlighted through the step.
        if (document.selection().slot() == -1) return;
        form->highlightPanel(document.selection().slot(), FrmFloors::HighlightWay::Locate);
    });
    step([&] {
        enableZoomIn(*form, true);
        if (planIsSmall(*form)) enableZoomOut(*form, false);
    });
}

void zoomIn(FrmFloors& plan) {
    ProjectDocument& document = plan.document();
    const ProjectOptions& options = document.project().options;
    // A step's failure is told in a message, whose events may unload the plan.
    QPointer<FrmFloors> form = &plan;
    const QString label = QStringLiteral("ZoomIn_ERR: ");

    const std::optional<float> next = zoomInFactor(form->zoomFactor(), options);
    if (!next) return;
    const float oldFactor = form->zoomFactor();
    const QPoint before = form->pos();
    const QPointF middleBefore = viewMiddle(*form);
    form->setZoomFactor(*next);

    std::shared_ptr<const FloorPicture> picture = form->fullSizePicture();
    reportingStep(label, [&] {
        holdPlanDrawing(*form, true);
        form->startPlacingAgain();
    });
    if (!form) return;
    reportingStep(label, [&] {
        form->panelTemplate.look = loadedPanelLook(options.TransparentBackground);
        form->setPanelFontSize(options.PanelFontSize * form->zoomFactor());
    });
    BusyCursor busy;
    reportingStep(label, [&] {
        // Back at full size, or jumping there, the plan shows the file's own
        // pixels; otherwise the kept full-size picture is scaled.
        if (options.ZoomEntire || form->zoomFactor() == 1) picture = pictureFromFile(*form, picture);
    });
    reportingStep(label, [&] {
        showZoomedPicture(*form, picture, form->zoomFactor());
        form->show();
    });
    if (!form) return;
    reportingStep(label,
                  [&] { form->move(placeAfterZoomIn(*form, before, middleBefore, oldFactor, form->zoomFactor())); });
    document.selection().choose(-1);
    reportingStep(label, [&] { placePanelsAgain(*form); });
    reportingStep(label, [&] { form->finishPlacingAgain(); });
    reportingStep(label, [&] { holdPlanDrawing(*form, false); });
    reportingStep(label, [&] {
        if (form->zoomFactor() == 1 && options.MaxZoom100) enableZoomIn(*form, false);
        enableZoomOut(*form, true);
    });
}

}  // namespace tallimar
