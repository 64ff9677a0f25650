#include "floors/ui/recentlyused.h"

#include <gtest/gtest.h>

#include <string>

namespace tallimar {
namespace {

TEST(RecentlyUsedTest, TheValueUsedLongestAgoGoesWhenFull) {
    RecentlyUsed<std::string, int> kept(2);
    kept.insert("a", 1);
    kept.insert("b", 2);
    // Finding "a" makes it the one used last, so "b" goes for "c".
    ASSERT_NE(kept.find("a"), nullptr);
    kept.insert("c", 3);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept.find("b"), nullptr);
    ASSERT_NE(kept.find("a"), nullptr);
    EXPECT_EQ(*kept.find("a"), 1);
    // A value kept again under its key replaces the old one, taking no room.
    kept.insert("c", 30);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(*kept.find("c"), 30);
    kept.eraseIf([](const std::string& key, int) { return key == "a"; });
    EXPECT_EQ(kept.find("a"), nullptr);
    EXPECT_EQ(kept.size(), 1u);
}

TEST(RecentlyUsedTest, KeepsTheValueUsedLastAndTheOthersUntilOneIsRefused) {
    RecentlyUsed<int, int> kept(5);
    for (int i = 1; i <= 4; ++i) kept.insert(i, i * 10);
    // From the one used last: 40, 30, 20, 10; refused from a total over 75.
    int total = 0;
    kept.keepWhile([&](int value) {
        total += value;
        return total <= 75;
    });
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_NE(kept.find(4), nullptr);
    EXPECT_NE(kept.find(3), nullptr);
    // However large, the value used last stays.
    kept.keepWhile([](int) { return false; });
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_NE(kept.find(3), nullptr);
}

}  // namespace
}  // namespace tallimar
