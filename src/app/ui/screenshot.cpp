#include "app/ui/screenshot.h"

#include "app/ui/frmmain.h"
#include "floors/ui/highlight.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tallimar {

namespace {

// Stacking order as the user sees it: the main window at the bottom, its
// tool windows over it, a modal dialog on top.
int layer(const QWidget* window) {
    if (window == QApplication::activeModalWidget()) return 3;
    if (window->isModal()) return 2;
    if (window->parentWidget() != nullptr) return 1;
    return 0;
}

QImage drawScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QImage picture(desktop.size(), QImage::Format_RGB32);
    picture.fill(QColor(0x3a, 0x4a, 0x5a));

    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::Desktop) windows.append(window);
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return layer(a) < layer(b); });

    QPainter painter(&picture);
    for (QWidget* window : windows) {
        painter.drawPixmap(window->geometry().topLeft() - desktop.topLeft(), window->grab());
    }
    return picture;
}

// A picture of a project with no plan on screen shows little, so when no
// floorplan is shown the first placed member is located, as a user would
// choose a name and press Locate: that shows the member's floor with the
// panel highlighted.
void showAPlacedMember() {
    FrmMain* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<FrmMain*>(window)) main = frame;
    }
    if (!main || main->shownFloorplan()) return;
    ProjectDocument& document = main->document();
    StaffListModel& list = document.staffList();
    for (int row = 0; row < list.count(); ++row) {
        if (list.text(row).startsWith(QLatin1String("- "))) continue;
        list.setListIndex(row);
        document.selection().choose(list.itemData(row));
        locateChosenMember(*main);
        return;
    }
}

}  // namespace

void scheduleScreenshot(const QString& file, int delayMilliseconds) {
    QTimer::singleShot(delayMilliseconds * 2 / 3, qApp, [] {
        if (!QApplication::activeModalWidget()) showAPlacedMember();
    });
    QTimer::singleShot(delayMilliseconds, qApp, [file] {
        const bool saved = drawScreen().save(file, "PNG");
        if (!saved) std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
    });
}

}  // namespace tallimar
