// With x = m 2^e and m around 1, ln x = e ln 2 + 2 artanh(s) for s = (m - 1) / (m + 1).
#include "arith/function/ln_scaled.h"

#include "core/chunks.h"
#include "core/scale.h"
#include "core/simd/groups.h"
#include "math/polynomial.h"

namespace kpl::function {
namespace {

/// x = m 2^e with m in [sqrt(1/2), sqrt(2)).
struct Reduced {
  explicit Reduced(Ints x) : invalid(x < 1) {
    constexpr int kFractionOfRoot2 = 0x3504F2, kUnit = 1 << 23;
    const Ints pattern = Ints(toFloat(x)), fraction = pattern & (kUnit - 1), small = fraction < kFractionOfRoot2;
    m = Floats(fraction | ((small & kUnit) + 126 * kUnit));
    e = toFloat((pattern >> 23) - 126 + small);
  }

  Floats m, e;
  Ints invalid;
};

class ScaledLogarithm {
 public:
  explicit ScaledLogarithm(int scaleFactor) : factor_(powerOfTwo<float>(-scaleFactor)) {}

  Ints direct(Ints x) const {
    const Reduced a(x);
    return finish(a, (a.m - 1) / (a.m + 1));
  }

  /// Eight elements with one division.
  Pair<Ints> paired(Pair<Ints> x) const {
    const Reduced a(x.low), b(x.high);
    const Floats inverse = 1 / ((a.m + 1) * (b.m + 1));
    return {finish(a, ((a.m - 1) * (b.m + 1)) * inverse), finish(b, ((b.m - 1) * (a.m + 1)) * inverse)};
  }

 private:
  Ints finish(const Reduced& x, Floats s) const {
    static constexpr float kTwiceArtanh[] = {2, 0x1.555554p-1f, 0x1.999b2ap-2f, 0x1.241994p-2f, 0x1.e6a7b4p-3f};
    constexpr float ln2f = 0x1.62e43p-1f, max32s = 0x1.fffffep30f;
    const Floats scaled = math::horner(s * s, kTwiceArtanh) * (s * factor_) + x.e * (factor_ * ln2f);
    return roundToInt(select(x.invalid, splat(-0x1p31f), min(scaled, splat(max32s))));
  }

  float factor_;
};

/// An operation on 32-bit lanes, applied to a block of either integer type.
Vec<Kpl16s> inWideLanes(auto op, Vec<Kpl16s> x) { return narrow<Kpl16s>(op(widen(x))); }
auto inWideLanes(auto op, auto x) { return op(x); }

/// The shared division changes the last bit now and then, so it is part of the result which elements get it: the whole
/// groups from the first 16-byte boundary of a chunk, if the chunk is long and both arrays reach a boundary together.
template <class T>
[[gnu::flatten]] void logarithms(const T* pSrc, T* pDst, Count len, int scaleFactor, Count chunk) {
  const ScaledLogarithm ln(scaleFactor);
  const auto direct = [ln](auto x) {
    return inWideLanes([ln](auto wide) { return each([ln](Ints v) { return ln.direct(v); }, wide); }, x);
  };
  const auto paired = [ln](auto x) { return inWideLanes([ln](Pair<Ints> wide) { return ln.paired(wide); }, x); };
  const bool inStep = isAligned(pDst, sizeof(T)) && bytesToBoundary(pSrc) == bytesToBoundary(pDst);
  const Count head = elementsToBoundary(pDst);

  forEachChunk(chunk, len, [=](Count start, int count) {
    const Count end = start + count;
    if (inStep && count >= 32) {
      mapGroups<kLanes<T>>(direct, start, start + head, pDst, pSrc);
      start = mapWholeGroups<8>(paired, start + head, end, pDst, pSrc);
    }
    mapGroups<kLanes<T>>(direct, start, end, pDst, pSrc);
  });
}

}  // namespace

void j5_ownsLn_16s(const Kpl16s* pSrc, Kpl16s* pDst, Count len, int scaleFactor) {
  logarithms(pSrc, pDst, len, scaleFactor, pSrc == pDst ? 128 : 256);
}

void j5_ownsLn_32s(const Kpl32s* pSrc, Kpl32s* pDst, Count len, int scaleFactor) {
  logarithms(pSrc, pDst, len, scaleFactor, 256);
}

}  // namespace kpl::function
