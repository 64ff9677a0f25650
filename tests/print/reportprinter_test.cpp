#include "print/reportprinter.h"

#include "pdfoutput.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "print/pageprinter.h"
#include "print/reportdefinitions.h"
#include "projectfile.h"
#include "rights.h"
#include "testfolder.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

using testing::PdfText;
using testing::PdfWord;

// A project whose staff table also holds two number columns and a memo.
class ReportPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        project = std::make_unique<ProjectFile>(folder.filePath(QStringLiteral("office.tlm")));
        Database& db = project->db();
        db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single));
        db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Bonus"), FieldType::Single));
        db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
    }

    void addStaff(int count) {
        for (int i = 1; i <= count; ++i) {
            project->addStaff(i, QStringLiteral("Last%1").arg(i), QStringLiteral("First%1").arg(i));
            staff.push_back(i);
        }
    }

    // A report of the given columns (field, width), rows of the given height.
    void defineReport(const QString& name, const std::vector<std::pair<QString, int>>& columns, int rowHeight) {
        createReportRecord(project->db(), allRights(), name);
        auto reports = project->db().openRecordset(reportsTableName());
        reports->moveFirst();
        while (reports->value(QStringLiteral("Report Name")).toString() != name) reports->moveNext();
        reports->edit();
        reports->setValue(QStringLiteral("Row Height"), rowHeight);
        for (int i = 1; i <= ReportSlotCount; ++i) {
            const bool used = i <= int(columns.size());
            reports->setValue(QStringLiteral("Column%1").arg(i), used ? columns[size_t(i - 1)].first : QString());
            reports->setValue(QStringLiteral("Table%1").arg(i), used ? QStringLiteral("Tallimar") : QString());
            reports->setValue(QStringLiteral("Width%1").arg(i), used ? columns[size_t(i - 1)].second : 1400);
        }
        reports->update();
    }

    PdfText print(const QString& report, const QString& title = {}, bool date = false) {
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        QFile::remove(path);
        {
            auto pdf = testing::letterPdf(path);
            PagePrinter printer(*pdf);
            pageWidth = printer.pageWidth();
            printableHeight = printer.printableHeight();
            ReportJob job{report, title, date, QDate(2026, 3, 7), staff, {}};
            const ReportOutcome outcome = printReport(project->db(), printer, job);
            EXPECT_FALSE(outcome.failure) << outcome.failure->text.toStdString();
            EXPECT_TRUE(outcome.messages.isEmpty());
            printer.end();
        }
        fonts = testing::readPdfFonts(path);
        return testing::readPdfText(path);
    }

    TestFolder folder;
    std::unique_ptr<ProjectFile> project;
    std::vector<int> staff;
    int pageWidth = 0;
    int printableHeight = 0;
    QStringList fonts;
};

TEST_F(ReportPrinting, LabelsPagesFromTheSecondOnAndRepeatsTheHeadings) {
    addStaff(130);
    defineReport(QStringLiteral("Phones"), {{QStringLiteral("LastName"), 1400}, {QStringLiteral("FirstName"), 1400}},
                 270);
    const PdfText pdf = print(QStringLiteral("Phones"), QStringLiteral("Telephone List"), true);
    ASSERT_GE(pdf.pages, 3);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif"))) << fonts.join(u',').toStdString();
    for (int page = 1; page <= pdf.pages; ++page) {
        SCOPED_TRACE(page);
        const auto words = pdf.onPage(page);
        auto find = [&](const QString& text) {
            return std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
        };
        const auto label = find(QStringLiteral("Page"));
        const auto heading = find(QStringLiteral("LastName"));
        ASSERT_NE(heading, words.end());
        EXPECT_EQ(find(QStringLiteral("Telephone")) != words.end(), page == 1);
        if (page == 1) {
            EXPECT_EQ(label, words.end());
            // The headings start one and a half title heights down.
            const double titleHeight = QFontMetricsF(printFont(QStringLiteral("Times New Roman"), 20)).height();
            EXPECT_NEAR(heading->top, 1.5 * titleHeight, 60);
            continue;
        }
        ASSERT_NE(label, words.end());
        // The label stands at the top right, its number beside it, above the headings.
        ASSERT_NE(label + 1, words.end());
        EXPECT_EQ((label + 1)->text, QString::number(page));
        EXPECT_GT(label->left, pageWidth / 2);
        EXPECT_LT(label->top, 100);
        EXPECT_GT(heading->top, label->bottom - 20);
        // No row is printed past the bottom of the printable area.
        for (const PdfWord& w : words) EXPECT_LE(w.bottom, printableHeight + 20) << w.text.toStdString();
    }
}

TEST_F(ReportPrinting, FitsHeadingsAndTextsIntoTheirCells) {
    project->addStaff(1, QStringLiteral("Abcdefghijklmnopqrstuvwxyz"), QStringLiteral("Anna"));
    project->addRow(QStringLiteral("Tallimar"),
                    {{QStringLiteral("LoadIndex"), 2},
                     {QStringLiteral("LastName"), QStringLiteral("Short")},
                     {QStringLiteral("Notes"), QStringLiteral("alpha\r\nbeta\r\ngamma\r\ndelta")}});
    staff = {1, 2};
    defineReport(
        QStringLiteral("Cells"),
        {{QStringLiteral("LastName"), 800}, {QStringLiteral("Extension"), 600}, {QStringLiteral("Notes"), 3000}}, 600);
    const PdfText pdf = print(QStringLiteral("Cells"));

    // The heading is cut just after the character that passes the column
    // less the width of "x".
    const QFontMetricsF heading(printFont(QStringLiteral("Times New Roman"), 12));
    const double limit = 600 - heading.horizontalAdvance(u'x');
    const auto cut = std::find_if(pdf.words.begin(), pdf.words.end(),
                                  [](const PdfWord& w) { return w.text.startsWith(QStringLiteral("Ext")); });
    ASSERT_NE(cut, pdf.words.end());
    ASSERT_LT(cut->text.size(), QStringLiteral("Extension").size());
    EXPECT_TRUE(QStringLiteral("Extension").startsWith(cut->text));
    EXPECT_LE(heading.horizontalAdvance(cut->text.chopped(1)), limit + 1);
    EXPECT_GT(heading.horizontalAdvance(cut->text), limit - 1);

    // A word wider than its column is broken inside, line under line.
    std::vector<PdfWord> pieces;
    for (const PdfWord& w : pdf.words)
        if (QStringLiteral("abcdefghijklmnopqrstuvwxyz").contains(w.text.toLower()) && w.text.size() > 1 &&
            w.left < 800)
            pieces.push_back(w);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_TRUE(QStringLiteral("Abcdefghijklmnopqrstuvwxyz").startsWith(pieces[0].text));
    EXPECT_GT(pieces[1].top, pieces[0].top);
    EXPECT_LE(pieces[0].right, 800 + 200);

    // The memo keeps its own lines and shows those that fit the row's 600 twips.
    for (const char* shown : {"alpha", "beta", "gamma"}) EXPECT_TRUE(pdf.has(QString::fromLatin1(shown))) << shown;
    EXPECT_FALSE(pdf.has(QStringLiteral("delta")));
    EXPECT_LT(pdf.named(QStringLiteral("alpha"))[0].top, pdf.named(QStringLiteral("beta"))[0].top);
}

TEST_F(ReportPrinting, TotalsOnlyNumberColumnsWithASum) {
    const double salaries[] = {10.5, 20, 0};
    const double bonuses[] = {5, -5, 0};
    for (int i = 0; i < 3; ++i) {
        project->addRow(QStringLiteral("Tallimar"), {{QStringLiteral("LoadIndex"), i + 1},
                                                     {QStringLiteral("LastName"), QStringLiteral("7")},
                                                     {QStringLiteral("Salary"), salaries[i]},
                                                     {QStringLiteral("Bonus"), bonuses[i]}});
        staff.push_back(i + 1);
    }
    defineReport(
        QStringLiteral("Pay"),
        {{QStringLiteral("LastName"), 1400}, {QStringLiteral("Salary"), 1400}, {QStringLiteral("Bonus"), 1400}}, 270);
    const PdfText pdf = print(QStringLiteral("Pay"));
    const auto total = pdf.named(QStringLiteral("30.5"));
    ASSERT_EQ(total.size(), 1u);
    EXPECT_NEAR(total[0].left, 1400, 30);
    EXPECT_GT(total[0].top, pdf.named(QStringLiteral("20"))[0].bottom);
    // The text column of numbers and the number column that adds up to 0
    // print none: the total stands alone on its line.
    for (size_t i = 0; i + 1 < pdf.words.size(); ++i) {
        EXPECT_LT(pdf.words[i].bottom, total[0].top) << pdf.words[i].text.toStdString();
    }
    EXPECT_EQ(pdf.words.back().text, QStringLiteral("30.5"));
}

TEST_F(ReportPrinting, TotalsNeverRunPastTheBottomOfThePage) {
    // Rows lower than a line of text leave the least room under the last one.
    defineReport(QStringLiteral("Pay"), {{QStringLiteral("LastName"), 1400}, {QStringLiteral("Salary"), 1400}}, 100);
    bool ownPage = false;
    for (int count = 1; count <= 275; ++count) {
        project->addRow(QStringLiteral("Tallimar"), {{QStringLiteral("LoadIndex"), count},
                                                     {QStringLiteral("LastName"), QStringLiteral("Row%1").arg(count)},
                                                     {QStringLiteral("Salary"), 1000}});
        staff.push_back(count);
        if (count < 265) continue;  // the last rows of page 2 of rows 100 twips high
        const PdfText pdf = print(QStringLiteral("Pay"));
        // The total is the last word printed.
        const std::vector<PdfWord> total{pdf.words.back()};
        ASSERT_EQ(total[0].text, QString::number(count * 1000)) << count;
        EXPECT_LE(total[0].bottom, printableHeight) << count;
        const auto rows = pdf.onPage(total[0].page);
        if (std::none_of(rows.begin(), rows.end(), [](const PdfWord& w) { return w.text.startsWith("Row"); })) {
            ownPage = true;
            // A page of its own still carries its label and headings.
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const PdfWord& w) { return w.text == "LastName"; }));
        }
    }
    EXPECT_TRUE(ownPage);
}

}  // namespace
}  // namespace tallimar
