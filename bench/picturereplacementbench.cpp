// Replacing the picture of a floor with 5000 placed staff members by the
// same drawing at twice the resolution, every place on the floor scaled
// (and its move kept in the history) in one transaction; then the one undo
// that takes it all back. Another floor of 2000 members stays as it is.
#include "benchsupport.h"

#include "floors/picturereplacement.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/projectdocument.h"

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tallimar::bench {

namespace {

constexpr int StaffCount = 5000;
constexpr int OtherCount = 2000;
constexpr int Rounds = 3;

void savePicture(const QString& path, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 244));
    image.save(path, "PNG");
}

}  // namespace

void runPictureReplacementBenchmark(const QString& folder) {
    const QString path = folder + QStringLiteral("/Replace.tlm");
    savePicture(folder + QStringLiteral("/main.png"), QSize(900, 600));
    savePicture(folder + QStringLiteral("/main-1800.png"), QSize(1800, 1200));
    {
        auto db = createBenchProject(path);
        QRandomGenerator random(11);
        db->beginTransaction();
        auto floors = db->openRecordset(QStringLiteral("Floorplans"));
        for (const char* floor : {"Main", "Annex"}) {
            floors->addNew();
            floors->setValue(0, QString::fromLatin1(floor));
            floors->setValue(1, QString(QString::fromLatin1(floor).toLower() + QStringLiteral(".png")));
            floors->update();
        }
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        for (int i = 1; i <= StaffCount + OtherCount; ++i) {
            staff->addNew();
            staff->setValue(0, i);
            staff->setValue(1, QStringLiteral("Member%1").arg(i));
            staff->setValue(2, QStringLiteral("Staff"));
            staff->setValue(4, i <= StaffCount ? QStringLiteral("Main") : QStringLiteral("Annex"));
            staff->setValue(5, random.bounded(13000));
            staff->setValue(6, random.bounded(8500));
            staff->update();
        }
        db->commitTransaction();
        db->close();
    }

    ProjectDocument document;
    document.beginOpening(Database::open(path), path);
    document.setFontScale(1.0f);
    document.session().user.UserName = QStringLiteral("Default");
    document.session().user.EditFloors = true;
    document.session().user.Relocate = true;
    Project& project = document.project();
    project.floorNames = QStringList{QStringLiteral("Main"), QStringLiteral("Annex")};
    project.floorPaths = QStringList{folder + QStringLiteral("/main.png"), folder + QStringLiteral("/annex.png")};
    project.clearStaff(size_t(StaffCount + OtherCount + 1));
    for (int slot = 1; slot <= StaffCount + OtherCount; ++slot) {
        project.staff[size_t(slot)].loadIndex = slot;
        project.staff[size_t(slot)].floor = slot <= StaffCount ? QStringLiteral("Main") : QStringLiteral("Annex");
        project.loadIndexUsed[size_t(slot)] = true;
    }

    // Each round replaces the picture and takes it back, so every round
    // scales the same 5000 places from the same start.
    Timings undo;
    std::vector<double> undoRuns;
    const Timings replace = timingsOf(Rounds, [&] {
        if (!replaceFloorPictureFile(document, QStringLiteral("Main"), project.floorPaths.value(0),
                                     folder + QStringLiteral("/main-1800.png"), QStringLiteral("main-1800.png"),
                                     true)) {
            std::printf("picture replacement refused\n");
        }
        undoRuns.push_back(millisecondsOf([&] { document.undo(); }));
    });
    printTimings(QStringLiteral("replace a floor's picture, 5000 places scaled"), replace);
    std::sort(undoRuns.begin(), undoRuns.end());
    undo.best = undoRuns.front();
    undo.median = undoRuns[undoRuns.size() / 2];
    undo.slowest = undoRuns.back();
    printTimings(QStringLiteral("undo of that replacement"), undo);
    document.close();
}

}  // namespace tallimar::bench
