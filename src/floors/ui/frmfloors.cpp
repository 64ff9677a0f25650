#include "floors/ui/frmfloors.h"

#include "floors/panellook.h"
#include "floors/ui/floorpicture.h"
#include "floors/ui/floorplanframe.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/highlight.h"
#include "floors/ui/locationwriting.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/panellayer.h"
#include "floors/ui/panelpicture.h"
#include "floors/ui/planpictureitem.h"
#include "floors/ui/scrollingworkspace.h"
#include "platform/conversions.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/scrollextent.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tallimar {

namespace {

const QString FormName = QStringLiteral("FrmFloors");
// Edit boxes wait here, out of sight, while nothing is edited.
const QPoint ParkedEditBoxTwips(-2000, 0);

// The in-place edit boxes go out of sight while a member is deleted.
constexpr int DeletedEditBoxesLeft = -3000;

int pictureIndex(int field) { return field == 2 ? 1 : 0; }

// One step of showing a member just added; a failure is reported twice
// over, as the standard message and as what it means to the user, and the
// next step is taken.
template <class Step>
void addingStep(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (...) {
        showStandardError(QStringLiteral("AddUser_ERR: "), std::current_exception());
        showMessage(
            QCoreApplication::translate("tallimar::FrmFloors", "There was an error while adding the new Staff Member"),
            MessageButtons::Ok, MessageIcon::Exclamation);
    }
}

// A member added on the shown floor gets his panel where the mouse went
// down, his place stored, and the red of a new member, which the panel
// chosen before loses; one added elsewhere leaves no panel red.
void showAddedMember(FrmFloors& floors, int slot) {
    ProjectDocument& document = floors.document();
    const Project& project = document.project();
    const StaffMember* member = project.member(slot);
    if (!member) return;
    addingStep([&floors] { openPlanRecordSources(floors); });
    const QString shownFloor = document.floorTabs().selectedCaption();
    const bool placed =
        member->floor != notPlacedFloor() && !shownFloor.trimmed().isEmpty() && member->floor == shownFloor;
    if (!placed) {
        addingStep([&] { floors.unhighlightPanel(FrmFloors::HighlightWay::Locate); });
        return;
    }
    const int previousSlot = document.selection().slot();
    const float x = member->x;
    const float y = member->y;
    addingStep([&] {
        QString value1 = project.displayValue(1, slot);
        QString value2 = project.displayValue(2, slot);
        placeNamePanel(floors, newMemberLastName() + QStringLiteral(", ") + newMemberFirstName(), x, y, slot, value1,
                       value2);
    });
    addingStep([&] { writeLocationReporting(document, x, y, slot); });
    addingStep([&] {
        const bool transparent = project.options.TransparentBackground;
        if (NamePanel* previous = previousSlot != slot ? floors.namePanel(previousSlot) : nullptr) {
            previous->showUnhighlightedByLocate(transparent);
        }
        floors.highlightPanel(slot, FrmFloors::HighlightWay::NewMember);
        document.selection().choose(slot);
        document.staffList().setListIndex(-1);
    });
}

// The name of a member just added is typed straight onto his panel.
void typeNameOnNewPanel(FrmFloors& floors, int slot) {
    addingStep([&] {
        startNameEditing(floors, slot);
        if (!nameEditingActive(floors)) return;
        floors.lastNameBox->setFocus(Qt::OtherFocusReason);
        floors.lastNameBox->selectAll();
    });
}

template <typename Item>
Item* itemOfSlot(const std::vector<Item*>& items, int slot) {
    return slot >= 0 && size_t(slot) < items.size() ? items[size_t(slot)] : nullptr;
}

template <typename Item>
void setItemOfSlot(std::vector<Item*>& items, int slot, Item* item) {
    if (slot < 0) return;
    if (size_t(slot) >= items.size()) {
        if (!item) return;
        items.resize(size_t(slot) + 1, nullptr);
    }
    items[size_t(slot)] = item;
}

// Takes the mark off a slot; true when it was marked.
bool takeMark(std::vector<char>& marks, int slot) {
    if (slot < 0 || size_t(slot) >= marks.size() || !marks[size_t(slot)]) return false;
    marks[size_t(slot)] = 0;
    return true;
}

// Marks the slots that have an item, read from the items by slot, which lie
// side by side, rather than from the map.
template <typename Item>
void markAll(std::vector<char>& marks, const std::vector<Item*>& itemOfSlot) {
    marks.resize(itemOfSlot.size());
    for (size_t slot = 0; slot < itemOfSlot.size(); ++slot) marks[slot] = itemOfSlot[slot] != nullptr;
}

// The slots still marked, and no mark left.
std::vector<int> takeMarked(std::vector<char>& marks) {
    std::vector<int> slots;
    for (size_t slot = 0; slot < marks.size(); ++slot) {
        if (marks[slot]) slots.push_back(int(slot));
    }
    marks.clear();
    return slots;
}

// The zoomed picture covers whole pixels.
QSize zoomedPlanSize(const FloorPicture& picture, float zoomFactor) {
    return QSize(std::max(1, roundToInt(picture.size().width() * double(zoomFactor))),
                 std::max(1, roundToInt(picture.size().height() * double(zoomFactor))));
}

}  // namespace

FrmFloors::FrmFloors(ScrollingWorkspace* workspace, FloorplanFrame* frame, ProjectDocument& document)
    : QWidget(workspace ? workspace->viewport() : nullptr), document_(document), frame_(frame), events_(*this) {
    setObjectName(FormName);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(0, 0);
    setWindowTitle(tr("Floorplan"));

    scene_ = new QGraphicsScene(this);
    // Panels are placed once and seldom move; finding the few under the
    // mouse by looking at each is quicker than keeping an index up to date.
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    // Every panel and picture is drawn by the one layer over the floor's picture.
    layer_ = new PanelLayer;
    scene_->addItem(layer_);
    planView = new FloorplanView(scene_, this);
    planView->setPanelLayer(layer_);
    planView->setEvents(&events_);
    auto* face = new QVBoxLayout(this);
    face->setContentsMargins(0, 0, 0, 0);
    face->addWidget(planView);

    lastNameBox = makeEditBox("TxtLastName");
    firstNameBox = makeEditBox("txtFirstName");
    value1Box = makeEditBox("txtOpt1");
    value2Box = makeEditBox("txtOpt2");
    setPanelFontSize(panelTemplate.fontSize);

    // A member deleted anywhere leaves the plan with his panel and pictures.
    // Its edit boxes go out of sight and the display fields are read afresh.
    connect(&document_, &ProjectDocument::memberRemoved, this, [this](int slot) {
        unloadPicture(1, slot);
        unloadPicture(2, slot);
        unloadPanel(slot);
        reportingStep(QStringLiteral("DeleteUser_ERR: "), [this] { openPlanRecordSources(*this); });
        for (QLineEdit* box : {firstNameBox, lastNameBox, value1Box, value2Box}) {
            box->hide();
            box->move(twipsToPixels(QPoint(DeletedEditBoxesLeft, 0)));
        }
    });

    // A member added anywhere is shown on the plan when he is on its floor.
    connect(&document_, &ProjectDocument::memberAdded, this, [this](int slot) { showAddedMember(*this, slot); });
    connect(&document_, &ProjectDocument::nameEditingRequested, this,
            [this](int slot) { typeNameOnNewPanel(*this, slot); });
    connect(&document_, &ProjectDocument::nameEditingEndRequested, this, [this](bool showInList) {
        const int slot = document_.selection().slot();
        if (slot == -1 || !nameEditingActive(*this)) return;
        reportingStep(QStringLiteral("EditNotPnlName_ERR: "), [&] {
            if (showInList) refreshListEntryFromEditBoxes(*this);
            endNameEditing(*this, slot);
        });
    });

    // A member chosen in the staff list is not highlighted until located;
    // the one chosen before keeps what was typed on his panel.
    connect(&document_, &ProjectDocument::listEntryChosen, this, [this] {
        reportingStep(QStringLiteral("LstNames_Click_ERR: "), [this] {
            const int chosen = document_.selection().slot();
            if (NamePanel* panel = chosen != -1 ? namePanel(chosen) : nullptr) {
                endNameEditing(*this, chosen);
                panel->showUnhighlightedByLocate(transparentPanels());
            }
            unhighlightPanel(HighlightWay::Locate);
        });
    });

    // A member saved elsewhere shows his names and pictures as saved.
    connect(&document_, &ProjectDocument::memberChanged, this, [this](int slot) { showPanelName(*this, slot); });
    connect(&document_, &ProjectDocument::memberPictureChanged, this,
            [this](int slot) { showPanelPictures(*this, slot); });
    connect(&document_, &ProjectDocument::memberPictureRemoved, this, [this](int slot, int displayField) {
        takePicturesOffPanel(*this, displayField == 1, displayField == 2, slot);
    });

    // The project it shows goes or is replaced: the plan goes first.
    connect(&document_, &ProjectDocument::floorplanUnloadRequested, this, &FrmFloors::unload);

    // Every member listed again: the plan of the chosen tab shows them all
    // afresh. An unloaded plan, on its way out, shows nothing again.
    connect(&document_, &ProjectDocument::membersReloaded, this,
            [this] { reloadChosenFloor(QStringLiteral("Find_AllUsers_ERR: ")); });
    // The name panels' options changed: the plan of the chosen tab shows them.
    connect(&document_, &ProjectDocument::floorplanReloadRequested, this,
            [this] { reloadChosenFloor(QStringLiteral("SaveTab_StaffNamePanels_ERR: ")); });
    // A member put back by an undo (or moved again by a redo): the plan
    // shows every member where he now is.
    connect(&document_, &ProjectDocument::memberPlaceRestored, this,
            [this] { reloadChosenFloor(QStringLiteral("Undo_Move_ERR: ")); });
    // Another picture for a floor: the plan shows it with the places as they now are.
    connect(&document_, &ProjectDocument::floorPictureReplaced, this,
            [this] { reloadChosenFloor(QStringLiteral("ReplaceFloorPicture_ERR: ")); });
    // The list narrowed by a search: the plan shows only the members left in
    // it and the first of them, when he is placed, is located.
    connect(&document_, &ProjectDocument::membersNarrowed, this, [this] {
        if (!reloadChosenFloor(QStringLiteral("Find_users_ERR: "))) return;
        const StaffListModel& list = document_.staffList();
        if (list.count() > 0 && !list.text(0).startsWith(QLatin1String("- "))) locateChosenMember(*frame_);
    });

    // Another copy moved, added or renamed a member: only his panel is
    // placed again, and not while a panel is dragged or a name typed here.
    connect(&document_, &ProjectDocument::memberChangedElsewhere, this,
            [this](int slot) { reportingStep(QStringLiteral("Load_Floor_ERR: "), [&] { showMemberAgain(slot); }); });
    // A question or a progress window open waits too: what it asks about
    // stays as it was when it was asked.
    document_.holdOtherCopiesChangesWhile(this, [this] {
        return events_.draggingPanel() || nameEditingActive(*this) || QApplication::activeModalWidget() != nullptr;
    });

    hide();
    if (FormRegistry* forms = platformServices().forms.get()) forms->add(FormName, this);
}

void FrmFloors::showMemberAgain(int slot) {
    unloadPicture(1, slot);
    unloadPicture(2, slot);
    unloadPanel(slot);
    const StaffMember* member = document_.project().member(slot);
    const QString shownFloor = document_.floorTabs().selectedCaption();
    if (!member || member->floor == notPlacedFloor() || shownFloor.trimmed().isEmpty() || member->floor != shownFloor) {
        return;
    }
    const int row = document_.staffList().rowOfSlot(slot);
    if (row < 0) return;  // narrowed out of the list by a search: the plan shows only the list's members
    QString value1 = document_.project().displayValue(1, slot);
    QString value2 = document_.project().displayValue(2, slot);
    placeNamePanel(*this, document_.staffList().text(row), member->x, member->y, slot, value1, value2);
    showPanelPictures(*this, slot);
}

bool FrmFloors::reloadChosenFloor(const QString& errorLabel) {
    const int tab = document_.floorTabs().selected();
    if (!frame_ || frame_->shownFloorplan() != this || tab < 0) return false;
    reportingStep(errorLabel, [&] { loadFloor(*frame_, document_.project().floorPaths.value(tab)); });
    return true;
}

FrmFloors::~FrmFloors() {
    if (FormRegistry* forms = platformServices().forms.get()) forms->remove(this);
    // The panels and pictures go before the layer that draws them.
    layer_->removeAll();
}

bool FrmFloors::transparentPanels() const { return document_.project().options.TransparentBackground; }

void FrmFloors::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) unloaded_ = true;
}

void FrmFloors::unload() {
    if (!close()) return;
    if (FormRegistry* forms = platformServices().forms.get()) forms->remove(this);
    deleteLater();
}

QString FrmFloors::informationFormCaption() const { return frame_ ? frame_->informationFormCaption() : QString(); }

MainWindowMeasures FrmFloors::frameMeasures() const { return frame_ ? frame_->frameMeasures() : MainWindowMeasures(); }

bool FrmFloors::informationFormShown() const { return frame_ && frame_->informationFormShown(); }

QLineEdit* FrmFloors::makeEditBox(const char* name) {
    auto* box = new QLineEdit(planView->viewport());
    box->setObjectName(QString::fromLatin1(name));
    box->move(twipsToPixels(ParkedEditBoxTwips));
    box->hide();
    return box;
}

NamePanel* FrmFloors::namePanel(int slot) const {
    if (slot >= 0) return itemOfSlot(panelOfSlot_, slot);
    const auto found = panels_.find(slot);
    return found == panels_.end() ? nullptr : found->second.get();
}

NamePanel* FrmFloors::loadPanel(int slot) {
    if (NamePanel* panel = namePanel(slot)) {
        if (placingAgain_ && takeMark(unplacedPanels_, slot)) {
            panel->setFont(panelTemplate.fontSize, textMeasurer.font());
            panel->setLook(panelTemplate.look);
        }
        return panel;
    }
    auto made = std::make_unique<NamePanel>(slot, panelTemplate.fontSize, textMeasurer.font());
    NamePanel* panel = made.get();
    panel->setVisible(false);
    panel->setLook(panelTemplate.look);
    layer_->add(panel);
    panels_.emplace_hint(panels_.end(), slot, std::move(made));
    setItemOfSlot(panelOfSlot_, slot, panel);
    return panel;
}

void FrmFloors::unloadPanel(int slot) {
    const auto found = panels_.find(slot);
    if (found == panels_.end()) return;
    if (highlighted_ == slot) highlighted_ = -1;
    panels_.erase(found);
    setItemOfSlot(panelOfSlot_, slot, static_cast<NamePanel*>(nullptr));
    takeMark(unplacedPanels_, slot);
}

PanelPicture* FrmFloors::displayPicture(int field, int slot) const {
    if (slot >= 0) return itemOfSlot(pictureOfSlot_[pictureIndex(field)], slot);
    const auto& pictures = pictures_[pictureIndex(field)];
    const auto found = pictures.find(slot);
    return found == pictures.end() ? nullptr : found->second.get();
}

PanelPicture* FrmFloors::loadPicture(int field, int slot) {
    if (PanelPicture* picture = displayPicture(field, slot)) {
        takeMark(unplacedPictures_[pictureIndex(field)], slot);
        return picture;
    }
    auto made = std::make_unique<PanelPicture>(field == 2 ? 2 : 1, slot);
    PanelPicture* picture = made.get();
    picture->setVisible(false);
    layer_->add(picture);
    pictures_[pictureIndex(field)].emplace(slot, std::move(made));
    setItemOfSlot(pictureOfSlot_[pictureIndex(field)], slot, picture);
    return picture;
}

void FrmFloors::unloadPicture(int field, int slot) {
    auto& pictures = pictures_[pictureIndex(field)];
    const auto found = pictures.find(slot);
    if (found == pictures.end()) return;
    pictures.erase(found);
    setItemOfSlot(pictureOfSlot_[pictureIndex(field)], slot, static_cast<PanelPicture*>(nullptr));
    takeMark(unplacedPictures_[pictureIndex(field)], slot);
}

void FrmFloors::bringToFront(PlanElement* element) { layer_->bringToFront(element); }

void FrmFloors::redrawWholePlan() { layer_->redrawAll(); }

void FrmFloors::highlightPanel(int slot, HighlightWay way) {
    NamePanel* panel = namePanel(slot);
    if (highlighted_ != slot) unhighlightPanel(way);
    if (!panel) return;
    switch (way) {
        case HighlightWay::Click:
            panel->showHighlightedByClick(transparentPanels());
            break;
        case HighlightWay::Locate:
            panel->showHighlightedByLocate(transparentPanels());
            break;
        case HighlightWay::NewMember:
            panel->showHighlightedAsNew(transparentPanels());
            break;
    }
    highlighted_ = slot;
}

void FrmFloors::unhighlightPanel(HighlightWay way) {
    NamePanel* panel = namePanel(highlighted_);
    highlighted_ = -1;
    if (!panel) return;
    if (way == HighlightWay::Click) {
        panel->showUnhighlightedByClick(transparentPanels());
    } else {
        panel->showUnhighlightedByLocate(transparentPanels());
    }
}

void FrmFloors::setPanelFontSize(float points) {
    panelTemplate.fontSize = points;
    textMeasurer.setFontSize(points);
    const QFont font = panelFont(points);
    for (QLineEdit* box : {lastNameBox, firstNameBox, value1Box, value2Box}) box->setFont(font);
}

void FrmFloors::showPlanPicture(const std::shared_ptr<const FloorPicture>& picture, float zoomFactor) {
    fullSize_ = picture;
    delete plan_;
    plan_ = nullptr;
    QSize size(1, 1);
    if (picture) {
        size = zoomedPlanSize(*picture, zoomFactor);
        plan_ = new PlanPictureItem(picture, size);
        plan_->setZValue(-1);
        scene_->addItem(plan_);
    }
    resizePlan(size);
}

void FrmFloors::zoomPlanPicture(float zoomFactor) {
    if (!plan_ || !fullSize_) {
        showPlanPicture(fullSize_, zoomFactor);
        return;
    }
    const QSize size = zoomedPlanSize(*fullSize_, zoomFactor);
    plan_->setZoomedSize(size);
    resizePlan(size);
}

void FrmFloors::resizePlan(const QSize& size) {
    scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    layer_->setPlanSize(QSizeF(size));
    resize(size);
    planView->resize(size);
}

void FrmFloors::endEditingAndCloseSources() {
    endEditing();
    staffRecords.reset();
    displayField1Records.reset();
    displayField2Records.reset();
    picture1Column.clear();
    picture2Column.clear();
    value1BoxColumn.clear();
    value2BoxColumn.clear();
}

void FrmFloors::endEditing() {
    for (QLineEdit* box : {lastNameBox, firstNameBox, value1Box, value2Box}) {
        box->hide();
        box->move(twipsToPixels(ParkedEditBoxTwips));
    }
    highlighted_ = -1;
}

void FrmFloors::clearPlan() {
    // Thousands of panels go at once: the layer lets go of them all first,
    // rather than of each in turn.
    layer_->removeAll();
    panels_.clear();
    panelOfSlot_.clear();
    for (auto& pictures : pictures_) pictures.clear();
    for (auto& pictures : pictureOfSlot_) pictures.clear();
    placingAgain_ = false;
    unplacedPanels_.clear();
    for (auto& unplaced : unplacedPictures_) unplaced.clear();
    endEditingAndCloseSources();
}

void FrmFloors::startPlacingAgain() {
    endEditing();
    placingAgain_ = true;
    markAll(unplacedPanels_, panelOfSlot_);
    for (int i = 0; i < 2; ++i) markAll(unplacedPictures_[i], pictureOfSlot_[i]);
}

void FrmFloors::finishPlacingAgain() {
    placingAgain_ = false;
    // Taken out first, as unloading takes the marks off.
    for (const int slot : takeMarked(unplacedPanels_)) unloadPanel(slot);
    for (int field : {1, 2}) {
        for (const int slot : takeMarked(unplacedPictures_[pictureIndex(field)])) unloadPicture(field, slot);
    }
}

QPointF FrmFloors::positionTwips() const { return pixelsToTwips(QPointF(pos())); }

QSizeF FrmFloors::sizeTwips() const { return pixelsToTwips(QSizeF(size())); }

void FrmFloors::moveToTwips(const QPointF& topLeft) {
    move(roundToInt(twipsToPixels(topLeft.x())), roundToInt(twipsToPixels(topLeft.y())));
}

void FrmFloors::moveToCorner() { move(0, 0); }

QPoint FrmFloors::keptInWorkspace(const QPoint& place) const {
    const QWidget* viewport = parentWidget();
    const auto* workspace = viewport ? qobject_cast<const ScrollingWorkspace*>(viewport->parentWidget()) : nullptr;
    if (!workspace) return place;
    const QSize view = workspace->viewSizeFor(size());
    return QPoint(roundToInt(keptInView(place.x(), width(), view.width())),
                  roundToInt(keptInView(place.y(), height(), view.height())));
}

FrmFloors::Hit FrmFloors::hitTest(const QPoint& globalPoint) const {
    Hit hit;
    const QPoint point = planView->viewport()->mapFromGlobal(globalPoint);
    if (!isVisible() || !planView->viewport()->rect().contains(point)) return hit;
    hit.plan = pixelsToTwips(QPointF(point));
    hit.at = hit.plan;
    hit.kind = Hit::Kind::Plan;
    const PlanElement* element = planView->controlAt(point);
    if (const NamePanel* panel = asNamePanel(element)) {
        hit.kind = Hit::Kind::Panel;
        hit.slot = panel->slot();
        hit.at = hit.plan - panel->geometryTwips().topLeft();
    } else if (const PanelPicture* picture = asPanelPicture(element)) {
        hit.kind = picture->field() == 1 ? Hit::Kind::Picture1 : Hit::Kind::Picture2;
        hit.slot = picture->slot();
        hit.at = hit.plan - picture->geometryTwips().topLeft();
    }
    return hit;
}

void FrmFloors::mousePressEvent(QMouseEvent* event) {
    events_.facePressed(event->button(), pixelsToTwips(event->position()));
}

void FrmFloors::mouseMoveEvent(QMouseEvent* event) {
    events_.faceMouseMoved(event->buttons(), pixelsToTwips(event->position()));
}

void FrmFloors::mouseReleaseEvent(QMouseEvent* event) {
    events_.faceReleased(event->button(), pixelsToTwips(event->position()));
}

}  // namespace tallimar
