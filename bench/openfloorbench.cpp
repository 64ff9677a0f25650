// Opening a project whose default floor holds 5000 placed staff members, from
// the file to the plan drawn with every name on it and the list filled.
#include "benchsupport.h"

#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "floors/ui/frmfloors.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/stafflistmodel.h"
#include "project/ui/project.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

#include <cstdio>

namespace tallimar::bench {

namespace {

// Sets both the rows written and the counts checked after the timing. The label of the printed
// result spells the number out, so the two have to change together.
constexpr int StaffCount = 5000;
const QSize PlanPixels(3000, 2000);

// Rooms of desks, so the picture is a real one to decode.
void drawPlan(const QString& path) {
    // The walls stand at x = 20, 420 and on to 2820 and at y = 20, 320 and on to 1820. The desks
    // fill 36 columns of 32 rows, 1152 rectangles in all.
    QImage plan(PlanPixels, QImage::Format_RGB32);
    plan.fill(QColor(248, 248, 244));
    QPainter painter(&plan);
    painter.setPen(QPen(QColor(70, 70, 70), 5));
    for (int x = 20; x < PlanPixels.width(); x += 400) painter.drawLine(x, 20, x, PlanPixels.height() - 20);
    for (int y = 20; y < PlanPixels.height(); y += 300) painter.drawLine(20, y, PlanPixels.width() - 20, y);
    painter.setPen(QPen(QColor(160, 150, 140), 1));
    painter.setBrush(QColor(255, 255, 255));
    for (int x = 60; x < PlanPixels.width() - 100; x += 80) {
        for (int y = 60; y < PlanPixels.height() - 60; y += 60) painter.drawRect(x, y, 55, 28);
    }
    // The painter must let go of the image before it is saved, since drawing on an image is
    // finished only once its painter has ended.
    painter.end();
    plan.save(path, "PNG");
}

// The floor row names its picture by bare file name, so the drawing is saved beside the project
// file. The project is closed before its path is returned, which leaves the timed part to open it
// from disk.
QString makeProject(const QString& folder) {
    const QString path = folder + QStringLiteral("/Office.tlm");
    drawPlan(folder + QStringLiteral("/office.png"));
    auto db = createBenchProject(path);
    static const char* const last[] = {"Smith", "Nguyen",   "Garcia", "Müller", "Okafor",
                                       "Rossi", "Kowalski", "Tanaka", "Singh",  "Dubois"};
    static const char* const first[] = {"Anna",   "Ben",   "Chen", "Dara", "Emil",
                                        "Fatima", "Goran", "Hana", "Ivan", "Jia"};
    // A fixed seed repeats the same names and places on each run, so timings of different runs
    // compare the same work.
    QRandomGenerator random(11);
    db->beginTransaction();
    {
        // Both recordsets live in this inner block and are gone before the commit and the close
        // below.
        auto floors = db->openRecordset(QStringLiteral("Floorplans"));
        floors->addNew();
        floors->setValue(0, QStringLiteral("Office"));
        floors->setValue(1, QStringLiteral("office.png"));
        floors->update();
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        // Places are stored at 15 units to a picture pixel. The width gives 3000 * 15 - 1500 =
        // 43500 and the height 2000 * 15 - 600 = 29400, and bounded() stays below its argument, so
        // each place keeps a margin from the right and bottom edges.
        const int width = PlanPixels.width() * 15 - 1500;
        const int height = PlanPixels.height() * 15 - 600;
        for (int i = 1; i <= StaffCount; ++i) {
            staff->addNew();
            staff->setValue(0, i);
            staff->setValue(
                1, QString(QString::fromUtf8(last[random.bounded(10)]) + QString::number(random.bounded(1000))));
            staff->setValue(2, QString::fromUtf8(first[random.bounded(10)]));
            staff->setValue(3, QString::number(1000 + random.bounded(9000)));
            staff->setValue(4, QStringLiteral("Office"));
            staff->setValue(5, random.bounded(width));
            staff->setValue(6, random.bounded(height));
            staff->update();
        }
    }
    db->commitTransaction();
    db->close();
    return path;
}

}  // namespace

// The project is built and the main window shown before the clock starts, so the timing covers the
// opening alone.
void runOpenFloorBenchmark(const QString& folder) {
    const QString path = makeProject(folder);
    ProgramState& s = state();
    QPointer<FrmMain> main =
        showBenchMainWindow(folder, "open floor benchmark", QStringLiteral("Office"), QStringLiteral("Office"));
    const Timings open = timingsOf(3, [&] {
        s.session().user.UserName = QStringLiteral("Default");
        s.session().user.Password.clear();
        openProject(state().document(), state().settings.get(), path);
        // Events queued by the opening are run first, then repaint() draws at once instead of
        // posting a later update, so both fall inside the timed part.
        QCoreApplication::processEvents();
        main->repaint();
    });
    const FrmFloors* plan = main ? main->shownFloorplan() : nullptr;
    // A fast time means nothing if the names are missing, so the panels on the plan and the
    // entries of the list must both number 5000 before a time is printed.
    if (!plan || plan->panels().size() != size_t(StaffCount) || s.staffList->count() != StaffCount) {
        std::printf("open floor: the floor was not shown with its %d names\n", StaffCount);
    } else {
        printTimings(QStringLiteral("open 5000 staff onto their default floor (best of 3)"), open);
    }

    closeBenchMainWindow(main.data());
}

}  // namespace tallimar::bench
