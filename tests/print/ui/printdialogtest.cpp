#include "printwindowsfixture.h"

#include "../pdfoutput.h"
#include "history/movehistory.h"
#include "platform/database.h"
#include "print/ui/frmprintbadge.h"
#include "project/stafflistmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tallimar {
namespace {

class PrintDialogTest : public PrintWindowsFixture {};

TEST_F(PrintDialogTest, SettingsComeBackForTheirOwnProjectOnly) {
    const QString first = makeProject(QStringLiteral("First.tlm"), {});
    const QString second = makeProject(QStringLiteral("Second.tlm"), {});
    open(first);
    QPointer<FrmPrint> window = printWindow();
    ASSERT_TRUE(window);
    child<QLineEdit>(window, "TxtFloorplanTitle")->setText(QStringLiteral("Ground plan"));
    child<QCheckBox>(window, "ChkPrintBoxes")->setChecked(false);
    child<QLineEdit>(window, "txtScale")->setText(QStringLiteral("50"));
    child<QCheckBox>(window, "Chk3d")->setChecked(false);
    child<QComboBox>(window, "cboReports")->setCurrentIndex(0);
    dialogs->expectColour(QColor(255, 0, 0));
    QTest::mouseClick(child<QLabel>(window, "lblColor"), Qt::LeftButton);
    window->close();
    settle();
    ASSERT_FALSE(window);

    struct Expected {
        const char* when;
        QString project;
        QString title;
        bool boxes;
        QString scale;
        bool look3D;
        QString report;
        QColor colour;
    };
    const Expected cases[] = {
        {"the same project", first, QStringLiteral("Ground plan"), false, QStringLiteral("50"), false,
         QStringLiteral("Phone List"), QColor(255, 0, 0)},
        {"another project", second, QString(), true, QStringLiteral("100"), true, QString(), QColor(192, 192, 192)},
        {"the first again", first, QStringLiteral("Ground plan"), false, QStringLiteral("50"), false,
         QStringLiteral("Phone List"), QColor(255, 0, 0)},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.when);
        open(c.project);
        window = printWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(child<QLineEdit>(window, "TxtFloorplanTitle")->text(), c.title);
        EXPECT_EQ(child<QCheckBox>(window, "ChkPrintBoxes")->isChecked(), c.boxes);
        EXPECT_EQ(child<QLineEdit>(window, "txtScale")->text(), c.scale);
        EXPECT_EQ(child<QCheckBox>(window, "Chk3d")->isChecked(), c.look3D);
        EXPECT_EQ(window->chosenReport(), c.report);
        EXPECT_EQ(child<QLabel>(window, "lblColor")->palette().color(QPalette::Window), c.colour);
        window->close();
        settle();
    }
}

TEST_F(PrintDialogTest, OneSectionsOptionsOpenAtATimeAndTheWindowFollows) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    FrmPrint* window = printWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->chosenSection(), FrmPrint::Section::None);
    const int closedHeight = window->height();
    auto* floorplanButton = child<QPushButton>(window, "CmdFloorplanOptions");
    auto* reportButton = child<QPushButton>(window, "cmdReportOptions");
    auto* badgeButton = child<QPushButton>(window, "CmdBadgeOptions");
    auto panels = [&] {
        return std::vector<bool>{!child<QWidget>(window, "PicFloorplanOptions")->isHidden(),
                                 !child<QWidget>(window, "PicReportOptions")->isHidden(),
                                 !child<QWidget>(window, "PicBadgeOptions")->isHidden()};
    };

    floorplanButton->click();
    EXPECT_EQ(panels(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(floorplanButton->text(), QStringLiteral("Hide Options"));
    EXPECT_EQ(window->chosenSection(), FrmPrint::Section::Floorplan);
    EXPECT_GT(window->height(), closedHeight);
    // The sections stack under each other.
    EXPECT_EQ(child<QWidget>(window, "PicReportBack")->y(),
              child<QWidget>(window, "PicFloorplanBack")->geometry().bottom() + 1);

    badgeButton->click();
    EXPECT_EQ(panels(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(floorplanButton->text(), QStringLiteral("Show Options"));
    EXPECT_EQ(window->chosenSection(), FrmPrint::Section::Badge);

    // With a panel open, choosing a section opens its panel instead.
    child<QRadioButton>(window, "OptReport")->click();
    EXPECT_EQ(panels(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(reportButton->text(), QStringLiteral("Hide Options"));

    reportButton->click();
    EXPECT_EQ(panels(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(window->height(), closedHeight);
    // With every panel shut, choosing a section opens nothing.
    child<QRadioButton>(window, "OptFloorplan")->click();
    EXPECT_EQ(panels(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(window->chosenSection(), FrmPrint::Section::Floorplan);
    EXPECT_EQ(child<QLineEdit>(window, "TxtFloorplanTitle")->maxLength(), 60);
}

TEST_F(PrintDialogTest, ASectionWithNothingToPrintIsDisabled) {
    struct Case {
        const char* what;
        Contents contents;
        const char* disabled;
    };
    const Case cases[] = {
        {"no floorplan", {false, true, true}, "OptFloorplan"},
        {"no report", {true, false, true}, "OptReport"},
        {"no staff", {true, true, false}, "OptBadge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(makeProject(QString::fromLatin1(c.what).replace(u' ', u'_') + QStringLiteral(".tlm"), c.contents));
        QPointer<FrmPrint> window = printWindow();
        ASSERT_TRUE(window);
        for (const char* option : {"OptFloorplan", "OptReport", "OptBadge"})
            EXPECT_EQ(child<QRadioButton>(window, option)->isEnabled(), qstrcmp(option, c.disabled) != 0) << option;
        window->close();
        settle();
    }
}

TEST_F(PrintDialogTest, AStoredReportThatIsGoneLeavesNoneChosen) {
    const QString path = makeProject(QStringLiteral("Office.tlm"), {});
    settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("Office"), QStringLiteral("Current Report"),
                       QStringLiteral("Gone"));
    open(path);
    FrmPrint* window = printWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(child<QComboBox>(window, "cboReports")->count(), 1);
    EXPECT_EQ(window->chosenReport(), QString());
}

TEST_F(PrintDialogTest, ThePreviewKeepsTheBadgeWithinItsBounds) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    FrmPrint* window = printWindow();
    ASSERT_TRUE(window);
    struct Case {
        const char* scale;
        const char* subTitleSize;
        const char* refusal;  // "" when the preview shows
    };
    const Case cases[] = {
        {"0", "20", "The scale must be between 1 and 200"},
        {"201", "20", "The scale must be between 1 and 200"},
        {"abc", "20", "The scale must be between 1 and 200"},
        {"1", "20", ""},
        {"200", "20", ""},
        {"100", "3", "The FontSize must be between 4 and 30"},
        {"100", "31", "The FontSize must be between 4 and 30"},
        {"50", "4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scale) + " / " + c.subTitleSize);
        child<QLineEdit>(window, "txtScale")->setText(QString::fromLatin1(c.scale));
        child<QComboBox>(window, "cboSubFontSize")->setCurrentText(QString::fromLatin1(c.subTitleSize));
        if (*c.refusal) dialogs->expectMessage(QString::fromLatin1(c.refusal));
        child<QPushButton>(window, "CmdBadgePreview")->click();
        settle();
        dialogs->verifyAllConsumed();
        const QList<FrmPrintBadge*> previews = main->findChildren<FrmPrintBadge*>();
        if (*c.refusal) {
            EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
            continue;
        }
        // A new preview replaces the one shown before.
        ASSERT_EQ(previews.size(), 1);
        const FrmPrintBadge* preview = previews.front();
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print Badge Preview"));
        const double scale = QString::fromLatin1(c.scale).toDouble() / 100;
        EXPECT_NEAR(preview->layout().size.width(), (6000 - 200) * scale + 100, 0.5);
    }
    // Clicking the preview closes it.
    QPointer<FrmPrintBadge> preview = main->findChild<FrmPrintBadge*>();
    ASSERT_TRUE(preview);
    QTest::mouseClick(preview, Qt::LeftButton);
    settle();
    EXPECT_FALSE(preview);
}

TEST_F(PrintDialogTest, PrintsTheChosenReportAndClosesOrSaysThereIsNoPrinter) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    QPointer<FrmPrint> window = printWindow();
    ASSERT_TRUE(window);
    window->chooseReport(QStringLiteral("phone list"));
    ASSERT_EQ(window->chosenSection(), FrmPrint::Section::Report);
    child<QCheckBox>(window, "ChkreportDate")->setChecked(false);

    // A printer that cannot print keeps the dialog open.
    printToPdf(QStringLiteral("no such folder/report.pdf"));
    dialogs->expectMessage(QStringLiteral("There is no Default Printer."));
    child<QPushButton>(window, "CmdPrint")->click();
    settle();
    ASSERT_TRUE(window);
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Information);

    const QString pdf = printToPdf(QStringLiteral("report.pdf"));
    child<QPushButton>(window, "CmdPrint")->click();
    settle();
    EXPECT_FALSE(window);
    const testing::PdfText text = testing::readPdfText(pdf);
    EXPECT_EQ(text.pages, 1);
    for (const char* word : {"LastName", "FirstName", "Walker", "Adams", "201", "Main"})
        EXPECT_TRUE(text.has(QString::fromLatin1(word))) << word;
    // In the order of the staff list.
    ASSERT_TRUE(text.has(QStringLiteral("Adams")) && text.has(QStringLiteral("Walker")));
    EXPECT_LT(text.named(QStringLiteral("Adams")).front().top, text.named(QStringLiteral("Walker")).front().top);
}

TEST_F(PrintDialogTest, PrintsTheFloorplanWithItsNamesAndCloses) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    QPointer<FrmPrint> window = printWindow();
    ASSERT_TRUE(window);
    child<QPushButton>(window, "CmdFloorplanOptions")->click();
    child<QLineEdit>(window, "TxtFloorplanTitle")->setText(QStringLiteral("Office"));
    auto* floorplans = child<QComboBox>(window, "cboFloorplans");
    EXPECT_EQ(floorplans->itemText(0), QStringLiteral("All Floorplans"));
    floorplans->setCurrentIndex(1);
    const QString pdf = printToPdf(QStringLiteral("plan.pdf"));
    child<QPushButton>(window, "CmdPrint")->click();
    settle();
    EXPECT_FALSE(window);
    const testing::PdfText text = testing::readPdfText(pdf);
    EXPECT_EQ(text.pages, 1);
    for (const char* word : {"Office", "Main", "Walker,", "Adams,"})
        EXPECT_TRUE(text.has(QString::fromLatin1(word))) << word;
}

TEST_F(PrintDialogTest, PrintsTheBadgeAndStaysOpenAndPreviewsAnyPrintout) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    QPointer<FrmPrint> window = printWindow();
    ASSERT_TRUE(window);
    child<QPushButton>(window, "CmdBadgeOptions")->click();
    auto* badges = child<QComboBox>(window, "cboBadges");
    ASSERT_EQ(badges->count(), 2);
    EXPECT_EQ(badges->itemText(0), QStringLiteral("Adams, Bob"));
    // Choosing a member makes his name the sub-title.
    badges->setCurrentIndex(1);
    Q_EMIT badges->activated(1);
    EXPECT_EQ(child<QLineEdit>(window, "txtBadgesubtitle")->text(), QStringLiteral("Walker, Ruth"));
    EXPECT_EQ(child<QComboBox>(window, "CboTabs")->currentText(), QStringLiteral("General"));
    EXPECT_EQ(child<QComboBox>(window, "CbotitleFontSize")->itemText(0), QStringLiteral(" 4"));

    // Print checks no bounds; the badge goes to the printer and the dialog stays.
    child<QLineEdit>(window, "txtScale")->setText(QStringLiteral("250"));
    const QString pdf = printToPdf(QStringLiteral("badge.pdf"));
    child<QPushButton>(window, "CmdPrint")->click();
    settle();
    ASSERT_TRUE(window);
    const testing::PdfText text = testing::readPdfText(pdf);
    for (const char* word : {"Security", "Badge", "Walker,", "Ruth", "LastName"})
        EXPECT_TRUE(text.has(QString::fromLatin1(word))) << word;

    // Print Setup asks for the printer; cancelling it tells nothing.
    dialogs->expectPrinterSetup(false);
    child<QPushButton>(window, "cmdPrintSetup")->click();

    // Any printout can be looked at first, over the same pages.
    child<QPushButton>(window, "CmdPreview")->click();
    QPointer<QWidget> preview = window->findChild<QWidget*>(QStringLiteral("PrintPreview"));
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    preview->close();
    settle();
    EXPECT_FALSE(preview);
    EXPECT_TRUE(window);
}

TEST_F(PrintDialogTest, WithTheInformationFormOpenTheBadgeIsTheMemberAndTabItShows) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    const StaffListModel& list = state().document().staffList();
    ASSERT_EQ(list.count(), 2);
    ASSERT_TRUE(list.text(1).startsWith(QStringLiteral("Walker")));
    state().document().setMemberDetailsOpen(true);
    state().document().selection().choose(list.itemData(1));
    // The form shows another tab than the general one remembered for badges.
    state().project().visibleTabs = {QStringLiteral("Tallimar"), QStringLiteral("Contact")};
    state().document().setMemberDetailsTable(QStringLiteral("Contact"));
    FrmPrint* window = printWindow();
    ASSERT_TRUE(window);
    auto* tabs = child<QComboBox>(window, "CboTabs");
    EXPECT_EQ(tabs->itemText(0), QStringLiteral("General"));
    EXPECT_EQ(tabs->currentText(), QStringLiteral("Contact"));
    EXPECT_EQ(child<QLineEdit>(window, "txtBadgesubtitle")->text(), QStringLiteral("Walker, Ruth"));
    EXPECT_EQ(child<QComboBox>(window, "cboBadges")->currentText(), QStringLiteral("Walker, Ruth"));
    EXPECT_EQ(child<QComboBox>(window, "cboBadges")->currentData().toInt(), list.itemData(1));
}

TEST_F(PrintDialogTest, ClosesWithTheProject) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    QPointer<FrmPrint> window = printWindow();
    QPointer<FrmReportDefs> writer = reportWriter();
    ASSERT_TRUE(window && writer);
    state().document().close();
    settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(writer);
}

// The Move History section: a day field taking the focus chooses it; days
// in the wrong order are refused with the dialog left open and nothing
// printed; a project that has never had a move prints a page that says so
// and is not given the history's table by being read.
TEST_F(PrintDialogTest, TheMoveHistorySectionRefusesDaysInTheWrongOrderAndPrintsAProjectWithoutMoves) {
    open(makeProject(QStringLiteral("Office.tlm"), {}));
    QPointer<FrmPrint> window = printWindow();
    ASSERT_TRUE(window);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* from = child<QDateEdit>(window, "DtpMovesFrom");
    auto* to = child<QDateEdit>(window, "DtpMovesTo");
    EXPECT_EQ(to->date(), QDate::currentDate());
    EXPECT_LT(from->date(), to->date());
    window->chooseSection(FrmPrint::Section::Report);
    from->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window->chosenSection(), FrmPrint::Section::MoveHistory);

    const QString pdf = printToPdf(QStringLiteral("moves.pdf"));
    from->setDate(QDate(2026, 4, 2));
    to->setDate(QDate(2026, 4, 1));
    dialogs->expectMessage(QStringLiteral("The first day comes after the last"));
    child<QPushButton>(window, "CmdPrint")->click();
    settle();
    ASSERT_TRUE(window);
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
    EXPECT_FALSE(QFileInfo::exists(pdf));

    to->setDate(QDate(2026, 4, 30));
    child<QPushButton>(window, "CmdPrint")->click();
    settle();
    EXPECT_FALSE(window);
    const testing::PdfText text = testing::readPdfText(pdf);
    EXPECT_EQ(text.pages, 1);
    for (const char* word : {"Move", "History", "2026-04-02", "2026-04-30", "Member", "No", "moves"})
        EXPECT_TRUE(text.has(QString::fromLatin1(word))) << word;
    EXPECT_FALSE(state().project().database->hasTable(moveHistoryTableName()));
}

TEST_F(PrintDialogTest, OpeningAnotherProjectClosesThePrintingWindowsAndKeepsTheSettingsOfTheFirst) {
    const QString first = makeProject(QStringLiteral("First.tlm"), {});
    const QString second = makeProject(QStringLiteral("Second.tlm"), {});
    open(first);
    QPointer<FrmPrint> window = printWindow();
    QPointer<FrmReportDefs> writer = reportWriter();
    ASSERT_TRUE(window && writer);
    child<QLineEdit>(window, "TxtFloorplanTitle")->setText(QStringLiteral("Ground plan"));

    open(second);
    settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(writer);
    window = printWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(child<QLineEdit>(window, "TxtFloorplanTitle")->text(), QString());

    open(first);
    settle();
    EXPECT_FALSE(window);
    window = printWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(child<QLineEdit>(window, "TxtFloorplanTitle")->text(), QStringLiteral("Ground plan"));
}

}  // namespace
}  // namespace tallimar
