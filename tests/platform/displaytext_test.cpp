/*
 * Checks that long texts are shortened before they are shown: displayText() cuts one value at
 * DisplayTextLimit and adds an ellipsis, while displayLines() does this for each line and also
 * limits the number of lines.
 */
#include "platform/displaytext.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(DisplayTextTest, ALongValueIsCutForDisplayAndAShortOneShownWhole) {
    const QString exact(DisplayTextLimit, QLatin1Char('a'));
    const QString longer = exact + QStringLiteral("b");
    const QString huge(5 * 1024 * 1024, QLatin1Char('x'));
    // A character of two units across the limit goes as a whole.
    const QString emoji =
        QString(DisplayTextLimit - 1, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("z");
    // The limit itself still fits; one unit more brings the ellipsis, which is added beyond the
    // limit. In the last row the pair starts at the limit's final unit, so cutting there would
    // leave half a character; the text ends one unit earlier instead.
    const struct {
        const char* what;
        QString value;
        QString shown;
    } cases[] = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("231"), QStringLiteral("231")},
        {"exactly at the limit", exact, exact},
        {"one over", longer, exact + QChar(0x2026)},
        {"megabytes", huge, huge.left(DisplayTextLimit) + QChar(0x2026)},
        {"a pair of units at the limit", emoji, emoji.left(DisplayTextLimit - 1) + QChar(0x2026)},
    };
    for (const auto& c : cases) EXPECT_EQ(displayText(c.value), c.shown) << c.what;
}

TEST(DisplayTextTest, LinesAreCutOneByOneAndOnlySoManyKept) {
    const QString name = QStringLiteral("Smith, Anna");
    const QString huge(100000, QLatin1Char('7'));
    EXPECT_EQ(displayLines(name + QStringLiteral("\n231")), name + QStringLiteral("\n231"));
    // Only the overlong line is cut; the lines around it stay whole.
    EXPECT_EQ(displayLines(name + QLatin1Char('\n') + huge + QStringLiteral("\nlast")),
              name + QLatin1Char('\n') + displayText(huge) + QStringLiteral("\nlast"));
    QString manyLines;
    for (int i = 0; i < 50000; ++i) manyLines += QStringLiteral("line\n");
    const QString shown = displayLines(manyLines);
    // A number of lines has one break fewer between them, so the kept text does not end in a line
    // break.
    EXPECT_EQ(shown.count(QLatin1Char('\n')), DisplayLineLimit - 1);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("line\nline")));
}

}  // namespace
}  // namespace tallimar
