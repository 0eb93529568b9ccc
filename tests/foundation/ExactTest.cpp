/*
 * Compares floating-point predicates and expansion arithmetic with 128-bit integers. The inputs
 * are whole numbers held in doubles, small enough that each sum, product and determinant fits the
 * integer type, so the expected values carry no rounding. The last test checks only how far the
 * random generators reach.
 */
#include <cstdlib>

#include <boost/multiprecision/cpp_int.hpp>

#include "GeometrySamples.h"
#include "foundation/exact/ErrorBounds.h"
#include "foundation/exact/Expansions.h"
#include "foundation/exact/Orientation.h"
#include "foundation/exact/RandomValues.h"

namespace {

// Exact on every processor, and throws rather than overflow.
using Wide = boost::multiprecision::checked_int128_t;
using Components = std::vector<double>;

template <class Number>
int signOf(Number value) {
    return (value > 0) - (value < 0);
}

/// The exact value of an expansion of whole numbers, whose components must rise and share no bits.
Wide valueOf(const Components& components, int length) {
    Wide sum = 0;
    for (int i = 0; i < length; ++i) {
        const auto component = static_cast<Wide>(components[i]);
        // The highest bit of the sum so far must lie below the lowest bit of the next component: 3
        // then 8 passes (1 < 3), 3 then 2 fails (1 < 1). Zeros are let through first, as msb and
        // lsb throw on them.
        EXPECT_TRUE(component == 0 || sum == 0 || msb(abs(sum)) < lsb(abs(component)));
        sum += component;
    }
    return sum;
}

Components randomExpansion(Samples& samples) {
    Components components(4);
    int length = 0;
    for (int terms = samples.integer(1, 4); terms > 0; --terms) {
        // A term stays below 2^17 * 2^75 = 2^92, so four of them stay below 2^94. That leaves room
        // in 127 bits for the later factor of up to 2^30.
        const double term = std::ldexp(samples.integer(-99999, 99999), samples.integer(0, 75));
        length = grow_expansion(length, components.data(), term, components.data());
    }
    components.resize(length);
    return components;
}

}  // namespace

TEST(Exact, ConstantsAreThoseOfIeeeDoubles) {
    exactinit();
    EXPECT_EQ(epsilon, 0x1p-53);
    EXPECT_EQ(splitter, 0x1p27 + 1);
    // This is (3 + 16 * epsilon) * epsilon, a little more than 3 * 2^-53.
    EXPECT_EQ(ccwerrboundA, 3.3306690738754716e-16);
}

TEST(Exact, OrientationHasTheSignOfTheIntegerDeterminant) {
    Samples samples;
    int fastMistakes = 0;
    for (int round = 0; round < 20000; ++round) {
        // Whole numbers of very different sizes on or beside one line, so that even their differences get rounded.
        const Vec2d direction(samples.integer(1, 9), samples.integer(1, 9));
        const auto nearLine = [&] {
            const double along = std::round(std::ldexp(samples.real(-1, 1), samples.integer(0, 1) == 0 ? 58 : 20));
            // In odd rounds the cast leaves 24 significant bits, so multiplying by up to 9 is
            // exact and the point lies truly on the line. In even rounds the product may round and
            // push it slightly off.
            const double even = round % 2 == 0 ? along : static_cast<float>(along);
            return direction * even + Vec2d(0, samples.integer(0, 3) == 0 ? 1 : 0);
        };
        const Vec2d a = nearLine(), b = nearLine(), c = nearLine();
        const auto fromC = [&](const Vec2d& p, int axis) {
            return static_cast<Wide>(p[axis]) - static_cast<Wide>(c[axis]);
        };
        // Coordinates stay within about 9 * 2^58, their differences below 2^63 and the products
        // below 2^126, so the determinant cannot overflow.
        const int expected = signOf(fromC(a, 0) * fromC(b, 1) - fromC(a, 1) * fromC(b, 0));

        for (const auto orient : {orient2d, orient2dexact, orient2dslow}) {
            ASSERT_EQ(signOf(orient(a.ptr(), b.ptr(), c.ptr())), expected);
        }
        fastMistakes += signOf(orient2dfast(a.ptr(), b.ptr(), c.ptr())) != expected;
    }
    // Shows that the samples are hard: if plain arithmetic rarely failed on them, the checks above
    // would prove little.
    EXPECT_GT(fastMistakes, 1000);
}

TEST(Exact, ExpansionsLoseNothing) {
    Samples samples;
    Components h(8);
    const auto hasNoZeros = [&](int length) {
        // A lone zero is allowed, because the value zero still needs one component.
        return length == 1 || std::count(h.begin(), h.begin() + length, 0) == 0;
    };
    for (int round = 0; round < 2000; ++round) {
        const Components e = randomExpansion(samples), f = randomExpansion(samples);
        const int m = static_cast<int>(e.size()), n = static_cast<int>(f.size());
        const Wide sum = valueOf(e, m) + valueOf(f, n);
        for (const auto add : {expansion_sum, fast_expansion_sum, linear_expansion_sum}) {
            ASSERT_EQ(add(m, e.data(), n, f.data(), h.data()), m + n);
            ASSERT_TRUE(valueOf(h, m + n) == sum);
        }
        for (const auto add : {expansion_sum_zeroelim1, expansion_sum_zeroelim2, fast_expansion_sum_zeroelim,
                               linear_expansion_sum_zeroelim}) {
            const int length = add(m, e.data(), n, f.data(), h.data());
            ASSERT_TRUE(valueOf(h, length) == sum && hasNoZeros(length));
        }

        const int factor = samples.integer(-(1 << 30), 1 << 30);
        const Wide product = valueOf(e, m) * factor;
        const int shortLength = scale_expansion_zeroelim(m, e.data(), factor, h.data());
        ASSERT_TRUE(valueOf(h, shortLength) == product && hasNoZeros(shortLength));
        ASSERT_EQ(scale_expansion(m, e.data(), factor, h.data()), 2 * m);
        // Compresses in place the 2 * m components that scale_expansion has just left in h, so
        // nothing may overwrite h between the two calls.
        const int length = compress(2 * m, h.data(), h.data());
        ASSERT_TRUE(valueOf(h, length) == product && length <= shortLength);
        EXPECT_DOUBLE_EQ(estimate(length, h.data()), static_cast<double>(product));
    }
}

TEST(Exact, RandomValuesSpanTheirRanges) {
    // Each number is the power of two that the largest draws should come near. With 24, the
    // highest of 20000 draws must lie between 2^23 and 2^24, and the lowest likewise below zero.
    const std::pair<std::function<double()>, int> generators[] = {
        {uniformdoublerand, 53}, {narrowdoublerand, 53 + 7}, {doublerand, 53 + 511},
        {uniformfloatrand, 24},  {narrowfloatrand, 24 + 7},  {floatrand, 24 + 63},
    };
    srand48(1);
    for (const auto& [draw, bits] : generators) {
        Components values(20000);
        std::generate(values.begin(), values.end(), draw);
        const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
        EXPECT_NEAR(std::ldexp(*lowest, -bits), -0.75, 0.25) << bits;
        EXPECT_NEAR(std::ldexp(*highest, -bits), 0.75, 0.25) << bits;
    }
}
