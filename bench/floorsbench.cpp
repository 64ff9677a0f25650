// A floor with 5000 placed staff members whose first display field is the
// staff table's extension: loading the floor with all its name panels, one
// step out (the whole plan fitted into the main window), one step back in
// to full size and single steps by the zoom percentage, each until the plan
// is drawn. Beside it a floor of 10000 members to load, and a small floor to
// switch back to while its picture file is unchanged.
//
// Each step is timed until the event loop has drawn the plan once, as a user
// sees it: the step, then the paint it asked for. (Drawing the whole main
// window again on top of that would time a second paint nobody waits for.)
#include "benchsupport.h"

#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/panellayer.h"
#include "floors/ui/zoom.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/ui/project.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tallimar::bench {

namespace {

constexpr int StaffCount = 5000;
constexpr int LargeStaffCount = 10000;
constexpr int SmallStaffCount = 100;
constexpr int Rounds = 5;
const QSize PlanPixels(3000, 2000);
const QString MainFloor = QStringLiteral("Main");
const QString LargeFloor = QStringLiteral("Large");
const QString SmallFloor = QStringLiteral("Annex");

// An office floor: walls, rooms and desks, so the picture is a real one to
// decode and to scale.
void drawPlan(const QString& path) {
    QImage plan(PlanPixels, QImage::Format_RGB32);
    plan.fill(QColor(250, 248, 244));
    QPainter painter(&plan);
    painter.setPen(QPen(QColor(60, 60, 60), 6));
    painter.drawRect(20, 20, PlanPixels.width() - 40, PlanPixels.height() - 40);
    painter.setPen(QPen(QColor(90, 90, 90), 3));
    for (int x = 20; x < PlanPixels.width(); x += 300) painter.drawLine(x, 20, x, PlanPixels.height() - 20);
    for (int y = 20; y < PlanPixels.height(); y += 250) painter.drawLine(20, y, PlanPixels.width() - 20, y);
    painter.setPen(QPen(QColor(170, 160, 150), 1));
    painter.setBrush(QColor(255, 255, 255));
    for (int x = 50; x < PlanPixels.width() - 100; x += 75) {
        for (int y = 60; y < PlanPixels.height() - 60; y += 62) painter.drawRect(x, y, 60, 30);
    }
    painter.end();
    plan.save(path, "PNG");
}

void addFloor(Database& db, const QString& name, const QString& file) {
    auto floors = db.openRecordset(QStringLiteral("Floorplans"));
    floors->addNew();
    floors->setValue(0, name);
    floors->setValue(1, file);
    floors->update();
}

QString makeProject(const QString& folder) {
    const QString path = folder + QStringLiteral("/Floors.tlm");
    drawPlan(folder + QStringLiteral("/floor.png"));
    drawPlan(folder + QStringLiteral("/large.png"));
    drawPlan(folder + QStringLiteral("/annex.png"));
    auto db = createBenchProject(path);
    static const char* const last[] = {"Smith", "Nguyen",   "Garcia", "Müller", "Okafor",
                                       "Rossi", "Kowalski", "Tanaka", "Singh",  "Dubois"};
    static const char* const first[] = {"Anna",   "Ben",   "Chen", "Dara", "Emil",
                                        "Fatima", "Goran", "Hana", "Ivan", "Jia"};
    QRandomGenerator random(7);
    db->beginTransaction();
    {
        addFloor(*db, MainFloor, QStringLiteral("floor.png"));
        addFloor(*db, LargeFloor, QStringLiteral("large.png"));
        addFloor(*db, SmallFloor, QStringLiteral("annex.png"));
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        const int width = PlanPixels.width() * 15 - 1500;
        const int height = PlanPixels.height() * 15 - 600;
        int index = 0;
        for (const auto& [floor, count] : {std::pair(MainFloor, StaffCount), std::pair(LargeFloor, LargeStaffCount),
                                           std::pair(SmallFloor, SmallStaffCount)}) {
            for (int i = 1; i <= count; ++i) {
                staff->addNew();
                staff->setValue(0, ++index);
                staff->setValue(
                    1, QString(QString::fromUtf8(last[random.bounded(10)]) + QString::number(random.bounded(1000))));
                staff->setValue(2, QString::fromUtf8(first[random.bounded(10)]));
                staff->setValue(3, QString::number(1000 + random.bounded(9000)));
                staff->setValue(4, floor);
                staff->setValue(5, random.bounded(width));
                staff->setValue(6, random.bounded(height));
                staff->update();
            }
        }
    }
    db->commitTransaction();
    db->close();
    return path;
}

// Selects a floor's tab and loads it, as a click on the tab does.
bool showFloorNamed(FrmMain& main, const QString& name) {
    ProgramState& s = state();
    const int tab = int(s.floorTabs->captions().indexOf(name));
    if (tab < 0) return false;
    s.floorTabs->setSelected(tab);
    return tallimar::loadFloor(main, s.project().floorPaths.at(tab));
}

float shownZoom(const FrmMain& main) { return main.shownFloorplan() ? main.shownFloorplan()->zoomFactor() : 0.0f; }

bool showsNames(const FrmMain& main, int count) {
    return main.shownFloorplan() && main.shownFloorplan()->panels().size() == size_t(count);
}

// Counts the paints of the plan shown, whichever plan that is by then.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(FrmMain& main) : main_(main) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && main_.shownFloorplan() &&
            watched == main_.shownFloorplan()->planView->viewport()) {
            ++paints;
        }
        return false;
    }

private:
    FrmMain& main_;
};

bool allDrawn = true;

// Runs the step and the events it leaves, until the plan has been drawn.
double timed(FrmMain& main, const std::function<void()>& step) {
    PaintCounter counter(main);
    return millisecondsOf([&] {
        step();
        QCoreApplication::processEvents();
        // A platform that delivers updates by a timer draws a little later.
        for (int wait = 0; counter.paints == 0 && wait < 20; ++wait) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        if (counter.paints == 0) allDrawn = false;
    });
}

double median(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void printRow(const char* what, const std::vector<double>& runs) {
    std::printf("%-58s %12.1f %12s %10.1f\n", what, *std::min_element(runs.begin(), runs.end()), "",
                peakMemoryMegabytes());
    std::printf("%-58s %12.1f\n", "  median", median(runs));
}

}  // namespace

void runFloorsBenchmark(const QString& folder) {
    const QString path = makeProject(folder);
    ProgramState& s = state();
    QPointer<FrmMain> main =
        showBenchMainWindow(folder, "floorplan benchmark", QStringLiteral("Floors"), QStringLiteral("Main"));
    s.session().user.UserName = QStringLiteral("Default");
    s.session().user.Password.clear();
    openProject(state().document(), state().settings.get(), path);
    QCoreApplication::processEvents();
    if (!main || !showsNames(*main, StaffCount)) {
        std::printf("floorplan: the floor was not shown with its %d names\n", StaffCount);
        closeBenchMainWindow(main.data());
        return;
    }

    std::vector<double> loads;
    std::vector<double> outs;
    std::vector<double> ins;
    std::vector<double> stepsOut;
    std::vector<double> stepsIn;
    std::vector<double> largeLoads;
    std::vector<double> switches;
    bool stepped = true;
    bool loaded = true;
    const bool fit = s.project().options.ZoomEntire;
    for (int round = 0; round < Rounds; ++round) {
        loads.push_back(timed(*main, [&] { loaded = showFloorNamed(*main, MainFloor) && loaded; }));
        loaded = loaded && showsNames(*main, StaffCount);
        outs.push_back(timed(*main, [&] { zoomOut(main->floorplan(), fit); }));
        stepped = stepped && shownZoom(*main) < 1 && showsNames(*main, StaffCount);
        ins.push_back(timed(*main, [&] { zoomIn(main->floorplan()); }));
        stepped = stepped && shownZoom(*main) == 1 && showsNames(*main, StaffCount);
        // Single steps by the percentage, out and back in.
        s.project().options.ZoomEntire = false;
        stepsOut.push_back(timed(*main, [&] { zoomOut(main->floorplan(), false); }));
        stepped = stepped && shownZoom(*main) < 1 && showsNames(*main, StaffCount);
        stepsIn.push_back(timed(*main, [&] { zoomIn(main->floorplan()); }));
        stepped = stepped && shownZoom(*main) == 1 && showsNames(*main, StaffCount);
        s.project().options.ZoomEntire = fit;
        largeLoads.push_back(timed(*main, [&] { loaded = showFloorNamed(*main, LargeFloor) && loaded; }));
        loaded = loaded && showsNames(*main, LargeStaffCount);
        // The small floor was shown before in every round but the first.
        if (round == 0) loaded = showFloorNamed(*main, SmallFloor) && showFloorNamed(*main, MainFloor) && loaded;
        switches.push_back(timed(*main, [&] { loaded = showFloorNamed(*main, SmallFloor) && loaded; }));
        loaded = loaded && showsNames(*main, SmallStaffCount);
    }
    const auto worst = [](const std::vector<double>& runs) { return *std::max_element(runs.begin(), runs.end()); };
    if (!loaded) std::printf("floorplan: A FLOOR WAS NOT SHOWN WITH ALL ITS NAMES\n");
    if (!allDrawn) std::printf("floorplan: A STEP WAS NOT DRAWN\n");
    printRow("load a floor of 5000 names with a text field (best of 5)", loads);
    printRow(stepped ? "zoom out to the whole floor, 5000 names (best of 5)" : "zoom out: NOT ZOOMED", outs);
    printRow(stepped ? "zoom back in to full size, 5000 names (best of 5)" : "zoom in: NOT ZOOMED", ins);
    printRow(stepped ? "one zoom step out, 5000 names (best of 5)" : "zoom step out: NOT ZOOMED", stepsOut);
    printRow(stepped ? "one zoom step in, 5000 names (best of 5)" : "zoom step in: NOT ZOOMED", stepsIn);
    // The first round's steps out go to sizes no text was laid out at yet;
    // every later step goes to a size shown before.
    const auto later = [](const std::vector<double>& runs) { return *std::max_element(runs.begin() + 1, runs.end()); };
    std::printf("%-58s %12.1f\n", "  slowest zoom step to a size shown before (goal: 20 ms)",
                std::max({later(outs), later(ins), later(stepsOut), later(stepsIn)}));
    std::printf("%-58s %12.1f\n", "  first step out to a size, every text laid out anew",
                std::max(outs[0], stepsOut[0]));
    std::printf("%-58s %12d\n", "  plans drawn on several threads", PanelLayer::drawingsInBands());
    printRow("load a floor of 10000 names (best of 5)", largeLoads);
    std::printf("%-58s %12.1f\n", "  slowest (goal: under 100 ms)", worst(largeLoads));
    printRow("switch back to a floor of 100 names, picture unchanged", switches);
    std::printf("%-58s %12.1f\n", "  slowest (goal: under 30 ms)", worst(switches));
    std::printf("%-58s %12.1f\n", "  slowest load or zoom of 5000 names (goal: under 300 ms)",
                std::max({worst(loads), worst(outs), worst(ins)}));

    closeBenchMainWindow(main.data());
}

}  // namespace tallimar::bench
