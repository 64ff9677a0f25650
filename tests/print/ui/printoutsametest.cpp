// A report printed to a PDF file by the print dialog and by the batch
// program: both go through the same jobs and the same page, so the words
// and their places on the page must agree.
#include "exchange/csvreader.h"
#include "history/movehistory.h"
#include "platform/database.h"
#include "print/pdfoutput.h"
#include "printwindowsfixture.h"
#include "project/staffmember.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tallimar {
namespace {

class PrintoutSameTest : public PrintWindowsFixture {};

TEST_F(PrintoutSameTest, TheBatchProgramsReportHasTheDialogsWordsAtTheSamePlaces) {
    struct Case {
        const char* title;
        bool date;
    };
    const Case cases[] = {{"Phones of the Office", true}, {"", false}};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString projectPath = makeProject(QStringLiteral("Office%1.tlm").arg(run), {});
        open(projectPath);
        QPointer<FrmPrint> window = printWindow();
        ASSERT_TRUE(window);
        window->chooseReport(QStringLiteral("Phone List"));
        ASSERT_EQ(window->chosenSection(), FrmPrint::Section::Report);
        child<QLineEdit>(window, "TxtReportTitle")->setText(QString::fromUtf8(c.title));
        child<QCheckBox>(window, "ChkreportDate")->setChecked(c.date);
        const QString fromDialog = printToPdf(QStringLiteral("dialog%1.pdf").arg(run));
        child<QPushButton>(window, "CmdPrint")->click();
        settle();
        ASSERT_FALSE(window);

        const QString paper = sharedPrinter().pageLayout().pageSize().key();
        const QString fromBatch = folder.filePath(QStringLiteral("batch%1.pdf").arg(run));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The tests print in American English; the batch program takes its locale from the environment.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        QProcess batch;
        batch.setProcessEnvironment(env);
        QStringList arguments{QStringLiteral("report"), projectPath, QStringLiteral("Phone List"),
                              QStringLiteral("--user"), QStringLiteral("Default")};
        if (*c.title)
            arguments << QStringLiteral("--title") << QString::fromUtf8(c.title);
        else
            arguments << QStringLiteral("--no-title");
        arguments << (c.date ? QStringLiteral("--date") : QStringLiteral("--no-date")) << QStringLiteral("--paper")
                  << paper << QStringLiteral("-o") << fromBatch;
        batch.start(QStringLiteral(TALLIMAR_PROGRAM_DIR "/tallimar-cli"), arguments);
        ASSERT_TRUE(batch.waitForFinished(120000));
        ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();

        const testing::PdfText dialogText = testing::readPdfText(fromDialog);
        const testing::PdfText batchText = testing::readPdfText(fromBatch);
        EXPECT_EQ(batchText.pages, dialogText.pages);
        ASSERT_TRUE(dialogText.has(QStringLiteral("Walker")));
        ASSERT_EQ(batchText.words.size(), dialogText.words.size());
        for (size_t i = 0; i < dialogText.words.size(); ++i) {
            const testing::PdfWord& d = dialogText.words[i];
            const testing::PdfWord& b = batchText.words[i];
            SCOPED_TRACE(d.text.toStdString());
            EXPECT_EQ(b.page, d.page);
            EXPECT_EQ(b.text, d.text);
            // A twip is a twentieth of a point: what pdftotext rounds away.
            EXPECT_NEAR(b.left, d.left, 1);
            EXPECT_NEAR(b.top, d.top, 1);
            EXPECT_NEAR(b.right, d.right, 1);
            EXPECT_NEAR(b.bottom, d.bottom, 1);
        }
        ++run;
    }
}

// The moves between two days printed by the print dialog are the rows the
// batch program lists for those days, in the same order: a member deleted
// since by his number, moves just outside the days left out.
TEST_F(PrintoutSameTest, TheDialogsMoveHistoryHasTheRowsOfTheBatchProgramsListing) {
    const QString projectPath = makeProject(QStringLiteral("Moves.tlm"), {});
    {
        auto db = Database::open(projectPath);
        const auto at = [](int month, int day, int hour, int minute, int second) {
            return QDateTime(QDate(2026, month, day), QTime(hour, minute, second));
        };
        const MoveRecord moves[] = {
            {1, QStringLiteral("Main"), 3000, 2000, QStringLiteral("Annex"), 120, 340, QStringLiteral("Kim"),
             at(3, 2, 9, 15, 0)},
            {1, QStringLiteral("Annex"), 120, 340, QStringLiteral("Main"), 3000, 2000, QStringLiteral("Kim"),
             at(2, 28, 23, 59, 59)},
            {2, QStringLiteral("Main"), 6000, 3000, notPlacedFloor(), 0, 0, QStringLiteral("Lee"),
             at(3, 20, 14, 5, 30)},
            {9, QStringLiteral("Annex"), 10, 20, QStringLiteral("Main"), 30.4, 39.6, QStringLiteral("Kim"),
             at(3, 31, 23, 59, 59)},
            {2, notPlacedFloor(), 0, 0, QStringLiteral("Main"), 6000, 3000, QStringLiteral("Lee"), at(4, 1, 0, 0, 0)},
        };
        for (const MoveRecord& move : moves) recordMove(*db, move);
    }
    open(projectPath);
    QPointer<FrmPrint> window = printWindow();
    ASSERT_TRUE(window);
    child<QRadioButton>(window, "OptMoveHistory")->click();
    ASSERT_EQ(window->chosenSection(), FrmPrint::Section::MoveHistory);
    child<QDateEdit>(window, "DtpMovesFrom")->setDate(QDate(2026, 3, 1));
    child<QDateEdit>(window, "DtpMovesTo")->setDate(QDate(2026, 3, 31));
    const QString fromDialog = printToPdf(QStringLiteral("moves.pdf"));
    child<QPushButton>(window, "CmdPrint")->click();
    settle();
    ASSERT_FALSE(window);

    QProcess batch;
    batch.start(
        QStringLiteral(TALLIMAR_PROGRAM_DIR "/tallimar-cli"),
        {QStringLiteral("moves"), projectPath, QStringLiteral("--from"), QStringLiteral("2026-03-01"),
         QStringLiteral("--to"), QStringLiteral("2026-03-31"), QStringLiteral("--user"), QStringLiteral("Default")});
    ASSERT_TRUE(batch.waitForFinished(120000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    CsvReader csv(QString::fromUtf8(batch.readAllStandardOutput()));
    csv.skipLine();
    QStringList listed;
    while (!csv.atEnd()) {
        const QStringList cells = csv.readLine();
        if (cells.join(QString()).isEmpty()) continue;
        listed << cells.join(u' ');
    }
    ASSERT_EQ(listed.size(), 3) << listed.join(u'\n').toStdString();
    EXPECT_TRUE(listed[2].contains(QStringLiteral("#9"))) << listed[2].toStdString();

    // A printed row is a line of words whose first is the day of its time;
    // the words are put in lines first, whatever order the file has them in.
    std::vector<testing::PdfWord> words = testing::readPdfText(fromDialog).words;
    std::sort(words.begin(), words.end(), [](const testing::PdfWord& a, const testing::PdfWord& b) {
        if (a.page != b.page) return a.page < b.page;
        if (std::abs(a.top - b.top) >= 40) return a.top < b.top;
        return a.left < b.left;
    });
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    QStringList printed;
    const testing::PdfWord* lineStart = nullptr;
    for (const testing::PdfWord& word : words) {
        const bool sameLine = lineStart && word.page == lineStart->page && std::abs(word.top - lineStart->top) < 40;
        if (sameLine) {
            if (lineStart->left < 100 && day.match(lineStart->text).hasMatch()) printed.last() += u' ' + word.text;
            continue;
        }
        lineStart = &word;
        if (word.left < 100 && day.match(word.text).hasMatch()) printed << word.text;
    }
    EXPECT_EQ(printed, listed);
}

}  // namespace
}  // namespace tallimar
