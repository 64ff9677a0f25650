#include "platform/messages.h"
#include "statefixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tallimar;

class MessagesTest : public StateFixture {};

TEST_F(MessagesTest, StandardErrorIsLabelNumberWithLeadingBlankAndDescription) {
    const struct {
        int number;
        const char* expected;
    } cases[] = {{3021, "Get_Options_ERR:  3021No current record."},
                 {0, "Get_Options_ERR:  0No current record."},
                 {-2147467259, "Get_Options_ERR: -2147467259No current record."}};
    for (const auto& c : cases) {
        dialogs->expectMessage(QString());
        showStandardError(QStringLiteral("Get_Options_ERR: "),
                          EngineError(c.number, QStringLiteral("No current record.")));
        const DialogDouble::Shown& shown = dialogs->shown().back();
        EXPECT_EQ(shown.text, QString::fromLatin1(c.expected));
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::None);
        EXPECT_TRUE(shown.title.isEmpty()) << "the program's title is the dialog service's default";
    }
}

TEST_F(MessagesTest, ReportingStepShowsTheFailureAndTellsWhetherTheStepRan) {
    dialogs->expectMessage(QStringLiteral("Step_ERR:  3260Record is locked."));
    dialogs->expectMessage(QStringLiteral("Step_ERR:  51disk on fire"));
    dialogs->expectMessage(QStringLiteral("Step_ERR:  7Out of memory"));

    bool ran = false;
    EXPECT_TRUE(reportingStep(QStringLiteral("Step_ERR: "), [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(reportingStep(QStringLiteral("Step_ERR: "),
                               [] { throw EngineError(3260, QStringLiteral("Record is locked.")); }));
    EXPECT_FALSE(reportingStep(QStringLiteral("Step_ERR: "), [] { throw std::runtime_error("disk on fire"); }));
    EXPECT_FALSE(reportingStep(QStringLiteral("Step_ERR: "), [] { throw std::bad_alloc(); }));
    EXPECT_EQ(dialogs->messageTexts().size(), 3u);
}

TEST_F(MessagesTest, AStepErrorTheCallerTellsItsOwnWayShowsNoStandardMessage) {
    dialogs->expectMessage(QStringLiteral("Cannot edit. Record is locked."));
    dialogs->expectMessage(QStringLiteral("Step_ERR:  3021No current record."));
    dialogs->expectMessage(QStringLiteral("Step_ERR:  51disk on fire"));

    auto tellLocked = [](const EngineError& e) {
        if (e.number() != EngineErrorCode::RecordLocked) return false;
        showMessage(QStringLiteral("Cannot edit. ") + e.description());
        return true;
    };
    const QString label = QStringLiteral("Step_ERR: ");
    EXPECT_TRUE(reportingStep(
        label, [] {}, tellLocked));
    EXPECT_FALSE(reportingStep(
        label, [] { throw EngineError(EngineErrorCode::RecordLocked, QStringLiteral("Record is locked.")); },
        tellLocked));
    EXPECT_FALSE(reportingStep(
        label, [] { throw EngineError(EngineErrorCode::NoCurrentRecord, QStringLiteral("No current record.")); },
        tellLocked));
    EXPECT_FALSE(reportingStep(
        label, [] { throw std::runtime_error("disk on fire"); }, tellLocked));
    EXPECT_EQ(dialogs->messageTexts().size(), 3u);
    // An ending of the program is no step to go on after.
    EXPECT_THROW(reportingStep(
                     label, [] { throw ProgramEnding(QStringLiteral("gone")); }, tellLocked),
                 ProgramEnding);
}

TEST_F(MessagesTest, KeptStepFailuresAreShownInOrderUnderTheLabelOfTheirPart) {
    dialogs->expectMessage(QStringLiteral("Get_Options_ERR:  3021No current record."));
    dialogs->expectMessage(QStringLiteral("GetglobalSetting_ERR:  75Path/File access error"));
    dialogs->expectMessage(QStringLiteral("Get_Options_ERR:  51disk on fire"));

    StepFailures steps;
    EXPECT_TRUE(steps.run([] {}));
    EXPECT_FALSE(
        steps.run([] { throw EngineError(EngineErrorCode::NoCurrentRecord, QStringLiteral("No current record.")); }));
    EXPECT_FALSE(steps.run(QStringLiteral("GetglobalSetting_ERR: "),
                           [] { throw EngineError(75, QStringLiteral("Path/File access error")); }));
    EXPECT_FALSE(steps.run([] { throw std::runtime_error("disk on fire"); }));
    EXPECT_THROW(steps.run([] { throw ProgramEnding(QStringLiteral("gone")); }), ProgramEnding);
    EXPECT_TRUE(dialogs->shown().empty()) << "keeping a failure shows nothing";

    reportFailures(QStringLiteral("Get_Options_ERR: "), steps);
    EXPECT_EQ(dialogs->messageTexts().size(), 3u);
}
