/*
 * Checks that integer ranges leave out their upper end and that a seed determines the draws.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Base {
namespace {

TEST(Random, AnIntegerRangeExcludesItsEndUnlessItIsEmpty) {
    Random random(1);
    std::set<int> drawn;
    // With 200 draws from four values, missing one of them is practically impossible.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Range(-1, 3));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, ASeedRepeatsItsDraws) {
    const auto draws = [](std::uint64_t seed) {
        Random random(seed);
        return std::array{random.Value(), random.Range(2.0f, 3.0f), random.Value()};
    };
    EXPECT_EQ(draws(3), draws(3));
    EXPECT_NE(draws(3), draws(4));
}

} // namespace
} // namespace Base
