/*
 * Checks what happens to the places on a floor when its picture file is exchanged. placeScaleFor
 * compares the two picture sizes, and replaceFloorPictureFile stores the new file name and, if its
 * last argument asks for it, moves the members of that floor by that scale. The fixture writes a
 * project file, opens a document on it and fills the floors and staff in memory by hand. The tests
 * compare the file, read through a second connection, and the document after the exchange, after
 * undo and after redo.
 */
#include "floors/picturereplacement.h"
#include "history/movehistory.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/projectdocument.h"
#include "projectfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace tallimar;

namespace {

// Smith and Jones on "Main" (a 900 x 600 picture), Baker on "Annex", Cole on
// no plan; opened by a user who may edit floors, at a font scale of 0.8.
class PictureReplacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldPicture = picture(QStringLiteral("main.png"), QSize(900, 600));
        {
            // The block ends the ProjectFile before the document opens the same path.
            ProjectFile file(folder.filePath(QStringLiteral("office.tlm")));
            file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QString(), QStringLiteral("Main"), 1000,
                          500);
            file.addStaff(2, QStringLiteral("Jones"), QStringLiteral("Ed"), QString(), QStringLiteral("Main"), 300,
                          200);
            file.addStaff(3, QStringLiteral("Baker"), QStringLiteral("Tom"), QString(), QStringLiteral("Annex"), 400,
                          400);
            file.addStaff(4, QStringLiteral("Cole"), QStringLiteral("Ann"));
            file.addFloor(QStringLiteral("Main"), QStringLiteral("main.png"));
            file.addFloor(QStringLiteral("Annex"), QStringLiteral("annex.png"));
            path = file.path();
        }
        document.beginOpening(Database::open(path), path);
        document.setFontScale(0.8f);
        document.session().user.UserName = QStringLiteral("Admin");
        document.session().user.EditFloors = true;
        Project& project = document.project();
        project.floorNames = QStringList{QStringLiteral("Main"), QStringLiteral("Annex")};
        // The paths in memory are complete, while the table filled above holds bare file names;
        // index 0 is "Main" in both lists.
        project.floorPaths = QStringList{oldPicture, folder.filePath(QStringLiteral("annex.png"))};
        project.clearStaff(5);
        const char* floors[] = {"", "Main", "Main", "Annex", "X"};
        // Slot 0 stays unused, so slots and LoadIndex values agree from 1 to 4. The places in
        // memory are not set here, only floor and LoadIndex.
        for (int slot = 1; slot <= 4; ++slot) {
            project.staff[size_t(slot)].loadIndex = slot;
            project.staff[size_t(slot)].floor = QString::fromLatin1(floors[slot]);
            project.loadIndexUsed[size_t(slot)] = true;
        }
    }

    // Writes a real PNG, since the replacement is given paths and has to find the sizes itself;
    // returns the full path.
    QString picture(const QString& name, const QSize& size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString file = folder.filePath(name);
        image.save(file, "PNG");
        return file;
    }

    // Every staff row's LoadIndex, floor and stored place, then each floor's stored picture.
    QStringList inFile() {
        // A connection of its own shows what has reached the file and not what the document holds
        // in memory.
        auto other = Database::open(path);
        QStringList lines;
        for (auto staff = other->openRecordset(QStringLiteral("Tallimar")); !staff->eof(); staff->moveNext()) {
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(staff->value(QStringLiteral("LoadIndex")).toInt())
                         .arg(staff->value(QStringLiteral("Floor")).toString())
                         .arg(staff->value(QStringLiteral("LocationX")).toDouble())
                         .arg(staff->value(QStringLiteral("LocationY")).toDouble());
        }
        for (auto floors = other->openRecordset(QStringLiteral("Floorplans")); !floors->eof(); floors->moveNext()) {
            lines << floors->value(QStringLiteral("Floor Name")).toString() + QStringLiteral(": ") +
                         floors->value(QStringLiteral("Floor Path")).toString();
        }
        return lines;
    }

    TestFolder folder;
    QString path;
    QString oldPicture;
    ProjectDocument document;
};

TEST(PictureReplacement, PlacesScaleByTheChangeInWidthAndHeight) {
    struct Case {
        QSize oldSize;
        QSize newSize;
        QSizeF scale;
    };
    // Each direction has its own factor: 450 / 900 = 0.5 across and 900 / 600 = 1.5 down. A
    // default QSize is invalid, and a factor of 1 then leaves the places alone.
    const Case cases[] = {
        {QSize(900, 600), QSize(1800, 1200), QSizeF(2, 2)},
        {QSize(900, 600), QSize(450, 900), QSizeF(0.5, 1.5)},
        {QSize(900, 600), QSize(900, 600), QSizeF(1, 1)},
        {QSize(), QSize(900, 600), QSizeF(1, 1)},  // an old picture that cannot be read
    };
    for (const Case& c : cases) EXPECT_EQ(placeScaleFor(c.oldSize, c.newSize), c.scale);
}

// The same drawing at twice the resolution: every place on that floor
// doubles, in the file and as shown, and nowhere else; one undo takes the
// picture and every place back, and a redo does it all again.
TEST_F(PictureReplacementTest, ATwiceAsLargePictureDoublesEveryPlaceOnItsFloorAndOneUndoRestoresThem) {
    const QString newPicture = picture(QStringLiteral("main-1800.png"), QSize(1800, 1200));
    const QStringList before = inFile();
    ASSERT_TRUE(replaceFloorPictureFile(document, QStringLiteral("Main"), oldPicture, newPicture,
                                        QStringLiteral("main-1800.png"), true));
    const QStringList after{"1 Main 2000 1000", "2 Main 600 400",      "3 Annex 400 400",
                            "4 X 0 0",          "Main: main-1800.png", "Annex: annex.png"};
    EXPECT_EQ(inFile(), after);
    // Places in memory are at font scale: 2000 * 0.8 = 1600 for Smith and 400 * 0.8 = 320 for
    // Jones.
    EXPECT_FLOAT_EQ(document.project().member(1)->x, 1600);
    EXPECT_FLOAT_EQ(document.project().member(2)->y, 320);
    EXPECT_EQ(document.project().floorPaths.value(0), newPicture);
    // Smith's move is in the history once; Baker, on the other floor, has none.
    EXPECT_EQ(memberMoves(document.project().requireDatabase(), 1).size(), 1u);
    EXPECT_TRUE(memberMoves(document.project().requireDatabase(), 3).empty());

    // A count of 1 for two moved members and a picture is what makes the single undo below
    // sufficient.
    ASSERT_EQ(document.undoStack().count(), 1);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(inFile(), before);
    // 1000 in the file times 0.8; SetUp put no place in memory, so this comes from the stored one.
    EXPECT_FLOAT_EQ(document.project().member(1)->x, 800);
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(inFile(), after);
}

TEST_F(PictureReplacementTest, PlacesKeptOrARefusedUserLeaveEveryPlaceAsItWas) {
    const QString newPicture = picture(QStringLiteral("main-1800.png"), QSize(1800, 1200));
    document.session().user.EditFloors = false;
    EXPECT_FALSE(replaceFloorPictureFile(document, QStringLiteral("Main"), oldPicture, newPicture,
                                         QStringLiteral("main-1800.png"), true));
    EXPECT_EQ(inFile().value(4), QStringLiteral("Main: main.png"));

    document.session().user.EditFloors = true;
    ASSERT_TRUE(replaceFloorPictureFile(document, QStringLiteral("Main"), oldPicture, newPicture,
                                        QStringLiteral("main-1800.png"), false));
    // The refused call is covered here too: had it scaled anything, the doubled places would still
    // stand.
    EXPECT_EQ(inFile(), QStringList({"1 Main 1000 500", "2 Main 300 200", "3 Annex 400 400", "4 X 0 0",
                                     "Main: main-1800.png", "Annex: annex.png"}));
}

}  // namespace
