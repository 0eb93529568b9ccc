/*
 * Adds and scales expansions by chaining exact operations: each step writes the rounding error as
 * the next component and carries the rounded value on. The public routines pair a few shared loops
 * with a `Writer` that keeps or drops zeros, and `Merger` feeds both inputs of the linear-time
 * sums in order.
 */
#include "foundation/exact/Expansions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/exact/Rounded.h"

namespace {

enum class Zeros { kKeep, kDrop };

/// Writes an expansion from its least component up.
class Writer {
public:
    Writer(double* components, Zeros zeros) : components_(components), zeros_(zeros) {}

    void write(double component) {
        if (component != 0 || zeros_ == Zeros::kKeep) components_[length_++] = component;
    }

    /// Writes the error, and returns the value to be carried on.
    [[nodiscard]] double carry(const Rounded& result) {
        write(result.error);
        return result.value;
    }

    /// Writes the top component and returns the length.
    int finish(double top) {
        write(top);
        // When all components were dropped, as for 1 + -1, a single 0 remains and the length is 1.
        if (length_ == 0) components_[length_++] = 0;
        return length_;
    }

private:
    double* components_;
    Zeros zeros_;
    int length_ = 0;
};

/// Reads the components of two expansions in rising magnitude.
class Merger {
public:
    Merger(int elen, const double* e, int flen, const double* f) : e_(e), eEnd_(e + elen), f_(f), fEnd_(f + flen) {}

    [[nodiscard]] bool done() const { return e_ == eEnd_ && f_ == fEnd_; }

    double take() {
        // The end checks come before the reads. Signs are ignored, and equal magnitudes take from
        // `f` first.
        const bool fromE = f_ == fEnd_ || (e_ != eEnd_ && std::abs(*e_) < std::abs(*f_));
        return fromE ? *e_++ : *f_++;
    }

private:
    const double* e_;
    const double* eEnd_;
    const double* f_;
    const double* fEnd_;
};

int grow(int elen, const double* e, double carried, Writer out) {
    // Component i is read before the step writes, at slot i or lower, so the output may overwrite
    // the input. Growing {1} by 2^-60 writes the error 2^-60, then 1 on top.
    for (int i = 0; i < elen; ++i) carried = out.carry(exactSum(carried, e[i]));
    return out.finish(carried);
}

int mergedSum(Merger components, Writer out) {
    if (components.done()) return 0;
    double carried = components.take();
    while (!components.done()) carried = out.carry(exactSum(carried, components.take()));
    return out.finish(carried);
}

// The carry is a value with its own error. The next component joins the error first; what that
// rounds off is written, and the rest is added to the value.
int mergedSumWithWideCarry(Merger components, Writer out) {
    if (components.done()) return 0;
    const double least = components.take();
    if (components.done()) return out.finish(least);

    Rounded carried = exactSum(components.take(), least);
    while (!components.done()) carried = exactSum(carried.value, out.carry(exactSum(components.take(), carried.error)));
    return out.finish(out.carry(carried));
}

int scale(int elen, const double* e, double factor, Writer out) {
    if (elen == 0) return 0;
    double carried = out.carry(exactProduct(e[0], factor));
    for (int i = 1; i < elen; ++i) {
        const Rounded product = exactProduct(e[i], factor);
        // The product's low part goes in before its high part, to keep the output rising. Each
        // further component writes up to two, so 3 components give at most 6. The output can
        // overtake the input, so `h` must not be `e`.
        carried = out.carry(exactSum(carried, product.error));
        carried = out.carry(exactSum(product.value, carried));
    }
    return out.finish(carried);
}

void copyExpansion(int elen, const double* e, double* h) {
    if (h != e) std::copy_n(e, elen, h);
}

}  // namespace

int grow_expansion(int elen, const double* e, double b, double* h) {
    return grow(elen, e, b, {h, Zeros::kKeep});
}

int grow_expansion_zeroelim(int elen, const double* e, double b, double* h) {
    return grow(elen, e, b, {h, Zeros::kDrop});
}

// The window of `elen` components moves up one slot per step. With 2 and 3 components it starts at
// h[0], h[1] and h[2], and the last step fills h[4].
int expansion_sum(int elen, const double* e, int flen, const double* f, double* h) {
    copyExpansion(elen, e, h);
    // Each step settles one more of the least components.
    for (int i = 0; i < flen; ++i) grow_expansion(elen, h + i, f[i], h + i);
    return elen + flen;
}

int expansion_sum_zeroelim1(int elen, const double* e, int flen, const double* f, double* h) {
    const int length = expansion_sum(elen, e, flen, f, h);
    if (length == 0) return 0;
    Writer out(h, Zeros::kDrop);
    // Compacts in place: the write position cannot pass i.
    for (int i = 0; i + 1 < length; ++i) out.write(h[i]);
    return out.finish(h[length - 1]);
}

int expansion_sum_zeroelim2(int elen, const double* e, int flen, const double* f, double* h) {
    copyExpansion(elen, e, h);
    int length = elen;
    for (int i = 0; i < flen; ++i) length = grow_expansion_zeroelim(length, h, f[i], h);
    // Dropping zeros at each step, not once at the end, keeps later steps short.
    return length;
}

int fast_expansion_sum(int elen, const double* e, int flen, const double* f, double* h) {
    return mergedSum({elen, e, flen, f}, {h, Zeros::kKeep});
}

int fast_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h) {
    return mergedSum({elen, e, flen, f}, {h, Zeros::kDrop});
}

int linear_expansion_sum(int elen, const double* e, int flen, const double* f, double* h) {
    return mergedSumWithWideCarry({elen, e, flen, f}, {h, Zeros::kKeep});
}

int linear_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h) {
    return mergedSumWithWideCarry({elen, e, flen, f}, {h, Zeros::kDrop});
}

int scale_expansion(int elen, const double* e, double b, double* h) {
    return scale(elen, e, b, {h, Zeros::kKeep});
}

int scale_expansion_zeroelim(int elen, const double* e, double b, double* h) {
    return scale(elen, e, b, {h, Zeros::kDrop});
}

int compress(int elen, const double* e, double* h) {
    if (elen == 0) return 0;

    // Downwards, neighbours are summed while that is exact, and the sums stacked at the far end of `h`.
    int firstSum = elen;
    double carried = e[elen - 1];
    for (int i = elen - 2; i >= 0; --i) {
        const Rounded sum = exactSum(carried, e[i]);
        // An inexact sum settles its large part and carries the error down; an exact one is
        // carried whole, so {1, 2, 4} becomes {7}. Writing at i + 1 or above touches just
        // components already read, which lets `h` be `e`.
        if (sum.error != 0) h[--firstSum] = sum.value;
        carried = sum.error != 0 ? sum.error : sum.value;
    }
    // The upward sweep starts from the least part. At most `elen` - 1 sums were stacked, so slot 0
    // is free and writing stays behind reading.
    return grow_expansion_zeroelim(elen - firstSum, h + firstSum, carried, h);
}

double estimate(int elen, const double* e) {
    // Summing from the least component up lets small ones add together before a large one swallows
    // them.
    return std::accumulate(e, e + elen, 0.0);
}
