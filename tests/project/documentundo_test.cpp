#include "history/movehistory.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "projectfile.h"
#include "secondcopy.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

using namespace tallimar;

namespace {

UserPermissions everyRight() {
    UserPermissions user;
    user.UserName = QStringLiteral("Admin");
    user.AddUsers = user.RemoveUsers = user.AddFloors = user.RemoveFloors = user.Relocate = user.ModifyInfo = true;
    return user;
}

// A document on a project of two listed members, Smith (LoadIndex 1, slot
// 1, on "Main") and Baker (LoadIndex 4, slot 2, on no plan), opened by a
// user with every right, at a font scale of 0.8.
class DocumentUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            ProjectFile file(folder.filePath(QStringLiteral("office.tlm")));
            file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                          QStringLiteral("Main"), 1000, 500);
            file.addStaff(4, QStringLiteral("Baker"), QStringLiteral("Tom"));
            file.addFloor(QStringLiteral("Main"), QStringLiteral("main.png"));
            file.addFloor(QStringLiteral("Annex"), QStringLiteral("annex.png"));
            file.addTab(QStringLiteral("Contact"));
            file.db().createTable({QStringLiteral("Contact"),
                                   {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                    FieldDef::text(QStringLiteral("Mobile"), 20, true),
                                    FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
            file.addRow(QStringLiteral("Contact"), {{QStringLiteral("LoadIndex"), 1},
                                                    {QStringLiteral("Mobile"), QStringLiteral("0400")},
                                                    {QStringLiteral("Photo"), QByteArray("photo-bytes")}});
            file.addRow(QStringLiteral("Contact"), {{QStringLiteral("LoadIndex"), 4}});
            path = file.path();
        }
        document.beginOpening(Database::open(path), path);
        document.setFontScale(0.8f);
        document.session().user = everyRight();
        Project& project = document.project();
        project.floorNames = QStringList{QStringLiteral("Main"), QStringLiteral("Annex")};
        project.clearStaff(3);
        project.staff[1].loadIndex = 1;
        project.staff[1].floor = QStringLiteral("Main");
        project.staff[1].x = 800;
        project.staff[1].y = 400;
        project.staff[2].loadIndex = 4;
        project.staff[2].floor = notPlacedFloor();
        project.loadIndexUsed[1] = project.loadIndexUsed[4] = true;
        document.staffList().addItem(QStringLiteral("Smith, Anna"), 1);
        document.staffList().addItem(QStringLiteral("- Baker, Tom"), 2);
    }

    Database& db() { return *document.project().database; }

    // The stored floor, x and y of the staff row with that LoadIndex, as a
    // second connection reads the file, or nothing when there is no row.
    QVariantList inFile(int loadIndex) {
        auto other = Database::open(path);
        auto staff = other->openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = %1").arg(loadIndex));
        if (staff->noMatch()) return {};
        return {staff->value(QStringLiteral("Floor")).toString(), staff->value(QStringLiteral("LocationX")).toInt(),
                staff->value(QStringLiteral("LocationY")).toInt()};
    }
    QVariantList shown(int slot) {
        const StaffMember& member = *document.project().member(slot);
        return {member.floor, qRound(member.x), qRound(member.y)};
    }
    QString entry(int slot) { return document.staffList().text(document.staffList().rowOfSlot(slot)); }

    void storeElsewhere(int loadIndex, const QString& floor) {
        auto other = Database::open(path);
        auto staff = other->openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = %1").arg(loadIndex));
        staff->edit();
        staff->setValue(QStringLiteral("Floor"), floor);
        staff->update();
    }

    // Every row of the staff, Contact and Floorplans tables as the file
    // holds them, one line a row.
    QString fileState() {
        auto other = Database::open(path);
        QStringList lines;
        for (const QString& table :
             {QStringLiteral("Tallimar"), QStringLiteral("Contact"), QStringLiteral("Floorplans")}) {
            for (auto rows = other->openRecordset(table); !rows->eof(); rows->moveNext()) {
                QStringList values;
                for (int i = 0; i < rows->fieldCount(); ++i) {
                    const QVariant value = rows->value(i);
                    values << (value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray())
                                                                       : value.toString());
                }
                lines << table + QStringLiteral(": ") + values.join(QLatin1Char('|'));
            }
        }
        lines.sort();
        return lines.join(QLatin1Char('\n'));
    }

    TestFolder folder;
    QString path;
    ProjectDocument document;
};

// Adding and deleting a member and adding and removing a floorplan: after
// the undo the file holds what it held before, every row and picture of a
// deleted member included; after the redo what it held after the change.
TEST_F(DocumentUndoTest, EveryOtherChangeIsTakenBackAndDoneAgainInTheFile) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a member added", [this] { ASSERT_TRUE(document.addMember(QStringLiteral("Main"), QPointF(80, 80))); }},
        {"a member deleted", [this] { ASSERT_EQ(document.deleteMember(1), ProjectDocument::Deletion::Deleted); }},
        {"a floorplan added",
         [this] { ASSERT_TRUE(document.addFloor(QStringLiteral("Roof"), QStringLiteral("roof.png"))); }},
        {"a floorplan removed", [this] { ASSERT_TRUE(document.removeFloor(QStringLiteral("Annex"))); }},
        {"a member renamed",
         [this] { ASSERT_TRUE(document.renameMember(1, QStringLiteral("Smythe"), QStringLiteral("Ann"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.undoStack().clear();
        const QString before = fileState();
        c.change();
        const QString after = fileState();
        ASSERT_NE(after.toStdString(), before.toStdString());
        ASSERT_TRUE(document.undo());
        EXPECT_EQ(fileState().toStdString(), before.toStdString());
        ASSERT_TRUE(document.redo());
        EXPECT_EQ(fileState().toStdString(), after.toStdString());
        ASSERT_TRUE(document.undo());
        EXPECT_EQ(fileState().toStdString(), before.toStdString());
    }
}

// A deleted member whose number another copy gave to someone else since
// comes back under a new number, with all his rows.
TEST_F(DocumentUndoTest, AnUndoneDeletionWhoseNumberWasTakenGetsANewOne) {
    ASSERT_EQ(document.deleteMember(1), ProjectDocument::Deletion::Deleted);
    {
        auto other = Database::open(path);
        auto staff = other->openRecordset(QStringLiteral("Tallimar"));
        staff->addNew();
        staff->setValue(QStringLiteral("LoadIndex"), 1);
        staff->setValue(QStringLiteral("LastName"), QStringLiteral("Other"));
        staff->setValue(QStringLiteral("FirstName"), QStringLiteral("Copy"));
        staff->setValue(QStringLiteral("Floor"), QStringLiteral("X"));
        staff->update();
    }
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(inFile(1), QVariantList({"X", 0, 0}));
    EXPECT_EQ(inFile(2), QVariantList({"Main", 1000, 500}));
    const QString state = fileState();
    EXPECT_TRUE(state.contains(QStringLiteral("Contact: 2|0400|photo-bytes"))) << state.toStdString();
    const int slot = document.project().slotOf(2);
    ASSERT_GE(slot, 0);
    EXPECT_TRUE(
        document.staffList().text(document.staffList().rowOfSlot(slot)).endsWith(QStringLiteral("Smith, Anna")));
}

// Every kind of move: the state before, after the move, after its undo and
// after its redo, both as the document shows it and as the file holds it.
TEST_F(DocumentUndoTest, EveryMoveIsTakenBackAndDoneAgainInTheFile) {
    struct Case {
        const char* name;
        int slot;
        int loadIndex;
        QString floor;
        QPointF place;
        QVariantList storedBefore;
        QVariantList storedAfter;
        QString entryBefore;
        QString entryAfter;
    };
    const Case cases[] = {
        {"dragged on the plan",
         1,
         1,
         "Main",
         QPointF(1600, 800),
         {"Main", 1000, 500},
         {"Main", 2000, 1000},
         "Smith, Anna",
         "Smith, Anna"},
        {"to another floor",
         1,
         1,
         "Annex",
         QPointF(80, 160),
         {"Main", 1000, 500},
         {"Annex", 100, 200},
         "Smith, Anna",
         "Smith, Anna"},
        {"moved to the list",
         1,
         1,
         "X",
         QPointF(0, 0),
         {"Main", 1000, 500},
         {"X", 0, 0},
         "Smith, Anna",
         "- Smith, Anna"},
        {"from the list to the plan",
         2,
         4,
         "Main",
         QPointF(400, 240),
         {"X", 0, 0},
         {"Main", 500, 300},
         "- Baker, Tom",
         "Baker, Tom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(inFile(c.loadIndex), c.storedBefore);
        ASSERT_TRUE(document.moveMember(c.slot, c.floor, c.place));
        // The window that moved him shows the entry itself; the undo and redo do it for it.
        document.staffList().removeItem(document.staffList().rowOfSlot(c.slot));
        document.staffList().addItem(c.entryAfter, c.slot);
        EXPECT_EQ(inFile(c.loadIndex), c.storedAfter);
        ASSERT_TRUE(document.undoStack().canUndo());

        ASSERT_TRUE(document.undo());
        EXPECT_EQ(inFile(c.loadIndex), c.storedBefore);
        EXPECT_EQ(shown(c.slot), QVariantList({c.storedBefore[0], qRound(c.storedBefore[1].toInt() * 0.8),
                                               qRound(c.storedBefore[2].toInt() * 0.8)}));
        EXPECT_EQ(entry(c.slot), c.entryBefore);
        EXPECT_TRUE(document.undoStack().canRedo());

        ASSERT_TRUE(document.redo());
        EXPECT_EQ(inFile(c.loadIndex), c.storedAfter);
        EXPECT_EQ(shown(c.slot), QVariantList({c.storedAfter[0], qRound(c.storedAfter[1].toInt() * 0.8),
                                               qRound(c.storedAfter[2].toInt() * 0.8)}));
        EXPECT_EQ(entry(c.slot), c.entryAfter);

        // Back to the start for the next case.
        ASSERT_TRUE(document.undo());
        document.undoStack().clear();
    }
}

TEST_F(DocumentUndoTest, AnUndoOfAMemberAnotherCopyChangedOrDeletedIsRefusedNamingWhatChanged) {
    ASSERT_TRUE(document.moveMember(1, QStringLiteral("Annex"), QPointF(80, 80)));
    storeElsewhere(1, QStringLiteral("Main"));
    try {
        document.undo();
        FAIL() << "the undo went through";
    } catch (const ChangeRefused& refused) {
        EXPECT_EQ(refused.message(),
                  QStringLiteral("Smith, Anna has been moved by another user since (now on 'Main')."));
    }
    EXPECT_EQ(document.undoStack().index(), 1);
    EXPECT_EQ(inFile(1), QVariantList({"Main", 100, 100}));

    ASSERT_TRUE(document.moveMember(2, QStringLiteral("Main"), QPointF(80, 80)));
    Database::open(path)->execute(QStringLiteral("DELETE FROM Tallimar WHERE LoadIndex = 4"));
    try {
        document.undo();
        FAIL() << "the undo went through";
    } catch (const ChangeRefused& refused) {
        EXPECT_EQ(refused.message(), QStringLiteral("Baker, Tom has been deleted by another user since."));
    }
    EXPECT_EQ(document.undoStack().index(), 2);
}

// A member another copy is editing: the undo raises the usual lock error,
// stores nothing and stays on the stack to be tried again.
TEST_F(DocumentUndoTest, AnUndoOfAMemberAnotherCopyHoldsStaysOnTheStack) {
    ASSERT_TRUE(document.moveMember(1, QStringLiteral("Annex"), QPointF(80, 80)));
    db().setLockTimeout(200);
    {
        SecondCopy other(path, QStringLiteral("edit-row"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        try {
            document.undo();
            FAIL() << "the undo went through";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.number(), EngineErrorCode::RecordLocked);
        }
        EXPECT_EQ(document.undoStack().index(), 1);
        EXPECT_EQ(inFile(1), QVariantList({"Annex", 100, 100}));
        EXPECT_TRUE(memberMoves(db(), 1).size() == 1);
    }
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(inFile(1), QVariantList({"Main", 1000, 500}));
}

TEST_F(DocumentUndoTest, AnUndoNeedsTheRightOfTheChangeAndOpeningAnotherProjectEmptiesTheStack) {
    ASSERT_TRUE(document.moveMember(1, QStringLiteral("Annex"), QPointF(80, 80)));
    document.session().user.Relocate = false;
    EXPECT_FALSE(document.undo());
    EXPECT_EQ(inFile(1), QVariantList({"Annex", 100, 100}));
    EXPECT_EQ(document.undoStack().index(), 1);

    document.beginOpening(Database::open(path), path);
    EXPECT_EQ(document.undoStack().count(), 0);
}

// Each move, its undo and its redo add a row of history with the stored
// places, the login name and the time; a move that fails adds none.
TEST_F(DocumentUndoTest, MovesAreKeptInTheHistoryInTheMovesOwnTransaction) {
    ASSERT_FALSE(db().hasTable(moveHistoryTableName()));
    ASSERT_TRUE(document.moveMember(1, QStringLiteral("Annex"), QPointF(80, 160)));
    ASSERT_TRUE(document.undo());
    std::vector<MoveRecord> moves = memberMoves(db(), 1);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].oldFloor, QStringLiteral("Main"));
    EXPECT_DOUBLE_EQ(moves[0].oldX, 1000);
    EXPECT_EQ(moves[0].newFloor, QStringLiteral("Annex"));
    EXPECT_DOUBLE_EQ(moves[0].newY, 200);
    EXPECT_EQ(moves[0].loginName, QStringLiteral("Admin"));
    EXPECT_TRUE(moves[0].movedAt.isValid());
    EXPECT_EQ(moves[1].newFloor, QStringLiteral("Main"));
    EXPECT_TRUE(memberMoves(db(), 4).empty());

    // A member another copy holds is not moved, and no history says he was.
    db().setLockTimeout(200);
    {
        SecondCopy other(path, QStringLiteral("edit-row"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        EXPECT_THROW(document.moveMember(1, QStringLiteral("Annex"), QPointF(8, 8)), EngineError);
    }
    EXPECT_EQ(memberMoves(db(), 1).size(), 2u);
    // Nor does the failed move take the place of the move undone.
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_TRUE(document.undoStack().canRedo());
}

// A history that cannot take the row stops the move itself: the staff row
// keeps its place.
TEST_F(DocumentUndoTest, AMoveWhoseHistoryCannotBeWrittenIsNotStored) {
    db().createTable({moveHistoryTableName(), {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long)}});
    EXPECT_THROW(document.moveMember(1, QStringLiteral("Annex"), QPointF(80, 160)), EngineError);
    EXPECT_EQ(inFile(1), QVariantList({"Main", 1000, 500}));
    EXPECT_EQ(db().openRecordset(moveHistoryTableName())->recordCount(), 0);
    EXPECT_EQ(document.undoStack().count(), 0);
}

// A rename: the list entry follows the change, its undo and its redo (a
// member on no plan keeping his mark), and each needs the right to change
// information.
TEST_F(DocumentUndoTest, ARenameIsShownInTheListAndTakenBackWithTheRightToIt) {
    const struct {
        const char* name;
        int slot;
        const char* before;
        const char* after;
    } cases[] = {
        {"on a plan", 1, "Smith, Anna", "Smythe, Ann"},
        {"on no plan", 2, "- Baker, Tom", "- Smythe, Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.undoStack().clear();
        int changedSignals = 0;
        const auto counting = QObject::connect(&document, &ProjectDocument::memberChanged, &document,
                                               [&](int slot) { changedSignals += slot == c.slot ? 1 : 0; });
        ASSERT_TRUE(document.renameMember(c.slot, QStringLiteral("Smythe"), QStringLiteral("Ann")));
        EXPECT_EQ(entry(c.slot), QString::fromLatin1(c.after));
        EXPECT_EQ(document.undoStack().count(), 1);
        ASSERT_TRUE(document.undo());
        EXPECT_EQ(entry(c.slot), QString::fromLatin1(c.before));
        ASSERT_TRUE(document.redo());
        EXPECT_EQ(entry(c.slot), QString::fromLatin1(c.after));
        EXPECT_EQ(changedSignals, 3);
        QObject::disconnect(counting);

        document.session().user.ModifyInfo = false;
        EXPECT_FALSE(document.undo());
        EXPECT_EQ(entry(c.slot), QString::fromLatin1(c.after));
        EXPECT_EQ(document.undoStack().index(), 1);
        EXPECT_FALSE(document.renameMember(c.slot, QStringLiteral("X"), QStringLiteral("Y")));
        document.session().user.ModifyInfo = true;
        ASSERT_TRUE(document.undo());
    }
    // Names as they are stored are no change to undo.
    document.undoStack().clear();
    ASSERT_TRUE(document.renameMember(1, QStringLiteral("Smith"), QStringLiteral("Anna")));
    EXPECT_EQ(document.undoStack().count(), 0);
}

// Another copy renamed or deleted the member since: the undo is refused,
// naming what changed, and stays on the stack; a copy that holds his row
// gives the usual lock error.
TEST_F(DocumentUndoTest, AnUndoOfARenameAnotherCopyChangedOrHoldsIsRefused) {
    const struct {
        const char* name;
        const char* elsewhere;  // SQL another copy runs, or none for a held row
        const char* message;
    } cases[] = {
        {"held", nullptr, nullptr},
        {"renamed", "UPDATE Tallimar SET FirstName = 'Annie' WHERE LoadIndex = 1",
         "Smythe, Ann has been renamed by another user since (now 'Smythe, Annie')."},
        {"deleted", "DELETE FROM Tallimar WHERE LoadIndex = 1", "Smythe, Ann has been deleted by another user since."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.undoStack().clear();
        ASSERT_TRUE(document.renameMember(1, QStringLiteral("Smythe"), QStringLiteral("Ann")));
        if (c.elsewhere) {
            Database::open(path)->execute(QString::fromLatin1(c.elsewhere));
            try {
                document.undo();
                FAIL() << "the undo went through";
            } catch (const ChangeRefused& refused) {
                EXPECT_EQ(refused.message(), QString::fromLatin1(c.message));
            }
        } else {
            db().setLockTimeout(200);
            SecondCopy other(path, QStringLiteral("edit-row"));
            ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
            try {
                document.undo();
                FAIL() << "the undo went through";
            } catch (const EngineError& e) {
                EXPECT_EQ(e.number(), EngineErrorCode::RecordLocked);
            }
        }
        EXPECT_EQ(document.undoStack().index(), 1);
        if (!c.elsewhere) {
            // Once the other copy lets go, the same undo goes through.
            EXPECT_EQ(document.storedNames(1)->shown(), QStringLiteral("Smythe, Ann"));
            ASSERT_TRUE(document.undo());
            EXPECT_EQ(document.storedNames(1)->shown(), QStringLiteral("Smith, Anna"));
        }
    }
}

}  // namespace
