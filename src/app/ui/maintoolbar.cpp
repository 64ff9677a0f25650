#include "app/ui/maintoolbar.h"

#include "app/ui/commandactions.h"
#include "app/ui/toolbarbutton.h"
#include "platform/twips.h"

#include <QAction>
#include <QLayout>
#include <QPainter>

namespace tallimar {

namespace {

struct ButtonDesign {
    const char* name;
    CommandId command;
    const char* picture;
    const char* toolTip;
    const char* statusText;
};

// In toolbar order, left to right. Removing from the toolbar asks for a
// selection, which the menu's Remove User does not, so it is another command.
const ButtonDesign buttonDesigns[] = {
    {"cmdZoomin", CommandId::ZoomIn, ":/toolbar-zoomin.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Increases the size of the Floorplan"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Increases the size of the floorplan.")},
    {"cmdzoomout", CommandId::ZoomOut, ":/toolbar-zoomout.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Decreases the size of the floorplan"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Reduces the size of the floorplan.")},
    {"cmdUserInfo", CommandId::UserInformation, ":/toolbar-userinfo.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Displays Information about the staff member"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Displays the user information form.")},
    {"CmdLocate", CommandId::LocateUser, ":/toolbar-locate.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Displays the location of the staff member selected in the list"), ""},
    {"cmdPrint", CommandId::Print, ":/toolbar-print.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Print Floorplans, Reports and Security Badges"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Prints one or more floorplans.")},
    {"cmdFind", CommandId::Find, ":/toolbar-find.svg", QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Find Staff Members"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Searches for staff member information.")},
    {"cmdAddUser", CommandId::AddUser, ":/toolbar-adduser.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Add a new staff member"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Adds a new staff member.")},
    {"cmdremoveuser", CommandId::DeleteSelectedMember, ":/toolbar-removeuser.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Delete a Staff Member"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Removes a staff member.")},
    {"cmdUndo", CommandId::Undo, ":/toolbar-undo.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Undo the last change"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Takes back the last change.")},
    {"cmdRedo", CommandId::Redo, ":/toolbar-redo.svg",
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Redo the change undone last"),
     QT_TRANSLATE_NOOP("tallimar::MainToolbar", "Makes again the change taken back last.")},
};

constexpr int ToolbarHeightTwips = 915;
constexpr int FirstButtonLeftTwips = 2880;
constexpr int ButtonTopTwips = 15;
constexpr int ButtonWidthTwips = 825;
constexpr int ButtonHeightTwips = 840;
constexpr int PictureSize = 40;

}  // namespace

MainToolbar::MainToolbar(QWidget* window, const CommandActions& commands) : QToolBar(window) {
    setObjectName(QStringLiteral("PicButtonBack"));
    setMovable(false);
    setFloatable(false);
    // A part of the frame, not a toolbar the user may hide.
    toggleViewAction()->setVisible(false);
    setIconSize(QSize(PictureSize, PictureSize));
    setContentsMargins(0, 0, 0, 0);
    if (layout()) {
        layout()->setContentsMargins(0, 0, 0, 0);
        layout()->setSpacing(0);
    }
    // The first button stands a fixed way in from the window's left edge;
    // the band is as tall as the frame's design, the bar's margins around it.
    auto* lead = new QWidget(this);
    lead->setFixedSize(twipsToPixels(FirstButtonLeftTwips), bandHeight());
    addWidget(lead);
    for (const ButtonDesign& design : buttonDesigns) {
        auto* button =
            new ToolbarButton(commands.action(design.command), QString::fromUtf8(design.name),
                              QString::fromUtf8(design.picture), tr(design.toolTip), tr(design.statusText), this);
        button->setIconSize(iconSize());
        // The toolbar centres each cell in the band, so the cell leaves the same
        // room below the face as the face leaves above it.
        const int top = twipsToPixels(ButtonTopTwips);
        const QSize face = twipsToPixels(QSize(ButtonWidthTwips, ButtonHeightTwips));
        button->setFixedSize(face.width(), bandHeight() - 2 * top);
        button->setFaceHeight(face.height());
        connect(button, &ToolbarButton::hovered, this, [this, button] {
            if (!button->statusText().isEmpty()) Q_EMIT statusTextRequested(button->statusText());
        });
        addWidget(button);
        buttons_.push_back(button);
    }
}

// The toolbar is a plain band of the window's colour, as the rest of the frame.
void MainToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}

int MainToolbar::bandHeight() const { return twipsToPixels(ToolbarHeightTwips); }

}  // namespace tallimar
