/*
 * Measures the precision of double arithmetic at run time and derives the error constants from it.
 * `exactinit` runs `measureRounding` before `deriveBounds`, because each bound is a multiple of
 * `epsilon`.
 */
#include "foundation/exact/ErrorBounds.h"

double epsilon;
double splitter;
double resulterrbound;
double ccwerrboundA, ccwerrboundB, ccwerrboundC;
double o3derrboundA, o3derrboundB, o3derrboundC;
double iccerrboundA, iccerrboundB, iccerrboundC;
double isperrboundA, isperrboundB, isperrboundC;

namespace {

void measureRounding() {
    int significandBits = 0;
    // Stops at the first power of two that is lost when added to 1. IEEE doubles end at 2^-53
    // after 53 steps, which makes `splitter` 2^27 + 1.
    for (epsilon = 1; 1 + epsilon != 1; epsilon /= 2) ++significandBits;
    splitter = (1 << (significandBits + 1) / 2) + 1;
}

double firstOrderBound(double leading, double correction) {
    return (leading + correction * epsilon) * epsilon;
}

double secondOrderBound(double leading, double correction) {
    return firstOrderBound(leading, correction) * epsilon;
}

void deriveBounds() {
    resulterrbound = firstOrderBound(3, 8);

    ccwerrboundA = firstOrderBound(3, 16);
    ccwerrboundB = firstOrderBound(2, 12);
    ccwerrboundC = secondOrderBound(9, 64);

    o3derrboundA = firstOrderBound(7, 56);
    o3derrboundB = firstOrderBound(3, 28);
    o3derrboundC = secondOrderBound(26, 288);

    iccerrboundA = firstOrderBound(10, 96);
    iccerrboundB = firstOrderBound(4, 48);
    iccerrboundC = secondOrderBound(44, 576);

    isperrboundA = firstOrderBound(16, 224);
    isperrboundB = firstOrderBound(5, 72);
    isperrboundC = secondOrderBound(71, 1408);
}

}  // namespace

void exactinit() {
    // The static's initialiser runs once, even with concurrent first callers, who wait until the
    // constants are set.
    [[maybe_unused]] static const bool initialised = [] {
        measureRounding();
        deriveBounds();
        return true;
    }();
}
