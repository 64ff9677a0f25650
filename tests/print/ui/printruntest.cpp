/*
 * Runs printWithProgress on the one shared printer and checks what the user sees and what comes
 * back. The callback given to it draws and reports its steps, while the test looks for the status
 * window among the application's widgets from inside that callback. One test prints to a PDF and
 * cancels midway; the other gives a path that cannot be written and expects a message.
 */
#include "platform/ui/printerservice.h"
#include "print/pageprinter.h"
#include "print/ui/printrun.h"
#include "statefixture.h"

#include <QApplication>
#include <QPrinter>
#include <QProgressDialog>

namespace tallimar {
namespace {

class PrintRunTest : public StateFixture {
protected:
    void TearDown() override {
        // The printer outlives the test, so a file name left on it would send a later printout
        // into this test's folder.
        sharedPrinter().setOutputFileName(QString());
        StateFixture::TearDown();
    }
    static QProgressDialog* statusWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("FrmPrintStatus") && widget->isVisible())
                return qobject_cast<QProgressDialog*>(widget);
        return nullptr;
    }
};

TEST_F(PrintRunTest, TheStatusWindowShowsWhatPrintsAndItsCancelStopsThePrintout) {
    QPrinter& printer = sharedPrinter();
    printer.setOutputFileName(folder.filePath(QStringLiteral("out.pdf")));
    struct Case {
        int cancelAt;  // -1: never
        PrintResult result;
        // With the cancel at step 10, steps 10 to 31 still draw; progress(32, 100) is the first to
        // return false, so 32 steps (0 to 31) are counted.
        int stepsDrawn;
    };
    // Cancelling is noticed when the window next lets events through.
    const Case cases[] = {{-1, PrintResult::Printed, 100}, {10, PrintResult::Cancelled, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        int drawn = 0;
        QString shownText;
        const PrintResult result = printWithProgress(
            printer, QStringLiteral("   Printing 'Main'"),
            [&](PagePrinter& pages, const PrintProgress& progress) -> std::optional<UserNotice> {
                EXPECT_TRUE(pages.isActive());
                for (int step = 0; step < 100; ++step) {
                    if (QProgressDialog* status = statusWindow()) {
                        shownText = status->labelText();
                        if (step == c.cancelAt) status->cancel();
                    }
                    if (!progress(step, 100)) break;
                    ++drawn;
                }
                // Reached after a cancel too, and the callback still returns no notice, so the
                // Cancelled result does not come from its return value.
                pages.printLine(QStringLiteral("drawn"));
                return std::nullopt;
            },
            nullptr);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(drawn, c.stepsDrawn);
        EXPECT_EQ(shownText, QStringLiteral("   Printing 'Main'"));
        EXPECT_EQ(statusWindow(), nullptr);
    }
}

TEST_F(PrintRunTest, APrinterThatCannotPrintIsToldAsNoDefaultPrinter) {
    // The folder "missing" is never made, so the printout cannot start and isActive() is false in
    // the callback.
    sharedPrinter().setOutputFileName(folder.filePath(QStringLiteral("missing/out.pdf")));
    dialogs->expectMessage(QStringLiteral("There is no Default Printer."));
    const PrintResult result = printWithProgress(
        sharedPrinter(), QStringLiteral("   Printing 'Main'"),
        [](PagePrinter& pages, const PrintProgress&) -> std::optional<UserNotice> {
            if (!pages.isActive()) return noPrinterFailure();
            return std::nullopt;
        },
        nullptr);
    EXPECT_EQ(result, PrintResult::Failed);
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Information);
}

}  // namespace
}  // namespace tallimar
