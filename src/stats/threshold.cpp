// Thresholds of real data. The way each comparison is put decides what becomes of NaNs and of zeros.
#include "j5/stats/threshold.h"

#include "core/in_place.h"
#include "core/simd/map.h"
#include "j5/core/copy.h"
#include "stats/order.h"
#include "stats/threshold.h"

namespace kpl {
namespace {

using namespace stats;

// An operation takes a vector of elements, and its levels and values in every lane.

constexpr auto raise = [](auto x, auto level) { return max(x, level); };
// The counterpart of raise for the greater-than forms: larger elements come down to the level.
constexpr auto lower = [](auto x, auto level) { return min(x, level); };

// Put as "level <= x keeps x", the test fails for a NaN, which therefore becomes the value. An
// element equal to the level stays: with level 3 and value 0, 2 becomes 0 and 3 remains. At level
// 0 a negative zero compares equal and is kept with its sign.
constexpr auto replaceBelow = [](auto x, auto level, auto value) { return select(level <= x, x, value); };
// Here the test asks for the elements to replace, so a NaN fails it and passes through unchanged,
// the opposite of replaceBelow. Writing the test the other way round would alter that.
constexpr auto replaceAbove = [](auto x, auto level, auto value) { return select(level < x, value, x); };

constexpr auto replaceOutside = [](auto x, auto levelLT, auto valueLT, auto levelGT, auto valueGT) {
  // Both tests look at the original element, so a replacement is not tested again: with levelLT 2,
  // valueLT 9, levelGT 5 and valueGT 0, an element 1 becomes 9 and stays 9, although 9 is above 5.
  // A NaN is not above levelGT, falls through to replaceBelow and becomes valueLT.
  return select(levelGT < x, valueGT, replaceBelow(x, levelLT, valueLT));
};

// Elements nearer to zero than the level move out to it and keep their sign; an integer 0 goes to
// the positive level. The 16-bit branch, traced for level 5: 3 is raised to 5; -3 reads as 65533
// and is cut to 65531, which is -5; -9 reads as 65527, lies between the two bounds and stays.
constexpr auto raiseMagnitude = []<Vector V>(V x, V level) {
  if constexpr (std::floating_point<Lane<V>>) {
    return withMagnitudeAtLeast(x, level);
  } else if constexpr (VectorOf<V, Kpl16s>) {
    // Read as unsigned, the elements to raise lie below the level or above its negative. That needs a level above 0.
    return as<Kpl16s>(Smallest::keep(Largest::keep(as<Kpl16u>(x), as<Kpl16u>(level)), as<Kpl16u>(-level)));
  } else {
    // The shift gives all ones for a negative element and 0 otherwise, so negatedWhere yields
    // -level or level: for level 5, -3 becomes -5 and 0 becomes 5. The bounds are strict, so at
    // level 0 no element qualifies and the data stays as it is, with no special case as in 16
    // bits.
    return select((x < level) & (x > -level), negatedWhere(x >> 31, level), x);
  }
};

// Written as 0 - level because negating a floating-point level of 0 would give a lower bound of
// -0, while the subtraction gives +0 in the default rounding mode. For level 5, -9 becomes -5 and
// 7 becomes 5.
constexpr auto lowerMagnitude = [](auto x, auto level) { return clamp(x, 0 - level, level); };

// abs is wrapped in objects with a fixed vector type so that it can be passed to replaceSmall as a
// template argument.
constexpr auto j5_myabs_16s = [](Vec<Kpl16s> x) { return abs(x); };
constexpr auto j5_myabs_32s = [](Vec<Kpl32s> x) { return abs(x); };

// The value goes in as given, without the sign of the element: with level 3 and value 7, both 2
// and -2 become 7, while -3 stays because the test is strict. A NaN fails the test and stays. For
// floating-point data a level of 0 or less replaces nothing, as no magnitude lies below it.
template <auto magnitude>
constexpr auto replaceSmall = [](auto x, auto level, auto value) { return select(magnitude(x) < level, value, x); };

// Turns an operation on vectors into a kernel on arrays. The constants reach the operation in the
// order in which the caller gives them, and they all have the element type, so a swapped level and
// value would still compile. Note that map takes the destination before the source, unlike the
// kernel.
template <auto op, class T>
constexpr auto threshold =
    [](const T* pSrc, T* pDst, Count len, auto... constants) { map<4>(op, len, pDst, pSrc, repeat(constants)...); };

template <class T>
void limit(const T* pSrc, T* pDst, Count len, T level, bool greater) {
  // The direction is settled once, outside the loop over the elements, so each branch runs a
  // kernel with a single operation.
  greater ? threshold<lower, T>(pSrc, pDst, len, level) : threshold<raise, T>(pSrc, pDst, len, level);
}

// The names below bind kernels to element types. A kernel takes source, destination, length and
// constants; inPlace makes of it one that takes a single array instead of the two, as the _I
// functions use it. Where a type has no such form, as here, its _I function passes the same
// pointer as source and destination.
constexpr auto j5_ownkplsThresh_16s = limit<Kpl16s>;
constexpr auto j5_ownkplsThresh_32f = limit<Kpl32f>;
constexpr auto j5_ownkplsThresh_32f_I = inPlace<j5_ownkplsThresh_32f>;
constexpr auto j5_ownkplsThresh_64f = limit<Kpl64f>;
constexpr auto j5_ownkplsThresh_64f_I = inPlace<j5_ownkplsThresh_64f>;
// The 32-bit integer functions have no operator argument, so the two directions are separate
// kernels and limit is not needed.
constexpr auto j5_ownkplsThreshold_LT_32s = threshold<raise, Kpl32s>;
constexpr auto j5_ownkplsThreshold_LT_32s_I = inPlace<j5_ownkplsThreshold_LT_32s>;
constexpr auto j5_ownkplsThreshold_GT_32s = threshold<lower, Kpl32s>;
constexpr auto j5_ownkplsThreshold_GT_32s_I = inPlace<j5_ownkplsThreshold_GT_32s>;
constexpr auto j5_ownkplsThreshLTValue_16s = threshold<replaceBelow, Kpl16s>;
constexpr auto j5_ownkplsThreshLTValue_32f = threshold<replaceBelow, Kpl32f>;
constexpr auto j5_ownkplsThreshLTValue_64f = threshold<replaceBelow, Kpl64f>;
constexpr auto j5_ownkplsThreshLTValue_64f_I = inPlace<j5_ownkplsThreshLTValue_64f>;
constexpr auto j5_ownkplsThreshGTValue_16s = threshold<replaceAbove, Kpl16s>;
constexpr auto j5_ownkplsThreshGTValue_32f = threshold<replaceAbove, Kpl32f>;
constexpr auto j5_ownkplsThreshGTValue_64f = threshold<replaceAbove, Kpl64f>;
constexpr auto j5_ownkplsThreshGTValue_64f_I = inPlace<j5_ownkplsThreshGTValue_64f>;
// Whether a name says GTValLTVal or LTValGTVal, the constants come in the order of replaceOutside:
// levelLT, valueLT, levelGT, valueGT.
constexpr auto j5_ownkplsThreshGTValLTVal_16s = threshold<replaceOutside, Kpl16s>;
constexpr auto j5_ownkplsThreshGTValLTVal_16s_I = inPlace<j5_ownkplsThreshGTValLTVal_16s>;
constexpr auto j5_ownkplsThreshLTValGTVal_32s = threshold<replaceOutside, Kpl32s>;
constexpr auto j5_ownkplsThreshLTValGTVal_32s_I = inPlace<j5_ownkplsThreshLTValGTVal_32s>;
constexpr auto j5_ownkplsThreshGTValLTVal_32f = threshold<replaceOutside, Kpl32f>;
constexpr auto j5_ownkplsThreshGTValLTVal_32f_I = inPlace<j5_ownkplsThreshGTValLTVal_32f>;
constexpr auto j5_ownkplsThreshGTValLTVal_64f = threshold<replaceOutside, Kpl64f>;
constexpr auto j5_ownkplsThreshGTValLTVal_64f_I = inPlace<j5_ownkplsThreshGTValLTVal_64f>;
// The 16-bit kernel must not be called with level 0, as its upper bound, the negated level, would
// then be 0 as well and every element would become 0. The other types have no such limit.
constexpr auto j5_ownkplsThreshold_LTAbs_16s = threshold<raiseMagnitude, Kpl16s>;
constexpr auto j5_ownkplsThreshold_LTAbs_32s = threshold<raiseMagnitude, Kpl32s>;
constexpr auto j5_ownkplsThreshold_LTAbs_32f = threshold<raiseMagnitude, Kpl32f>;
constexpr auto j5_ownkplsThreshold_LTAbs_64f = threshold<raiseMagnitude, Kpl64f>;
constexpr auto j5_ownkplsThreshold_GTAbs_16s = threshold<lowerMagnitude, Kpl16s>;
constexpr auto j5_ownkplsThreshold_GTAbs_32s = threshold<lowerMagnitude, Kpl32s>;
constexpr auto j5_ownkplsThreshold_GTAbs_32f = threshold<lowerMagnitude, Kpl32f>;
constexpr auto j5_ownkplsThreshold_GTAbs_64f = threshold<lowerMagnitude, Kpl64f>;

// Equal levels pass; then just the elements equal to that level are kept. A NaN among
// floating-point levels passes too, since every comparison with it is false.
constexpr KplStatus checkLevels(auto levelLT, auto levelGT) {
  return levelLT > levelGT ? kplStatusThreshLevels : kplStatusOk;
}

}  // namespace

KplStatus j5_kplsThreshold_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, KplCmpOp relOp) {
  // The operator shrinks to a flag for limit: whatever gets past checkOperator and is not
  // kplCmpGreater is treated as less-than. A new operator would need more than a change to that
  // check.
  return checkedUnless(checkOperator(relOp), j5_ownkplsThresh_16s, pSrc, pDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, KplCmpOp relOp) {
  // The same array may serve as source and destination because each result depends only on the
  // element in its own place.
  return j5_kplsThreshold_16s(pSrcDst, pSrcDst, len, level, relOp);
}
KplStatus j5_kplsThreshold_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, KplCmpOp relOp) {
  return checkedUnless(checkOperator(relOp), j5_ownkplsThresh_32f, pSrc, pDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, KplCmpOp relOp) {
  // The single- and double-precision forms go through an in-place kernel of their own, with the
  // same operation and flag as the form with two arrays.
  return checkedUnless(checkOperator(relOp), j5_ownkplsThresh_32f_I, pSrcDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, KplCmpOp relOp) {
  return checkedUnless(checkOperator(relOp), j5_ownkplsThresh_64f, pSrc, pDst, Length{len}, level,
                       relOp == kplCmpGreater);
}
KplStatus j5_kplsThreshold_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, KplCmpOp relOp) {
  return checkedUnless(checkOperator(relOp), j5_ownkplsThresh_64f_I, pSrcDst, Length{len}, level,
                       relOp == kplCmpGreater);
}

KplStatus j5_kplsThreshold_LT_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level) {
  // A fixed operator turns the general function into this one, so checks and results are the same
  // as for a call with kplCmpLess.
  return j5_kplsThreshold_16s(pSrc, pDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level) {
  return j5_kplsThreshold_16s_I(pSrcDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level) {
  // With no operator to check, the 32-bit integer forms go straight to their kernel.
  return checked(j5_ownkplsThreshold_LT_32s, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_LT_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level) {
  return checked(j5_ownkplsThreshold_LT_32s_I, pSrcDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_LT_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32f(pSrc, pDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32f_I(pSrcDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64f(pSrc, pDst, len, level, kplCmpLess);
}
KplStatus j5_kplsThreshold_LT_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64f_I(pSrcDst, len, level, kplCmpLess);
}

KplStatus j5_kplsThreshold_GT_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level) {
  return j5_kplsThreshold_16s(pSrc, pDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level) {
  return j5_kplsThreshold_16s_I(pSrcDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level) {
  // Differs from the LT form in the kernel alone, which takes the minimum with the level and not
  // the maximum.
  return checked(j5_ownkplsThreshold_GT_32s, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_GT_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level) {
  return checked(j5_ownkplsThreshold_GT_32s_I, pSrcDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_GT_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32f(pSrc, pDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_32f_I(pSrcDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64f(pSrc, pDst, len, level, kplCmpGreater);
}
KplStatus j5_kplsThreshold_GT_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_64f_I(pSrcDst, len, level, kplCmpGreater);
}

KplStatus j5_kplsThreshold_LTVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, Kpl16s value) {
  // The level comes before the value, as replaceBelow expects. The value need not lie on either
  // side of the level, so a second call on the result may change it again: with level 3 and value
  // 1, 2 becomes 1, and with value 5 it becomes 5.
  return checked(j5_ownkplsThreshLTValue_16s, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, Kpl16s value) {
  return j5_kplsThreshold_LTVal_16s(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_LTVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, Kpl32f value) {
  // A NaN in the source comes out as the value, so this form also clears an array of NaNs.
  return checked(j5_ownkplsThreshLTValue_32f, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, Kpl32f value) {
  return j5_kplsThreshold_LTVal_32f(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_LTVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, Kpl64f value) {
  return checked(j5_ownkplsThreshLTValue_64f, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, Kpl64f value) {
  return checked(j5_ownkplsThreshLTValue_64f_I, pSrcDst, Length{len}, level, value);
}

KplStatus j5_kplsThreshold_GTVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, Kpl16s value) {
  return checked(j5_ownkplsThreshGTValue_16s, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_GTVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, Kpl16s value) {
  return j5_kplsThreshold_GTVal_16s(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_GTVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, Kpl32f value) {
  // A NaN in the source stays, so swapping this form for the LTVal one, with adjusted constants,
  // does not treat NaNs alike.
  return checked(j5_ownkplsThreshGTValue_32f, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_GTVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, Kpl32f value) {
  return j5_kplsThreshold_GTVal_32f(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_GTVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, Kpl64f value) {
  return checked(j5_ownkplsThreshGTValue_64f, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_GTVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, Kpl64f value) {
  return checked(j5_ownkplsThreshGTValue_64f_I, pSrcDst, Length{len}, level, value);
}

KplStatus j5_kplsThreshold_LTValGTVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s levelLT, Kpl16s valueLT,
                                          Kpl16s levelGT, Kpl16s valueGT) {
  // The levels have to be in order, levelLT not above levelGT, so that no element can lie both
  // below the one and above the other. The two values are not compared with anything.
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshGTValLTVal_16s, pSrc, pDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}
KplStatus j5_kplsThreshold_LTValGTVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s levelLT, Kpl16s valueLT, Kpl16s levelGT,
                                            Kpl16s valueGT) {
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshGTValLTVal_16s_I, pSrcDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}
KplStatus j5_kplsThreshold_LTValGTVal_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s levelLT, Kpl32s valueLT,
                                          Kpl32s levelGT, Kpl32s valueGT) {
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshLTValGTVal_32s, pSrc, pDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}
KplStatus j5_kplsThreshold_LTValGTVal_32s_I(Kpl32s* pSrcDst, int len, Kpl32s levelLT, Kpl32s valueLT, Kpl32s levelGT,
                                            Kpl32s valueGT) {
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshLTValGTVal_32s_I, pSrcDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}
KplStatus j5_kplsThreshold_LTValGTVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f levelLT, Kpl32f valueLT,
                                          Kpl32f levelGT, Kpl32f valueGT) {
  // NaNs in the source become valueLT, even though they are not below levelLT in any comparison.
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshGTValLTVal_32f, pSrc, pDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}
KplStatus j5_kplsThreshold_LTValGTVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f levelLT, Kpl32f valueLT, Kpl32f levelGT,
                                            Kpl32f valueGT) {
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshGTValLTVal_32f_I, pSrcDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}
KplStatus j5_kplsThreshold_LTValGTVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f levelLT, Kpl64f valueLT,
                                          Kpl64f levelGT, Kpl64f valueGT) {
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshGTValLTVal_64f, pSrc, pDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}
KplStatus j5_kplsThreshold_LTValGTVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f levelLT, Kpl64f valueLT, Kpl64f levelGT,
                                            Kpl64f valueGT) {
  return checkedUnless(checkLevels(levelLT, levelGT), j5_ownkplsThreshGTValLTVal_64f_I, pSrcDst, Length{len}, levelLT,
                       valueLT, levelGT, valueGT);
}

KplStatus j5_kplsThreshold_LTAbs_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level) {
  // Level 0 asks for no change, and the 16-bit kernel would turn every element into 0, so the data
  // is copied instead. In place there is nothing to move, but pointer and length are still
  // checked, so that bad arguments are reported as at other levels.
  if (level == 0) return pSrc == pDst ? check(pSrc, Length{len}) : j5_kplsCopy_16s(pSrc, pDst, len);
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_LTAbs_16s, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_LTAbs_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level) {
  return j5_kplsThreshold_LTAbs_16s(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_LTAbs_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level) {
  // Level 0 needs no detour here: the kernel's strict bounds then select nothing.
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_LTAbs_32s, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_LTAbs_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level) {
  return j5_kplsThreshold_LTAbs_32s(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_LTAbs_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_LTAbs_32f, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_LTAbs_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_LTAbs_32f(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_LTAbs_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_LTAbs_64f, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_LTAbs_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_LTAbs_64f(pSrcDst, pSrcDst, len, level);
}

KplStatus j5_kplsThreshold_GTAbs_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level) {
  // Level 0 is meaningful here and needs no special case: both bounds are 0 and every element
  // becomes 0. For level 100, -32768 becomes -100.
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_GTAbs_16s, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_GTAbs_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level) {
  return j5_kplsThreshold_GTAbs_16s(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_GTAbs_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level) {
  // For a level from 0 up to 2147483647 the lower bound 0 - level still fits in 32 bits.
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_GTAbs_32s, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_GTAbs_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level) {
  return j5_kplsThreshold_GTAbs_32s(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_GTAbs_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level) {
  // Infinities come down to the level with their sign kept, since the bounds are symmetric.
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_GTAbs_32f, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_GTAbs_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level) {
  return j5_kplsThreshold_GTAbs_32f(pSrcDst, pSrcDst, len, level);
}
KplStatus j5_kplsThreshold_GTAbs_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level) {
  return checkedUnless(checkLevel(level), j5_ownkplsThreshold_GTAbs_64f, pSrc, pDst, Length{len}, level);
}
KplStatus j5_kplsThreshold_GTAbs_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level) {
  return j5_kplsThreshold_GTAbs_64f(pSrcDst, pSrcDst, len, level);
}

KplStatus j5_kplsThreshold_LTAbsVal_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len, Kpl16s level, Kpl16s value) {
  // The level is not passed through checkLevel, unlike in the LTAbs and GTAbs forms: it is only
  // compared with magnitudes and never negated to make a bound.
  return checked(threshold<replaceSmall<j5_myabs_16s>, Kpl16s>, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTAbsVal_16s_I(Kpl16s* pSrcDst, int len, Kpl16s level, Kpl16s value) {
  return j5_kplsThreshold_LTAbsVal_16s(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_LTAbsVal_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len, Kpl32s level, Kpl32s value) {
  return checked(threshold<replaceSmall<j5_myabs_32s>, Kpl32s>, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTAbsVal_32s_I(Kpl32s* pSrcDst, int len, Kpl32s level, Kpl32s value) {
  return j5_kplsThreshold_LTAbsVal_32s(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_LTAbsVal_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, Kpl32f level, Kpl32f value) {
  // The floating-point forms use Magnitude in place of the integer wrappers. Both zeros have
  // magnitude 0, so any positive level replaces them, while NaNs are kept.
  return checked(threshold<replaceSmall<Magnitude{}>, Kpl32f>, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTAbsVal_32f_I(Kpl32f* pSrcDst, int len, Kpl32f level, Kpl32f value) {
  return j5_kplsThreshold_LTAbsVal_32f(pSrcDst, pSrcDst, len, level, value);
}
KplStatus j5_kplsThreshold_LTAbsVal_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, Kpl64f level, Kpl64f value) {
  return checked(threshold<replaceSmall<Magnitude{}>, Kpl64f>, pSrc, pDst, Length{len}, level, value);
}
KplStatus j5_kplsThreshold_LTAbsVal_64f_I(Kpl64f* pSrcDst, int len, Kpl64f level, Kpl64f value) {
  return j5_kplsThreshold_LTAbsVal_64f(pSrcDst, pSrcDst, len, level, value);
}

}  // namespace kpl
