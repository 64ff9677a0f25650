#pragma once

#include "app/popupmenuid.h"
#include "floors/ui/floorplanframe.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTabBar;

namespace tallimar {

class ProjectDocument;

class CommandActions;
class FrmFloors;
class FrmStaffList;
class FrmUserInfo;
class MainMenus;
class MainToolbar;
class PopupMenus;
class ScrollingWorkspace;

// The program's frame: menu bar, toolbar, the workspace that holds the
// floorplan window, and at the bottom the floor tabs and the status line. It
// owns the pop-up menus other windows open. Each command is one action,
// shown by the menu bar, the toolbar and the pop-ups wherever they run it;
// the actions are routed in maincommands.cpp and enabled only through the
// command actions, by commandenabling.cpp. It makes the floorplan window
// and connects its requests. It unloads itself when closed, so it must be
// made with new.
class FrmMain : public QMainWindow, public FloorplanFrame {
    Q_OBJECT

public:
    // The window shows the document's project and follows its signals;
    // the document outlives it.
    explicit FrmMain(ProjectDocument& document, QWidget* parent = nullptr);
    ~FrmMain() override;

    MainMenus& menus() { return *menus_; }
    MainToolbar& toolbar() { return *toolbar_; }
    CommandActions& commands() { return *commands_; }
    // The project the window shows; windows opened from its commands are
    // made with it.
    ProjectDocument& document() const override { return document_; }
    // One of the pop-up menus; open it with popup(globalPos).
    QMenu* popupMenu(PopupMenuId id) const;
    // Connects the staff list window's requests: opening a member's
    // information form, deleting a member, the menu keys.
    void attachStaffList(FrmStaffList& staffList);
    // The staff list window attached, while it lives.
    FrmStaffList* staffList() const;

    FrmFloors& floorplan() override;
    // The floorplan window this window made, while it is loaded; null
    // before a floor is shown and once the plan was unloaded.
    FrmFloors* shownFloorplan() const override;
    // The information form made over this window, while it is loaded; null
    // before it is first opened and once it was closed.
    FrmUserInfo* informationForm() const;
    // Opens the information form on a member, or shows him on the open one.
    void showInformationForm(int loadIndex);
    // Adds a member (addMember) or deletes one after asking (deleteMember)
    // with this window's information form.
    void addStaffMember(float x, float y);
    void deleteStaffMember(int staffSlot);
    MainWindowMeasures frameMeasures() const override;
    bool informationFormShown() const override;
    QString informationFormCaption() const override;

    QWidget* PicButtonBack = nullptr;  // the toolbar
    QWidget* PicLeft = nullptr;
    QWidget* PicRight = nullptr;
    ScrollingWorkspace* Workspace = nullptr;  // holds the floorplan window
    QWidget* PicTabBack = nullptr;            // floor tabs and status line
    QTabBar* TabFloors = nullptr;
    QStatusBar* StatusBar = nullptr;  // the status line, under the tabs
    QLabel* LblStatus = nullptr;      // its text

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An information form opened over the window gets its requests
    // connected as it is first shown.
    bool event(QEvent* event) override;

private:
    void buildFrame();
    // Puts a bar of the frame (the tabs and status line) along one edge of
    // the window, fixed there.
    void addFrameBar(Qt::ToolBarArea area, QWidget* content);
    void placeStatusText(const QRect& place);
    void connectToDocument();
    // Connects the floorplan window's requests: pop-ups, commands, the
    // information form and deleting a member.
    void attachFloorplan(FrmFloors& plan);
    void showPicturePopup(int index, const QPoint& globalPosition);
    void showDesignerPopup(const QPoint& globalPosition);
    // Shows the shared floor tabs: captions, selection, visibility, enabled.
    void showFloorTabs();
    void floorTabChosen(int position);
    // The form pointer, let go of once its form was closed.
    QPointer<FrmUserInfo>& keptInformationForm();

    std::unique_ptr<CommandActions> commands_;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<PopupMenus> popups_;
    MainToolbar* toolbar_ = nullptr;
    QPointer<FrmFloors> floorplan_;
    QPointer<FrmStaffList> staffList_;
    QPointer<FrmUserInfo> informationForm_;
    ProjectDocument& document_;
};

}  // namespace tallimar
