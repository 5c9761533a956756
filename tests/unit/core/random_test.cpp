#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/random.h"
#include "core/world.h"
#include "test_platform.h"

namespace {
double chi_square(const std::vector<int>& counts, double expected) {
    double sum = 0;
    for (int c : counts) sum += (c - expected) * (c - expected) / expected;
    return sum;
}
}  // namespace

// Every draw of a new row falls within one millisecond; the draws must still be fair.
TEST(Random, DrawsWithAFrozenClockAreUniformAndIndependent) {
    TestPlatform platform;
    GameWorld w;
    w.platform = &platform;
    constexpr int draws = 200000;
    std::vector<int> singles(10), pairs(100);
    int previous = -1;
    for (int i = 0; i < draws; ++i) {
        double u = random_draw(w.draws());
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        int d = int(std::floor(10 * u));
        ++singles[d];
        if (previous >= 0) ++pairs[previous * 10 + d];
        previous = d;
    }
    EXPECT_LT(chi_square(singles, draws / 10.0), 27.88);       // 9 degrees of freedom, p = 0.001
    EXPECT_LT(chi_square(pairs, (draws - 1) / 100.0), 148.2);  // 99 degrees of freedom, p = 0.001
}

TEST(Random, ReseedingWithTheSameClockDoesNotRestartTheSequence) {
    Random r;
    r.reseed(5000);
    double first = r.next();
    r.reseed(5000);
    EXPECT_NE(r.next(), first);
}

TEST(Random, SameSeedAndClockGiveTheSameDraws) {
    TestPlatform platform;
    GameWorld a, b;
    a.platform = b.platform = &platform;
    for (int i = 0; i < 100; ++i) {
        platform.now = 1000 + i / 7;
        ASSERT_EQ(random_draw(a.draws()), random_draw(b.draws()));
    }
}

// Pinned so that recorded games replay the same after any change here.
TEST(Random, DrawsArePinned) {
    Random r;
    std::array<int, 6> got{};
    for (int& d : got) {
        r.reseed(123456);
        d = int(std::floor(r.next() * 1000));
    }
    EXPECT_EQ(got, (std::array<int, 6>{337, 150, 918, 328, 360, 293}));
}
