#include "app/ui/frmmain.h"

#include "platform/services.h"

#include "app/programstate.h"
#include "app/ui/commandactions.h"
#include "app/ui/commandenabling.h"
#include "app/ui/maincommands.h"
#include "app/ui/mainmenus.h"
#include "app/ui/maintoolbar.h"
#include "app/ui/popupmenus.h"
#include "app/ui/recentprojectsmenu.h"
#include "app/ui/windowplaces.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/floors.h"
#include "floors/ui/floortabsprompts.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "floors/ui/highlight.h"
#include "floors/ui/stafflistevents.h"
#include "options/options.h"
#include "platform/dialogservice.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "userinfo/ui/readabletext.h"
#include "floors/ui/scrollingworkspace.h"
#include "project/floortabs.h"
#include "project/ui/projectreports.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/staffmembers.h"
#include "userinfo/ui/userinfo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace tallimar {

namespace {

constexpr int TabAreaHeightTwips = 735;
constexpr int LeftMarginTwips = 96;
constexpr int RightMarginTwips = 100;
constexpr int TabStripWidthShortfallTwips = 110;

QWidget* panel(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setAutoFillBackground(true);
    return widget;
}

QStringList tabCaptions(const QTabBar& bar) {
    QStringList captions;
    for (int i = 0; i < bar.count(); ++i) captions << bar.tabText(i);
    return captions;
}

}  // namespace

FrmMain::FrmMain(ProjectDocument& document, QWidget* parent) : QMainWindow(parent), document_(document) {
    setObjectName(QStringLiteral("FrmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tallimar"));
    commands_ = std::make_unique<CommandActions>(*this);
    menus_ = std::make_unique<MainMenus>(*this, *commands_);
    // The projects opened last follow Open Project.
    const QList<QAction*> fileEntries = menus_->MnuFile->actions();
    menus_->MnuFile->insertMenu(fileEntries.value(fileEntries.indexOf(commands_->action(CommandId::OpenProject)) + 1),
                                new RecentProjectsMenu(document_, state().settings.get(), this));
    buildFrame();
    popups_ = std::make_unique<PopupMenus>(*this, *commands_);
    // Every command is shown now, in the state it has before any project.
    routeMainCommands(*this);

    connect(&document_.floorTabs(), &FloorTabs::changed, this, &FrmMain::showFloorTabs);
    connect(TabFloors, &QTabBar::currentChanged, this, &FrmMain::floorTabChosen);
    // A click on the tab already chosen loads its plan as well: it may not
    // be shown yet, or its picture may have been edited meanwhile.
    connect(TabFloors, &QTabBar::tabBarClicked, this, &FrmMain::floorTabChosen);
    showFloorTabs();

    connectToDocument();
    if (platformServices().forms) platformServices().forms->add(objectName(), this);
}

FrmMain::~FrmMain() {
    if (FormRegistry* forms = platformServices().forms.get()) forms->remove(this);
}

void FrmMain::attachStaffList(FrmStaffList& staffList) {
    staffList_ = &staffList;
    connect(&staffList, &FrmStaffList::informationRequested, this,
            [this](int loadIndex) { showInformationForm(loadIndex); });
    connect(&staffList, &FrmStaffList::deletionRequested, this, [this](int slot) { deleteStaffMember(slot); });
    connect(&staffList, &FrmStaffList::locateRequested, this, [this] { locateChosenMember(*this); });
    connect(&staffList, &FrmStaffList::popupRequested, this, [this](const QPoint& global) {
        if (QMenu* menu = popupMenu(PopupMenuId::StaffList)) menu->popup(global);
    });
    // The main window's menu keys work from the list too.
    connect(&staffList, &FrmStaffList::menuKeysRequested, this, [this] {
        activateWindow();
        setFocus(Qt::ShortcutFocusReason);
    });
}

FrmStaffList* FrmMain::staffList() const { return staffList_.data(); }

FrmFloors& FrmMain::floorplan() {
    if (FrmFloors* plan = shownFloorplan()) return *plan;
    floorplan_ = new FrmFloors(Workspace, this, document_);
    attachFloorplan(*floorplan_);
    return *floorplan_;
}

FrmFloors* FrmMain::shownFloorplan() const {
    // A plan closed is deleted later; from then on it is no longer shown.
    return floorplan_ && !floorplan_->isUnloaded() ? floorplan_.data() : nullptr;
}

FrmUserInfo* FrmMain::informationForm() const {
    return informationForm_ && !informationForm_->isUnloaded() ? informationForm_.data() : nullptr;
}

QPointer<FrmUserInfo>& FrmMain::keptInformationForm() {
    if (!informationForm()) informationForm_ = nullptr;
    return informationForm_;
}

void FrmMain::showInformationForm(int loadIndex) { LoadUserForm(document_, keptInformationForm(), this, loadIndex); }

void FrmMain::addStaffMember(float x, float y) { addMember(document_, x, y, keptInformationForm(), this); }

void FrmMain::deleteStaffMember(int staffSlot) { deleteMember(document_, staffSlot, informationForm()); }

void FrmMain::attachFloorplan(FrmFloors& plan) {
    connect(&plan, &FrmFloors::popupRequested, this, [this](PopupMenuId id, const QPoint& global) {
        if (QMenu* menu = popupMenu(id)) menu->popup(global);
    });
    connect(&plan, &FrmFloors::commandEnablingRequested, this,
            [this](CommandId command, bool enabled) { commands().setEnabled(command, enabled); });
    connect(&plan, &FrmFloors::informationRequested, this, [this](int loadIndex) { showInformationForm(loadIndex); });
    connect(&plan, &FrmFloors::chosenMemberInformationRequested, this, [this] { showMemberInformation(*this); });
    connect(&plan, &FrmFloors::deletionRequested, this, [this](int slot) { deleteStaffMember(slot); });
}

MainWindowMeasures FrmMain::frameMeasures() const {
    MainWindowMeasures measures;
    const QSize outer = frameGeometry().size();
    // A staff list docked beside the plan takes its width from the plan's
    // room; a floating one lies over the plan as the old tool window did.
    int dockedWidth = 0;
    for (QDockWidget* dock : findChildren<QDockWidget*>()) {
        const Qt::DockWidgetArea area = dockWidgetArea(dock);
        const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        if (dock->isVisible() && !dock->isFloating() && beside) dockedWidth += dock->frameGeometry().width();
    }
    measures.width = pixelsToTwips(outer.width() - dockedWidth);
    measures.height = pixelsToTwips(outer.height());
    if (PicTabBack) measures.tabBarHeight = pixelsToTwips(PicTabBack->height());
    measures.toolbarHeight = pixelsToTwips(toolbar_->bandHeight());
    return measures;
}

bool FrmMain::informationFormShown() const { return document_.memberDetailsOpen(); }

QString FrmMain::informationFormCaption() const {
    const FrmUserInfo* form = informationForm();
    return form && form->userNameLabel ? form->userNameLabel->text() : QString();
}

void FrmMain::connectToDocument() {
    ProjectDocument& document = document_;
    connect(&document, &ProjectDocument::projectOpened, this, [this, &document] {
        setWindowTitle(programTitle() + QStringLiteral(" (") + document.project().path + QStringLiteral(")"));
    });
    connect(&document, &ProjectDocument::projectOpened, this, [this] { showDefaultFloor(*this); });
    // A window that changed the staff list's chosen entry has its member
    // chosen as a click in the list would.
    connect(&document, &ProjectDocument::listChoiceRequested, this, [this] { chooseListedMember(document_); });
    // The opening has the tabs loaded by the window that shows them.
    connect(&document, &ProjectDocument::floorTabsLoadingRequested, this,
            [this] { reportingStep(QStringLiteral("OpenProject_ERR: "), [this] { loadFloorTabsAsking(document_); }); });
    connect(&document, &ProjectDocument::projectClosed, this, [this] { setWindowTitle(programTitle()); });
    connect(&document, &ProjectDocument::membersReloadMet, this, &reportMembersReload);
    connect(&document, &ProjectDocument::statusTextChanged, LblStatus, &QLabel::setText);
    connect(&document, &ProjectDocument::commandEnablingRequested, this, [this] { enableProjectCommands(*this); });
    connect(&document, &ProjectDocument::permissionsApplyRequested, this, [this] { applyUserPermissions(*this); });
    connect(&document, &ProjectDocument::commandsResetRequested, this, [this] { disableProjectCommands(*this); });
}

void FrmMain::buildFrame() {
    auto* frame = new QWidget(this);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The toolbar and the bottom bar run the window's whole width, so the
    // docks beside the plan are exactly as tall as the plan's workspace.
    toolbar_ = new MainToolbar(this, *commands_);
    connect(toolbar_, &MainToolbar::statusTextRequested, &document_, &ProjectDocument::showStatus);
    PicButtonBack = toolbar_;
    addToolBar(Qt::TopToolBarArea, toolbar_);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    PicLeft = panel(frame, "PicLeft");
    PicLeft->setFixedWidth(twipsToPixels(LeftMarginTwips));
    Workspace = new ScrollingWorkspace(frame);
    Workspace->setObjectName(QStringLiteral("Workspace"));
    PicRight = panel(frame, "PicRight");
    PicRight->setFixedWidth(twipsToPixels(RightMarginTwips));
    middle->addWidget(PicLeft);
    middle->addWidget(Workspace, 1);
    middle->addWidget(PicRight);
    column->addLayout(middle, 1);

    // The tabs and the status line are placed by hand, as they overlap.
    PicTabBack = panel(this, "PicTabBack");
    PicTabBack->setFixedHeight(twipsToPixels(TabAreaHeightTwips));
    addFrameBar(Qt::BottomToolBarArea, PicTabBack);

    TabFloors = new QTabBar(PicTabBack);
    TabFloors->setObjectName(QStringLiteral("TabFloors"));
    TabFloors->setShape(QTabBar::RoundedSouth);
    // Each tab as wide as its caption, as floor names differ in length.
    TabFloors->setExpanding(false);
    TabFloors->setGeometry(twipsToPixels(QRect(0, -60, 9000, 450)));
    TabFloors->setMouseTracking(true);
    TabFloors->installEventFilter(this);
    TabFloors->hide();

    StatusBar = new QStatusBar(PicTabBack);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    LblStatus = new QLabel(StatusBar);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    // Blue as the theme writes links, readable on the theme's background.
    keepTextReadable(LblStatus, QPalette::Link);
    StatusBar->addWidget(LblStatus, 1);
    placeStatusText(twipsToPixels(QRect(45, 435, 5670, 255)));

    setCentralWidget(frame);
}

// The status bar keeps margins of its own around its text; it is placed so
// that the text itself lies at the given place of the bottom bar.
void FrmMain::placeStatusText(const QRect& place) {
    StatusBar->setGeometry(place);
    StatusBar->layout()->setGeometry(QRect(QPoint(0, 0), place.size()));
    const QRect text = LblStatus->geometry();
    StatusBar->setGeometry(place.adjusted(-text.left(), -text.top(), place.width() - text.right() - 1,
                                          place.height() - text.bottom() - 1));
}

void FrmMain::addFrameBar(Qt::ToolBarArea area, QWidget* content) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(content->objectName() + QStringLiteral("Bar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    if (bar->layout()) {
        bar->layout()->setContentsMargins(0, 0, 0, 0);
        bar->layout()->setSpacing(0);
    }
    // A part of the frame, not a toolbar the user may hide.
    bar->toggleViewAction()->setVisible(false);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(content);
    addToolBar(area, bar);
}

QMenu* FrmMain::popupMenu(PopupMenuId id) const { return popups_->menu(id); }

void FrmMain::showFloorTabs() {
    const FloorTabs& tabs = document_.floorTabs();
    const QSignalBlocker quiet(TabFloors);
    if (tabCaptions(*TabFloors) != tabs.captions()) {
        while (TabFloors->count() > 0) TabFloors->removeTab(0);
        for (const QString& caption : tabs.captions()) TabFloors->addTab(caption);
    }
    TabFloors->setCurrentIndex(tabs.selected());
    TabFloors->setEnabled(tabs.enabled());
    if (TabFloors->isHidden() == tabs.visible()) {
        TabFloors->setVisible(tabs.visible());
        if (tabs.visible()) TabFloors->raise();
    }
}

// The user chose a tab (by mouse or keys); choosing one from the program
// only shows it. A click reaches here before the tab bar makes the tab
// current, and the shared tabs have made it current by then, so a click
// loads once.
void FrmMain::floorTabChosen(int position) {
    if (position < 0) return;
    document_.floorTabs().setSelected(position);
    showChosenFloor(*this);
}

bool FrmMain::event(QEvent* event) {
    if (event->type() == QEvent::ChildPolished) {
        if (auto* form = qobject_cast<FrmUserInfo*>(static_cast<QChildEvent*>(event)->child())) {
            // A form another part of the program made over this window is
            // the one this window's commands then act on.
            informationForm_ = form;
            connect(form, &FrmUserInfo::picturePopupRequested, this, &FrmMain::showPicturePopup, Qt::UniqueConnection);
            connect(form, &FrmUserInfo::designerPopupRequested, this, &FrmMain::showDesignerPopup,
                    Qt::UniqueConnection);
        }
    }
    return QMainWindow::event(event);
}

void FrmMain::showPicturePopup(int, const QPoint& globalPosition) {
    if (QMenu* menu = popupMenu(PopupMenuId::Picture)) menu->popup(globalPosition);
}

void FrmMain::showDesignerPopup(const QPoint& globalPosition) {
    if (QMenu* menu = popupMenu(PopupMenuId::FormDesigner)) menu->popup(globalPosition);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TabFloors && event->type() == QEvent::MouseMove) {
        document_.showStatus(tr("Click tab to display floorplan."));
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    TabFloors->resize(width() - twipsToPixels(TabStripWidthShortfallTwips), TabFloors->height());
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // The information form goes first: closing it saves the member's record
    // and stores its size, which the settings file then receives. When its
    // record cannot be saved (the user was told why), the program stays open
    // so that nothing typed is lost.
    if (FrmUserInfo* info = informationForm(); info && !info->close()) {
        event->ignore();
        return;
    }
    if (state().settings) saveLastProject(*state().settings, document_.project());
    reportingStep(QStringLiteral("setglobalSetting_ERR: "),
                  [this] { saveUserFormSize(document_.project(), document_.session()); });
    // Kept while the staff list still shows, which closing it would change;
    // the list goes with this window.
    saveWindowPlaces(*this, state().settings.get());
    if (FrmFloors* plan = shownFloorplan()) plan->close();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace tallimar
