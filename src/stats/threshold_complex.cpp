// Thresholds of complex data. They compare s = re^2 + im^2 with the square of the level.
#include "j5/stats/threshold_complex.h"

#include "core/copy.h"
#include "core/in_place.h"
#include "core/simd/groups.h"
#include "stats/magnitudes.h"
#include "stats/threshold.h"

namespace kpl {
namespace {

using namespace stats;

/// s in all the bits of each element.
template <Vector V>
auto squaredMagnitudeOfEach(V z) {
  // Both branches yield a mask as wide as a whole element, so that a select takes or leaves re and
  // im together. For floating point, (3, 4) gives (9, 16) + (16, 9) = (25, 25).
  if constexpr (VectorOf<V, Kpl16s>) {
    return squaredMagnitudes(z);
  } else {
    return z * z + swapPairs(z * z);
  }
}

// Names the elements that change. Those exactly on the circle are on neither side and stay as they
// are.
enum Side { kInside, kOutside };

// ---- Replacement by a value. An element whose s is NaN counts as outside.

template <Side side, class T>
void replace(const T* pSrc, T* pDst, Count len, PartOf<T> level, T value) {
  // The level takes the same path as the data, as the element (level, 0), so both sides of the
  // comparison have the same type and rounding.
  const auto limit = squaredMagnitudeOfEach(splat(T{level, 0}));
  const auto op = [limit](Vec<T> z, Vec<T> values) {
    const auto s = squaredMagnitudeOfEach(z);
    // The order of the operands decides about NaN: both comparisons are then false, which keeps z
    // for kInside and takes the value for kOutside. With level 5, (3, 4) has s = 25 and stays
    // either way, while (3, 3) with s = 18 is replaced for kInside.
    return side == kInside ? select(s < limit, values, z) : select(s <= limit, z, values);
  };
  map(op, len, pDst, pSrc, repeat(value));
}

// ---- Scaling onto the circle. An element whose s is NaN counts as inside.

template <Side side>
auto liesOn(auto s, auto squaredLevel) {
  // The negated comparison is not the same as s < squaredLevel: it is also true for a NaN, while
  // the one for kOutside is false.
  return side == kOutside ? squaredLevel < s : ~(squaredLevel <= s);
}

// Multiplies each selected element by level / |z|, computed in double precision. Adding kOffset
// before truncation makes it a floor for kOutside and a ceiling for kInside. With level 5, (10,
// 10) gives parts of 3.54 and becomes (3, 3), while (1, 1) also gives 3.54 but becomes (4, 4). An
// exact 3 that came out slightly too small or too large still ends as 3.
template <Side side>
void scaleOntoCircle(const Kpl16sc* pSrc, Kpl16sc* pDst, Count len, Kpl16s level) {
  // The parts' magnitudes are rounded towards the far side of the circle, unless they are integers but for rounding.
  constexpr Kpl64f kOffset = side == kOutside ? 1.25e-11 : 0.9999999999582077;
  // The product is formed as an int and is at most 32767^2 = 1073676289, so it can't overflow.
  const Kpl32u squaredLevel = level * level;
  const auto scaleTwo = [=](Vec<Kpl32s> parts) {
    const auto z = toDouble(parts);
    // s is an integer, so the maximum with 1 changes it for a zero element alone, where it
    // prevents a division by zero.
    const auto factors = sqrt(Kpl64f(squaredLevel) / max(squaredMagnitudes(z), splat(1.0)));
    // There is one factor for each element, and interleaving it with itself gives it to both
    // parts. The offset is meant for magnitudes, hence the abs; the next step puts the signs back.
    // A part of 0 stays 0, since even the larger offset is below 1.
    const auto sizes = each([](auto c, auto f) { return abs(c) * f + kOffset; }, z, interleave(factors, factors));
    return negatedWhere(parts >> 31, truncateToInt(sizes));
  };
  const auto op = [=](Vec<Kpl16s> z) {
    const auto s = squaredMagnitudeOfEach(z);
    const auto selected = liesOn<side>(s, squaredLevel);
    if (!any(selected)) return z;
    const auto [low, high] = widen(z);
    // One bit for each element: 3 covers the two in the low half, 12 the two in the high half. If
    // only the third is selected, lanes is 4 and the low half is spared the division and the root.
    const int lanes = signBits(selected);
    // A scaled part is no larger than the level, so it fits into 16 bits again.
    const auto moved = narrow<Kpl16s>(Pair{lanes & 3 ? scaleTwo(low) : low, lanes & 12 ? scaleTwo(high) : high});
    // A zero has no direction and goes to (level, 0). The outer select restores elements that were
    // scaled only because they share a half with a selected one.
    return select(selected, select(s == 0, splat(Kpl16sc{level, 0}), moved), z);
  };
  Groups<4, Kpl16sc> groups(pSrc, pDst, len);
  groups.blocks(op);
  // What is left after the blocks goes through the same operation one element at a time, until
  // none remains.
  while (groups.once<1>(op)) {
  }
}

// Works on separated parts, with one lane of s for each element. With level 1, (3, 4) has s = 25
// and the factor sqrt(1 / 25) = 0.2, which gives (0.6, 0.8). Elements that aren't selected keep
// their exact bits, unlike in single precision.
template <Side side>
void scaleOntoCircle(const Kpl64fc* pSrc, Kpl64fc* pDst, Count len, Kpl64f level) {
  const auto squaredLevel = splat(level * level);
  const auto op = [=](Pair<Vec<Kpl64f>> z) {
    const auto s = squaredMagnitudes(z);
    const auto selected = liesOn<side>(s, squaredLevel);
    if (!any(selected)) return z;
    // Only kInside can select a zero. An element counts as zero here when s is 0, which includes
    // parts so small that their squares underflow.
    const auto zero = selected & (s == 0), scaled = selected & ~zero;
    const auto factor = sqrt(squaredLevel / select(scaled, s, splat(1.0)));
    // For a zero only re is set to the level; im passes through unchanged.
    const auto re = select(zero, splat(level), evenLanes(z)), im = oddLanes(z);
    return interleave(select(scaled, re * factor, re), select(scaled, im * factor, im));
  };
  Groups<2, Kpl64fc> groups(pSrc, pDst, len);
  groups.blocks(op);
  groups.halves(op);
}

/// Four elements. If any is selected, all are multiplied: the others by what the method makes of 1.
template <Side side>
Pair<Vec<Kpl32f>> scaleGroup(Pair<Vec<Kpl32f>> z, Kpl32f level) {
  // The selected elements get the factor level / sqrt(s). With level 2, (3, 4) has s = 25 and a
  // factor of about 0.4, which gives about (1.2, 1.6).
  const auto squaredLevel = splat(level * level);
  auto s = squaredMagnitudes(z);
  auto selected = liesOn<side>(s, squaredLevel);
  // This early return is what keeps the exact bits of a group in which nothing is selected.
  if (!any(selected)) return z;
  auto re = evenLanes(z);
  if constexpr (side == kInside) {
    const auto zero = selected & (s == 0);
    // Once re holds the level, the element lies on the circle. Taking it out of the selection
    // gives it a factor of about 1 below, and keeps its s of 0 away from the reciprocal root.
    re = select(zero, re + level, re);
    selected &= ~zero;
  }
  // An element that isn't selected gets s = level^2, and so a factor of about level / level = 1.
  // Its last bits may change.
  s = select(selected, s, squaredLevel);
  // Passing half the level as the scale of the refinement brings the level into the factor without
  // a further multiplication.
  const auto factor = refineReciprocalRoot(s, reciprocalRootEstimate(s), 0.5f * level);
  return interleave(re * factor, oddLanes(z) * factor);
}

constexpr auto CTHRG4 = scaleGroup<kOutside>;
constexpr auto CTHRL4 = scaleGroup<kInside>;

// The result of an element can depend on its neighbours in the group, so changing the steps below
// can change last bits.
template <Side side>
void scaleOntoCircle(const Kpl32fc* pSrc, Kpl32fc* pDst, Count len, Kpl32f level) {
  const auto op = [level](auto z) { return side == kOutside ? CTHRG4(z, level) : CTHRL4(z, level); };
  Groups<4, Kpl32fc> groups(pSrc, pDst, len);
  // An element has 8 bytes, so a single one brings such a source to a 16-byte boundary before the
  // blocks start.
  if (misalignment(pSrc) == 8) groups.once<1>(op);
  groups.blocks(op);
  groups.halves(op);
}

// Turns the run-time choice into a template argument, so the loops don't test it. The type of the
// pointers picks the overload.
template <class T>
void scaleEitherSide(const T* pSrc, T* pDst, Count len, PartOf<T> level, bool greater) {
  greater ? scaleOntoCircle<kOutside>(pSrc, pDst, len, level) : scaleOntoCircle<kInside>(pSrc, pDst, len, level);
}

/// Nothing is inside a circle of radius 0, and all that is outside moves to its centre.
template <class T, auto scale>
void limit(const T* pSrc, T* pDst, Count len, PartOf<T> level, bool greater) {
  // A level of -0 also counts as 0 here. The single-precision kernel depends on this branch: with
  // level 0 it would take the reciprocal root of 0 for elements that aren't selected.
  if (level != 0) {
    scale(pSrc, pDst, len, level, greater);
  } else if (greater) {
    // This clears elements with a NaN too, which scaling with a positive level would not select.
    zeroElements(pDst, len);
  } else if (pDst != pSrc) {
    // In place, the data is already where it belongs.
    copyElements(pSrc, pDst, len);
  }
}

constexpr auto j5_ownkplsThresh_16sc_ASM = scaleEitherSide<Kpl16sc>;
constexpr auto j5_ownkplsThresh_32fcB4 = scaleEitherSide<Kpl32fc>;
constexpr auto j5_ownkplsThresh_32fc_IB4 = scaleEitherSide<Kpl32fc>;
constexpr auto j5_ownkplsThresh_64fc_ASM = scaleEitherSide<Kpl64fc>;
// The entry points reach the scaling kernels through limit, which deals with level 0 first.
constexpr auto j5_ownkplsThresh_16sc = limit<Kpl16sc, j5_ownkplsThresh_16sc_ASM>;
constexpr auto j5_ownkplsThresh_16sc_I = inPlace<j5_ownkplsThresh_16sc>;
constexpr auto j5_ownkplsThresh_32fc = limit<Kpl32fc, j5_ownkplsThresh_32fcB4>;
constexpr auto j5_ownkplsThresh_32fc_I = inPlace<limit<Kpl32fc, j5_ownkplsThresh_32fc_IB4>>;
constexpr auto j5_ownkplsThresh_64fc = limit<Kpl64fc, j5_ownkplsThresh_64fc_ASM>;
constexpr auto j5_ownkplsThresh_64fc_I = inPlace<j5_ownkplsThresh_64fc>;

// The replacements don't go through limit. With level 0, kInside replaces nothing, and kOutside
// replaces all elements but those whose s is 0.
constexpr auto j5_ownkplsThreshLTValue_16sc = replace<kInside, Kpl16sc>;
constexpr auto j5_ownkplsThreshLTValue_32fc = replace<kInside, Kpl32fc>;
constexpr auto j5_ownkplsThreshLTValue_64fc = replace<kInside, Kpl64fc>;
constexpr auto j5_ownkplsThreshLTValue_64fc_I = inPlace<j5_ownkplsThreshLTValue_64fc>;
constexpr auto j5_ownkplsThreshGTValue_16sc = replace<kOutside, Kpl16sc>;
constexpr auto j5_ownkplsThreshGTValue_32fc = replace<kOutside, Kpl32fc>;
constexpr auto j5_ownkplsThreshGTValue_64fc = replace<kOutside, Kpl64fc>;
constexpr auto j5_ownkplsThreshGTValue_64fc_I = inPlace<j5_ownkplsThreshGTValue_64fc>;

// The operator comes first: a bad operator together with a negative level gives
// kplStatusBadArgument.
constexpr KplStatus checkOperatorAndLevel(KplCmpOp relOp, auto level) {
  const KplStatus error = checkOperator(relOp);
  return error ? error : checkLevel(level);
}

}  // namespace

// The check admits only kplCmpLess and kplCmpGreater, so one bool is enough to carry the operator
// to the kernel.
KplStatus j5_kplsThreshold_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level, KplCmpOp relOp) {
  return checkedUnless(checkOperatorAndLevel(relOp, level), j5_ownkplsThresh_16sc, pSrc, pDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level, KplCmpOp relOp) {
  return checkedUnless(checkOperatorAndLevel(relOp, level), j5_ownkplsThresh_16sc_I, pSrcDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
// A NaN level passes the check. Then kplCmpGreater selects no element, and kplCmpLess selects them
// all.
KplStatus j5_kplsThreshold_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level, KplCmpOp relOp) {
  return checkedUnless(checkOperatorAndLevel(relOp, level), j5_ownkplsThresh_32fc, pSrc, pDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level, KplCmpOp relOp) {
  return checkedUnless(checkOperatorAndLevel(relOp, level), j5_ownkplsThresh_32fc_I, pSrcDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level, KplCmpOp relOp) {
  return checkedUnless(checkOperatorAndLevel(relOp, level), j5_ownkplsThresh_64fc, pSrc, pDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level, KplCmpOp relOp) {
  return checkedUnless(checkOperatorAndLevel(relOp, level), j5_ownkplsThresh_64fc_I, pSrcDst, Length{len}, level,
                       relOp == kplCmpGreater);
}

// The LT functions fix the operator and leave all checks to the general function.
KplStatus j5_kplsThreshold_LT_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level) {
  return j5_kplsThreshold_16sc(pSrc, pDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level) {
  return j5_kplsThreshold_16sc_I(pSrcDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32fc(pSrc, pDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32fc_I(pSrcDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64fc(pSrc, pDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64fc_I(pSrcDst, len, level, kplCmpLess);
}

// The GT functions do the same for elements outside the circle.
KplStatus j5_kplsThreshold_GT_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level) {
  return j5_kplsThreshold_16sc(pSrc, pDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level) {
  return j5_kplsThreshold_16sc_I(pSrcDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32fc(pSrc, pDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32fc_I(pSrcDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64fc(pSrc, pDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64fc_I(pSrcDst, len, level, kplCmpGreater);
}

// There is no operator to check here, only the level. The value itself isn't tested against the
// level.
KplStatus j5_kplsThreshold_LTVal_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level, Kpl16sc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshLTValue_16sc, pSrc, pDst, Length{len}, level, value);
}
// Passes the same pointer as source and destination, which works because each element depends on
// nothing but itself.
KplStatus j5_kplsThreshold_LTVal_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level, Kpl16sc value) {
  return j5_kplsThreshold_LTVal_16sc(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_LTVal_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level, Kpl32fc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshLTValue_32fc, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTVal_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level, Kpl32fc value) {
  return j5_kplsThreshold_LTVal_32fc(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_LTVal_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level, Kpl64fc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshLTValue_64fc, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTVal_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level, Kpl64fc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshLTValue_64fc_I, pSrcDst, Length{len}, level, value);
}

// Elements on the circle stay: with level 5, (3, 4) is kept, and (4, 4) with s = 32 becomes the
// value.
KplStatus j5_kplsThreshold_GTVal_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, Kpl16s level, Kpl16sc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshGTValue_16sc, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_GTVal_16sc_I(Kpl16sc* pSrcDst, int len, Kpl16s level, Kpl16sc value) {
  return j5_kplsThreshold_GTVal_16sc(pSrcDst, pSrcDst, len, level, value);
}
// An element with a NaN part is replaced here, whereas the LTVal counterpart leaves it alone.
KplStatus j5_kplsThreshold_GTVal_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, Kpl32f level, Kpl32fc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshGTValue_32fc, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_GTVal_32fc_I(Kpl32fc* pSrcDst, int len, Kpl32f level, Kpl32fc value) {
  return j5_kplsThreshold_GTVal_32fc(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_GTVal_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, Kpl64f level, Kpl64fc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshGTValue_64fc, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_GTVal_64fc_I(Kpl64fc* pSrcDst, int len, Kpl64f level, Kpl64fc value) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshGTValue_64fc_I, pSrcDst, Length{len}, level, value);
}

}  // namespace kpl
