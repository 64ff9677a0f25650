// Opening a project of 66 staff members, all placed on one floor, each with
// an extension of 5 MB written by another tool: from the file to a filled
// list and a floor showing every name.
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
#include <QPointer>

#include <cstdio>

namespace tallimar::bench {

namespace {

constexpr int StaffCount = 66;
// Must stay even, because the update in makeProject gets its text from half as many zero bytes:
// hex() writes two digits per byte, so 2621440 bytes become 5242880 characters, and each 0 is then
// turned into a 7.
constexpr int ExtensionBytes = 5 * 1024 * 1024;

// Writes the picture next to the project, then one floor and its members with a short extension,
// which a single UPDATE replaces by the huge one before the commit.
QString makeProject(const QString& folder) {
    const QString path = folder + QStringLiteral("/Huge.tlm");
    QImage plan(QSize(1600, 1200), QImage::Format_RGB32);
    plan.fill(QColor(250, 248, 244));
    plan.save(folder + QStringLiteral("/huge.png"), "PNG");
    auto db = createBenchProject(path);
    db->beginTransaction();
    {
        auto floors = db->openRecordset(QStringLiteral("Floorplans"));
        floors->addNew();
        floors->setValue(0, QStringLiteral("Main"));
        floors->setValue(1, QStringLiteral("huge.png"));
        floors->update();
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        for (int i = 1; i <= StaffCount; ++i) {
            staff->addNew();
            staff->setValue(0, i);
            staff->setValue(1, QStringLiteral("Member%1").arg(i));
            staff->setValue(2, QStringLiteral("Sam"));
            staff->setValue(3, QStringLiteral("1"));
            staff->setValue(4, QStringLiteral("Main"));
            // Spreads the members over a grid of 11 columns: member 1 lands at 2300, 300, member
            // 10 at 20300, 300, and member 66 starts the seventh row at 300, 15300. No two share a
            // place.
            staff->setValue(5, 300 + (i % 11) * 2000);
            staff->setValue(6, 300 + (i / 11) * 2500);
            staff->update();
        }
    }
    // Past the program's own checks, as another tool would write it.
    db->execute(QStringLiteral("UPDATE \"Tallimar\" SET Extension = replace(hex(zeroblob(%1)), '0', '7')")
                    .arg(ExtensionBytes / 2));
    db->commitTransaction();
    db->close();
    return path;
}

}  // namespace

// Builds the project and shows the main window before the clock starts, so only opening and
// drawing are measured.
void runHugeValuesBenchmark(const QString& folder) {
    const QString path = makeProject(folder);
    ProgramState& s = state();
    QPointer<FrmMain> main =
        showBenchMainWindow(folder, "huge values benchmark", QStringLiteral("Huge"), QStringLiteral("Main"));

    const double openMs = millisecondsOf([&] {
        s.session().user.UserName = QStringLiteral("Default");
        s.session().user.Password.clear();
        openProject(state().document(), state().settings.get(), path);
        // Handles the events that opening has queued; the repaint after it draws at once instead
        // of queueing another update, so the drawing falls inside the measured time.
        QCoreApplication::processEvents();
        main->repaint();
    });
    const FrmFloors* plan = main ? main->shownFloorplan() : nullptr;
    // Both the floor's panels and the staff list must hold all 66 members. Otherwise the row is
    // labelled NOT SHOWN, though its time is still printed.
    const bool shown = plan && plan->panels().size() == size_t(StaffCount) && s.staffList->count() == StaffCount;
    std::printf("%-58s %12.1f %12s %10.1f\n",
                shown ? "open 66 staff on a floor, each with a 5 MB extension" : "open huge values: NOT SHOWN", openMs,
                "", peakMemoryMegabytes());
    std::printf("%-58s %12.1f\n", "  (goal: under 3000 ms)", openMs);

    closeBenchMainWindow(main.data());
}

}  // namespace tallimar::bench
