// Real data of even length N = 2n, read as the n complex values x[2j] + i x[2j + 1].
//
// Their spectrum Z holds those of the even and of the odd samples, E = (Z[k] + conj Z[n - k]) / 2 and
// O = (Z[k] - conj Z[n - k]) / 2i, and with w = exp(-2 pi i k / N) the bins k and n - k of the real signal are E + w O
// and conj(E - w O). So one pass from both ends converts between Z and the spectrum in Perm order.
#pragma once

#include "dft/butterfly/access.h"
#include "dft/tables.h"

namespace kpl::dft {

/// Two factors for each k from 1 to N / 4: forward (w + i) / 2, inverse w. They lie interleaved in single precision and
/// in blocks in double.
template <class T>
struct DFTRecTable {
  static constexpr Count entries(Count len) { return (len + 3) / 4; }
  static constexpr Count bytes(Count len) {
    return roundUp(kSizeOf<ComplexOf<T>> * (entries(len) + (kSingle<T> ? 0 : 1)), 64);  // room to complete a block
  }

  /// Where the real part of the factor of k lies, and how far from it the imaginary part.
  static constexpr Count place(Count k) { return kSingle<T> ? 2 * (k - 1) : 2 * (k - 1) - (k - 1) % 2; }
  static constexpr int kToImaginary = kSingle<T> ? 1 : 2;

  template <Direction dir>
  static void build(DFTBaseTable<T> base, T* pTable) {
    for (Count k = 1; k <= entries(base.len); ++k) {
      const auto [re, im] = base.roots[k];
      pTable[place(k)] = dir == kForward ? re / 2 : re;
      pTable[place(k) + kToImaginary] = dir == kForward ? im / 2 + T{0.5} : im;
    }
  }
};

/// Replaces the values k and n - k, for 0 < k < n - k, by the pair combine(value k, value n - k, factor of k).
template <class T>
[[gnu::flatten]] void combineEnds(Interleaved<const T> src, Interleaved<T> dst, Count n, const T* pTable,
                                  auto combine) {
  constexpr int width = kLanes<T>;
  const auto reversed = [](Block<T> z) { return Block<T>{reverse<T>(z.re), reverse<T>(z.im)}; };
  const std::conditional_t<kSingle<T>, Interleaved<const T>, Blocked<const T>> factors{pTable};
  Count k = 1;
  for (Count top = n - width; k + width <= top; k += width, top -= width) {
    const auto [low, high] = combine(src.loadBlock(k), reversed(src.loadBlock(top)), factors.loadBlock(k - 1));
    dst.storeBlock(k, low);
    dst.storeBlock(top, reversed(high));
  }
  for (; k < n - k; ++k) {
    using One = fft::Split<T>;
    const T* const pFactor = pTable + DFTRecTable<T>::place(k);
    const auto [low, high] = combine(loadAs<One>((src + k).parts), loadAs<One>((src + (n - k)).parts),
                                     One{pFactor[0], pFactor[DFTRecTable<T>::kToImaginary]});
    storeAs((dst + k).parts, low);
    storeAs((dst + (n - k)).parts, high);
  }
}

/// From Z to the spectrum, in place.
template <class T>
void recombineForward(T* pData, Count n, const T* pTable) {
  const auto x = unaligned(pData);
  const T re = x[0], im = x[1];
  x[0] = re + im;
  x[1] = re - im;
  if (n % 2 == 0) x[n + 1] = -x[n + 1];
  combineEnds<T>({pData}, {pData}, n, pTable, []<class Value>(Value a, Value b, Value factor) {
    const auto reDifference = a.re - b.re, imSum = a.im + b.im;
    const auto q = factor.re * imSum + factor.im * reDifference;
    const auto p = factor.im * imSum - factor.re * reDifference;
    return std::pair{Value{b.re + q, p - b.im}, Value{a.re - q, p - a.im}};
  });
}

/// From the spectrum to 2 Z. The real bin n comes separately, since the layouts keep it in different places.
template <class T>
void recombineInverse(const T* pSrc, T lastBin, T* pDst, Count n, const T* pTable) {
  const auto x = unaligned(pSrc);
  const T firstBin = x[0];
  storeAs(pDst, ComplexOf<T>{firstBin + lastBin, firstBin - lastBin});
  if (n % 2 == 0) storeAs(pDst + n, ComplexOf<T>{2 * x[n], -2 * x[n + 1]});
  combineEnds<T>({pSrc}, {pDst}, n, pTable, []<class Value>(Value a, Value b, Value w) {
    const auto [reSum, imSum] = a + b;
    const auto [reDifference, imDifference] = a - b;
    const auto v = w.im * reDifference - w.re * imSum;
    const auto u = w.im * imSum + w.re * reDifference;
    return std::pair{Value{reSum + v, imDifference + u}, Value{reSum - v, u - imDifference}};
  });
}

inline constexpr auto j5_ownsGetSizeTabDftFwdRec_32f = DFTRecTable<Kpl32f>::bytes;
inline constexpr auto j5_ownsGetSizeTabDftInvRec_32f = DFTRecTable<Kpl32f>::bytes;
inline constexpr auto j5_ownsGetSizeTabDftFwdRec_64f = DFTRecTable<Kpl64f>::bytes;
inline constexpr auto j5_ownsGetSizeTabDftInvRec_64f = DFTRecTable<Kpl64f>::bytes;
inline constexpr auto j5_ownsInitTabDftFwdRec_32f = DFTRecTable<Kpl32f>::build<kForward>;
inline constexpr auto j5_ownsInitTabDftInvRec_32f = DFTRecTable<Kpl32f>::build<kInverse>;
inline constexpr auto j5_ownsInitTabDftFwdRec_64f = DFTRecTable<Kpl64f>::build<kForward>;
inline constexpr auto j5_ownsInitTabDftInvRec_64f = DFTRecTable<Kpl64f>::build<kInverse>;
inline constexpr auto j5_ownsrDftFwdRecombine_32f = recombineForward<Kpl32f>;
inline constexpr auto j5_ownsrDftInvRecombine_32f = recombineInverse<Kpl32f>;
inline constexpr auto j5_ownsrDftFwdRecombine_64f = recombineForward<Kpl64f>;
inline constexpr auto j5_ownsrDftInvRecombine_64f = recombineInverse<Kpl64f>;

}  // namespace kpl::dft
