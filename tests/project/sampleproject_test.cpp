/*
 * Proves that the sample project can be opened and that its tables agree with each other and with
 * the picture files beside it. SetUp() copies the project to the test folder; the test then reads
 * the floor plans into a hash of images by floor name and uses it to judge the place of each staff
 * member. A member whose Floor has no plan there counts as not placed.
 */
#include "platform/database.h"
#include "platform/files.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

#include "statefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace tallimar {
namespace {

// The sample project shipped in data/sample, checked in a copy so that
// opening it leaves nothing behind in the source tree.
class SampleProjectTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The sources are found from this file's own place in them.
        QDir root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir();
        root.cd(QStringLiteral("../.."));
        const QString source = root.filePath(QStringLiteral("data/sample"));
        const QStringList files = QDir(source).entryList(QDir::Files);
        // A failure here, in SetUp(), also keeps the test itself from running on a missing
        // project.
        ASSERT_TRUE(files.contains(QStringLiteral("Sample.tlm"))) << source.toStdString();
        for (const QString& name : files) {
            if (!name.endsWith(QLatin1String(".lck")))
                copyFile(source + QLatin1Char('/') + name, folder.filePath(name));
        }
        path = folder.filePath(QStringLiteral("Sample.tlm"));
    }

    QString path;
};

TEST_F(SampleProjectTest, IsAProjectWhosePlacedMembersSitOnTheFloorOfTheirPlans) {
    ASSERT_TRUE(checkProjectFile(path));
    auto db = Database::open(path);

    QHash<QString, QImage> plans;
    auto floors = db->openRecordset(QStringLiteral("Floorplans"));
    for (; !floors->eof(); floors->moveNext()) {
        const QString stored = floors->value(QStringLiteral("Floor Path")).toString();
        EXPECT_FALSE(isAbsolutePath(stored)) << stored.toStdString();
        // The path is resolved against the copy, so a plan left out of the copied folder fails
        // here rather than being found in the source tree.
        const QImage plan(resolveProjectRelative(path, stored));
        EXPECT_FALSE(plan.isNull()) << stored.toStdString();
        plans.insert(floors->value(QStringLiteral("Floor Name")).toString(), plan);
    }
    EXPECT_EQ(plans.size(), 3);

    int placed = 0, notPlaced = 0;
    QList<int> loadIndexes;
    auto staff = db->openRecordset(staffTableName());
    for (; !staff->eof(); staff->moveNext()) {
        const QString name = staff->value(QStringLiteral("LastName")).toString();
        loadIndexes << staff->value(QStringLiteral("LoadIndex")).toInt();
        const QImage plan = plans.value(staff->value(QStringLiteral("Floor")).toString());
        const int x = staff->value(QStringLiteral("LocationX")).toInt();
        const int y = staff->value(QStringLiteral("LocationY")).toInt();
        // value() gives a null image for a floor without a plan, and such a member must have both
        // coordinates at 0.
        if (plan.isNull()) {
            ++notPlaced;
            EXPECT_EQ(x, 0) << name.toStdString();
            EXPECT_EQ(y, 0) << name.toStdString();
            continue;
        }
        ++placed;
        // Just inside the panel's corner the plan shows a desk or a floor, never a wall.
        const QPoint corner(x / 15 + 5, y / 15 + 5);
        // A stored LocationX of 3000 is looked up at 3000 / 15 + 5 = 205. The point must lie on
        // the plan before pixel() may read it.
        ASSERT_TRUE(plan.rect().contains(corner)) << name.toStdString();
        EXPECT_GT(qGray(plan.pixel(corner)), 200) << name.toStdString();
    }
    EXPECT_GE(placed, 50);
    EXPECT_GE(notPlaced, 3);
    // The order of the rows is free, but the numbers must run from 1 without a gap or a repeat.
    std::sort(loadIndexes.begin(), loadIndexes.end());
    for (int i = 0; i < loadIndexes.size(); ++i) EXPECT_EQ(loadIndexes[i], i + 1);

    QStringList users;
    auto permissions = db->openRecordset(QStringLiteral("Permissions"));
    for (; !permissions->eof(); permissions->moveNext())
        users << permissions->value(QStringLiteral("UserName")).toString();
    EXPECT_EQ(users, QStringList({"Admin", "Default"}));
    EXPECT_EQ(db->openRecordset(QStringLiteral("TALLIMAR FIELD DEFS"))->recordCount(), 8);
}

}  // namespace
}  // namespace tallimar
