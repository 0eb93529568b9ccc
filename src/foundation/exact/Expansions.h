#pragma once

// Exact arithmetic on expansions: arrays of doubles that stand for their sum, in rising magnitude and with no bits in
// common. Each routine writes its result to `h` and returns its length. The "zeroelim" forms drop components that are
// 0, but leave one to stand for the value 0.
//
// These names are global (zlib has a `compress` too, with C linkage): include this in sources only.

/// e + b, in up to `elen` + 1 components. `h` may be `e`.
int grow_expansion(int elen, const double* e, double b, double* h);
int grow_expansion_zeroelim(int elen, const double* e, double b, double* h);

/// e + f, in up to `elen` + `flen` components and quadratic time. `h` may be `e`.
int expansion_sum(int elen, const double* e, int flen, const double* f, double* h);
int expansion_sum_zeroelim1(int elen, const double* e, int flen, const double* f, double* h);
int expansion_sum_zeroelim2(int elen, const double* e, int flen, const double* f, double* h);

/// e + f in linear time, for strongly nonoverlapping expansions such as these routines make.
int fast_expansion_sum(int elen, const double* e, int flen, const double* f, double* h);
int fast_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h);

/// e + f in linear time, for any expansions.
int linear_expansion_sum(int elen, const double* e, int flen, const double* f, double* h);
int linear_expansion_sum_zeroelim(int elen, const double* e, int flen, const double* f, double* h);

/// e * b, in up to 2 * `elen` components.
int scale_expansion(int elen, const double* e, double b, double* h);
int scale_expansion_zeroelim(int elen, const double* e, double b, double* h);

/// The same value in as few components as two sweeps find. `h` may be `e`.
int compress(int elen, const double* e, double* h);

/// The value, rounded.
[[nodiscard]] double estimate(int elen, const double* e);
