/*
 * Drives the information form's designer with real windows, mouse and keys, and checks what a
 * gesture does to the form, the database and the stored layout. SetUp makes a project with a
 * Contact tab of three fields; designContact shows that tab in design mode, and most tests go on
 * from there. Places are stored in twips while controls move in pixels, and storedPlace reads what
 * reached the layout table. A message must be announced to the dialogs double before the click
 * that raises it. The designer can make a tab's controls afresh, so tests look them up again by
 * column name after a change.
 */
#include "userinfo/ui/formdesigner.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/twips.h"
#include "project/projectchecks.h"
#include "projectfile.h"
#include "schemasnapshot.h"
#include "secondcopy.h"
#include "statefixture.h"
#include "userinfo/tabdesign.h"
#include "userinfo/ui/frmaddtab.h"
#include "userinfo/ui/frmtoolbox.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/ui/userinfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>

namespace tallimar {
namespace {

// The information form in design mode, driven through its real windows.
class FormDesignerTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
        project.addUser(QStringLiteral("Default"));
        Database& db = project.db();
        db.createTable(fieldDefsTableDef(QStringLiteral("Tallimar Field Defs")));
        project.addTab(QStringLiteral("Contact"));
        db.createTable(fieldDefsTableDef(QStringLiteral("Contact Field Defs")));
        db.appendField(QStringLiteral("Permissions"), FieldDef::ofType(QStringLiteral("Contact"), FieldType::YesNo));
        // One column for each kind of behaviour tested: plain text, a date with a button beside
        // it, and a checkbox. LoadIndex ties the row to its member and has no layout row.
        db.createTable({QStringLiteral("Contact"),
                        {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                         FieldDef::text(QStringLiteral("Mobile"), 100, true),
                         FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime),
                         FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo)}});
        project.addRow(QStringLiteral("Contact"), {{QStringLiteral("LoadIndex"), 1},
                                                   {QStringLiteral("Mobile"), QStringLiteral("0400 111 222")},
                                                   {QStringLiteral("Keys"), true}});
        // Each field has two layout rows, its own and one for its caption, named with _L. The
        // measures are twips, at 15 to a pixel in these tests: a left of 1560 is pixel 104.
        place(project, QStringLiteral("Mobile"), 1560, 240, 1440, 285);
        place(project, QStringLiteral("Mobile_L"), 600, 255, 720, 225);
        place(project, QStringLiteral("Start"), 1560, 900, 1440, 285);
        place(project, QStringLiteral("Start_L"), 600, 915, 720, 225);
        place(project, QStringLiteral("Keys"), 1560, 1500, 1440, 285);
        place(project, QStringLiteral("Keys_L"), 600, 1500, 720, 225);
        // Runs after the column was appended, because the user's row is older than the column and
        // has no value in it yet.
        db.execute(QStringLiteral("UPDATE \"Permissions\" SET \"Contact\" = 1"));
        path = project.path();
        project.close();

        // Fills in by hand what opening a project would set up, since there is no main window here
        // to do it.
        ProgramState& s = state();
        s.project().path = path;
        s.project().database = Database::open(path);
        // Keeps the wait short, because one test tries several changes while another copy holds
        // the tab's table.
        s.project().database->setLockTimeout(200);
        s.session().user.UserName = QStringLiteral("Default");
        s.session().user.ModifyInfo = true;
        // Entering design mode and each change made there need this right; ModifyInfo covers the
        // values typed in view mode.
        s.session().user.ModifyFields = true;
        s.project().options.UserInfoFontSize = 8;
        s.project().options.DisplayToolTips = true;
        s.project().staff = membersNumbered({0, 1});
        s.selection().choose(1);
    }

    // The form LoadUserForm made and keeps here, while it is open.
    FrmUserInfo* shownForm() const { return kept && !kept->isUnloaded() ? kept.data() : nullptr; }
    // Opens the form on a member, a new one when the last was closed.
    void loadForm(int loadIndex) {
        if (!shownForm()) kept = nullptr;
        LoadUserForm(state().document(), kept, nullptr, loadIndex);
    }

    void TearDown() override {
        if (FrmUserInfo* form = shownForm()) {
            dialogs->clear();
            // Unbound while both the form and the database still exist; the form is then deleted
            // before the connection is closed.
            form->binding.unbindAll();
            delete form;
        }
        // Windows that put off their own deletion are destroyed here, while the database they may
        // refer to is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (state().project().database) state().project().database->close();
        StateFixture::TearDown();
    }

    static void place(ProjectFile& project, const QString& name, int left, int top, int width, int height) {
        project.addRow(QStringLiteral("Contact Field Defs"), {{QStringLiteral("Name"), name},
                                                              {QStringLiteral("Left"), left},
                                                              {QStringLiteral("Top"), top},
                                                              {QStringLiteral("Width"), width},
                                                              {QStringLiteral("height"), height}});
    }

    Database& db() { return *state().project().database; }

    // The form on the Contact tab, in design mode.
    FrmUserInfo* designContact() {
        loadForm(1);
        FrmUserInfo* form = shownForm();
        if (!form) return nullptr;
        // The tab is found by its caption, not by a fixed position, and is chosen before the box
        // is clicked so that design mode starts on Contact.
        QTabBar* tabs = form->tabStrip->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == QLatin1String("Contact")) tabs->setCurrentIndex(i);
        }
        QTest::mouseClick(form->ChkDesignMode, Qt::LeftButton);
        form->activateWindow();
        // Later steps type into captions and check the focus, and a control has the focus only in
        // an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return form;
    }

    // Fields count from 1, so slot 0 is left out. Names match in any case, and -1 tells a test
    // that the form no longer has the field.
    static int indexOf(FrmUserInfo* form, const QString& column) {
        const auto& names = form->formFields.FieldNames;
        for (int i = 1; i < int(names.size()); ++i) {
            if (names[size_t(i)].compare(column, Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    }
    static QWidget* fieldOf(FrmUserInfo* form, const QString& column) {
        return form->fieldControl(indexOf(form, column));
    }
    static CaptionField* captionOf(FrmUserInfo* form, const QString& column) {
        return form->captionFields(indexOf(form, column));
    }

    // The stored place of a row of the Contact tab's layout, and how many rows have the name.
    std::optional<QRect> storedPlace(const QString& name, int* rows = nullptr) {
        auto defs = db().openRecordset(QStringLiteral("Contact Field Defs"));
        std::optional<QRect> found;
        int count = 0;
        // Reads on after a match, so that rows can reveal duplicates; with several rows of one
        // name the place returned is that of the last. The rectangle is in twips, and without a
        // match the count is 0 and the result empty.
        for (; !defs->eof(); defs->moveNext()) {
            if (defs->value(QStringLiteral("Name")).toString() != name) continue;
            ++count;
            found = QRect(defs->value(QStringLiteral("Left")).toInt(), defs->value(QStringLiteral("Top")).toInt(),
                          defs->value(QStringLiteral("Width")).toInt(), defs->value(QStringLiteral("height")).toInt());
        }
        if (rows) *rows = count;
        return found;
    }

    QStringList columnsOf(const QString& table) {
        QStringList names;
        for (const FieldDef& field : db().tableDef(table).fields) names << field.name;
        return names;
    }

    // A drag with the left button between two points of a control where it
    // stood when pressed; the mouse stays put while the control moves under it.
    static void drag(QWidget* control, QPoint from, QPoint to) {
        // Mouse positions are relative to the control, which moves during the drag, so each point
        // is shifted back by the distance covered so far. Dragging from 5,5 to 25,15 first moves
        // to 15,10. Once the control has followed by 10,5, the target 25,15 is sent as 15,10, and
        // after the second move it is released at 5,5.
        const QPoint origin = control->pos();
        const auto at = [&](QPoint point) { return point + origin - control->pos(); };
        QTest::mousePress(control, Qt::LeftButton, {}, from);
        QTest::mouseMove(control, at(from + (to - from) / 2));
        QTest::mouseMove(control, at(to));
        QTest::mouseRelease(control, Qt::LeftButton, {}, at(to));
    }

    // The toolbox's delete button, once a field is selected.
    static void pressDeleteField(FrmUserInfo* form) {
        // Goes through the real button, which ignores a click while disabled, so a field must be
        // selected first.
        QTest::mouseClick(form->designer->toolbox()->CmdDeletefield, Qt::LeftButton);
    }

    QString path;
    QPointer<FrmUserInfo> kept;
};

TEST_F(FormDesignerTest, TheFormDesignerBoxOpensTheToolboxAndItsWindowControlEndsDesignMode) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    FrmToolbox* toolbox = form->designer->toolbox();
    ASSERT_TRUE(toolbox);
    EXPECT_TRUE(toolbox->isVisible());
    EXPECT_EQ(toolbox->windowTitle(), QStringLiteral("Form Designer"));
    EXPECT_TRUE(state().document().designing());
    EXPECT_TRUE(form->designModeHolds());
    struct Button {
        const char* name;
        const char* caption;
        const char* tip;
    };
    for (const Button& b :
         std::initializer_list<Button>{{"CmdTextbox", "Text", "Click to add a Text field to the form"},
                                       {"cmdCheckbox", "Check", "Click to add a Checkbox field to the form"},
                                       {"cmdPicture", "Picture", "Click to add a Picture field to the form"},
                                       {"cmdNumber", "Number", "Click to add a Number field to the form"},
                                       {"cmdDate", "Date", "Click to add a Date field to the form"},
                                       {"CmdMemo", "Memo", "Click to add a Memo field to the form"},
                                       {"CmdDeletefield", "Delete Field", "Deletes selected field"},
                                       {"cmdAddTab", "AddTab", "Adds a new tab to the form"},
                                       {"cmdDeleteTab", "Delete Tab", "Deletes the currently displayed tab"}}) {
        // Finds the button by its object name, so a renamed button fails here before its caption
        // is compared.
        auto* button = toolbox->findChild<QAbstractButton*>(QLatin1String(b.name));
        ASSERT_TRUE(button) << b.name;
        EXPECT_EQ(button->text(), QLatin1String(b.caption)) << b.name;
        EXPECT_EQ(button->toolTip(), QLatin1String(b.tip)) << b.name;
    }
    // Nothing is selected yet, so there is nothing to delete.
    EXPECT_FALSE(toolbox->CmdDeletefield->isEnabled());

    // Closing the window has to reach the form's box, the document and the designer alike; if one
    // of them stayed in design mode, they would disagree about what the user may do.
    toolbox->close();
    EXPECT_FALSE(form->ChkDesignMode->isChecked());
    EXPECT_FALSE(state().document().designing());
    EXPECT_FALSE(form->designer->active());
    // Back in view mode: values can be typed again.
    EXPECT_FALSE(qobject_cast<QLineEdit*>(fieldOf(form, QStringLiteral("Mobile")))->isReadOnly());
}

TEST_F(FormDesignerTest, WithoutToolTipsTheToolboxShowsNone) {
    // Set before the form is opened, so the toolbox is made with the option already off.
    state().project().options.DisplayToolTips = false;
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form && form->designer->toolbox());
    for (const QAbstractButton* button : form->designer->toolbox()->findChildren<QAbstractButton*>()) {
        EXPECT_TRUE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
}

TEST_F(FormDesignerTest, EachToolboxButtonAddsAFieldOfItsKindShownOnTheForm) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    FrmToolbox* toolbox = form->designer->toolbox();
    // The names show the numbering: the kind and the first free number, so a second text field
    // later becomes Text2.
    struct Case {
        QAbstractButton* button;
        const char* name;
        int type;
    };
    for (const Case& c :
         {Case{toolbox->CmdTextbox, "Text1", FieldType::Text},
          Case{toolbox->cmdCheckbox, "Checkbox1", FieldType::YesNo},
          Case{toolbox->cmdPicture, "Picture1", FieldType::Binary},
          Case{toolbox->cmdNumber, "Number1", FieldType::Single}, Case{toolbox->cmdDate, "Date1", FieldType::DateTime},
          Case{toolbox->CmdMemo, "Memo1", FieldType::Memo}}) {
        // Marks the kind first, so that boldKind() returning to 0 shows that adding the field has
        // cleared the mark.
        toolbox->setKindButton(c.type);
        QTest::mouseClick(c.button, Qt::LeftButton);
        const TableDef design = db().tableDef(QStringLiteral("Contact"));
        const FieldDef* column = design.field(QLatin1String(c.name));
        ASSERT_TRUE(column) << c.name;
        EXPECT_EQ(column->type, c.type) << c.name;
        // Looked up after the click by the new column's name, as the control did not exist before.
        QWidget* control = fieldOf(form, QLatin1String(c.name));
        ASSERT_TRUE(control) << c.name;
        EXPECT_TRUE(control->isVisible()) << c.name;
        EXPECT_EQ(toolbox->boldKind(), 0) << c.name;
        EXPECT_TRUE(toolbox->isEnabled());
    }
    // The member's values are still shown after the tab was made afresh.
    EXPECT_EQ(qobject_cast<QLineEdit*>(fieldOf(form, QStringLiteral("Mobile")))->text(),
              QStringLiteral("0400 111 222"));
    // The text button answers the right mouse button too.
    QTest::mouseClick(toolbox->CmdTextbox, Qt::RightButton);
    EXPECT_TRUE(columnsOf(QStringLiteral("Contact")).contains(QStringLiteral("Text2")));
}

TEST_F(FormDesignerTest, DeletingAFieldIsRefusedOrAskedAndDropsItsColumn) {
    // Makes Start one of the project's display fields, which is what protects it from deletion
    // further down.
    state().project().displayField1.TableName = QStringLiteral("Contact");
    state().project().displayField1.FieldName = QStringLiteral("Start");
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    // The toolbox's button waits for a selection; the pop-up's entry says it is missing.
    EXPECT_FALSE(form->designer->toolbox()->CmdDeletefield->isEnabled());
    dialogs->expectMessage(QStringLiteral("Select a field to delete."));
    // Calls the designer directly, as the pop-up's entry would, because the toolbox button is
    // disabled without a selection.
    form->designer->deleteSelectedField();
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Information);

    // A display field of the plan stays.
    QTest::mouseClick(fieldOf(form, QStringLiteral("Start")), Qt::LeftButton, {}, QPoint(3, 3));
    dialogs->expectMessage(QStringLiteral("This field cannot be deleted because it is an optional display field."));
    // The refusal is the one message announced: for a protected field the question about losing
    // data is not put at all.
    pressDeleteField(form);

    // Answered No, nothing goes; Yes drops the column and its rows.
    QTest::mouseClick(fieldOf(form, QStringLiteral("Mobile")), Qt::LeftButton, {}, QPoint(3, 3));
    dialogs->expectMessage(QStringLiteral("If you delete this field, you will lose the data it contains. Continue?"),
                           MessageResult::No);
    // Mobile is still selected after the answer No, and its column is still there.
    pressDeleteField(form);
    EXPECT_TRUE(columnsOf(QStringLiteral("Contact")).contains(QStringLiteral("Mobile")));
    // The start of the text is enough for the dialogs double to match the message.
    dialogs->expectMessage(QStringLiteral("If you delete this field"), MessageResult::Yes);
    // The Delete key takes the same way as the button, question included.
    QTest::keyClick(fieldOf(form, QStringLiteral("Mobile")), Qt::Key_Delete);
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Delete Field"));
    EXPECT_FALSE(columnsOf(QStringLiteral("Contact")).contains(QStringLiteral("Mobile")));
    // Both layout rows go with the column; one left behind would describe a field that no longer
    // exists.
    EXPECT_FALSE(storedPlace(QStringLiteral("Mobile")));
    EXPECT_FALSE(storedPlace(QStringLiteral("Mobile_L")));
    EXPECT_EQ(indexOf(form, QStringLiteral("Mobile")), -1);
    EXPECT_TRUE(fieldOf(form, QStringLiteral("Start")));

    // A core field of the General tab stays.
    QTabBar* tabs = form->tabStrip->tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    // Clicking a caption selects its field as well, which is why the refusal below names
    // Extension.
    QTest::mouseClick(captionOf(form, QStringLiteral("Extension")), Qt::LeftButton, {}, QPoint(3, 3));
    dialogs->expectMessage(QStringLiteral("The field: 'Extension' Can't be deleted"));
    pressDeleteField(form);
    EXPECT_TRUE(columnsOf(QStringLiteral("Tallimar")).contains(QStringLiteral("Extension")));
}

TEST_F(FormDesignerTest, TypingOverACaptionRenamesTheColumnAndBothRowsOrPutsTheOldNameBack) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    // What is typed and the message it must raise. 49 characters are one more than allowed, and
    // Start is already a column of this tab.
    struct Refusal {
        QString typed;
        QString message;
    };
    for (const Refusal& r :
         {Refusal{QStringLiteral("Ph.one"), QStringLiteral("'Ph.one' is not a valid field name.")},
          Refusal{QString(), QStringLiteral("'' is not a valid field name.")},
          Refusal{QString(49, QLatin1Char('n')), QStringLiteral("Field names cannot be longer than  48 characters.")},
          Refusal{QStringLiteral("Start"), QStringLiteral("A field already exists with the name 'Start'")}}) {
        // Fetched anew in each pass and once more after the refusal, so the test never relies on a
        // caption the form may have replaced.
        CaptionField* caption = captionOf(form, QStringLiteral("Mobile"));
        QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(caption->hasFocus());
        // The click selects the whole caption, so what is typed replaces the old name and is not
        // inserted into it.
        EXPECT_EQ(caption->selectedText(), QStringLiteral("Mobile"));
        // Typing an empty string sends no keys, so Backspace removes the selected text to leave
        // the caption really empty.
        if (r.typed.isEmpty()) QTest::keyClick(caption, Qt::Key_Backspace);
        QTest::keyClicks(caption, r.typed);
        dialogs->expectMessage(r.message);
        // The new name is checked when the caption loses the focus. This click on another field is
        // therefore what raises the message, and the message has to be announced before it.
        QTest::mouseClick(fieldOf(form, QStringLiteral("Start")), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Invalid Field Name"));
        EXPECT_EQ(captionOf(form, QStringLiteral("Mobile"))->text(), QStringLiteral("Mobile"));
        // The order of the columns is compared too, so a refused name must not have caused the
        // table to be built again differently.
        EXPECT_EQ(columnsOf(QStringLiteral("Contact")), (QStringList{"LoadIndex", "Mobile", "Start", "Keys"}));
    }

    CaptionField* caption = captionOf(form, QStringLiteral("Mobile"));
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClicks(caption, QStringLiteral("Phone"));
    QTest::mouseClick(fieldOf(form, QStringLiteral("Start")), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(columnsOf(QStringLiteral("Contact")), (QStringList{"LoadIndex", "Phone", "Start", "Keys"}));
    // The click that took the focus from the caption selected the field it fell on.
    EXPECT_EQ(form->formFields.CurrentIndex, indexOf(form, QStringLiteral("Start")));
    // The place is carried over to the new name: these are the four measures SetUp gave to Mobile.
    EXPECT_EQ(storedPlace(QStringLiteral("Phone")), QRect(1560, 240, 1440, 285));
    EXPECT_TRUE(storedPlace(QStringLiteral("Phone_L")));
    EXPECT_FALSE(storedPlace(QStringLiteral("Mobile")));
    EXPECT_FALSE(storedPlace(QStringLiteral("Mobile_L")));
    // The field stands where it stood and still shows the member's value.
    auto* phone = qobject_cast<QLineEdit*>(fieldOf(form, QStringLiteral("Phone")));
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->geometry(), twipsToPixels(QRect(1560, 240, 1440, 285)));
    EXPECT_EQ(phone->text(), QStringLiteral("0400 111 222"));
}

TEST_F(FormDesignerTest, DraggingAFieldTakesItsCaptionAndDateButtonAndStoresBothRowsOnce) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    QWidget* start = fieldOf(form, QStringLiteral("Start"));
    CaptionField* caption = captionOf(form, QStringLiteral("Start"));
    const int index = indexOf(form, QStringLiteral("Start"));
    const QPoint fieldBefore = start->pos();
    const QPoint captionBefore = caption->pos();
    // 300 twips to the right, 150 down.
    drag(start, QPoint(5, 5), QPoint(25, 15));
    // From 5,5 to 25,15 is 20 pixels to the right and 10 down, and the caption moves by the same
    // distance.
    EXPECT_EQ(start->pos(), fieldBefore + QPoint(20, 10));
    EXPECT_EQ(caption->pos(), captionBefore + QPoint(20, 10));
    // The date button follows the field. A QRect's right edge is its last pixel inside, so one
    // pixel more puts the button directly beside the field.
    EXPECT_EQ(form->dateButtons(index)->pos(), start->geometry().topRight() + QPoint(1, 0));
    int rows = 0;
    // Left 1560 + 300 = 1860 and top 900 + 150 = 1050, with the size as it was.
    EXPECT_EQ(storedPlace(QStringLiteral("Start"), &rows), QRect(1860, 1050, 1440, 285));
    // Still one row, so the move changed the stored row and did not add another beside it.
    EXPECT_EQ(rows, 1);
    // The caption's corner moves from 600,915 by the same 300 and 150 twips to 900,1065.
    EXPECT_EQ(storedPlace(QStringLiteral("Start_L"), &rows)->topLeft(), QPoint(900, 1065));
    EXPECT_EQ(rows, 1);
    // The selection is marked and the anchors stand around the field.
    EXPECT_EQ(caption->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xC0));
    EXPECT_EQ(start->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    EXPECT_TRUE(form->designer->toolbox()->CmdDeletefield->isEnabled());
    // The toolbox marks the kind of the selected field, here a date.
    EXPECT_EQ(form->designer->toolbox()->boldKind(), FieldType::DateTime);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(form->designer->anchor(n)->isVisible()) << n;
    // The anchors run clockwise from the top left corner: 1 top left, 2 top middle, 3 top right, 4
    // right middle, 5 bottom right. Anchor 1 starts 6 pixels up and to the left of the field and
    // anchor 5 one pixel past its last corner, so both stand outside it.
    EXPECT_EQ(form->designer->anchor(1)->pos(), start->pos() - QPoint(6, 6));
    EXPECT_EQ(form->designer->anchor(5)->pos(), start->geometry().bottomRight() + QPoint(1, 1));

    // A caption dragged alone leaves its field; the highlight moves to it.
    CaptionField* mobileCaption = captionOf(form, QStringLiteral("Mobile"));
    QWidget* mobile = fieldOf(form, QStringLiteral("Mobile"));
    const QPoint mobileAt = mobile->pos();
    const QPoint mobileCaptionAt = mobileCaption->pos();
    // Dragged straight down by 20 pixels, which is 300 twips.
    drag(mobileCaption, QPoint(3, 3), QPoint(3, 23));
    EXPECT_EQ(mobileCaption->pos(), mobileCaptionAt + QPoint(0, 20));
    EXPECT_EQ(mobile->pos(), mobileAt);
    // The caption's top goes from 255 to 555 while the row of the field itself keeps its place.
    EXPECT_EQ(storedPlace(QStringLiteral("Mobile_L"))->topLeft(), QPoint(600, 555));
    EXPECT_EQ(storedPlace(QStringLiteral("Mobile")), QRect(1560, 240, 1440, 285));
    // The highlight must leave the former selection completely, caption and field alike, or two
    // fields would look selected.
    EXPECT_NE(caption->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xC0));
    EXPECT_NE(start->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    EXPECT_FALSE(form->designer->anchor(1)->isVisible());
}

TEST_F(FormDesignerTest, PullingAnAnchorSizesTheSelectedFieldAndStoresIt) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    QWidget* mobile = fieldOf(form, QStringLiteral("Mobile"));
    QTest::mouseClick(mobile, Qt::LeftButton, {}, QPoint(3, 3));
    const QRect before = mobile->geometry();
    // Anchor 4, the middle of the right edge, pulled 10 pixels right (and down, which it ignores).
    drag(form->designer->anchor(4), QPoint(2, 2), QPoint(12, 7));
    EXPECT_EQ(mobile->geometry().topLeft(), before.topLeft());
    EXPECT_EQ(mobile->height(), before.height());
    // Only growth is required, not an exact width; the next check ties the stored place to
    // whatever size came out.
    EXPECT_GT(mobile->width(), before.width());
    // What is stored is the place on the screen turned back into twips, so the field looks the
    // same when the tab is shown again.
    EXPECT_EQ(storedPlace(QStringLiteral("Mobile")), pixelsToTwips(mobile->geometry()));
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(form->designer->anchor(n)->isVisible()) << n;
    // Anchor 3 has moved along with the right edge, so the next pull starts from the new outline.
    EXPECT_EQ(form->designer->anchor(3)->pos(), QPoint(mobile->geometry().right() + 1, mobile->y() - 6));

    // Anchor 2, the middle of the top edge, pulled up: the bottom edge stays.
    const QRect sized = mobile->geometry();
    drag(form->designer->anchor(2), QPoint(2, 2), QPoint(9, -8));
    // Pulled 10 pixels up and 7 to the right. The top edge moves and the bottom one stays, so the
    // field grows upwards, and the sideways part changes neither x nor width.
    EXPECT_EQ(mobile->geometry().bottom(), sized.bottom());
    EXPECT_LT(mobile->y(), sized.y());
    EXPECT_EQ(mobile->x(), sized.x());
    EXPECT_EQ(mobile->width(), sized.width());
    EXPECT_EQ(storedPlace(QStringLiteral("Mobile")), pixelsToTwips(mobile->geometry()));
}

TEST_F(FormDesignerTest, ACheckboxClickedWhileDesignedKeepsItsValueAndStoresNoSize) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    auto* keys = qobject_cast<QCheckBox*>(fieldOf(form, QStringLiteral("Keys")));
    ASSERT_TRUE(keys);
    EXPECT_TRUE(keys->isChecked());
    // A press and release on a checkbox would normally switch it, so the designer has to keep
    // these mouse events from the box.
    drag(keys, QPoint(3, 3), QPoint(13, 3));
    EXPECT_TRUE(keys->isChecked());
    // Ten pixels are 150 twips, so left becomes 1710. Width and height are still the ones SetUp
    // stored, not the checkbox's own size on the screen.
    EXPECT_EQ(storedPlace(QStringLiteral("Keys")), QRect(1710, 1500, 1440, 285));
    // Leaves design mode before reading the row, so that a value saved on the way out would show
    // up as well.
    QTest::mouseClick(form->ChkDesignMode, Qt::LeftButton);
    auto row = db().openRecordset(QStringLiteral("Contact"));
    EXPECT_TRUE(row->value(QStringLiteral("Keys")).toBool());
}

TEST_F(FormDesignerTest, TheRightButtonOnTheBareAreaOrATabAsksForTheDesignersMenu) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    // The form does not open the menu itself but asks for it with a signal, so the test counts the
    // requests.
    QSignalSpy asked(form, &FrmUserInfo::designerPopupRequested);
    QTest::mouseClick(form->PicFieldsBack, Qt::RightButton, {}, QPoint(form->PicFieldsBack->width() - 5, 5));
    QTest::mouseClick(form->tabStrip->tabs(), Qt::RightButton, {}, form->tabStrip->tabs()->tabRect(0).center());
    EXPECT_EQ(asked.count(), 2);
    QTest::mouseClick(form->ChkDesignMode, Qt::LeftButton);
    QTest::mouseClick(form->PicFieldsBack, Qt::RightButton, {}, QPoint(form->PicFieldsBack->width() - 5, 5));
    // The count stays at 2: outside design mode the same click asks for nothing.
    EXPECT_EQ(asked.count(), 2);
}

TEST_F(FormDesignerTest, TheAddTabWindowChecksTheNameAndTheNewTabIsOffered) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    QTest::mouseClick(form->designer->toolbox()->cmdAddTab, Qt::LeftButton);
    // Modal, yet opened without blocking, since the test goes on and finds it as a child of the
    // form.
    auto* window = form->findChild<FrmAddTab*>(QStringLiteral("FrmAddTab"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Tab"));
    ASSERT_EQ(window->LstTemplate->count(), 1);  // no templates file here
    // The entry comes already selected, so the refusals below are about the name alone and not
    // about a missing template.
    EXPECT_EQ(window->LstTemplate->currentItem()->text(), QStringLiteral("Blank Tab"));
    struct Refusal {
        QString typed;
        QString message;
    };
    for (const Refusal& r :
         {Refusal{QStringLiteral("   "), QStringLiteral("Please enter a name for the new tab.")},
          Refusal{QString(41, QLatin1Char('x')), QStringLiteral("The Tab name cannot be more than 40 characters.")},
          Refusal{QStringLiteral("Kit|Bag"), QStringLiteral("'Kit|Bag' is not a valid tab name.")},
          Refusal{QStringLiteral("permissions"), QStringLiteral("There is already a tab named 'permissions'")}}) {
        window->txtTabName->setText(r.typed);
        dialogs->expectMessage(r.message);
        QTest::mouseClick(window->CmdOK, Qt::LeftButton);
        EXPECT_TRUE(window->isVisible()) << r.typed.toStdString();
        // A refused name leaves the window open with the text as typed, blanks included, for the
        // user to correct.
        EXPECT_EQ(window->txtTabName->text(), r.typed);
    }
    // The blanks around the name are dropped, so the table and the tab below are called Equipment.
    window->txtTabName->setText(QStringLiteral("  Equipment "));
    QTest::mouseClick(window->CmdOK, Qt::LeftButton);
    // Runs deletions that were put off to the event loop, so a closed window is really gone before
    // the form is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(db().hasTable(QStringLiteral("Equipment")));
    QTabBar* tabs = form->tabStrip->tabs();
    // General, Contact and the new tab, which comes last.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Equipment"));
    // The tab shown stays selected with its fields.
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));
    EXPECT_TRUE(fieldOf(form, QStringLiteral("Mobile")));
}

TEST_F(FormDesignerTest, AProjectThatClosesEndsDesignModeAndTakesTheAddTabWindow) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    QTest::mouseClick(form->designer->toolbox()->cmdAddTab, Qt::LeftButton);
    // A QPointer becomes null when its object is destroyed, which lets the test see that the
    // window has gone.
    QPointer<FrmAddTab> window = form->findChild<FrmAddTab*>(QStringLiteral("FrmAddTab"));
    ASSERT_TRUE(window);
    // The binding lets go of its controls and its source before the document closes the project
    // beneath it.
    form->binding.unbindAll();
    form->binding.setRecordSource(QString());
    form->binding.refresh();
    state().document().close();
    // Deferred deletions wait for the event loop, so without this line the window could still
    // exist when it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(form->designer->active());
    EXPECT_FALSE(state().document().designing());
}

TEST_F(FormDesignerTest, TheTemplateListSuggestsTheTemplatesName) {
    // A templates file of one template, made here.
    const QString templates = folder.filePath(QStringLiteral("PreDefined.Tab"));
    {
        auto file = Database::create(templates);
        file->createTable({QStringLiteral("Emergency"),
                           {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                            FieldDef::text(QStringLiteral("Contact Name"), 50, true)}});
        file->createTable(fieldDefsTableDef(QStringLiteral("Emergency field defs")));
        file->close();
    }
    // Made directly with the path of the templates file, because the form in this fixture finds
    // none and would offer Blank Tab alone.
    FrmAddTab window(db(), state().document().session(), templates);
    ASSERT_EQ(window.LstTemplate->count(), 2);
    QListWidgetItem* entry = window.LstTemplate->item(1);
    // An item view takes its mouse events on the viewport, and visualItemRect gives the row's
    // place in the viewport's coordinates.
    QTest::mouseClick(window.LstTemplate->viewport(), Qt::LeftButton, {},
                      window.LstTemplate->visualItemRect(entry).center());
    EXPECT_EQ(window.txtTabName->text(), QStringLiteral("Emergency"));
    // Accepted without any typing, so the name suggested by the template is enough to make the
    // tab.
    QTest::mouseClick(window.CmdOK, Qt::LeftButton);
    EXPECT_EQ(window.addedTab(), QStringLiteral("Emergency"));
    // Contact Name shows that the template was used: a blank tab would have LoadIndex alone.
    EXPECT_EQ(columnsOf(QStringLiteral("Emergency")), (QStringList{"LoadIndex", "Contact Name"}));
}

TEST_F(FormDesignerTest, DeletingATabAsksThenDropsItAndShowsGeneral) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    FrmToolbox* toolbox = form->designer->toolbox();
    dialogs->expectMessage(QStringLiteral("If you delete this Tab, you will lose the data it contains. Continue?"),
                           MessageResult::No);
    QTest::mouseClick(toolbox->cmdDeleteTab, Qt::LeftButton);
    // Answered No, the tab keeps its table and the form still shows its fields.
    EXPECT_TRUE(db().hasTable(QStringLiteral("Contact")));
    EXPECT_TRUE(fieldOf(form, QStringLiteral("Mobile")));

    dialogs->expectMessage(QStringLiteral("If you delete this Tab"), MessageResult::Yes);
    QTest::mouseClick(toolbox->cmdDeleteTab, Qt::LeftButton);
    EXPECT_FALSE(db().hasTable(QStringLiteral("Contact")));
    EXPECT_FALSE(db().hasTable(QStringLiteral("Contact Field Defs")));
    // The Permissions table stays and loses just the column named after the tab.
    const TableDef permissions = db().tableDef(QStringLiteral("Permissions"));
    EXPECT_FALSE(permissions.field(QStringLiteral("Contact")));
    // General is the one tab left, so the form has to move to it and load its fields in place of
    // those dropped.
    EXPECT_EQ(form->tabStrip->tabs()->count(), 1);
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("General"));
    EXPECT_TRUE(fieldOf(form, QStringLiteral("LastName")));

    // General is refused straight away, with no question about losing data.
    dialogs->expectMessage(QStringLiteral("The 'GENERAL' tab Can't be deleted"));
    QTest::mouseClick(toolbox->cmdDeleteTab, Qt::LeftButton);
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Delete Tab"));
}

TEST_F(FormDesignerTest, ChangesAnotherCopyRefusesLeaveTheTabAsItWasAndSaySo) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    // Holds the Contact table open for the rest of the test, so adding a field, deleting one and
    // deleting the tab must all fail.
    SecondCopy other(path, QStringLiteral("open-table"), QStringLiteral("Contact"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    // Selecting the field stores its place (the layout table is not held).
    QTest::mouseClick(fieldOf(form, QStringLiteral("Mobile")), Qt::LeftButton, {}, QPoint(3, 3));
    // Taken after the click, so whatever selecting the field has stored is already part of the
    // state compared at the end.
    const QString before = schemaSnapshot(db());

    dialogs->expectMessage(QStringLiteral("Cannot add field. "));
    QTest::mouseClick(form->designer->toolbox()->CmdTextbox, Qt::LeftButton);
    // The delete button needs a selection, and the attempt to add a field may have ended the
    // earlier one.
    QTest::mouseClick(fieldOf(form, QStringLiteral("Mobile")), Qt::LeftButton, {}, QPoint(3, 3));
    // One press raises two messages, so both are announced in the order they appear: the question,
    // answered Yes, and then the failure.
    dialogs->expectMessage(QStringLiteral("If you delete this field"), MessageResult::Yes);
    dialogs->expectMessage(QStringLiteral("Cannot delete field. "));
    pressDeleteField(form);
    dialogs->expectMessage(QStringLiteral("If you delete this Tab"), MessageResult::Yes);
    dialogs->expectMessage(QStringLiteral("can't remove tab. It is in use by at least one other user."));
    QTest::mouseClick(form->designer->toolbox()->cmdDeleteTab, Qt::LeftButton);

    EXPECT_EQ(schemaSnapshot(db()), before);
    // The tab is shown as it was, on the member's row.
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));
    auto* mobile = qobject_cast<QLineEdit*>(fieldOf(form, QStringLiteral("Mobile")));
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->text(), QStringLiteral("0400 111 222"));
}

// A right withdrawn while the form is designed (by the permissions window)
// keeps the user from every further change, told under the form's title,
// and a user without it cannot enter design mode even by a hidden box.
TEST_F(FormDesignerTest, WithoutTheRightToModifyFieldsTheDesignerChangesNothingAndSaysSo) {
    FrmUserInfo* form = designContact();
    ASSERT_TRUE(form);
    // Withdrawn after design mode was entered, so the toolbox is still open and each operation has
    // to look at the right for itself.
    state().session().user.ModifyFields = false;
    const QString before = schemaSnapshot(db());
    const QString refusal = QStringLiteral("You do not have permission to change the information form.");
    FrmToolbox* toolbox = form->designer->toolbox();

    struct Case {
        const char* operation;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"add field", [&] { QTest::mouseClick(toolbox->CmdTextbox, Qt::LeftButton); }},
        {"delete field", [&] { form->designer->deleteField(QStringLiteral("Mobile")); }},
        {"add tab", [&] { QTest::mouseClick(toolbox->cmdAddTab, Qt::LeftButton); }},
        {"delete tab", [&] { QTest::mouseClick(toolbox->cmdDeleteTab, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        dialogs->expectMessage(refusal);
        c.run();
        // Checked in each pass, so an operation that stays silent cannot be covered by the message
        // of the next one.
        dialogs->verifyAllConsumed();
        ASSERT_FALSE(dialogs->shown().empty());
        EXPECT_EQ(dialogs->shown().back().title, form->windowTitle());
        EXPECT_EQ(schemaSnapshot(db()), before);
        // Adding a tab must be refused before its window opens, not when the name is accepted.
        EXPECT_FALSE(form->findChild<FrmAddTab*>(QStringLiteral("FrmAddTab")));
    }
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("Contact"));

    // The withdrawn right, once applied, ends design mode.
    state().document().requestPermissionsApplied();
    EXPECT_FALSE(form->ChkDesignMode->isChecked());
    ASSERT_FALSE(state().document().designing());
    // The designer has no toolbox from here on, so the pointer taken at the start of the test must
    // not be used again.
    EXPECT_FALSE(form->designer->toolbox());
    // A program can click a hidden box all the same, so hiding it does not keep anyone out and the
    // form has to refuse by itself.
    form->ChkDesignMode->hide();
    dialogs->expectMessage(refusal);
    form->ChkDesignMode->click();
    // The click ticked the box, so the refusal also has to take the tick away again.
    EXPECT_FALSE(form->ChkDesignMode->isChecked());
    EXPECT_FALSE(state().document().designing());
    EXPECT_FALSE(form->designer->toolbox());
}

}  // namespace
}  // namespace tallimar

namespace tallimar {
namespace {

// The two columns the synchronisation with the company directory keeps on
// the General tab are as fixed as its core fields: their captions cannot be
// typed over and deleting them is refused; out of design mode the member's
// key is shown but cannot be changed.
TEST_F(FormDesignerTest, TheDirectoryColumnsCannotBeRenamedDeletedOrTypedInto) {
    // The project made in SetUp has neither column, so both are added before the form is loaded
    // and builds its fields.
    db().appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("DirectoryKey"), 64, true));
    db().appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("LeftDirectory"), FieldType::YesNo));
    db().execute(QStringLiteral("UPDATE \"Tallimar\" SET \"DirectoryKey\" = 'uuid-1', \"LeftDirectory\" = 1"));
    loadForm(1);
    FrmUserInfo* form = shownForm();
    ASSERT_TRUE(form);
    auto* key = qobject_cast<QLineEdit*>(fieldOf(form, QStringLiteral("DirectoryKey")));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->text(), QStringLiteral("uuid-1"));
    EXPECT_TRUE(key->isReadOnly());
    // Another field of the same tab still takes typing, so the lock belongs to the column and not
    // to the whole form.
    EXPECT_FALSE(qobject_cast<QLineEdit*>(fieldOf(form, QStringLiteral("Extension")))->isReadOnly());
    key->setFocus();
    // The read-only field ignores the keys even though it was given the focus.
    QTest::keyClicks(key, QStringLiteral("forged"));
    EXPECT_EQ(key->text(), QStringLiteral("uuid-1"));

    QTest::mouseClick(form->ChkDesignMode, Qt::LeftButton);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    for (const char* column : {"DirectoryKey", "LeftDirectory"}) {
        SCOPED_TRACE(column);
        CaptionField* caption = captionOf(form, QLatin1String(column));
        ASSERT_TRUE(caption);
        EXPECT_TRUE(caption->isReadOnly());
        // Typing over it goes nowhere; a focus that leaves it renames nothing.
        QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::keyClicks(caption, QStringLiteral("Renamed"));
        // Takes the focus away from the caption, the moment at which an ordinary caption would
        // rename its column.
        QTest::mouseClick(fieldOf(form, QStringLiteral("Extension")), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(captionOf(form, QLatin1String(column))->text(), QLatin1String(column));

        // The click before this selected Extension, so the column is selected again for the delete
        // button to act on it.
        QTest::mouseClick(captionOf(form, QLatin1String(column)), Qt::LeftButton, {}, QPoint(3, 3));
        dialogs->expectMessage(QStringLiteral("The field: '") + QLatin1String(column) +
                               QStringLiteral("' Can't be deleted"));
        pressDeleteField(form);
    }
    // The two columns were appended last, so finding them at the end under their own names shows
    // that neither was renamed or dropped.
    EXPECT_EQ(columnsOf(QStringLiteral("Tallimar")).mid(columnsOf(QStringLiteral("Tallimar")).size() - 2),
              (QStringList{QStringLiteral("DirectoryKey"), QStringLiteral("LeftDirectory")}));
    // Leaves design mode first, so that anything written on the way out would show in the stored
    // key.
    QTest::mouseClick(form->ChkDesignMode, Qt::LeftButton);
    EXPECT_EQ(db().openRecordset(QStringLiteral("Tallimar"))->value(QStringLiteral("DirectoryKey")).toString(),
              QStringLiteral("uuid-1"));
}

}  // namespace
}  // namespace tallimar
