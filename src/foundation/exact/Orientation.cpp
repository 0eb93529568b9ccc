/*
 * Evaluates (ax - cx)(by - cy) - (ay - cy)(bx - cx) in plain doubles, and turns to exact
 * arithmetic where rounding could change the sign. An exact number is an `Expansion`, a sum of
 * doubles from smallest to largest, whose capacity the operators work out at compile time.
 * `orient2d` settles the easy cases and passes the rest to `orient2dadapt`, which adds precision
 * in stages. `exactinit` has to run before an error bound is read.
 */
#include "foundation/exact/Orientation.h"

#include <array>
#include <cmath>

#include "foundation/exact/Expansions.h"
#include "foundation/exact/Rounded.h"

namespace {

/// An expansion whose type says how long it can get.
template <size_t Capacity>
struct Expansion {
    std::array<double, Capacity> components{};
    int length = Capacity;

    [[nodiscard]] const double* data() const { return components.data(); }
    // Components grow in magnitude without overlapping, so the last one carries the sign of the
    // whole sum.
    [[nodiscard]] double top() const { return components[length - 1]; }
};

// The error goes first, as the expansion routines take the smaller component first.
Expansion<2> expansionOf(const Rounded& number) {
    return {{number.error, number.value}};
}

template <size_t M, size_t N>
Expansion<M + N> operator+(const Expansion<M>& e, const Expansion<N>& f) {
    Expansion<M + N> sum;
    sum.length = fast_expansion_sum_zeroelim(e.length, e.data(), f.length, f.data(), sum.components.data());
    return sum;
}

template <size_t N>
Expansion<2 * N> operator*(const Expansion<N>& e, double factor) {
    Expansion<2 * N> product;
    product.length = scale_expansion_zeroelim(e.length, e.data(), factor, product.components.data());
    return product;
}

Expansion<8> productOf(const Rounded& a, const Rounded& b) {
    return expansionOf(a) * b.error + expansionOf(a) * b.value;
}

struct Vector {
    double x;
    double y;
};

// Negating `u.y` is exact, so the difference of the products can be formed as a sum.
Expansion<4> exactCross(const Vector& u, const Vector& v) {
    return expansionOf(exactProduct(u.x, v.y)) + expansionOf(exactProduct(-u.y, v.x));
}

/// The vector between two points, as it is rounded and what that loses.
struct Offset {
    Offset(const double* from, const double* to)
        : x(exactDifference(to[0], from[0])), y(exactDifference(to[1], from[1])) {}

    [[nodiscard]] Vector rounded() const { return {x.value, y.value}; }
    [[nodiscard]] Vector lost() const { return {x.error, y.error}; }
    [[nodiscard]] bool isExact() const { return x.error == 0 && y.error == 0; }

    Rounded x;
    Rounded y;
};

/// The two products whose difference is the determinant.
std::array<double, 2> termsOf(const double* pa, const double* pb, const double* pc) {
    return {(pa[0] - pc[0]) * (pb[1] - pc[1]), (pa[1] - pc[1]) * (pb[0] - pc[0])};
}

}  // namespace

double orient2d(const double* pa, const double* pb, const double* pc) {
    const auto [left, right] = termsOf(pa, pb, pc);
    const double determinant = left - right;
    // With unlike signs or a zero term the subtraction adds magnitudes and cannot lose the sign: 6
    // - (-2) is 8. Past this test both terms share a sign, so |left + right| is the sum of their
    // magnitudes.
    const bool termsCancel = (left > 0 && right > 0) || (left < 0 && right < 0);
    if (!termsCancel) return determinant;

    exactinit();
    const double detsum = std::abs(left + right);
    return std::abs(determinant) >= ccwerrboundA * detsum ? determinant : orient2dadapt(pa, pb, pc, detsum);
}

double orient2dfast(const double* pa, const double* pb, const double* pc) {
    const auto [left, right] = termsOf(pa, pb, pc);
    return left - right;
}

double orient2dexact(const double* pa, const double* pb, const double* pc) {
    const Vector a{pa[0], pa[1]};
    const Vector b{pb[0], pb[1]};
    const Vector c{pc[0], pc[1]};
    // The three cross products add up to the same determinant, without a coordinate difference
    // that could round.
    return (exactCross(a, b) + exactCross(b, c) + exactCross(c, a)).top();
}

double orient2dslow(const double* pa, const double* pb, const double* pc) {
    const Offset a(pc, pa);
    const Offset b(pc, pb);
    return (productOf(a.x, b.y) + productOf({-a.y.value, -a.y.error}, b.x)).top();
}

double orient2dadapt(const double* pa, const double* pb, const double* pc, double detsum) {
    exactinit();
    const Offset a(pc, pa);
    const Offset b(pc, pb);

    // Exact for the rounded offsets, so what is still missing stems from the offsets' errors.
    const Expansion<4> mainPart = exactCross(a.rounded(), b.rounded());
    const double rough = estimate(mainPart.length, mainPart.data());
    if (std::abs(rough) >= ccwerrboundB * detsum || (a.isExact() && b.isExact())) return rough;

    // The terms with one error factor, in plain doubles; products of two errors wait for the last
    // stage.
    const double firstOrder =
        (a.x.value * b.y.error + b.y.value * a.x.error) - (a.y.value * b.x.error + b.x.value * a.y.error);
    const double corrected = rough + firstOrder;
    if (std::abs(corrected) >= ccwerrboundC * detsum + resulterrbound * std::abs(rough)) return corrected;

    // Multiplying out (rounded + lost) x (rounded + lost) gives these four cross products.
    const auto whole = mainPart + exactCross(a.lost(), b.rounded()) + exactCross(a.rounded(), b.lost()) +
                       exactCross(a.lost(), b.lost());
    return whole.top();
}
