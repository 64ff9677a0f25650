/*
 * Answers the floorplan's questions about the main window by looking FrmMain up afresh on each
 * call, so no pointer to it is kept in between. Without that window the workspace and the menu are
 * null, the measures stay as constructed and enabling a command does nothing. Sizes are read in
 * pixels from the widgets and handed out in twips.
 */
#include "floors/ui/mainframe.h"

#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "app/ui/maintoolbar.h"
#include "platform/twips.h"
#include "platform/ui/forms.h"
#include "platform/ui/scrollingworkspace.h"

#include <QDockWidget>
#include <QMenu>

namespace tallimar {

namespace {

FrmMain* mainWindow() { return qobject_cast<FrmMain*>(loadedForm(QStringLiteral("FrmMain"))); }

}  // namespace

ScrollingWorkspace* floorplanWorkspace() {
    FrmMain* main = mainWindow();
    return main ? main->Workspace : nullptr;
}

MainWindowMeasures mainWindowMeasures() {
    MainWindowMeasures measures;
    FrmMain* main = mainWindow();
    if (!main) return measures;
    const QSize outer = main->frameGeometry().size();
    // A staff list docked beside the plan takes its width from the plan's
    // room; a floating one lies over the plan as the old tool window did.
    int dockedWidth = 0;
    for (QDockWidget* dock : main->findChildren<QDockWidget*>()) {
        const Qt::DockWidgetArea area = main->dockWidgetArea(dock);
        const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        // Docks at the top or bottom take height, not width, so they do not count here.
        if (dock->isVisible() && !dock->isFloating() && beside) dockedWidth += dock->frameGeometry().width();
    }
    // With an outer width of 1200 pixels and a 200-pixel list docked at the left, 1000 pixels are
    // converted.
    measures.width = pixelsToTwips(outer.width() - dockedWidth);
    measures.height = pixelsToTwips(outer.height());
    if (main->PicTabBack) measures.tabBarHeight = pixelsToTwips(main->PicTabBack->height());
    measures.toolbarHeight = pixelsToTwips(main->toolbar().bandHeight());
    return measures;
}

void setMainCommandEnabled(CommandId command, bool enabled) {
    FrmMain* main = mainWindow();
    if (!main) return;
    main->commands().setEnabled(command, enabled);
}

QMenu* mainPopupMenu(PopupMenuId id) {
    FrmMain* main = mainWindow();
    return main ? main->popupMenu(id) : nullptr;
}

}  // namespace tallimar
