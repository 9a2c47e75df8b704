// X and F of the wing calculation as extended reals, before any text.
#pragma once

#include "quellar/calculator/wing_cg.h"
#include "quellar/numbers/extended.h"

namespace quellar::detail {

// X, held as the extended real it was computed as, already at double
// precision (widening its double gives it back exactly), and F.
struct CgValues {
  Extended normal;
  Extended forward;
};

// X and F into *values, or false with *error set (a zero divisor R + P).
// Takes the short road whenever it applies, the general one otherwise; the
// two agree bit for bit.
bool ComputeCgValues(const CgInputs& inputs, CgValues* values, CgError* error);

// The same through the public extended-real operations alone, each result
// packed and unpacked again: the reference that the short road is checked
// against.
bool ComputeCgValuesByOperations(const CgInputs& inputs, CgValues* values, CgError* error);

// The short road: the same roundings, in the same order, through the same
// RoundToPrecision, with no packing or special-value tests between them.
// Domain: R + P, R + 2P and T nonzero, where every intermediate value is a
// normal number far from both ends of the exponent range; false, with
// *values untouched, outside it (and when X comes out exactly zero).
bool ComputeCgValuesShortRoad(const CgInputs& inputs, CgValues* values);

}  // namespace quellar::detail
