#include "app/ui/maincommands.h"
#include "platform/engineerror.h"
#include "platform/messages.h"
#include "statefixture.h"

#include <QCoreApplication>
#include <QTimer>

namespace tallimar {
namespace {

class CommandEndingTest : public StateFixture {};

// The program's event loop is the one main returns from, so the command runs
// inside it as a menu item's would.
TEST_F(CommandEndingTest, ACommandThatCannotGoOnTellsWhyAndEndsTheProgramWithFailure) {
    const QString expected = QStringLiteral(
        "Cannot start the engine. This usually means that there is not enough memory or there is insufficient "
        "diskspace.");
    dialogs->expectMessage(expected);
    bool stepAfterRan = false;
    QTimer::singleShot(0, [&] {
        runCommand([&] {
            // A step of the command that reports and goes on lets the ending pass.
            reportingStep(QStringLiteral("OpenProject_ERR: "), [] {
                throw engineCannotStartEnding(
                    EngineError(EngineErrorCode::EngineCannotStart, QStringLiteral("Cannot start the engine.")));
            });
            stepAfterRan = true;
        });
        // A command that went on would leave the test waiting in the loop.
        if (stepAfterRan) QCoreApplication::exit(0);
    });
    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_FALSE(stepAfterRan);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown().front().text, expected);
    EXPECT_EQ(dialogs->shown().front().icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs->shown().front().buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace tallimar
