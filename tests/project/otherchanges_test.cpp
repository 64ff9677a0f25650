/*
 * Checks that an open project document picks up staff changes written by another process. SetUp
 * builds a project with two members, opens it in the document and records the document's signals
 * in heard. A test then has otherCopy run a writer process to its end, polls with changeShown
 * until the document reports a change, and compares the members, the staff list and the signals.
 * Each test runs once for a file and once for a server backend.
 */
#include "enginebackend.h"
#include "floors/floortabsloader.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "project/memberchanges.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"
#include "projectfile.h"
#include "secondcopy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

UserPermissions allRights() {
    UserPermissions user;
    user.UserName = QStringLiteral("Admin");
    user.AddUsers = user.RemoveUsers = user.ModifyInfo = user.Relocate = true;
    return user;
}

// An open project followed by the document while another process changes
// its staff, as another copy of the program on another machine would.
class OtherChangesTest : public ::testing::TestWithParam<Backend> {
protected:
    // The order matters: the project file is written and let go before the document opens it, and
    // the signals are connected last, so nothing sent while loading gets into heard.
    void SetUp() override {
        TALLIMAR_SKIP_WITHOUT_SERVER(GetParam());
        locations.backend = GetParam();
        path = locations.pathOf(QStringLiteral("office.tlm"));
        {
            ProjectFile file(path);
            // The first argument is the member's number in the project, which is not the slot the
            // document keeps the member in. Tests turn one into the other with slotOf.
            file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                          QStringLiteral("Main"), 1000, 500);
            // Tom gets no floor, so he starts on no plan and his entry reads "- Baker, Tom".
            file.addStaff(4, QStringLiteral("Baker"), QStringLiteral("Tom"));
            // A floor is one of the project's floorplans when its picture is there.
            const QString plan = pictures.filePath(QStringLiteral("main.png"));
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::white);
            ASSERT_TRUE(picture.save(plan));
            file.addFloor(QStringLiteral("Main"), plan);
        }
        document.beginOpening(Database::open(path), path);
        document.session().user = allRights();
        document.setFontScale(0.8f);
        loadFloorTabs(document, document.floorTabs());
        document.reloadMembers();
        document.finishOpening();
        QObject::connect(&document, &ProjectDocument::memberChangedElsewhere, &listener,
                         [this](int slot) { heard << QStringLiteral("changed %1").arg(slot); });
        QObject::connect(&document, &ProjectDocument::memberRemoved, &listener,
                         [this](int slot) { heard << QStringLiteral("removed %1").arg(slot); });
    }
    // Closing here, while heard and listener still exist, matters because members are destroyed in
    // reverse order and heard would go first.
    void TearDown() override { document.close(); }

    // Returns after the writer has reported "done", so the change is written by then, though not
    // yet shown. A failed ASSERT leaves this helper only, not the test that called it.
    void otherCopy(const QStringList& args) {
        SecondCopy writer(QStringLiteral("staffwriter"), QStringList{path} + args);
        ASSERT_TRUE(writer.ready) << writer.lastLine.toStdString();
        ASSERT_TRUE(writer.waitForLine("done")) << writer.lastLine.toStdString();
    }
    // Looks as the document's timer does until the change shows; a
    // server's notification may arrive a moment after the writer ended.
    bool changeShown(int waitMs = 10000) {
        QElapsedTimer waited;
        waited.start();
        // The first look that shows something ends the loop, so a long limit costs nothing when a
        // change comes. A test that expects none passes a short limit, since that time is spent in
        // full.
        while (waited.elapsed() < waitMs) {
            if (document.showOtherCopiesChanges()) return true;
            QThread::msleep(20);
        }
        return false;
    }
    // Gives the texts in row order, so comparing them checks the sorting too.
    QStringList entries() const {
        QStringList texts;
        for (int row = 0; row < document.staffList().count(); ++row) texts << document.staffList().text(row);
        return texts;
    }

    BackendLocations locations;
    QTemporaryDir pictures;
    QString path;
    ProjectDocument document;
    QObject listener;
    QStringList heard;
};

TEST_P(OtherChangesTest, AMoveOfAnotherCopyIsShownAndOnlyThatMemberChanges) {
    ASSERT_TRUE(document.followsOtherCopies());
    const int anna = document.project().slotOf(1);
    const int tom = document.project().slotOf(4);
    otherCopy({QStringLiteral("move"), QStringLiteral("4"), QStringLiteral("Main"), QStringLiteral("3000"),
               QStringLiteral("2000")});

    ASSERT_TRUE(changeShown());
    // A single signal with Tom's slot also proves that nothing was sent for Anna.
    EXPECT_EQ(heard, QStringList{QStringLiteral("changed %1").arg(tom)});
    const StaffMember* moved = document.project().member(tom);
    EXPECT_EQ(moved->floor, QStringLiteral("Main"));
    // Stored places are of small system fonts; this copy shows them at its own.
    EXPECT_FLOAT_EQ(moved->x, 3000 * 0.8f);
    // The stored 3000 and 2000 become 2400 and 1600. The comparison allows for rounding, as 0.8f
    // is not exact.
    EXPECT_FLOAT_EQ(moved->y, 2000 * 0.8f);
    // Placed now, so his entry loses the mark of a member on no plan.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("Baker, Tom"), QStringLiteral("Smith, Anna")}));
    EXPECT_EQ(document.project().member(anna)->floor, QStringLiteral("Main"));
    EXPECT_FALSE(document.showOtherCopiesChanges());  // nothing more to show
}

// A sync of another copy marks members who left the company directory, or
// takes the mark off: their entries follow without the list being filled again.
TEST_P(OtherChangesTest, TheMarkOfHavingLeftTheDirectoryFollowsAnotherCopy) {
    // The project from SetUp has no such column, so it is added first and the members are read
    // again to take it in.
    document.project().database->appendField(QStringLiteral("Tallimar"),
                                             FieldDef::ofType(QStringLiteral("LeftDirectory"), FieldType::YesNo));
    document.reloadMembers();
    const int tom = document.project().slotOf(4);
    // Looks up the row on each call, so it stays right if the entry moves in the list.
    const auto shown = [&] {
        const StaffListModel& list = document.staffList();
        const int row = list.rowOfSlot(tom);
        return list.data(list.index(row), Qt::DisplayRole).toString();
    };
    ASSERT_EQ(shown(), QStringLiteral("- Baker, Tom"));
    // Tom starts unmarked, so setting 1 and then 0 makes both rounds a real change.
    for (const auto& [value, entry] : {std::pair{"1", "- Baker, Tom (left)"}, std::pair{"0", "- Baker, Tom"}}) {
        SCOPED_TRACE(value);
        heard.clear();
        otherCopy({QStringLiteral("set"), QStringLiteral("4"), QStringLiteral("LeftDirectory"), QLatin1String(value)});
        ASSERT_TRUE(changeShown());
        EXPECT_EQ(shown(), QLatin1String(entry));
        EXPECT_EQ(heard, QStringList{QStringLiteral("changed %1").arg(tom)});
        // The "(left)" belongs to the displayed data only; text() gives the same entry in both
        // rounds.
        EXPECT_EQ(document.staffList().text(document.staffList().rowOfSlot(tom)), QStringLiteral("- Baker, Tom"));
    }
}

TEST_P(OtherChangesTest, AddedRenamedAndDeletedMembersAreShown) {
    // Both slots are taken now, because Anna's number can't be looked up once she has been
    // deleted.
    const int tom = document.project().slotOf(4);
    const int anna = document.project().slotOf(1);
    struct Case {
        QStringList args;
        QStringList entries;
    };
    // The cases build on each other: Tom is still Archer when Ida is added, and Ida is still there
    // when Anna goes. Members on no plan, marked with "- ", stand before the placed ones.
    const Case cases[] = {
        {{QStringLiteral("rename"), QStringLiteral("4"), QStringLiteral("Archer"), QStringLiteral("Tom")},
         {QStringLiteral("- Archer, Tom"), QStringLiteral("Smith, Anna")}},
        {{QStringLiteral("add"), QStringLiteral("9"), QStringLiteral("Young"), QStringLiteral("Ida")},
         {QStringLiteral("- Archer, Tom"), QStringLiteral("- Young, Ida"), QStringLiteral("Smith, Anna")}},
        {{QStringLiteral("delete"), QStringLiteral("1")},
         {QStringLiteral("- Archer, Tom"), QStringLiteral("- Young, Ida")}},
    };
    // The caption starts with the count of two. The loop expects the number in it to follow the
    // list: 2 after the rename, 3 after the addition, 2 after the deletion.
    document.staffList().setCaption(QStringLiteral("Staff Members: ") + numberText(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        otherCopy(c.args);
        ASSERT_TRUE(changeShown());
        EXPECT_EQ(entries(), c.entries);
        EXPECT_EQ(document.staffList().caption(), QStringLiteral("Staff Members: ") + numberText(c.entries.size()));
    }
    const int ida = document.project().slotOf(9);
    ASSERT_NE(ida, -1);
    // His number is taken: a member this copy adds gets another.
    EXPECT_TRUE(document.project().loadIndexUsed[9]);
    EXPECT_EQ(document.project().member(ida)->floor, notPlacedFloor());
    // The signals of all three cases in order. An added member is announced as changed, just like
    // a renamed one.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("changed %1").arg(tom), QStringLiteral("changed %1").arg(ida),
                                  QStringLiteral("removed %1").arg(anna)}));
}

TEST_P(OtherChangesTest, AWindowAtWorkIsLetFinishFirst) {
    bool dragging = true;
    QObject plan;
    // The function is asked again at later looks and reads dragging by reference, so setting the
    // variable to false below is enough to lift the hold.
    document.holdOtherCopiesChangesWhile(&plan, [&dragging] { return dragging; });
    otherCopy(
        {QStringLiteral("move"), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("0"), QStringLiteral("0")});
    // Gives a server's notification time to arrive, so the false below comes from the hold and not
    // from a late message.
    QThread::msleep(200);
    EXPECT_FALSE(document.showOtherCopiesChanges());
    EXPECT_EQ(document.project().member(document.project().slotOf(1))->floor, QStringLiteral("Main"));
    EXPECT_TRUE(heard.isEmpty());

    dragging = false;
    // The held change was put off, not dropped: it shows without the writer running again.
    ASSERT_TRUE(changeShown());
    EXPECT_EQ(document.project().member(document.project().slotOf(1))->floor, notPlacedFloor());
}

TEST_P(OtherChangesTest, TheChangeLogIsNoTabOfTheForm) {
    // The project was made without it; opening it made it.
    EXPECT_TRUE(document.project().database->hasTable(memberChangesTableName()));
    EXPECT_FALSE(memberTables(*document.project().database).contains(memberChangesTableName(), Qt::CaseInsensitive));
}

TEST_P(OtherChangesTest, ADisplayValueOfTheStaffRowFollowsAndAnUnchangedRowTellsNothing) {
    DisplayFieldRef extension;
    extension.TableName = QStringLiteral("Tallimar");
    extension.FieldName = QStringLiteral("Extension");
    extension.FieldType = FieldType::Text;
    // Panel value 1 now comes from the Extension column. The reload fetches it for the members
    // already open.
    document.project().displayField1 = extension;
    document.reloadMembers();
    const int anna = document.project().slotOf(1);
    ASSERT_EQ(document.project().displayValue(1, anna), QStringLiteral("231"));

    // A value no panel shows changes nothing shown.
    otherCopy({QStringLiteral("set"), QStringLiteral("1"), QStringLiteral("FirstName"), QStringLiteral("Anna")});
    // The write put back the name Anna already had, so a full second of looks must find nothing.
    EXPECT_FALSE(changeShown(1000));
    EXPECT_TRUE(heard.isEmpty());

    otherCopy({QStringLiteral("set"), QStringLiteral("1"), QStringLiteral("Extension"), QStringLiteral("299")});
    ASSERT_TRUE(changeShown());
    EXPECT_EQ(document.project().displayValue(1, anna), QStringLiteral("299"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("changed %1").arg(anna)});
}

TEST_P(OtherChangesTest, ChangesAreStillNotedAfterTheStaffTableWasRedesigned) {
    // Widening a text column makes a file's table again, without what it had
    // made beside it; the next look puts the notes back.
    document.project().database->alterTextField(QStringLiteral("Tallimar"), QStringLiteral("Extension"), 60, true);
    // This look has nothing to show, but it has to come before the writer runs: without it the
    // move below would be written while no notes are being taken.
    EXPECT_FALSE(document.showOtherCopiesChanges());
    otherCopy({QStringLiteral("move"), QStringLiteral("4"), QStringLiteral("Main"), QStringLiteral("3000"),
               QStringLiteral("2000")});
    ASSERT_TRUE(changeShown());
    EXPECT_EQ(document.project().member(document.project().slotOf(4))->floor, QStringLiteral("Main"));
}

// Where no server is available, SetUp skips the server runs and the file runs still count.
INSTANTIATE_TEST_SUITE_P(Both, OtherChangesTest, ::testing::Values(Backend::File, Backend::Server), backendName);

}  // namespace
}  // namespace tallimar
