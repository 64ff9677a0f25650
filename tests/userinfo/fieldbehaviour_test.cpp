/*
 * Checks two small rules of the form's input fields: what a number field holds once it is left,
 * and which texts are selected when a field gets the focus. Both are tested as plain functions on
 * strings, with no window.
 */
#include "userinfo/fieldbehaviour.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// Text that is no number stays as typed, for the save to refuse it.
TEST(FieldBehaviourTest, ANumberFieldLeftEmptyHoldsZeroAndAnythingElseStaysAsTyped) {
    // Blanks alone count as empty and become "0", but blanks round a number are not trimmed: "
    // -3.5 " comes back unchanged.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"", "0"},    {"  ", "0"},          {"abc", "abc"},    {"12.5k", "12.5k"},
                 {"42", "42"}, {" -3.5 ", " -3.5 "}, {"1,250", "1,250"}};
    for (const auto& c : cases) {
        EXPECT_EQ(cleanedNumberText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST(FieldBehaviourTest, OnlyTheUntouchedPlaceholderNamesAreSelected) {
    // Column and text must match as a pair, ignoring case, and the whole text must match: "New"
    // belongs to LastName only, and "Newton" is not taken for it.
    const struct {
        const char* column;
        const char* text;
        bool selected;
    } cases[] = {
        {"LastName", "New", true},           {"lastname", "NEW", true},   {"FirstName", "staff member", true},
        {"LastName", "Newton", false},       {"FirstName", "New", false}, {"Extension", "New", false},
        {"LastName", "Staff Member", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selectsPlaceholderOnFocus(QString::fromUtf8(c.column), QString::fromUtf8(c.text)), c.selected)
            << c.column << " " << c.text;
    }
}

}  // namespace
