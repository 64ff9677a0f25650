// A report printed to a PDF file by the print dialog and by the batch
// program: both go through the same jobs and the same page, so the words
// and their places on the page must agree.
#include "print/pdfoutput.h"
#include "printwindowsfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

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

}  // namespace
}  // namespace tallimar
