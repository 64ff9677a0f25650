/*
 * Keeps one help window for each owner: showManual searches the owner's direct children for a
 * window, makes one when none is found, then loads the local file into its browser and brings the
 * window to the front.
 */
#include "app/ui/helpwindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tallimar {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tallimar Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to other sites go to the desktop, when it has a browser at all.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 600);
}

HelpWindow* HelpWindow::showManual(QWidget* owner, const QString& path) {
    // Without an owner there is nothing to search, so each such call makes a new window, which
    // deletes itself when closed.
    HelpWindow* window = owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) window = new HelpWindow(owner);
    window->browser_->setSource(QUrl::fromLocalFile(path));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace tallimar
