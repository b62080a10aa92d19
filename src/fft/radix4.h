// The unscaled transforms of the middle orders: decimation in time, by passes of radix 4 and 8 over a work area of
// blocks. The first pass changes the layout on the way in and the last one on the way out.
//
// The `Norm` kernels read natural order through the bit-reverse table. The others work in place on bit-reversed input.
#pragma once

#include "fft/first_pass.h"
#include "fft/pass.h"
#include "fft/plan.h"

namespace kpl::fft {

/// Calls f with the radix of the first pass as a constant.
template <class T>
void withFirstRadix(Count len, auto f) {
  if constexpr (std::same_as<T, Kpl64f>) {
    if (passBits<T>(orderOf(len), 0) == 3) return f(std::integral_constant<int, 8>{});
  }
  f(std::integral_constant<int, 4>{});
}

/// Every pass after the first.
template <Direction dir, class T>
void laterPasses(WorkArea<T> area, auto dst, Count len, const Block<T>* twiddles) {
  using Rotation = MultiplyFirstRotation<T>;
  const int order = orderOf(len);
  int done = passBits<T>(order, 0);
  while (order - done > 3) {
    const int bits = passBits<T>(order, done);
    const Count span = lengthOf(done);
    done += bits;
    if (bits == 2) {
      pass<4, dir, Rotation>(area, span, len >> done, twiddles);
    } else {
      pass<8, dir, Rotation>(area, span, len >> done, twiddles);
    }
    twiddles += twiddleBlocks<T>(1 << bits, span);
  }
  if (order - done == 2) {
    groupPass<4, dir, Rotation>(area, dst, len / 4, twiddles);
  } else if (std::same_as<decltype(dst), SplitArrays<T>> && len / 8 * kSizeOf<T> >= 4096) {
    // Sixteen streams of stores, whole pages apart, would overflow their set of the cache.
    pass<8, dir, Rotation>(area, len / 8, 1, twiddles);
    copyRows<T>(area, len, dst, len, 1, len);
  } else {
    groupPass<8, dir, Rotation>(area, dst, len / 8, twiddles);
  }
}

/// Lengths too short for a first pass: 8 points, and 16 single ones. Only the latter read the twiddle table.
template <Direction dir, class T>
[[gnu::flatten, gnu::cold]] void shortRadix4(Interleaved<const T> src, auto dst, Count len, const Block<T>* twiddles) {
  if constexpr (std::same_as<T, Kpl64f>) {
    auto y = dft8<dir, AddFirstRotation<T>>([&](int n) { return src.loadPacked(n); });
    unrolled<8>([&](int k) { dst.storePacked(k, y[k]); });
  } else {
    Block<T> blocks[4];
    const WorkArea<T> area{blocks};
    const auto transform = [&](Count first) {
      return dft4<dir>([&](int q) { return src.loadPacked(first + q * len / 4); });
    };
    storeGroups(area, area + len / 2, transform(0));
    if (len == 16) {
      storeGroups(area + 4, area + 12, transform(2));
      return groupPass<4, dir, void>(area, dst, 4, twiddles);
    }
    constexpr T c = COS_1_8<T>;
    constexpr Vec<T> twd8re{1, c, 0, -c}, twd8im{0, -c, -1, -c};
    auto [low, high] = dft2(blocks[0], twiddle<dir>(blocks[1], {twd8re, twd8im}));
    dst.storeBlock(0, low);
    dst.storeBlock(4, high);
  }
}

/// The passes, for a length known at run time or, as a std::integral_constant, at compile time. Out of place, an
/// aligned destination is the work area and `work` stays untouched. The last pass multiplies by the factor, if one is
/// given.
template <class T, Direction dir>
void naturalPasses(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, auto len, const Block<T>* twiddles,
                   const Kpl32u* bitRev, Block<T>* work, auto... factor) {
  const WorkArea<T> area{pSrc != pDst && isAligned(pDst) ? reinterpret_cast<Block<T>*>(pDst) : work};
  withFirstRadix<T>(len, [&](auto radix) { gatherPass<radix, dir>(interleaved(pSrc), area, len, bitRev); });
  laterPasses<dir>(area, scaledBy(interleaved(pDst), factor...), len, twiddles);
}

/// The shortest lengths have short loops, whose setup would take a tenth of the time. In an instance of their own, with
/// the passes inlined and the length a constant, the compiler leaves no loop bound or stride to compute at run time.
/// At 1,024 double points the instance still saves about a fiftieth of the time.
template <class T, Direction dir, int order>
[[gnu::flatten]] void naturalPassesOf(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, const Block<T>* twiddles,
                                      const Kpl32u* bitRev, Block<T>* work, auto... factor) {
  naturalPasses<T, dir>(pSrc, pDst, std::integral_constant<Count, lengthOf(order)>{}, twiddles, bitRev, work,
                        factor...);
}

/// With a factor, the kernel scales its results as it stores them.
template <class T, Direction dir, class... Factor>
void interleavedNatural(const ComplexOf<T>* pSrc, ComplexOf<T>* pDst, Count len, const Block<T>* twiddles,
                        const Kpl32u* bitRev, Block<T>* work, Factor... factor) {
  if (len <= 4 * kLanes<T>) {
    return shortRadix4<dir>(interleaved(pSrc), scaledBy(interleaved(pDst), factor...), len, twiddles);
  }
  switch (orderOf(len)) {
    case 6: return naturalPassesOf<T, dir, 6>(pSrc, pDst, twiddles, bitRev, work, factor...);
    case 7: return naturalPassesOf<T, dir, 7>(pSrc, pDst, twiddles, bitRev, work, factor...);
    case 8: return naturalPassesOf<T, dir, 8>(pSrc, pDst, twiddles, bitRev, work, factor...);
    case 10:
      if constexpr (std::same_as<T, Kpl64f>) {
        return naturalPassesOf<T, dir, 10>(pSrc, pDst, twiddles, bitRev, work, factor...);
      }
      [[fallthrough]];
    default: return naturalPasses<T, dir>(pSrc, pDst, len, twiddles, bitRev, work, factor...);
  }
}

/// The result is interleaved if `output` is 1, and stays in blocks otherwise.
template <class T, Direction dir>
void interleavedReversed(ComplexOf<T>* data, Count len, const Block<T>* twiddles, Block<T>* work, int output) {
  const WorkArea<T> area{isAligned(data) ? reinterpret_cast<Block<T>*>(data) : work};
  withFirstRadix<T>(len, [&](auto radix) { neighbourPass<radix, dir>(interleaved(data), area, len); });
  if (output == kInterleavedOutput) {
    laterPasses<dir>(area, interleaved(data), len, twiddles);
  } else {
    laterPasses<dir>(area, Blocked<T>{parts(data)}, len, twiddles);
  }
}

template <class T, Direction dir>
void splitNatural(const T* pSrcRe, const T* pSrcIm, T* pDstRe, T* pDstIm, Count len, const Block<T>* twiddles,
                  const Kpl32u* bitRev, Block<T>* work) {
  const WorkArea<T> area{work};
  withFirstRadix<T>(
      len, [&](auto radix) { gatherPass<radix, kForward>(asForward<dir>(pSrcRe, pSrcIm), area, len, bitRev); });
  laterPasses<kForward>(area, asForward<dir>(pDstRe, pDstIm), len, twiddles);
}

template <class T, Direction dir>
void splitReversed(T* pRe, T* pIm, Count len, const Block<T>* twiddles, Block<T>* work) {
  const WorkArea<T> area{work};
  const SplitArrays<T> data = asForward<dir>(pRe, pIm);
  withFirstRadix<T>(len, [&](auto radix) { neighbourPass<radix, kForward>(data, area, len); });
  laterPasses<kForward>(area, data, len, twiddles);
}

inline constexpr auto j5_owns_cRadix4FwdNorm_32fc = interleavedNatural<Kpl32f, kForward>;
inline constexpr auto j5_owns_cRadix4InvNorm_32fc = interleavedNatural<Kpl32f, kInverse>;
inline constexpr auto j5_owns_cRadix4FwdNorm_64fc = interleavedNatural<Kpl64f, kForward>;
inline constexpr auto j5_owns_cRadix4InvNorm_64fc = interleavedNatural<Kpl64f, kInverse>;
inline constexpr auto j5_owns_cRadix4FwdNormScaled_32fc = interleavedNatural<Kpl32f, kForward, Kpl32f>;
inline constexpr auto j5_owns_cRadix4InvNormScaled_32fc = interleavedNatural<Kpl32f, kInverse, Kpl32f>;
inline constexpr auto j5_owns_cRadix4FwdNormScaled_64fc = interleavedNatural<Kpl64f, kForward, Kpl64f>;
inline constexpr auto j5_owns_cRadix4InvNormScaled_64fc = interleavedNatural<Kpl64f, kInverse, Kpl64f>;
inline constexpr auto j5_owns_cRadix4Fwd_32fc = interleavedReversed<Kpl32f, kForward>;
inline constexpr auto j5_owns_cRadix4Inv_32fc = interleavedReversed<Kpl32f, kInverse>;
inline constexpr auto j5_owns_cRadix4Fwd_64fc = interleavedReversed<Kpl64f, kForward>;
inline constexpr auto j5_owns_cRadix4Inv_64fc = interleavedReversed<Kpl64f, kInverse>;

inline constexpr auto j5_owns_crRadix4FwdNorm_32f = splitNatural<Kpl32f, kForward>;
inline constexpr auto j5_owns_crRadix4InvNorm_32f = splitNatural<Kpl32f, kInverse>;
inline constexpr auto j5_owns_crRadix4FwdNorm_64f = splitNatural<Kpl64f, kForward>;
inline constexpr auto j5_owns_crRadix4InvNorm_64f = splitNatural<Kpl64f, kInverse>;
inline constexpr auto j5_owns_crRadix4Fwd_32f = splitReversed<Kpl32f, kForward>;
inline constexpr auto j5_owns_crRadix4Inv_32f = splitReversed<Kpl32f, kInverse>;
inline constexpr auto j5_owns_crRadix4Fwd_64f = splitReversed<Kpl64f, kForward>;
inline constexpr auto j5_owns_crRadix4Inv_64f = splitReversed<Kpl64f, kInverse>;

/// Transforms bit-reversed data in place.
template <Direction dir, class T>
void transformReversed(const Block<T>* twiddles, Block<T>* work, Count len, int output, ComplexOf<T>* data) {
  kernelFor<T, dir>(j5_owns_cRadix4Fwd_32fc, j5_owns_cRadix4Inv_32fc, j5_owns_cRadix4Fwd_64fc, j5_owns_cRadix4Inv_64fc)(
      data, len, twiddles, work, output);
}

template <Direction dir, class T>
void transformReversed(const Block<T>* twiddles, Block<T>* work, Count len, int /*output*/, T* pRe, T* pIm) {
  kernelFor<T, dir>(j5_owns_crRadix4Fwd_32f, j5_owns_crRadix4Inv_32f, j5_owns_crRadix4Fwd_64f, j5_owns_crRadix4Inv_64f)(
      pRe, pIm, len, twiddles, work);
}

}  // namespace kpl::fft
