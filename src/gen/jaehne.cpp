// The Jaehne chirp, made a block at a time: phases, their sines, scaling, conversion.
#include "j5/gen/jaehne.h"

#include "core/check.h"
#include "core/chunks.h"
#include "core/simd/map.h"
#include "gen/samples.h"
#include "j5/arith/mul.h"
#include "j5/core/convert.h"
#include "math/elementary.h"

namespace kpl {
namespace {

using namespace gen;

/// (c n) n for `count` indices n from `first` on, rounded up to a multiple of 4.
template <class Real>
void quadraticPhases(Real c, Count first, int count, Real* pPhases) {
  Vec<Kpl32u> indices = Vec<Kpl32u>{0, 1, 2, 3} + static_cast<Kpl32u>(first);
  // The product is formed from the left. In single precision n * n alone would already be inexact
  // from n = 4097 on, and another order could change the last bits.
  const auto phase = [c](Vec<Real> n) { return c * n * n; };
  // Four values are written at a time, so up to three may follow the last one asked for, and
  // pPhases needs room for them.
  for (int i = 0; i < count; i += 4, indices += 4) {
    if constexpr (std::same_as<Real, Kpl32f>) {
      storeBlock<4>(pPhases + i, phase(toFloat(indices)));
    } else {
      storeBlock<4>(pPhases + i, each(phase, toDouble(indices)));
    }
  }
}

/// `convert` takes the scaled sines to an integer type.
template <class T>
KplStatus jaehne(T* pDst, int len, T magn, auto sine, auto... convert) {
  using Real = RealFor<T>;
  // The block takes 1024 bytes: 256 floats or 128 doubles. Both are multiples of 4, so the
  // rounded-up writes of quadraticPhases stay inside.
  constexpr int kBlock = 1024 / sizeof(Real);
  if (const KplStatus error = check(pDst, Length{len})) return error;
  const auto scale = static_cast<Real>(magn);
  if (scale < 0) return kplStatusJaehneMagn;
  if (len == 1) {
    // The phase at index 0 is zero, so the only sample is the middle of the range: magn for
    // unsigned types, which are shifted up by it, and 0 for the others.
    storeOne(pDst, std::is_unsigned_v<T> ? magn : 0);
    return kplStatusOk;
  }

  // The phase at n is pi n^2 / (2 len). For len = 4 the phases are 0, pi / 8, pi / 2 and 9 pi / 8.
  const auto c = static_cast<Real>(kPi / 2 / len);
  alignas(64) Real block[kBlock];
  forEachChunk(kBlock, len, [&](Count i, int count) {
    // The phases depend on the index in the whole signal, so the chirp runs on across chunks
    // without a seam.
    quadraticPhases(c, i, count, block);
    sine(block, block, count);
    if constexpr (std::floating_point<T>) {
      // Floating-point outputs go straight to the destination; no converter is passed for them,
      // and the expansion below is then empty.
      map([scale](Vec<Real> y) { return y * scale; }, count, pDst + i, block);
    } else if constexpr (std::is_unsigned_v<T>) {
      // The shift makes the range 0 to 2 magn, so a magn of 100 swings between 0 and 200.
      map([scale](Vec<Real> y) { return y * scale + scale; }, count, block, block);
    } else if constexpr (std::same_as<Real, Kpl32f>) {
      j5_kplsMulC_32f_I(scale, block, count);
    } else {
      j5_kplsMulC_64f_I(scale, block, count);
    }
    (convert(block, pDst + i, count, kplRoundNearestEven, 0), ...);
  });
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsVectorJaehne_8u(Kpl8u* pDst, int len, Kpl8u magn) {
  return jaehne(pDst, len, magn, j5_kplsSin_32f_A21, j5_kplsConvert_32f8u_Sfs);
}
KplStatus j5_kplsVectorJaehne_16u(Kpl16u* pDst, int len, Kpl16u magn) {
  return jaehne(pDst, len, magn, j5_kplsSin_32f_A21, j5_kplsConvert_32f16u_Sfs);
}
KplStatus j5_kplsVectorJaehne_16s(Kpl16s* pDst, int len, Kpl16s magn) {
  return jaehne(pDst, len, magn, j5_kplsSin_32f_A21, j5_kplsConvert_32f16s_Sfs);
}
KplStatus j5_kplsVectorJaehne_32s(Kpl32s* pDst, int len, Kpl32s magn) {
  // The sines are made in double precision because a float cannot hold every 32-bit integer.
  return jaehne(pDst, len, magn, j5_kplsSin_64f_A50, j5_kplsConvert_64f32s_Sfs);
}
KplStatus j5_kplsVectorJaehne_32f(Kpl32f* pDst, int len, Kpl32f magn) {
  return jaehne(pDst, len, magn, j5_kplsSin_32f_A24);
}
KplStatus j5_kplsVectorJaehne_64f(Kpl64f* pDst, int len, Kpl64f magn) {
  return jaehne(pDst, len, magn, j5_kplsSin_64f_A53);
}

}  // namespace kpl
