#include "server/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using slotserver::math::Random;

namespace {

// Pearson's statistic of `counts` against equal expected counts.
double ChiSquared(const std::vector<uint64_t>& counts, uint64_t draws) {
    const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
    double statistic = 0;
    for (const uint64_t count : counts) {
        const double difference = static_cast<double>(count) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

// Buckets `draws` values of Below(bound) by value * buckets / bound.
std::vector<uint64_t> Histogram(Random& random, uint32_t bound, size_t buckets, uint64_t draws) {
    std::vector<uint64_t> counts(buckets, 0);
    for (uint64_t i = 0; i < draws; ++i) {
        const uint32_t value = random.Below(bound);
        EXPECT_LT(value, bound);
        ++counts[static_cast<size_t>(static_cast<uint64_t>(value) * buckets / bound)];
    }
    return counts;
}

struct BoundCase {
    uint32_t bound;
    size_t buckets;
    // Critical values of chi-squared with buckets - 1 degrees of freedom.
    double strict;  // exceeded by chance with probability 0.001
    double loose;  // ... 0.01
};

class BelowIsUniform : public testing::TestWithParam<BoundCase> {};

// Two stages so that a fair generator fails only with probability 10^-5: a
// strict first sample, and only when that fails a second at a looser level.
TEST_P(BelowIsUniform, PassesAChiSquaredTestInTwoStages) {
    const BoundCase& c = GetParam();
    constexpr uint64_t DRAWS = 600000;
    Random random(20240611);
    const double first = ChiSquared(Histogram(random, c.bound, c.buckets, DRAWS), DRAWS);
    if (first <= c.strict) {
        SUCCEED();
        return;
    }
    const double second = ChiSquared(Histogram(random, c.bound, c.buckets, DRAWS), DRAWS);
    EXPECT_LE(second, c.loose) << "first stage " << first;
}

// A bound of 3 * 2^30 is where taking 32 random bits modulo the bound would
// give the lowest third of the range twice the weight of the others.
INSTANTIATE_TEST_SUITE_P(Bounds, BelowIsUniform,
                         testing::Values(BoundCase{7, 7, 22.46, 16.81}, BoundCase{41, 41, 73.40, 63.69},
                                         BoundCase{3u << 30, 3, 13.82, 9.21},
                                         BoundCase{0xffffffffu, 16, 37.70, 30.58}));

TEST(Random, TheSameSeedGivesTheSameStream) {
    Random first(42);
    Random second(42);
    Random other(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const uint64_t value = first.Next();
        ASSERT_EQ(value, second.Next());
        differences += value != other.Next() ? 1 : 0;
    }
    EXPECT_EQ(differences, 1000);
}

TEST(Random, BoundOfOneAlwaysGivesZero) {
    Random random(5);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random.Below(1), 0u);
    }
}

TEST(Random, EntropySeededGeneratorsDiffer) { EXPECT_NE(Random::FromEntropy().Next(), Random::FromEntropy().Next()); }

}  // namespace
