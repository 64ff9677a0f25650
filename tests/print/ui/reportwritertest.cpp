/*
 * Drives the Report Writer as a user does, with button clicks, mouse drags and scroll bars, then
 * compares what it shows with what the project database holds. Answers to dialogs are queued
 * before the action that needs them, and a modal column chooser is operated from a timer set
 * before it opens. Positions in the sample are in twips, 15 to a pixel, and are turned into pixels
 * for the mouse. The last tests cover handing the report to the print dialog and a user without
 * the right to modify reports.
 */
#include "printwindowsfixture.h"

#include "platform/database.h"
#include "print/ui/frmcolumns.h"
#include "print/ui/reportsampleview.h"
#include "rights.h"

#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace tallimar {
namespace {

class ReportWriterTest : public PrintWindowsFixture {
protected:
    QStringList listed(const FrmReportDefs* writer) const {
        QStringList names;
        for (int i = 0; i < writer->reportList()->count(); ++i) names << writer->reportList()->itemText(i);
        return names;
    }
    // Reads the database and not the window, so a change that was only drawn does not pass. A
    // report that is absent is recorded as a failure and an empty definition returned, so the
    // caller can go on.
    ReportDefinition stored(const QString& name) const {
        const auto report = readReport(*state().project().database, name);
        EXPECT_TRUE(report.has_value()) << name.toStdString();
        return report.value_or(ReportDefinition{});
    }
    // A drag with the left button held from one pixel of the sample to another.
    static void drag(QWidget* area, const QPoint& from, const QPoint& to) {
        auto send = [area](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), area->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(area, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(ReportWriterTest, AddsReportsUnderCheckedNamesAndDeletesThem) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    FrmReportDefs* writer = reportWriter();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->selectedReport(), QStringLiteral("Phone List"));

    const QString thirty(30, u'n');
    // A blank and 30 letters make 31 characters, which are refused although trimming would leave
    // 30: the length is taken as typed.
    dialogs->expectInput(QStringLiteral(" ") + thirty, QStringLiteral("Type the name of the report."));
    dialogs->expectMessage(QStringLiteral("The Report name cannot be more than 30 characters."));
    // Refused as a duplicate of "Phone List" whatever the case, and the message quotes the name
    // without its outer blanks.
    dialogs->expectInput(QStringLiteral("  PHONE list "));
    dialogs->expectMessage(QStringLiteral("There is already a report named 'PHONE list'."));
    dialogs->expectInput(thirty);
    // One click goes through all five dialogs, as a refused name leads back to the input box. In
    // shown() the inputs are therefore 0, 2 and 4 and the messages 1 and 3.
    child<QPushButton>(writer, "CmdAddReport")->click();
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Report Name"));
    EXPECT_EQ(dialogs->shown()[0].defaultText, QStringLiteral("New Report"));
    EXPECT_EQ(dialogs->shown()[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs->shown()[3].icon, MessageIcon::None);
    EXPECT_EQ(listed(writer), QStringList({QStringLiteral("Phone List"), thirty}));
    // The new report is drawn with the four default columns.
    EXPECT_EQ(writer->selectedReport(), thirty);
    ASSERT_EQ(writer->display()->sample().headings.size(), 4u);
    EXPECT_EQ(writer->display()->sample().headings[0].caption, QStringLiteral("LastName"));
    EXPECT_EQ(writer->display()->cellText(1, 0), QStringLiteral("Adams"));

    // Cancelling adds nothing and shows nothing more.
    dialogs->clear();
    // A null string stands for the input box being cancelled.
    dialogs->expectInput(QString());
    child<QPushButton>(writer, "CmdAddReport")->click();
    EXPECT_EQ(dialogs->shown().size(), 1u);

    dialogs->expectMessage(QStringLiteral("Remove '") + thirty + QStringLiteral("'?"), MessageResult::No);
    child<QPushButton>(writer, "CmdDeleteReport")->click();
    // After No the report is still listed; only the Yes below removes it, from the list and from
    // the database, and the selection falls back to the remaining report.
    EXPECT_EQ(listed(writer).size(), 2);
    dialogs->expectMessage(QStringLiteral("Remove '") + thirty + QStringLiteral("'?"), MessageResult::Yes);
    child<QPushButton>(writer, "CmdDeleteReport")->click();
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Remove Report"));
    EXPECT_EQ(listed(writer), QStringList{QStringLiteral("Phone List")});
    EXPECT_EQ(listReports(*state().project().database), QStringList{QStringLiteral("Phone List")});
    EXPECT_EQ(writer->selectedReport(), QStringLiteral("Phone List"));
}

TEST_F(ReportWriterTest, DraggingAGripStoresTheWidthAndARowsLineTheRowHeight) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    FrmReportDefs* writer = reportWriter();
    ASSERT_TRUE(writer);
    ReportSampleView* display = writer->display();
    ASSERT_TRUE(display->hasReport());
    ASSERT_EQ(display->sample().rowLines.size(), 2u);  // two members

    // The grip of the second column, 20 pixels (300 twips) to the right.
    const QRect grip = display->sample().headings[1].grip;
    // The grip is given in twips of the sample; the mouse needs pixels of the area.
    const QPoint from = display->headingPixel(QPointF(grip.center()));
    drag(display->area(), from, from + QPoint(20, 0));
    // 20 pixels are 20 * 15 = 300 twips, giving 1640 and not 1700: the dragged width comes out 60
    // short of the old width plus the movement.
    EXPECT_EQ(stored(QStringLiteral("Phone List")).slots[1].width, 1400 - 60 + 300);
    // Drawn again from what is stored.
    EXPECT_EQ(display->sample().headings[1].heading.width(), 1640 - 60);
    // The third column starts at the sum of the stored widths, 1400 + 1640 = 3040, although the
    // second heading is drawn only 1580 wide.
    EXPECT_EQ(display->sample().headings[2].heading.left(), 1400 + 1640);

    // The first row's line, 10 pixels (150 twips) lower: measured from the headings.
    const QRect line = display->sample().rowLines[0];
    const QPoint lineFrom = display->rowPixel(QPointF(line.center()));
    drag(display->area(), lineFrom, lineFrom + QPoint(0, 10));
    // 10 pixels are 150 twips, so the new height is 390, from which the next drag starts.
    EXPECT_EQ(stored(QStringLiteral("Phone List")).rowHeight, 270 - 30 + 150);
    // The second row's line sets the one row height too, measured from the line above.
    const QRect second = display->sample().rowLines[1];
    drag(display->area(), display->rowPixel(QPointF(second.center())),
         display->rowPixel(QPointF(second.center())) - QPoint(0, 4));
    // 4 pixels up are 60 twips less: 390 - 60 = 330.
    EXPECT_EQ(stored(QStringLiteral("Phone List")).rowHeight, 390 - 60);
}

TEST_F(ReportWriterTest, TheColumnChooserStoresTheColumnsInOrderWithNewWidths) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    FrmReportDefs* writer = reportWriter();
    ASSERT_TRUE(writer);
    // Columns are numbered from 1 here but from 0 in slots. The first is widened so that the 1400
    // checked at the end shows that the old width was not kept.
    saveColumnWidth(*state().project().database, allRights(), QStringLiteral("Phone List"), 1, 3000);

    bool met = false;
    // chooseColumns does not return until the chooser is closed, so the steps are queued first and
    // run while it is open. The flag met proves that they ran.
    QTimer::singleShot(0, writer, [&] {
        auto* chooser = writer->findChild<FrmColumns*>();
        ASSERT_TRUE(chooser);
        met = true;
        QListWidget* chosen = chooser->chosen();
        ASSERT_EQ(chosen->count(), 4);
        EXPECT_EQ(chosen->item(0)->text(), QStringLiteral("General/LastName"));
        // The last entry stays last; then Floor goes first.
        chosen->setCurrentRow(3);
        child<QPushButton>(chooser, "CmdmoveDown")->click();
        EXPECT_EQ(chosen->item(3)->text(), QStringLiteral("General/Floor"));
        // Three clicks take Floor from row 3 to row 0, which works only because the selection
        // follows the moved entry. A fourth click leaves it on top.
        for (int i = 0; i < 3; ++i) child<QPushButton>(chooser, "CmdMoveUp")->click();
        EXPECT_EQ(chosen->item(0)->text(), QStringLiteral("General/Floor"));
        child<QPushButton>(chooser, "CmdMoveUp")->click();
        EXPECT_EQ(chosen->item(0)->text(), QStringLiteral("General/Floor"));
        // Removing without a selection is refused with a message.
        chosen->clearSelection();
        dialogs->expectMessage(QStringLiteral("Please Highlight a Field in the list"));
        child<QPushButton>(chooser, "CmdRemove")->click();
        // With Floor on top the order is Floor, LastName, FirstName, Extension, so row 3 is now
        // Extension. Once removed it is offered again among the available fields.
        chosen->setCurrentRow(3);
        child<QPushButton>(chooser, "CmdRemove")->click();
        EXPECT_TRUE(!chooser->available()->findItems(QStringLiteral("General/Extension"), Qt::MatchExactly).isEmpty());
        child<QPushButton>(chooser, "CmdOk")->click();
    });
    EXPECT_TRUE(writer->chooseColumns());
    EXPECT_TRUE(met);
    const ReportDefinition report = stored(QStringLiteral("Phone List"));
    EXPECT_EQ(report.slotCount(), 3);
    EXPECT_EQ(report.slots[0].column, QStringLiteral("Floor"));
    EXPECT_EQ(report.slots[0].width, 1400);
    EXPECT_EQ(writer->display()->sample().headings.size(), 3u);
}

TEST_F(ReportWriterTest, AReportOfADeletedTabOpensTheChooserOnIt) {
    const QString path = makeProject(QStringLiteral("Office.tlm"), {});
    {
        auto db = Database::open(path);
        // Points the second column, FirstName, at a tab the project does not have. This is done
        // before the project is opened, over a connection of its own.
        db->execute(QStringLiteral("UPDATE \"Reports\" SET \"Table2\" = 'Rooms'"));
        db->close();
    }
    open(path);
    bool met = false;
    // The timer hangs on the main window because the writer does not exist yet: the chooser opens
    // while reportWriter() is still running. It is rejected, so no report is drawn in the end.
    QTimer::singleShot(0, main, [&] {
        auto* chooser = main->findChild<FrmColumns*>();
        ASSERT_TRUE(chooser);
        met = true;
        // The stale column still stands, to be taken off.
        EXPECT_FALSE(chooser->chosen()->findItems(QStringLiteral("Rooms/FirstName"), Qt::MatchExactly).isEmpty());
        chooser->reject();
    });
    dialogs->expectMessage(QStringLiteral("The Tab: 'ROOMS' has been deleted.\nReselect the fields for this report."));
    FrmReportDefs* writer = reportWriter();
    ASSERT_TRUE(writer);
    EXPECT_TRUE(met);
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("tab Deleted"));
    EXPECT_FALSE(writer->display()->hasReport());
}

TEST_F(ReportWriterTest, ScrollBarsShowWhenTheSampleIsLargerThanItsArea) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    FrmReportDefs* writer = reportWriter();
    ASSERT_TRUE(writer);
    ReportSampleView* display = writer->display();
    EXPECT_FALSE(display->horizontalBar()->isVisible());
    EXPECT_FALSE(display->verticalBar()->isVisible());

    Database& db = *state().project().database;
    saveColumnWidth(db, allRights(), QStringLiteral("Phone List"), 4, 6000);
    saveRowHeight(db, allRights(), QStringLiteral("Phone List"), 7000);
    // The sizes went straight into the database, so the sample has to be told to read them again.
    writer->showReport();
    ASSERT_TRUE(display->horizontalBar()->isVisible());
    ASSERT_TRUE(display->verticalBar()->isVisible());
    // Rows are never shown higher than 6000.
    EXPECT_EQ(display->sample().rowLines[0].bottom() + 1, 285 + 6000);

    // Sideways the headings move with the cells; up and down only the rows move.
    const QPointF heading(1500, 100);
    const QPointF row(1500, 2000);
    const QPoint headingBefore = display->headingPixel(heading);
    const QPoint rowBefore = display->rowPixel(row);
    display->horizontalBar()->setValue(600);
    display->verticalBar()->setValue(900);
    // 600 twips are 40 pixels sideways; the 900 twips (60 pixels) downwards do not touch the
    // headings.
    EXPECT_EQ(display->headingPixel(heading), headingBefore - QPoint(40, 0));
    EXPECT_EQ(display->rowPixel(row), rowBefore - QPoint(40, 60));
    // The way back takes the scrolled distance into account. 1500 twips are exactly 100 pixels, so
    // rounding loses nothing.
    EXPECT_EQ(display->headingPoint(display->headingPixel(heading)).x(), heading.x());
}

TEST_F(ReportWriterTest, ClosingHandsTheReportToThePrintDialog) {
    const QString path = makeProject(QStringLiteral("Office.tlm"), {});
    {
        auto db = Database::open(path);
        createReportRecord(*db, allRights(), QStringLiteral("Birthdays"));
        db->close();
    }
    open(path);
    // Closed while the print dialog is not open: it opens with the report chosen.
    QPointer<FrmReportDefs> writer = reportWriter();
    ASSERT_TRUE(writer);
    // Found in another case, yet the print dialog is given the name as stored, "Birthdays".
    writer->selectReport(QStringLiteral("birthdays"));
    writer->close();
    settle();
    FrmPrint* window = printWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->chosenReport(), QStringLiteral("Birthdays"));
    EXPECT_EQ(window->chosenSection(), FrmPrint::Section::Report);

    // From its Report Setup, a report added there is listed and chosen.
    window->chooseSection(FrmPrint::Section::None);
    child<QPushButton>(window, "cmdREportSetup")->click();
    writer = main->findChild<FrmReportDefs*>();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->selectedReport(), QStringLiteral("Birthdays"));
    dialogs->expectInput(QStringLiteral("Desks"));
    child<QPushButton>(writer, "CmdAddReport")->click();
    child<QPushButton>(writer, "cmdExit")->click();
    settle();
    // Phone List, Birthdays and the new Desks.
    EXPECT_EQ(child<QComboBox>(window, "cboReports")->count(), 3);
    EXPECT_EQ(window->chosenReport(), QStringLiteral("Desks"));
    EXPECT_TRUE(child<QRadioButton>(window, "OptReport")->isChecked());
}

TEST_F(ReportWriterTest, AUserWhoMayNotModifyReportsChangesNone) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    FrmReportDefs* writer = reportWriter();
    ASSERT_TRUE(writer);
    // Withdrawn while the writer is already open, so the right has to be checked at each action
    // and not just on opening.
    state().session().user.ModifyReports = false;
    ReportSampleView* display = writer->display();
    const QPoint from = display->headingPixel(QPointF(display->sample().headings[0].grip.center()));
    drag(display->area(), from, from + QPoint(20, 0));
    child<QPushButton>(writer, "CmdAddReport")->click();  // no input box
    EXPECT_EQ(stored(QStringLiteral("Phone List")).slots[0].width, 1400);
    EXPECT_EQ(listReports(*state().project().database).size(), 1);
    // Nor does the menu open the Report Writer for him.
    writer->close();
    // The closed writer must be gone first, or the search below would find it and not show that
    // the menu opened none.
    settle();
    EXPECT_EQ(reportWriter(), nullptr);
}

}  // namespace
}  // namespace tallimar
