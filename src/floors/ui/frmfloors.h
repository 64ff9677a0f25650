#pragma once

#include "app/commandid.h"
#include "app/popupmenuid.h"
#include "floors/panellook.h"
#include "floors/ui/floorplanevents.h"
#include "floors/ui/paneltextmeasurer.h"
#include "floors/zoomsteps.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QLineEdit;

namespace tallimar {

class FloorPicture;
class FloorplanFrame;
class FloorplanView;
class NamePanel;
class PanelLayer;
class PanelPicture;
class PlanElement;
class ProjectDocument;
class PlanPictureItem;
class Recordset;
class ScrollingWorkspace;

// The floorplan window: a child window of the main window's workspace, which
// scrolls it, whose whole face is the plan `planView`, the floor's picture with a name
// panel for every staff member placed on it, all panels drawn by one layer. The window stays while floors
// are loaded and zoomed; each load clears the plan and builds it again, so
// nothing of the previous floor survives but the document it shows. A
// zoom step places the panels again over the ones there, which keeps them
// and gives each the place, size, font and look a new panel would
// have at the new factor. It moves as a whole when the plan is dragged.
//
// Panels and their pictures are owned by the window and kept by staff slot. The template the
// panels take their font size and look from is a plain record here rather
// than a panel of its own, so no staff slot is ever taken by it.
class FrmFloors : public QWidget {
    Q_OBJECT

public:
    // The look and font size every panel takes when it is made.
    struct PanelTemplate {
        float fontSize = 9;
        PanelLook look;
    };

    // Shown in the workspace of a frame, which answers what the plan asks of
    // it; without a frame the plan stands alone. It shows the members of the
    // document and follows its changes.
    FrmFloors(ScrollingWorkspace* workspace, FloorplanFrame* frame, ProjectDocument& document);
    ~FrmFloors() override;

    ProjectDocument& document() const { return document_; }

    // The measures of the frame, all 0 without one.
    MainWindowMeasures frameMeasures() const;
    // Whether the frame shows the information form.
    bool informationFormShown() const;
    // The member's name as the frame's information form heads him, or "".
    QString informationFormCaption() const;
    // Closes the window and takes it out of the loaded windows; it is
    // deleted once control returns to the event loop.
    void unload();
    // Whether the window was closed, however, and shows nothing any more.
    bool isUnloaded() const { return unloaded_; }

    FloorplanView* planView = nullptr;
    QGraphicsScene* scene() const { return scene_; }
    // The layer that draws the panels and pictures and finds them under
    // the mouse.
    PanelLayer* panelLayer() const { return layer_; }
    // Whether the project shows its panels transparent.
    bool transparentPanels() const;
    FloorplanEvents& events() { return events_; }

    // The hidden label that measures panel texts, and the template panel.
    PanelTextMeasurer textMeasurer;
    PanelTemplate panelTemplate;
    // The edit boxes of in-place editing, hidden and parked left of the plan
    // until editing starts.
    QLineEdit* lastNameBox = nullptr;
    QLineEdit* firstNameBox = nullptr;
    QLineEdit* value1Box = nullptr;
    QLineEdit* value2Box = nullptr;
    // The record sources: the staff table and the tables of display fields
    // #1 and #2, open while the plan shows, and the columns bound to the
    // display fields' pictures and edit boxes.
    std::unique_ptr<Recordset> staffRecords;
    std::unique_ptr<Recordset> displayField1Records;
    std::unique_ptr<Recordset> displayField2Records;
    QString picture1Column;
    QString picture2Column;
    QString value1BoxColumn;
    QString value2BoxColumn;

    // Where the mouse was last pressed on the plan or a panel, in twips of
    // what was pressed: a dragged panel keeps this point under the mouse,
    // and a member added from the plan's menu is placed by it.
    QPointF mouseDownPoint;

    // The factor the plan is shown at; 1 is full size. Each load starts at
    // full size, and the zoom steps change it.
    float zoomFactor() const { return zoomFactor_; }
    void setZoomFactor(float factor) { zoomFactor_ = factor; }

    // The size of the floor's picture at full size, in pixels.
    float imageWidthPixels = 0;
    float imageHeightPixels = 0;

    // The panel of a staff slot, or null when it has none.
    NamePanel* namePanel(int slot) const;
    // The panel of a slot, made with the template's look and font size when
    // it has none yet (hidden until shown). While panels are placed again,
    // a panel already there takes the template's look and font size instead.
    NamePanel* loadPanel(int slot);
    void unloadPanel(int slot);
    // Places the member's panel again where the project says he is now.
    void showMemberAgain(int slot);
    const std::map<int, std::unique_ptr<NamePanel>>& panels() const { return panels_; }

    // The picture of display field #1 or #2 (field 1 or 2) below a slot's
    // panel, or null.
    PanelPicture* displayPicture(int field, int slot) const;
    PanelPicture* picture1(int slot) const { return displayPicture(1, slot); }
    PanelPicture* picture2(int slot) const { return displayPicture(2, slot); }
    PanelPicture* loadPicture(int field, int slot);
    void unloadPicture(int field, int slot);

    // Stacks a panel or picture over all others.
    void bringToFront(PlanElement* element);
    // Asks for the whole plan to be drawn again, before thousands of panels
    // change at once.
    void redrawWholePlan();

    // At most one panel is drawn highlighted, and every highlight is drawn
    // through here, so choosing another member never leaves a second panel
    // red. The ways differ in their looks (see panellook.h); un-highlighting
    // takes the look of the way named.
    enum class HighlightWay { Click, Locate, NewMember };
    // Highlights the panel of a slot; the panel highlighted before, when it
    // is another, first gets its normal look back as `way` un-highlights.
    void highlightPanel(int slot, HighlightWay way);
    // Gives the highlighted panel, if any, its normal look back.
    void unhighlightPanel(HighlightWay way);
    // The slot whose panel is highlighted, -1 when none is.
    int highlightedSlot() const { return highlighted_; }

    // Sets the template's font size, and the edit boxes' and the measuring
    // label's with it.
    void setPanelFontSize(float points);

    // The floor's picture at full size, kept for the zoom steps, and the
    // plan showing it at a factor; the window takes the plan's size.
    const std::shared_ptr<const FloorPicture>& fullSizePicture() const { return fullSize_; }
    void showPlanPicture(const std::shared_ptr<const FloorPicture>& picture, float zoomFactor);
    // The plan showing the same picture at another factor, its item kept.
    void zoomPlanPicture(float zoomFactor);
    // Removes every panel and picture, ends editing and closes the record
    // sources, leaving the plan's picture.
    void clearPlan();
    // Like clearPlan, but the panels and pictures stay until they are placed
    // again; whatever was not placed again by finishPlacingAgain() goes then.
    // The record sources stay open, as the members they read stay the same.
    void startPlacingAgain();
    void finishPlacingAgain();

    // Place and size in the main window's workspace, in twips.
    QPointF positionTwips() const;
    QSizeF sizeTwips() const;
    void moveToTwips(const QPointF& topLeft);
    // To the top-left corner of the workspace's visible part.
    void moveToCorner();
    // The place nearest to `place` (pixels of the workspace) at which the
    // plan leaves no gap in the workspace that it could fill.
    QPoint keptInWorkspace(const QPoint& place) const;

    // What lies under a point of the screen, for drops from other windows.
    struct Hit {
        enum class Kind { Outside, Plan, Panel, Picture1, Picture2 };
        Kind kind = Kind::Outside;
        int slot = 0;
        QPointF at;    // twips in the frame of what was hit
        QPointF plan;  // twips of the plan
    };
    Hit hitTest(const QPoint& globalPoint) const;

Q_SIGNALS:
    // A pop-up menu of the frame asked for at a point of the screen.
    void popupRequested(PopupMenuId menu, const QPoint& global);
    // The information form asked for, for the member of that load index or
    // for the chosen member.
    void informationRequested(int loadIndex);
    void chosenMemberInformationRequested();
    // The chosen member's deletion asked for from the plan's keys; the
    // listener asks the user first.
    void deletionRequested(int slot);
    // A command of the frame that the plan's state enables or disables.
    void commandEnablingRequested(CommandId command, bool enabled);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLineEdit* makeEditBox(const char* name);
    void endEditingAndCloseSources();
    void endEditing();
    // The scene, the form and its view take the size of the plan shown.
    void resizePlan(const QSize& size);
    // Shows the chosen tab's floor again, when this is the plan its frame
    // shows; false when there was nothing to show.
    bool reloadChosenFloor(const QString& errorLabel);

    ProjectDocument& document_;
    FloorplanFrame* frame_ = nullptr;
    float zoomFactor_ = 1;
    QGraphicsScene* scene_ = nullptr;
    FloorplanEvents events_;
    PlanPictureItem* plan_ = nullptr;
    PanelLayer* layer_ = nullptr;
    std::shared_ptr<const FloorPicture> fullSize_;
    std::map<int, std::unique_ptr<NamePanel>> panels_;
    std::map<int, std::unique_ptr<PanelPicture>> pictures_[2];
    // The same panels and pictures by slot number: every panel is looked up by its slot
    // while thousands are placed, quicker in one row than in a tree.
    std::vector<NamePanel*> panelOfSlot_;
    std::vector<PanelPicture*> pictureOfSlot_[2];
    int highlighted_ = -1;
    bool unloaded_ = false;
    // While placing again: by slot, whether its panel and pictures were not
    // placed again yet.
    bool placingAgain_ = false;
    std::vector<char> unplacedPanels_;
    std::vector<char> unplacedPictures_[2];
};

}  // namespace tallimar
