#include "app/ui/maintoolbar.h"

#include "app/commands.h"
#include "app/ui/toolbarbutton.h"
#include "platform/twips.h"

#include <QEvent>
#include <QWidget>

namespace tallimar {

namespace {

struct ButtonDesign {
    const char* name;
    const char* picture;
    const char* toolTip;
    const char* statusText;
};

// In toolbar order, left to right.
const ButtonDesign buttonDesigns[] = {
    {"cmdZoomin", ":/toolbar-zoomin.svg", "Increases the size of the Floorplan", "Increases the size of the floorplan."},
    {"cmdzoomout", ":/toolbar-zoomout.svg", "Decreases the size of the floorplan", "Reduces the size of the floorplan."},
    {"cmdUserInfo", ":/toolbar-userinfo.svg", "Displays Information about the staff member",
     "Displays the user information form."},
    {"CmdLocate", ":/toolbar-locate.svg", "Displays the location of the staff member selected in the list", ""},
    {"cmdPrint", ":/toolbar-print.svg", "Print Floorplans, Reports and Security Badges", "Prints one or more floorplans."},
    {"cmdFind", ":/toolbar-find.svg", "Find Staff Members", "Searches for staff member information."},
    {"cmdAddUser", ":/toolbar-adduser.svg", "Add a new staff member", "Adds a new staff member."},
    {"cmdremoveuser", ":/toolbar-removeuser.svg", "Delete a Staff Member", "Removes a staff member."},
};

constexpr int FirstButtonLeftTwips = 2880;
constexpr int ButtonTopTwips = 15;
constexpr int ButtonWidthTwips = 825;
constexpr int ButtonHeightTwips = 840;

}  // namespace

MainToolbar::MainToolbar(QWidget* background) : QObject(background), background_(background) {
    setObjectName(QStringLiteral("MainToolbar"));
    background_->setMouseTracking(true);
    background_->installEventFilter(this);
    int left = FirstButtonLeftTwips;
    for (const ButtonDesign& design : buttonDesigns) {
        auto* button = new ToolbarButton(QString::fromUtf8(design.name), QString::fromUtf8(design.picture),
                                         QString::fromUtf8(design.statusText), background_);
        button->setToolTip(QString::fromUtf8(design.toolTip));
        button->setGeometry(twipsToPixels(QRect(left, ButtonTopTwips, ButtonWidthTwips, ButtonHeightTwips)));
        // The buttons need a project; the command enabling lets them be used.
        button->setEnabled(false);
        connect(button, &ToolbarButton::hovered, this, [this, button] {
            RaiseButton(button->objectName());
            if (!button->statusText().isEmpty()) SetStatusText(button->statusText());
        });
        buttons_.push_back(button);
        left += ButtonWidthTwips;
    }
}

ToolbarButton* MainToolbar::button(const QString& name) const {
    for (ToolbarButton* button : buttons_) {
        if (button->objectName().compare(name, Qt::CaseInsensitive) == 0) return button;
    }
    return nullptr;
}

void MainToolbar::RaiseButton(const QString& sButtonName) {
    for (ToolbarButton* button : buttons_) {
        if (button->look() == ToolbarButton::Look::Sunken) continue;
        if (button->objectName().compare(sButtonName, Qt::CaseInsensitive) == 0) {
            button->setLook(ToolbarButton::Look::Raised);
        } else if (button->look() == ToolbarButton::Look::Raised) {
            button->setLook(ToolbarButton::Look::Flat);
        }
    }
}

// Over the bare background (which also receives the moves over a disabled
// button) no button is raised; leaving the toolbar counts the same.
bool MainToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == background_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)) {
        RaiseButton(QStringLiteral("NONE"));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tallimar
