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
