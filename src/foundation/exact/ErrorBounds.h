#pragma once

// The constants of exact arithmetic, 0 until `exactinit` has run. These names are global: include this in sources only.

/// Measures the machine's rounding and sets the constants, once. The routines that need them call it themselves.
void exactinit();

/// Half the gap between 1 and the next double.
extern double epsilon;
/// Multiplying by this lets a double be parted into two halves whose products are exact.
extern double splitter;
extern double resulterrbound;

// Relative errors after stages A, B and C of the adaptive tests: orientation in the plane and in space, in-circle and
// in-sphere. Only the first test is provided.
extern double ccwerrboundA, ccwerrboundB, ccwerrboundC;
extern double o3derrboundA, o3derrboundB, o3derrboundC;
extern double iccerrboundA, iccerrboundB, iccerrboundC;
extern double isperrboundA, isperrboundB, isperrboundC;
