/*
 * Drives the staff information form through a real window against a project file built afresh for
 * each test: keys and mouse clicks go in, and the results are read from the widgets and from the
 * database. The fixture writes the tables, opens them as the program's own project and hands out
 * the form that LoadUserForm creates. Typing leaves a value pending in the form; changing tab,
 * showing another member or closing saves it, so the tests do one of these before reading the
 * stored row. Messages a test expects are queued in the dialogs object before the step that raises
 * them. Closed windows are deleted later, so posted deletions are flushed where a test needs the
 * object gone.
 */
#include "userinfo/ui/frmuserinfo.h"

#include "app/ui/frmmain.h"
#include "history/movehistory.h"
#include "inlocale.h"
#include "platform/contrast.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/recordset.h"
#include "platform/twips.h"
#include "project/projectdocument.h"
#include "projectfile.h"
#include "statefixture.h"
#include "userinfo/calendarmonth.h"
#include "userinfo/membercaption.h"
#include "userinfo/ui/frmcalendar.h"
#include "userinfo/ui/frmmovehistory.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/ui/userinfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace tallimar {
namespace {

// The information form driven through its real window.
class FrmUserInfoTest : public StateFixture {
protected:
    // The order matters: the file is written through one connection, which is closed before the
    // program state opens its own on the same path. Member 1 has a staff row but no Contact or
    // Equipment row, while member 2 has a Contact row and no first name; several tests rest on
    // this difference.
    void SetUp() override {
        StateFixture::SetUp();
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"),
                         QStringLiteral("Level 2"));
        // The empty QVariant leaves the first name without a value, which the test of the name
        // caption relies on.
        project.addStaff(2, QStringLiteral("Abara"), QVariant(), QStringLiteral("202"));
        project.addUser(QStringLiteral("Default"));
        Database& db = project.db();
        db.createTable({QStringLiteral("Tallimar Field Defs"), defsColumns()});
        // Only LastName and its caption, LastName_L, get a stored place. The other fields of the
        // General tab have none, so the form falls back to its own default places for them.
        addPlacement(project, QStringLiteral("Tallimar Field Defs"), QStringLiteral("LastName"), 1560, 240, 1440, 285);
        addPlacement(project, QStringLiteral("Tallimar Field Defs"), QStringLiteral("LastName_L"), 735, 255, 720, 195);
        for (const char* tab : {"Contact", "Equipment"}) {
            project.addTab(QLatin1String(tab));
            db.createTable({QLatin1String(tab) + QStringLiteral(" Field Defs"), defsColumns()});
            // The column for a tab's permission carries the tab's own name, so the form can look a
            // tab up in Permissions by its caption.
            db.appendField(QStringLiteral("Permissions"), FieldDef::ofType(QLatin1String(tab), FieldType::YesNo));
        }
        db.createTable({QStringLiteral("Contact"),
                        {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                         FieldDef::text(QStringLiteral("Mobile"), 100, true),
                         FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single),
                         FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime),
                         FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo),
                         FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo)}});
        db.createTable({QStringLiteral("Equipment"),
                        {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                         FieldDef::text(QStringLiteral("Laptop"), 100, true)}});
        // Just the index and Mobile are given; Salary, Start and the rest stay unset until a test
        // saves them.
        project.addRow(QStringLiteral("Contact"),
                       {{QStringLiteral("LoadIndex"), 2}, {QStringLiteral("Mobile"), QStringLiteral("0400 111 222")}});
        // This comes after the user was added and the columns appended, so that the user's
        // existing row gets both rights.
        db.execute(QStringLiteral("UPDATE \"Permissions\" SET \"Contact\" = 1, \"Equipment\" = 1"));
        path = project.path();
        project.close();

        ProgramState& s = state();
        s.project().path = path;
        s.project().database = Database::open(path);
        // Bounds the wait for a row held by another connection, which the test with a second
        // process runs into.
        s.project().database->setLockTimeout(300);
        s.session().user.UserName = QStringLiteral("Default");
        s.session().user.ModifyInfo = true;
        s.session().user.ModifyFields = true;
        s.project().options.UserInfoFontSize = 8;
        s.project().options.DisplayToolTips = true;
        // Index 0 is filled too, so that indexes 1 and 2 match the LoadIndex of the two staff
        // rows.
        s.project().staff = membersNumbered({0, 1, 2});
        s.selection().choose(1);
    }

    // The form LoadUserForm made and keeps here, while it is open.
    FrmUserInfo* shownForm() const { return kept && !kept->isUnloaded() ? kept.data() : nullptr; }
    // Opens the form on a member, a new one when the last was closed.
    void loadForm(int loadIndex) {
        // A closed form stays in memory until its posted deletion runs, so kept may still point to
        // it. Clearing the pointer makes the loader create a new form. A form that is still open
        // is passed on and shown again for the new member.
        if (!shownForm()) kept = nullptr;
        LoadUserForm(state().document(), kept, nullptr, loadIndex);
    }

    // Handles a test that ends, or fails, with the form still open. The form has to go while the
    // database is still open, and the base fixture is taken down last because the form and the
    // database hang on its state.
    void TearDown() override {
        if (FrmUserInfo* form = shownForm()) {
            dialogs->clear();
            // The fields are released before the delete, so text a test left unsaved is not part
            // of the form's destruction.
            form->binding.unbindAll();
            delete form;
        }
        // No event loop runs between tests, so deletions posted by deleteLater have to be sent by
        // hand. Doing it here lets closed windows go before the database does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (state().project().database) state().project().database->close();
        StateFixture::TearDown();
    }

    // The layout shared by the field definition tables: a field's name and its rectangle. The same
    // column names are used by addPlacement, so both have to change together.
    static std::vector<FieldDef> defsColumns() {
        return {FieldDef::text(QStringLiteral("Name"), 50),
                FieldDef::ofType(QStringLiteral("Left"), FieldType::Integer),
                FieldDef::ofType(QStringLiteral("Top"), FieldType::Integer),
                FieldDef::ofType(QStringLiteral("Width"), FieldType::Integer),
                FieldDef::ofType(QStringLiteral("height"), FieldType::Integer)};
    }

    // Places are stored in twips, 1440 to an inch, and the form turns them into pixels. On a
    // screen of 96 dots an inch the width 1440 comes out as 96 pixels.
    static void addPlacement(ProjectFile& project, const QString& table, const QString& name, int left, int top,
                             int width, int height) {
        project.addRow(table, {{QStringLiteral("Name"), name},
                               {QStringLiteral("Left"), left},
                               {QStringLiteral("Top"), top},
                               {QStringLiteral("Width"), width},
                               {QStringLiteral("height"), height}});
    }

    // Loads the member and returns the form on show. An open form is reused, so a second call in
    // one test gives back the same pointer. A missing form is reported but null is still returned.
    FrmUserInfo* open(int loadIndex) {
        loadForm(loadIndex);
        FrmUserInfo* form = shownForm();
        EXPECT_TRUE(form);
        return form;
    }

    // The input control of a column on the shown tab.
    template <class Control>
    Control* field(FrmUserInfo* form, const QString& column) {
        // Field numbers start at 1, so slot 0 is skipped, and the number found here is the one
        // fieldControl takes. Names are matched without regard to case. The result is null when
        // the shown tab has no such column, and also when its control is of another type than the
        // one asked for.
        const auto& names = shownForm()->formFields.FieldNames;
        for (int i = 1; i < int(names.size()); ++i) {
            if (names[size_t(i)].compare(column, Qt::CaseInsensitive) == 0)
                return qobject_cast<Control*>(form->fieldControl(i));
        }
        return nullptr;
    }

    // Sends a real click to the middle of the tab, so the form's own handling runs, including the
    // save that may refuse the change. A caption that is not offered does nothing, which is why
    // tests that depend on the outcome check selectedTabCaption.
    void clickTab(FrmUserInfo* form, const QString& caption) {
        QTabBar* tabs = form->tabStrip->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        }
    }

    // The keys go through the control as a user's would, so the form sees the text as typed. In a
    // line edit the old text is selected first and so replaced; in other controls the keys add to
    // what is there.
    static void typeOver(QWidget* control, const QString& text) {
        if (auto* line = qobject_cast<QLineEdit*>(control)) line->selectAll();
        QTest::keyClicks(control, text);
    }

    // Reads through a recordset of its own, so the answer is what was saved and not what the form
    // holds. A missing row gives the text <no row>, which is not null: a test that expects a null
    // value therefore also proves that the row exists.
    QVariant stored(const QString& table, int loadIndex, const QString& column) {
        auto rs = state().project().database->openRecordset(table);
        rs->findFirst(QStringLiteral("[LoadIndex] = %1").arg(loadIndex));
        return rs->noMatch() ? QVariant(QStringLiteral("<no row>")) : rs->value(column);
    }

    // Walks the whole table and compares its first column, which holds the LoadIndex. findFirst
    // would stop at one match and could not show a duplicate row.
    int rowsOf(const QString& table, int loadIndex) {
        int count = 0;
        auto rs = state().project().database->openRecordset(table);
        for (; !rs->eof(); rs->moveNext()) count += rs->value(0).toInt() == loadIndex;
        return count;
    }

    // Kept so that a test can open the same file a second time, as another copy of the program
    // would.
    QString path;
    // The pointer turns null by itself when Qt deletes the form, so shownForm does not touch a
    // form that is gone.
    QPointer<FrmUserInfo> kept;
};

// A member's row in a tab's table is made when the tab is first shown for him. Coming back to the
// tab, or showing the same member again, has to find that row and not add another.
TEST_F(FrmUserInfoTest, AMembersFirstVisitToATabMakesHisRowAndOnlyOnce) {
    FrmUserInfo* form = open(1);
    ASSERT_EQ(rowsOf(QStringLiteral("Contact"), 1), 0);
    clickTab(form, QStringLiteral("Contact"));
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 1), 1);
    // Passes only if the row is there and its Mobile is unset, since a missing row would give a
    // text.
    EXPECT_TRUE(stored(QStringLiteral("Contact"), 1, QStringLiteral("Mobile")).isNull());

    clickTab(form, QStringLiteral("General"));
    clickTab(form, QStringLiteral("Contact"));
    EXPECT_TRUE(form->showMember(1));
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 1), 1);
    // A member who already has a row is shown from it.
    EXPECT_TRUE(form->showMember(2));
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 2), 1);
    EXPECT_EQ(field<QLineEdit>(form, QStringLiteral("Mobile"))->text(), QStringLiteral("0400 111 222"));
}

// Takes the three ways of leaving a record in turn: another tab, another member, and closing the
// window.
TEST_F(FrmUserInfoTest, WhatIsTypedIsSavedWhenTheTabChangesAndWhenTheWindowCloses) {
    FrmUserInfo* form = open(1);
    typeOver(field<QLineEdit>(form, QStringLiteral("LastName")), QStringLiteral("Walker-Smith"));
    clickTab(form, QStringLiteral("Contact"));
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("LastName")),
              QVariant(QStringLiteral("Walker-Smith")));

    typeOver(field<QLineEdit>(form, QStringLiteral("Mobile")), QStringLiteral("0411 222 333"));
    typeOver(field<QLineEdit>(form, QStringLiteral("Salary")), QStringLiteral("4250.5"));
    field<QCheckBox>(form, QStringLiteral("Keys"))->click();
    QTest::keyClicks(field<QPlainTextEdit>(form, QStringLiteral("Notes")), QStringLiteral("Desk by the window"));
    // Showing another member leaves the row too.
    EXPECT_TRUE(form->showMember(2));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Mobile")), QVariant(QStringLiteral("0411 222 333")));
    // 4250.5 can be held exactly in single precision, so comparing for equality works; a value
    // such as 0.1 would come back slightly different.
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Salary")).toDouble(), 4250.5);
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Keys")), QVariant(true));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Notes")),
              QVariant(QStringLiteral("Desk by the window")));

    // Member 2 is on show by now, so this edit belongs to his row, which is the one checked after
    // the close.
    typeOver(field<QLineEdit>(form, QStringLiteral("Mobile")), QStringLiteral("0499 000 000"));
    QPointer<FrmUserInfo> closing = form;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(stored(QStringLiteral("Contact"), 2, QStringLiteral("Mobile")), QVariant(QStringLiteral("0499 000 000")));
    // close only posts the deletion. Until it is sent the pointer would still be set and the check
    // below would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closing);
    EXPECT_FALSE(shownForm());
}

// A field area left open while the right to modify information went (the
// right withdrawn with the form open) still writes nothing: the save says
// why under the form's title, and the form may still close.
TEST_F(FrmUserInfoTest, WithoutTheRightToModifyInformationTheSaveWritesNothingAndSaysSo) {
    FrmUserInfo* form = open(1);
    // Taken away after the form is open, so its fields still accept typing and it is the save that
    // has to check the right.
    state().session().user.ModifyInfo = false;
    typeOver(field<QLineEdit>(form, QStringLiteral("LastName")), QStringLiteral("Walker-Smith"));
    dialogs->expectMessage(QStringLiteral("You do not have permission to change staff information."));
    EXPECT_TRUE(form->close());
    dialogs->verifyAllConsumed();
    ASSERT_FALSE(dialogs->shown().empty());
    // The title can still be read because the closed form is not deleted until the posted events
    // are sent further down.
    EXPECT_EQ(dialogs->shown().back().title, form->windowTitle());
    EXPECT_NE(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("LastName")),
              QVariant(QStringLiteral("Walker-Smith")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownForm());
}

// A project about to go asks the form to close: a value that cannot be
// saved keeps it open and the answer says so; a good one is saved first.
TEST_F(FrmUserInfoTest, TheDocumentsRequestToCloseSavesTheRecordOrIsRefused) {
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    auto* salary = field<QLineEdit>(form, QStringLiteral("Salary"));
    typeOver(salary, QStringLiteral("abc"));
    dialogs->expectMessage(QStringLiteral("'abc' is not a number."));
    // The request tries to save first. The text abc fails as a number, so the answer is false and
    // the form stays open with its record.
    EXPECT_FALSE(state().document().requestMemberDetailsClose());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(shownForm(), form);

    typeOver(salary, QStringLiteral("1200"));
    QPointer<FrmUserInfo> closing = form;
    // The number now replaces the bad text, so the same request saves it, closes the form and
    // answers true.
    EXPECT_TRUE(state().document().requestMemberDetailsClose());
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Salary")).toDouble(), 1200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closing);
    EXPECT_FALSE(shownForm());
}

TEST_F(FrmUserInfoTest, EscapeClosesTheWindowAfterSavingAsItsCloseControlDoes) {
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    auto* salary = field<QLineEdit>(form, QStringLiteral("Salary"));
    typeOver(salary, QStringLiteral("abc"));
    // A value that cannot be saved keeps the window open, as closing it would.
    dialogs->expectMessage(QStringLiteral("'abc' is not a number."));
    // The key goes to the field that has the text, as it would for a user, and has to find its way
    // from there to the window.
    QTest::keyClick(salary, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());

    typeOver(salary, QStringLiteral("1200"));
    QPointer<FrmUserInfo> closing = form;
    QTest::keyClick(salary, Qt::Key_Escape);
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Salary")).toDouble(), 1200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closing);
    EXPECT_FALSE(shownForm());
}

// The caption above the tabs differs by tab. For member 2, who has no first name, the General tab
// gives the last name alone, while Contact keeps the comma and two spaces after it.
TEST_F(FrmUserInfoTest, TheNameOverTheTabsFollowsTheTabsRules) {
    state().selection().choose(2);
    FrmUserInfo* form = open(2);
    EXPECT_TRUE(form->userNameLabel->isVisible());
    EXPECT_EQ(form->userNameLabel->text(), QStringLiteral("Abara"));
    clickTab(form, QStringLiteral("Contact"));
    EXPECT_EQ(form->userNameLabel->text(), QStringLiteral("Abara,  "));
    // The tab stays on Contact while the member changes, so this shows the same rule with both
    // names present.
    form->showMember(1);
    EXPECT_EQ(form->userNameLabel->text(), QStringLiteral("Walker, Ruth"));
}

// Sets up three cases: Contact exists but is not permitted, Equipment is permitted but its table
// is gone, and Parking has a table but no column in Permissions. The result is that a tab without
// a permission column is offered.
TEST_F(FrmUserInfoTest, TabsTheUserMayNotSeeOrWhoseTableIsGoneAreNotOffered) {
    state().project().database->execute(QStringLiteral("UPDATE \"Permissions\" SET \"Contact\" = 0"));
    state().project().database->deleteTable(QStringLiteral("Equipment"));
    state().project().database->createTable(
        {QStringLiteral("Parking"), {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single)}});
    {
        // The block ends the recordset's life before the next table is created.
        auto tabs = state().project().database->openRecordset(QStringLiteral("Tab Defs"));
        tabs->addNew();
        tabs->setValue(QStringLiteral("TAb Name"), QStringLiteral("Parking"));
        tabs->update();
    }
    state().project().database->createTable({QStringLiteral("Parking Field Defs"), defsColumns()});
    FrmUserInfo* form = open(1);
    QTabBar* tabs = form->tabStrip->tabs();
    // General is on offer without a row of its own being added here, so the two tabs are General
    // and Parking.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Parking"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(form->tabStrip->isVisible());
}

// Follows a field with a stored place, a field without one and a column of a kind that gets no
// control, then switches the design mode on and off on a tab the project defines.
TEST_F(FrmUserInfoTest, FieldsStandWhereTheirRowsSayInTheLookOfTheMode) {
    FrmUserInfo* form = open(1);
    auto* lastName = field<QLineEdit>(form, QStringLiteral("LastName"));
    // The stored left, top, width and height are converted as one rectangle, so the expected value
    // goes through the same conversion and holds at different screen resolutions.
    EXPECT_EQ(lastName->geometry(), twipsToPixels(QRect(1560, 240, 1440, 285)));
    const int lastIndex = form->lastNameIndex;
    EXPECT_EQ(form->captionFields(lastIndex)->pos(), twipsToPixels(QPoint(735, 255)));
    EXPECT_EQ(form->captionFields(lastIndex)->tag, QStringLiteral(" 10"));
    // FirstName has no row: its caption sits in the corner and the field after it.
    auto* firstName = field<QLineEdit>(form, QStringLiteral("FirstName"));
    const int firstIndex = form->firstNameIndex;
    EXPECT_EQ(form->captionFields(firstIndex)->pos(), QPoint(0, 0));
    // Without a stored place the field starts at the caption's right edge, so its x position is
    // the caption's width, and it takes the default size of 2025 by 315 twips.
    EXPECT_EQ(firstName->pos(), QPoint(form->captionFields(firstIndex)->width(), 0));
    EXPECT_EQ(firstName->size(), twipsToPixels(QSize(2025, 315)));
    EXPECT_FALSE(lastName->isReadOnly());
    // Floor is locked although the user may change information, unlike LastName beside it.
    EXPECT_TRUE(field<QLineEdit>(form, QStringLiteral("Floor"))->isReadOnly());
    EXPECT_TRUE(form->captionFields(lastIndex)->isReadOnly());
    // LocationX and LocationY are no field kind: nothing is made for them.
    for (int i = 1; i < int(shownForm()->formFields.FieldNames.size()); ++i) {
        if (shownForm()->formFields.FieldNames[size_t(i)].startsWith(QLatin1String("Location"))) {
            EXPECT_FALSE(form->fieldControl(i));
            EXPECT_FALSE(form->captionFields(i));
        }
    }

    clickTab(form, QStringLiteral("Contact"));
    // The design look locks the values; the core captions stay locked.
    form->ChkDesignMode->click();
    EXPECT_TRUE(field<QLineEdit>(form, QStringLiteral("Mobile"))->isReadOnly());
    EXPECT_EQ(field<QLineEdit>(form, QStringLiteral("Mobile"))->toolTip(),
              QStringLiteral("Click and drag to move. Use blue anchors to resize"));
    const auto& names = shownForm()->formFields.FieldNames;
    // The position in the list is the field number, because slot 0 is part of the list. A name not
    // found would give the list's size, which is no field's number.
    const int mobile = int(std::find(names.begin(), names.end(), QStringLiteral("Mobile")) - names.begin());
    EXPECT_FALSE(form->captionFields(mobile)->isReadOnly());
    form->ChkDesignMode->click();
    EXPECT_FALSE(field<QLineEdit>(form, QStringLiteral("Mobile"))->isReadOnly());
}

TEST_F(FrmUserInfoTest, EveryFieldIsNamedByItsCaptionForScreenReaders) {
    FrmUserInfo* form = open(1);
    // The empty entry stands for the General tab, which is on show when the form opens and needs
    // no click.
    for (const QString& tab : {QString(), QStringLiteral("Contact")}) {
        SCOPED_TRACE(tab.toStdString());
        if (!tab.isEmpty()) clickTab(form, tab);
        // Counts the fields compared. Without it a tab with no captions would pass with nothing
        // checked.
        int named = 0;
        for (int i = 1; i < int(shownForm()->formFields.FieldNames.size()); ++i) {
            QWidget* control = form->fieldControl(i);
            // A column may have no control or no caption, as LocationX has neither, and there is
            // nothing to compare for it.
            if (!control || !form->captionFields(i)) continue;
            EXPECT_EQ(control->accessibleName(), form->captionFields(i)->text()) << i;
            ++named;
        }
        EXPECT_GT(named, 0);
    }
}

TEST_F(FrmUserInfoTest, APlaceAnotherToolStoredFarOutsideIsHeldAtTheEdgeOfTheRange) {
    // Written by SQL so that the numbers go past what the column is declared to hold. On reading,
    // each is held to the range from -32768 to 32767: the left of 1e12 becomes 32767, the top of
    // -1e12 becomes -32768 and the width of 9e18 becomes 32767. The height of 285 is within the
    // range and stays.
    state().project().database->execute(
        QStringLiteral("UPDATE \"Tallimar Field Defs\" SET \"Left\" = 1e12, \"Top\" = -1e12, "
                       "\"Width\" = 9e18 WHERE \"Name\" = 'LastName'"));
    FrmUserInfo* form = open(1);
    auto* lastName = field<QLineEdit>(form, QStringLiteral("LastName"));
    ASSERT_TRUE(lastName);
    EXPECT_EQ(lastName->geometry(), twipsToPixels(QRect(32767, -32768, 32767, 285)));
}

TEST_F(FrmUserInfoTest, ThePictureButtonsComeOverAPictureFieldAndGoOverTheBareArea) {
    // The column has to exist before the tab is shown, since the tab's controls are made from the
    // table's columns.
    state().project().database->appendField(QStringLiteral("Contact"),
                                            FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary));
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    auto* photo = field<PictureField>(form, QStringLiteral("Photo"));
    ASSERT_TRUE(photo);
    // Moving the pointer over the picture is what brings up its two buttons; no click is needed.
    QTest::mouseMove(photo, QPoint(5, 5));
    ASSERT_TRUE(form->addPictureButton->isVisible());
    // The buttons' places are worked out in twips from the picture's rectangle, so the test
    // converts the pixels to twips and the result back, in the same steps.
    const QRect place = pixelsToTwips(photo->geometry());
    EXPECT_EQ(form->addPictureButton->geometry(), twipsToPixels(addPictureButtonRect(place)));
    EXPECT_EQ(form->removePictureButton->geometry(), twipsToPixels(removePictureButtonRect(place)));
    // Zero is no field number, so if the signal were not sent the check of pictureFields below
    // would not find the photo.
    int added = 0;
    QObject::connect(form, &FrmUserInfo::addPictureRequested, [&](int index) { added = index; });
    // The button asks for a picture file; cancelled, nothing changes.
    dialogs->expectOpenFile(std::nullopt);
    form->addPictureButton->click();
    EXPECT_EQ(form->pictureFields(added), photo);
    // A point on the background near its left edge, away from the picture, so that the pointer has
    // left both the picture and its buttons.
    QTest::mouseMove(form->PicFieldsBack, QPoint(2, 200));
    EXPECT_FALSE(form->addPictureButton->isVisible());
    EXPECT_FALSE(form->removePictureButton->isVisible());
}

// The options hold the size of the whole form in twips, while Qt's resize takes the client area in
// pixels; formSizeOf and clientSizeOf convert between the two.
TEST_F(FrmUserInfoTest, PermissionsShapeTheFormAndItsSizeIsKeptOnClose) {
    state().session().user.ModifyInfo = false;
    state().session().user.ModifyFields = false;
    state().project().options.UserFormWidth = 9000;
    state().project().options.UserFormHeight = 6000;
    FrmUserInfo* form = open(1);
    EXPECT_FALSE(form->PicFieldsBack->isEnabled());
    EXPECT_FALSE(form->ChkDesignMode->isVisible());
    EXPECT_EQ(field<QLineEdit>(form, QStringLiteral("LastName"))->text(), QStringLiteral("Walker"));
    EXPECT_EQ(formSizeOf(pixelsToTwips(form->size())), QSize(9000, 6000));

    form->resize(twipsToPixels(clientSizeOf(QSize(9600, 7200))));
    // The tab strip keeps fixed margins to the form, so it grows with it: at 9600 by 7200 it is
    // 9245 wide and 6180 high.
    EXPECT_EQ(form->tabStrip->geometry(), twipsToPixels(QRect(105, 495, 9600 - 355, 7200 - 1020)));
    // A form this narrow leaves too little room for the strip, so the layout is skipped and the
    // strip keeps the rectangle of the size before.
    form->resize(twipsToPixels(clientSizeOf(QSize(2400, 7200))));
    EXPECT_EQ(form->tabStrip->geometry(), twipsToPixels(QRect(105, 495, 9600 - 355, 7200 - 1020)));
    // A third size, unlike the one the form opened with, so the values checked after the close can
    // only come from the closing form.
    form->resize(twipsToPixels(clientSizeOf(QSize(9900, 6600))));
    form->close();
    EXPECT_EQ(state().project().options.UserFormWidth, 9900);
    EXPECT_EQ(state().project().options.UserFormHeight, 6600);
}

TEST_F(FrmUserInfoTest, TheFormDesignerBoxIsOfferedExactlyToThoseWhoMayChangeFields) {
    ASSERT_TRUE(state().session().user.ModifyFields);
    FrmUserInfo* form = open(1);
    EXPECT_TRUE(form->ChkDesignMode->isVisible());
    state().session().user.ModifyFields = false;
    // The form is still open, so the same window is shown again and form stays valid. The right is
    // read anew on this showing, which is why the box goes.
    open(2);  // shown again for another member
    EXPECT_FALSE(form->ChkDesignMode->isVisible());
}

// A refused value stops the whole save and leaves the tab, the record and the typed text as they
// were.
TEST_F(FrmUserInfoTest, TextInANumberFieldOrNoDateInADateFieldIsRefusedAndKept) {
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    auto* salary = field<QLineEdit>(form, QStringLiteral("Salary"));
    typeOver(salary, QStringLiteral("abc"));
    dialogs->expectMessage(QStringLiteral("'abc' is not a number."));
    clickTab(form, QStringLiteral("Equipment"));
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));
    EXPECT_EQ(salary->text(), QStringLiteral("abc"));

    typeOver(salary, QStringLiteral("1200"));
    typeOver(field<QLineEdit>(form, QStringLiteral("Start")), QStringLiteral("32/13/99"));
    dialogs->expectMessage(QStringLiteral("'32/13/99' is not a date."));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // Salary was valid by then, yet nothing of the row was written, because the bad date beside it
    // refused the record as a whole.
    EXPECT_TRUE(stored(QStringLiteral("Contact"), 1, QStringLiteral("Salary")).isNull());

    // Read month first in the locale the tests start in, so this is 5 July 2001, and the two-digit
    // year 01 is taken as 2001.
    typeOver(field<QLineEdit>(form, QStringLiteral("Start")), QStringLiteral("7/5/01"));
    clickTab(form, QStringLiteral("Equipment"));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Salary")).toDouble(), 1200);
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Start")).toDateTime().date(), QDate(2001, 7, 5));
}

// Leaving a number field does not judge the text in it; the check comes with the save. An emptied
// field is the exception: on leaving it is filled with 0, and that zero is saved.
TEST_F(FrmUserInfoTest, TextLeftInANumberFieldIsKeptAndRefusedAndAnEmptyOneBecomesZero) {
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    auto* salary = field<QLineEdit>(form, QStringLiteral("Salary"));
    auto* mobile = field<QLineEdit>(form, QStringLiteral("Mobile"));
    // Focus events reach a widget only in an active window, and the form acts when the field loses
    // focus. The assertion on mobile confirms that the focus really moved.
    form->activateWindow();
    salary->setFocus();
    typeOver(salary, QStringLiteral("12.5k"));
    mobile->setFocus();
    ASSERT_TRUE(mobile->hasFocus());
    EXPECT_EQ(salary->text(), QStringLiteral("12.5k"));
    dialogs->expectMessage(QStringLiteral("'12.5k' is not a number."));
    clickTab(form, QStringLiteral("General"));
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));
    EXPECT_EQ(salary->text(), QStringLiteral("12.5k"));
    // The row exists from the visit to the tab, but Salary has not been written.
    EXPECT_TRUE(stored(QStringLiteral("Contact"), 1, QStringLiteral("Salary")).isNull());

    salary->setFocus();
    salary->clear();
    mobile->setFocus();
    EXPECT_EQ(salary->text(), QStringLiteral("0"));
    clickTab(form, QStringLiteral("General"));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Salary")), QVariant(0.0));
}

// In the German form the comma is the decimal sign. Both 4250,5 and the plain 4250.5 are read as
// the same number, but 4.250,75, with a point between the groups, is refused and not read as some
// other amount.
TEST_F(FrmUserInfoTest, ANumberIsShownAndReadInTheLocalesFormAndAGroupedOneIsRefused) {
    InLocale german("de_DE");
    state().project().database->execute(
        QStringLiteral("UPDATE \"Contact\" SET \"Salary\" = 4250.5 WHERE \"LoadIndex\" = 2"));
    state().selection().choose(2);
    FrmUserInfo* form = open(2);
    clickTab(form, QStringLiteral("Contact"));
    // Looks the control up again at each use, so no pointer is carried over a change of tab.
    const auto salary = [&] { return field<QLineEdit>(form, QStringLiteral("Salary")); };
    EXPECT_EQ(salary()->text(), QStringLiteral("4250,5"));

    // The same number typed with a point, the plain form.
    typeOver(salary(), QStringLiteral("4250.5"));
    clickTab(form, QStringLiteral("General"));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 2, QStringLiteral("Salary")).toDouble(), 4250.5);
    clickTab(form, QStringLiteral("Contact"));
    EXPECT_EQ(salary()->text(), QStringLiteral("4250,5"));

    typeOver(salary(), QStringLiteral("4.250,75"));
    dialogs->expectMessage(QStringLiteral("'4.250,75' is not a number."));
    clickTab(form, QStringLiteral("General"));
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));
    // The refused text left the number saved before it in place.
    EXPECT_EQ(stored(QStringLiteral("Contact"), 2, QStringLiteral("Salary")).toDouble(), 4250.5);

    typeOver(salary(), QStringLiteral("4250,75"));
    clickTab(form, QStringLiteral("General"));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 2, QStringLiteral("Salary")).toDouble(), 4250.75);
}

// In this locale 07/04/2009 is 7 April. Read month first it would be 4 July, so the stored day
// tells the two orders apart.
TEST_F(FrmUserInfoTest, ADateTypedInTheLocalesOrderIsStoredAsThatDay) {
    InLocale british("en_GB");
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    typeOver(field<QLineEdit>(form, QStringLiteral("Start")), QStringLiteral("07/04/2009"));
    clickTab(form, QStringLiteral("General"));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Start")).toDateTime().date(), QDate(2009, 4, 7));
    clickTab(form, QStringLiteral("Contact"));
    EXPECT_EQ(field<QLineEdit>(form, QStringLiteral("Start"))->text(), QStringLiteral("07/04/2009"));

    // A month-first date that has no thirteenth month is refused, not turned round.
    typeOver(field<QLineEdit>(form, QStringLiteral("Start")), QStringLiteral("04/13/2009"));
    dialogs->expectMessage(QStringLiteral("'04/13/2009' is not a date."));
    clickTab(form, QStringLiteral("General"));
    // The message also shows a sample of the form in which a date is accepted.
    EXPECT_TRUE(dialogs->shown().back().text.contains(QStringLiteral("typed like 05/07/2001")));
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Start")).toDateTime().date(), QDate(2009, 4, 7));
}

// The picker runs modally: the click that opens it does not return until it is closed. A timer
// started beforehand does the user's part from inside the picker's own event loop.
TEST_F(FrmUserInfoTest, TheDatePickerWritesThePickedDayIntoTheField) {
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    const auto& names = shownForm()->formFields.FieldNames;
    const int start = int(std::find(names.begin(), names.end(), QStringLiteral("Start")) - names.begin());
    CalendarDate shown;
    QTimer answer;
    // The timer fires again and again until it finds the picker, as the moment of its opening is
    // not known.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Only within the picker's own loop: showing it may let timers run first.
        if (QThread::currentThread()->loopLevel() == 0) return;
        auto* picker = qobject_cast<frmCalendar*>(QApplication::activeModalWidget());
        if (!picker) return;
        // Stopped before the picker is used, since the clicks may run events and a further tick
        // would act on it twice.
        answer.stop();
        // The field is empty, so the picker opens on today.
        EXPECT_EQ(picker->date(), (CalendarDate{today().year(), today().month(), today().day()}));
        picker->btnView[1]->click();  // a month back
        shown = picker->date();
        // The labels count from 0, so index 4 is the fifth day of the month. Opened in March 2026,
        // the picker would go back to February and pick 5 February 2026.
        QTest::mouseClick(picker->lblDay[4], Qt::LeftButton);
        // A picker that stays open fails the test instead of holding it up.
        QTimer::singleShot(3000, picker, [picker] {
            // The picker is the timer's context object, so this does not run once the picker has
            // been destroyed.
            if (!picker->isVisible()) return;
            ADD_FAILURE() << "The date picker stayed open after a day was clicked";
            picker->close();
        });
    });
    answer.start();
    QTest::mouseClick(form->dateButtons(start), Qt::LeftButton);
    // The timer is stopped only when the picker was found, so a running timer here means that none
    // opened.
    EXPECT_FALSE(answer.isActive());
    EXPECT_EQ(form->dateFields(start)->text(), pickedDateText({shown.year, shown.month, 5}));
    clickTab(form, QStringLiteral("General"));
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Start")).toDateTime().date(),
              QDate(shown.year, shown.month, 5));
}

// Runs the picker of a date field: `use` gets the picker once it is open
// and ends it; what it opened on is returned.
QDate runPicker(FrmUserInfo* form, int index, const std::function<void(frmCalendar*)>& use) {
    QDate openedOn;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // At level 0 no event loop is running in this thread, so the picker is not yet in its own
        // and closing it then would not end that loop.
        if (QThread::currentThread()->loopLevel() == 0) return;
        auto* picker = qobject_cast<frmCalendar*>(QApplication::activeModalWidget());
        if (!picker) return;
        answer.stop();
        // Noted before use runs, because the keys sent there move the date.
        openedOn = QDate(picker->iYear, picker->iMonth, picker->iDay);
        use(picker);
        QTimer::singleShot(3000, picker, [picker] {
            if (!picker->isVisible()) return;
            ADD_FAILURE() << "The date picker stayed open";
            picker->close();
        });
    });
    answer.start();
    // Returns once the picker has closed, so everything the timer does happens during this line.
    QTest::mouseClick(form->dateButtons(index), Qt::LeftButton);
    EXPECT_FALSE(answer.isActive()) << "The date picker did not open";
    // An invalid date when no picker came up, which then fails the caller's comparison as well.
    return openedOn;
}

TEST_F(FrmUserInfoTest, TheDatePickerOpensOnTheFieldsDateWorksFromTheKeyboardAndEscapeChangesNothing) {
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    // Arrow keys move by a day or a week, the page keys by a month, and with Control by a year.
    // From 7 April 2009, a day gives the 8th, a week the 15th and a month 15 May. From 1 March
    // 2004, a day back gives 29 February, as 2004 is a leap year, a week back the 22nd, a month
    // back 22 January, and a year on 22 January 2005.
    const struct {
        const char* what;
        const char* before;
        // For an empty field, and for a date before the years the picker covers, this is today.
        QDate opensOn;
        Keys keys;
        // Ends the picker by closing it, which counts as giving up: the moved date is not written.
        bool closeControl;
        bool clickBackground;
        // The field's text afterwards. A picked date is written in the locale's form, whatever
        // form the text before had, while a cancelled picker leaves the old text as it was, even
        // one it could not open on.
        const char* after;
    } cases[] = {
        {"Escape", "07/04/2009", QDate(2009, 4, 7), {{Qt::Key_Escape, {}}}, false, false, "07/04/2009"},
        {"the close control after moving",
         "07/04/2009",
         QDate(2009, 4, 7),
         {{Qt::Key_Right, {}}},
         true,
         false,
         "07/04/2009"},
        {"Escape on an empty field", "", today(), {{Qt::Key_Down, {}}, {Qt::Key_Escape, {}}}, false, false, ""},
        {"a day, a week and a month on, Enter",
         "07/04/2009",
         QDate(2009, 4, 7),
         {{Qt::Key_Right, {}}, {Qt::Key_Down, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_Return, {}}},
         false,
         false,
         "15/05/2009"},
        {"a day, a week and a month back, a year on, Enter",
         "2004-03-01",
         QDate(2004, 3, 1),
         {{Qt::Key_Left, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_PageUp, {}},
          {Qt::Key_PageDown, Qt::ControlModifier},
          {Qt::Key_Enter, Qt::KeypadModifier}},
         false,
         false,
         "22/01/2005"},
        {"a click on the background picks the date shown",
         "07/04/2009",
         QDate(2009, 4, 7),
         {{Qt::Key_PageDown, {}}},
         false,
         true,
         "07/05/2009"},
        {"a date before the picker's years opens it on today",
         "1975-06-01",
         today(),
         {{Qt::Key_Escape, {}}},
         false,
         false,
         "1975-06-01"},
    };
    InLocale british("en_GB");
    FrmUserInfo* form = open(1);
    clickTab(form, QStringLiteral("Contact"));
    const auto& names = shownForm()->formFields.FieldNames;
    const int start = int(std::find(names.begin(), names.end(), QStringLiteral("Start")) - names.begin());
    // Within this test the name hides the fixture's field function.
    FieldLineEdit* field = form->dateFields(start);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own starting text, so the cases do not depend on one another.
        field->setText(QString::fromUtf8(c.before));
        const QDate openedOn = runPicker(form, start, [&](frmCalendar* picker) {
            for (const auto& [key, modifiers] : c.keys) QTest::keyClick(picker, key, modifiers);
            if (c.closeControl) picker->close();
            // The lower left corner lies off the day labels, so the click lands on the picker
            // itself.
            if (c.clickBackground) QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(3, picker->height() - 3));
        });
        EXPECT_EQ(openedOn, c.opensOn);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after));
    }
}

// The Fusion style with a palette of the application's for one block, and
// what the application had before at its end.
class ApplicationTheme {
public:
    // The old palette and the style's name are noted before anything is changed. The style is set
    // first and the palette after it, so that the palette given here is the one that stays.
    explicit ApplicationTheme(const QPalette& palette)
        : palette_(QApplication::palette()), style_(QApplication::style()->name()) {
        if (style_.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(palette);
    }
    // Runs at the end of the block, also when an assertion leaves it early, so later tests do not
    // inherit the theme. The style is set again only if its name differs.
    ~ApplicationTheme() {
        QApplication::setPalette(palette_);
        if (QApplication::style()->name() != style_) QApplication::setStyle(style_);
    }
    // A copy would restore the application's look a second time, at the end of its own life.
    ApplicationTheme(const ApplicationTheme&) = delete;
    ApplicationTheme& operator=(const ApplicationTheme&) = delete;

private:
    QPalette palette_;
    QString style_;
};

// The dark palette commonly paired with the Fusion style.
QPalette darkFusionPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, Qt::white);
    dark.setColor(QPalette::ToolTipText, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    // The calls above set a colour for every state of a widget, so the grey for disabled text has
    // to come after them or it would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    }
    return dark;
}

// The colour a widget shows at a point of its own where no text is drawn,
// taken from a picture of its window.
QColor shownAt(QWidget* widget, const QPoint& point) {
    // The whole window is pictured because a widget without a background of its own shows what its
    // parent draws. The point is moved into the window's coordinates and then scaled to the
    // picture's pixels: with a ratio of 2, the window's point (3, 3) is pixel (6, 6).
    QWidget* window = widget->window();
    const QImage picture = window->grab().toImage();
    return picture.pixelColor(widget->mapTo(window, point) * picture.devicePixelRatio());
}

// The colour a control writes its text in, in the state it is in.
QColor textColour(const QWidget* widget, QPalette::ColorRole role) {
    // A disabled widget draws from another group of the palette, so reading the active colour
    // would measure text that is not on the screen.
    return widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// Compares the colour of the text with the background really drawn, and asks for a contrast ratio
// of at least 4.5 in both themes.
TEST_F(FrmUserInfoTest, StatusLineReadOnlyBoxesAndCalendarDaysAreReadableInALightAndADarkTheme) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::pair<const char*, QPalette> themes[] = {{"light", fusion->standardPalette()},
                                                       {"dark", darkFusionPalette()}};
    state().session().user.ModifyInfo = false;
    for (const auto& [name, palette] : themes) {
        SCOPED_TRACE(name);
        // Declared ahead of the windows in this pass, so it is destroyed after them and they keep
        // the theme for their whole life.
        ApplicationTheme theme(palette);

        FrmMain main(state().document());
        main.resize(1000, 700);
        main.show();
        main.LblStatus->setText(QStringLiteral("Click tab to display floorplan."));
        // Taken near the right end, past the end of the short text, so that the pixel is
        // background.
        const QColor statusBack =
            shownAt(main.LblStatus, QPoint(main.LblStatus->width() - 4, main.LblStatus->height() / 2));
        EXPECT_GE(contrastRatio(textColour(main.LblStatus, QPalette::WindowText), statusBack), 4.5);
        // The light theme has a fixed blue for the status text; in the dark one just the contrast
        // is checked.
        if (std::string(name) == "light") {
            EXPECT_EQ(textColour(main.LblStatus, QPalette::WindowText), QColor(0, 0, 255));
        }

        // A user who may not change values sees them in read-only boxes; Floor is always one.
        FrmUserInfo* form = open(1);
        for (const char* column : {"LastName", "Floor"}) {
            SCOPED_TRACE(column);
            auto* box = field<QLineEdit>(form, QLatin1String(column));
            ASSERT_TRUE(box);
            const QColor back = shownAt(box, QPoint(box->width() - 5, box->height() / 2));
            EXPECT_GE(contrastRatio(textColour(box, QPalette::Text), back), 4.5);
        }
        // Closed and flushed so that the next pass creates its form under the next theme.
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A picker opened on a date marks that day; every day's digits read on their background.
        frmCalendar picker(nullptr, QDate(2009, 4, 7));
        picker.show();
        // The labels exist beyond the month's length, so the loop stops at its last day; for April
        // that is 30.
        for (int k = 0; k < picker.DaysInMonth(); ++k) {
            QLabel* day = picker.lblDay[size_t(k)];
            const QColor back = shownAt(day, QPoint(3, 3));
            // Index 6 is the 7th, the day the picker was opened on.
            if (k == 6) {
                EXPECT_EQ(back, textColour(&picker, QPalette::Highlight));
            }
            EXPECT_GE(contrastRatio(textColour(day, QPalette::WindowText), back), 4.5) << "day " << k + 1;
        }
    }
}

// Another copy of the program, in a process of its own, editing the first staff row.
class SecondCopy {
public:
    // Starts the helper program that lies beside the test program and waits until it reports that
    // it holds the row. If it does not report within the time, ready stays false and the test has
    // to check it before going on.
    explicit SecondCopy(const QString& path) {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lockholder"),
                      {path, QStringLiteral("edit-row"), QStringLiteral("Tallimar")});
        QElapsedTimer timer;
        timer.start();
        while (process.waitForReadyRead(10000) || timer.elapsed() < 10000) {
            if (process.readAll().contains("ready")) {
                ready = true;
                break;
            }
        }
    }
    ~SecondCopy() { release(); }
    // Tells the helper to stop and waits for its exit, so that its hold on the row is over when
    // this returns. A second call, such as the destructor's after an explicit one, finds the
    // process ended and does nothing.
    void release() {
        if (process.state() == QProcess::NotRunning) return;
        process.write("cancel\n");
        process.waitForFinished(5000);
    }
    QProcess process;
    bool ready = false;
};

TEST_F(FrmUserInfoTest, AFieldAnotherCopySavedWhileTheMemberIsShownSurvivesThisCopysSave) {
    FrmUserInfo* form = open(1);
    // The form goes on holding 201 as the value it showed. Its later save must not write that back
    // over the new one.
    ASSERT_EQ(field<QLineEdit>(form, QStringLiteral("Extension"))->text(), QStringLiteral("201"));
    {
        // A second connection to the same file plays the other copy. It is closed again before the
        // form saves, so that the save meets a changed row and not a locked one.
        auto elsewhere = Database::open(path);
        auto rs = elsewhere->openRecordset(QStringLiteral("Tallimar"));
        rs->findFirst(QStringLiteral("[LoadIndex] = 1"));
        rs->edit();
        rs->setValue(QStringLiteral("Extension"), QStringLiteral("555"));
        rs->update();
        elsewhere->close();
    }
    typeOver(field<QLineEdit>(form, QStringLiteral("FirstName")), QStringLiteral("Ruthie"));
    EXPECT_TRUE(form->close());
    // Both changes are in the row, which holds because the save leaves alone the fields not typed
    // into here.
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("FirstName")), QVariant(QStringLiteral("Ruthie")));
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("Extension")), QVariant(QStringLiteral("555")));
}

// A field this copy typed into that another copy saved meanwhile is asked
// about, naming it and both values; the answer says whose value stays.
TEST_F(FrmUserInfoTest, AFieldBothCopiesChangedIsAskedAboutAndTheAnswerDecides) {
    // The second case begins with what the first left. Extension shows 201 in the first pass; the
    // other copy stores 555, and No keeps it. The second pass then opens on 555, so the other copy
    // has to write a different value, 556, to count as a change, and Yes puts 888 over it.
    struct Case {
        const char* theirs;
        const char* typed;
        MessageResult answer;
        const char* stored;
    };
    for (const Case& c :
         {Case{"555", "777", MessageResult::No, "555"}, Case{"556", "888", MessageResult::Yes, "888"}}) {
        SCOPED_TRACE(c.typed);
        // The form of the pass before was closed, so this makes a new one, which reads the value
        // now stored.
        FrmUserInfo* form = open(1);
        {
            auto elsewhere = Database::open(path);
            auto rs = elsewhere->openRecordset(QStringLiteral("Tallimar"));
            rs->findFirst(QStringLiteral("[LoadIndex] = 1"));
            rs->edit();
            rs->setValue(QStringLiteral("Extension"), QLatin1String(c.theirs));
            rs->update();
            elsewhere->close();
        }
        typeOver(field<QLineEdit>(form, QStringLiteral("Extension")), QLatin1String(c.typed));
        dialogs->expectMessage(QStringLiteral("Another user changed the field 'Extension' to '%1' after this record "
                                              "was shown here; you changed it to '%2'.")
                                   .arg(QLatin1String(c.theirs), QLatin1String(c.typed)),
                               c.answer);
        EXPECT_TRUE(form->close());
        EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("Extension")),
                  QVariant(QLatin1String(c.stored)));
        dialogs->verifyAllConsumed();
    }
}

// What another copy changes of the staff waits while something is typed
// into the form, and shows once it is saved.
TEST_F(FrmUserInfoTest, AnotherCopysChangeWaitsForWhatIsBeingTyped) {
    ProjectDocument& document = state().document();
    // The checks on other copies belong to a project whose opening is complete, which the fixture
    // does not do by itself.
    document.finishOpening();
    ASSERT_TRUE(document.followsOtherCopies());
    FrmUserInfo* form = open(1);
    typeOver(field<QLineEdit>(form, QStringLiteral("Extension")), QStringLiteral("777"));
    {
        auto elsewhere = Database::open(path);
        auto rs = elsewhere->openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        // The other copy changes member 2 while the typing is for member 1: unsaved text holds
        // back the whole update, not just changes to the same member.
        rs->findFirst(QStringLiteral("[LoadIndex] = 2"));
        rs->edit();
        rs->setValue(QStringLiteral("LastName"), QStringLiteral("Abbott"));
        rs->update();
        elsewhere->close();
    }
    EXPECT_FALSE(document.showOtherCopiesChanges());
    EXPECT_TRUE(form->close());
    // Closing saved the typed text, so nothing holds the change back now and it is taken over.
    EXPECT_TRUE(document.showOtherCopiesChanges());
}

TEST_F(FrmUserInfoTest, ATabTableWithTwoRowsForAMemberShowsTheFirst) {
    // Adds a second row behind the one from the fixture. The form must neither show this one nor
    // remove or add rows.
    state().project().database->execute(
        QStringLiteral("INSERT INTO \"Contact\" (\"LoadIndex\", \"Mobile\") VALUES (2, '0499 999 999')"));
    state().selection().choose(2);
    FrmUserInfo* form = open(2);
    clickTab(form, QStringLiteral("Contact"));
    EXPECT_EQ(field<QLineEdit>(form, QStringLiteral("Mobile"))->text(), QStringLiteral("0400 111 222"));
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 2), 2);
}

TEST_F(FrmUserInfoTest, ARecordAnotherCopyIsEditingKeepsWhatWasTypedUntilItCanBeSaved) {
    FrmUserInfo* form = open(1);
    // A process of its own holds the row, so the form's save runs into a hold it cannot end
    // itself.
    SecondCopy other(path);
    ASSERT_TRUE(other.ready);
    auto* firstName = field<QLineEdit>(form, QStringLiteral("FirstName"));
    typeOver(firstName, QStringLiteral("Ruthie"));
    // Two messages are expected: Retry tries the save again while the row is still held, which
    // brings up the question a second time, and Cancel then gives up, so the close is refused.
    dialogs->expectMessage(QStringLiteral("another user is changing this record"), MessageResult::Retry);
    dialogs->expectMessage(QStringLiteral("another user is changing this record"), MessageResult::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs->shown().back().buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(firstName->text(), QStringLiteral("Ruthie"));
    // The stored name can be read while the row is held, and is still the old one.
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("FirstName")), QVariant(QStringLiteral("Ruth")));

    // With the row free, the same text is saved without being typed again.
    other.release();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("FirstName")), QVariant(QStringLiteral("Ruthie")));
}

TEST_F(FrmUserInfoTest, AMemberDeletedByAnotherCopyWhileShownIsReported) {
    FrmUserInfo* form = open(1);
    typeOver(field<QLineEdit>(form, QStringLiteral("Extension")), QStringLiteral("299"));
    {
        auto elsewhere = Database::open(path);
        elsewhere->execute(QStringLiteral("DELETE FROM \"Tallimar\" WHERE \"LoadIndex\" = 1"));
        elsewhere->close();
    }
    // The first message comes from saving the typed text into a row that is gone, the second from
    // showing the member again on the new tab.
    dialogs->expectMessage(QStringLiteral("This record has been deleted by another user"));
    dialogs->expectMessage(QStringLiteral("This staff member has been deleted."));
    clickTab(form, QStringLiteral("Contact"));
    // Showing a tab normally makes the member's missing row, but for a deleted member that would
    // leave a row that belongs to nobody.
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 1), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), 1), 0);
    EXPECT_EQ(form->userNameLabel->text(), QString());
}

// The form's History button shows the member's moves oldest first, one row
// each, that no click or key changes; a member never moved gets a sentence
// instead of rows.
TEST_F(FrmUserInfoTest, TheHistoryViewListsTheMembersMovesReadOnly) {
    const QDateTime first(QDate(2026, 3, 2), QTime(9, 15));
    const QDateTime second(QDate(2026, 3, 5), QTime(16, 40));
    MoveRecord fromList{1, notPlacedFloor(), 0, 0, QStringLiteral("Level 2"), 1000, 500, QStringLiteral("Kim"), first};
    // The places are given with fractions to show the rounding in the list: 200.4 becomes 200 and
    // 299.6 becomes 300.
    MoveRecord upstairs{1,     QStringLiteral("Level 2"), 1000,  500, QStringLiteral("Level 3"), 200.4,
                        299.6, QStringLiteral("Default"), second};
    // The later move is recorded first, so the order in the list has to come from the times and
    // not from the order of recording.
    recordMove(*state().project().database, upstairs);
    recordMove(*state().project().database, fromList);
    const struct {
        int loadIndex;
        std::vector<QStringList> rows;
    } cases[] = {
        {1,
         {{QStringLiteral("(staff list)"), QStringLiteral("Level 2 (1000, 500)"), QStringLiteral("Kim"),
           QLocale().toString(first, QLocale::ShortFormat)},
          {QStringLiteral("Level 2 (1000, 500)"), QStringLiteral("Level 3 (200, 300)"), QStringLiteral("Default"),
           QLocale().toString(second, QLocale::ShortFormat)}}},
        {2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loadIndex);
        FrmUserInfo* form = open(c.loadIndex);
        ASSERT_TRUE(form);
        auto* button = form->findChild<QPushButton*>(QStringLiteral("CmdHistory"));
        ASSERT_NE(button, nullptr);
        button->click();
        // Found by its object name among the form's children, so the view belongs to the form that
        // opened it.
        auto* view = form->findChild<FrmMoveHistory*>(QStringLiteral("FrmMoveHistory"));
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        QTableWidget* grid = view->moves;
        ASSERT_EQ(grid->rowCount(), int(c.rows.size()));
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                QTableWidgetItem* cell = grid->item(row, column);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->text(), c.rows[size_t(row)].at(column)) << row << "," << column;
                EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable);
            }
        }
        // The sentence stands in for the rows, so it shows exactly when the grid has none.
        EXPECT_EQ(view->noMoves->isVisible(), c.rows.empty());
        if (grid->rowCount() > 0) {
            // Neither a double click nor typing opens a cell for editing.
            const QRect cell = grid->visualItemRect(grid->item(0, 2));
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::keyClick(grid, Qt::Key_F2);
            QTest::keyClicks(grid, QStringLiteral("Zed"));
            QTest::keyClick(grid, Qt::Key_Return);
            EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Kim"));
            // Read back from the database too, since a change could have reached the record
            // without showing in the cell.
            EXPECT_EQ(memberMoves(*state().project().database, 1)[0].loginName, QStringLiteral("Kim"));
        }
        view->close();
        // Flushed so that the next pass cannot find this view by name in place of the one it
        // opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An undo or a redo of a rename while the form shows the member: the form
// reads him again, unless something is typed for him, which stays.
TEST_F(FrmUserInfoTest, AnUndoneRenameShowsInTheFormUnlessSomethingIsTyped) {
    FrmUserInfo* form = open(1);
    ASSERT_TRUE(form);
    form->show();
    ProjectDocument& document = state().document();
    // Leaves the rename as the single step on the stack, so one undo goes back to the name before
    // it.
    document.undoStack().clear();
    ASSERT_TRUE(document.renameMember(1, QStringLiteral("Walker-Smith"), QStringLiteral("Ruth")));
    auto* lastName = field<QLineEdit>(form, QStringLiteral("LastName"));
    ASSERT_NE(lastName, nullptr);
    const struct {
        const char* step;
        // Undo and redo have the same signature, so one loop can run both: the first pass takes
        // the rename back and the second makes it again.
        bool (ProjectDocument::*replay)();
        const char* shown;
    } steps[] = {
        {"undone", &ProjectDocument::undo, "Walker"},
        {"redone", &ProjectDocument::redo, "Walker-Smith"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ASSERT_TRUE((document.*step.replay)());
        EXPECT_EQ(lastName->text(), QString::fromLatin1(step.shown));
        // The expected caption comes from the program's own function for the General tab, so the
        // test checks that the label follows the new name, not how the caption is built.
        EXPECT_EQ(form->userNameLabel->text(),
                  generalTabMemberCaption(QString::fromLatin1(step.shown), QStringLiteral("Ruth")));
    }
    typeOver(field<QLineEdit>(form, QStringLiteral("FirstName")), QStringLiteral("Ruthie"));
    ASSERT_TRUE(document.undo());
    // The undo changed the stored name, but the form did not read the member again: doing so would
    // have replaced the first name being typed. The last name therefore still shows the redone
    // one.
    EXPECT_EQ(lastName->text(), QStringLiteral("Walker-Smith"));
    EXPECT_EQ(field<QLineEdit>(form, QStringLiteral("FirstName"))->text(), QStringLiteral("Ruthie"));
}

}  // namespace
}  // namespace tallimar
