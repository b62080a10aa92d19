// Every second tap meets an inserted zero, so the outputs alternate between two filters of half the length, each of
// which runs over the source as it is. Sums go from the oldest sample to the newest, but for two cases with long
// filters that depend on the address of the destination; they are part of the result.
#include "transform/wavelet/interpolate.h"

#include <array>

#include "core/copy.h"
#include "core/simd/map.h"
#include "core/specialise.h"

namespace kpl::wavelet {
namespace {

using enum Output;

constexpr Count kLongFilter = 6;

/// Every second output of a call. That with index i is the sum of pTaps[2j] pOldest[i + j] over j < terms.
struct Branch {
  const Kpl32f* pOldest;
  const Floats* pTaps;
  Count terms;
  bool newestFirst = false;  ///< the last term is moved to the front

  /// The value of j that comes in the given turn.
  Count termAt(Count turn) const { return !newestFirst ? turn : turn == 0 ? terms - 1 : turn - 1; }

  Kpl32f product(Count i, Count turn) const { return loadOne(pOldest + i + termAt(turn)) * pTaps[2 * termAt(turn)][0]; }

  Kpl32f partialSum(Count i, Count turns) const {
    Kpl32f sum = product(i, 0);
    for (Count turn = 1; turn < turns; ++turn) sum += product(i, turn);
    return sum;
  }
  Kpl32f sum(Count i) const { return partialSum(i, terms); }

  /// The outputs from i on, four in each vector.
  template <int vectors>
  auto sums(Count i) const {
    std::array<Floats, vectors> sums;
    const Count front = termAt(0);
    for (int v = 0; v < vectors; ++v) sums[v] = load(pOldest + i + front + 4 * v) * pTaps[2 * front];
    for (Count j = !newestFirst; j < terms - newestFirst; ++j) {
      for (int v = 0; v < vectors; ++v) sums[v] += load(pOldest + i + j + 4 * v) * pTaps[2 * j];
    }
    return sums;
  }
};

/// A place in the sequence of all outputs. In it the odd and the even entries of the table take turns: both on the
/// samples from pStart on, then both on those from pStart + 1 on, and so forth.
struct Place {
  const Kpl32f* pStart;
  const Floats* pTable;
  Count tapsLen;
  bool evenEntries;

  Place operator+(Count n) const {
    return {pStart + (n + evenEntries) / 2, pTable, tapsLen, (n + evenEntries) % 2 == 1};
  }

  /// The first and the second outputs of the pairs that begin here.
  Branch first() const { return {pStart, pTable + !evenEntries, (tapsLen + evenEntries) / 2}; }
  Branch second() const {
    Branch branch = (*this + 1).first();
    branch.newestFirst = evenEntries && tapsLen >= kLongFilter && tapsLen % 2 == 0;
    return branch;
  }
};

/// The pairs of outputs from i on, 4 * `vectors` at a time. Returns the first that is left.
template <Output output, int vectors>
Count putBlocks(Place place, Kpl32f* pDst, Count i, Count end) {
  for (; i + 4 * vectors <= end; i += 4 * vectors) {
    auto firsts = place.first().sums<vectors>(i), seconds = place.second().sums<vectors>(i);
    for (int v = 0; v < vectors; ++v) {
      Kpl32f* const pBlock = pDst + 2 * i + 8 * v;
      Pair block = interleave(firsts[v], seconds[v]);
      storeBlock<8>(pBlock, output == kAdd ? block + loadBlock<8>(pBlock, 0) : block);
    }
  }
  return i;
}

/// All whole blocks of eight outputs. With constants for its last arguments, this is straight-line code.
template <Output output>
[[gnu::flatten, gnu::noinline]] void putAllBlocks(const Kpl32f* pStart, const Floats* __restrict pTable,
                                                  Kpl32f* __restrict pDst, Count pairs, auto tapsLen,
                                                  auto evenEntries) {
  const Place place{pStart, pTable, tapsLen, evenEntries};
  putBlocks<output, 1>(place, pDst, putBlocks<output, 4>(place, pDst, 0, pairs), pairs);
}

/// An output of the pairs after the last block. With a long filter, the old value joins before the last product.
template <Output output>
void putPaired(Branch branch, Count i, Kpl32f* pDst, Count tapsLen) {
  if (output == kAdd && tapsLen >= kLongFilter) {
    const Count last = branch.terms - 1;
    storeOne(pDst, (branch.partialSum(i, last) + loadOne(pDst)) + branch.product(i, last));
  } else {
    put<output>(pDst, branch.sum(i));
  }
}

/// Single outputs up to a 16-byte boundary, blocks of eight, pairs, and a last single output.
template <Output output>
void interpolateByTable(const Kpl32f* pStart, Kpl32f* pDst, Count len, Count tapsLen, int phase, const Floats* pTable) {
  const Place start{pStart, pTable, tapsLen, phase == 0};
  const Count head = headLength(pDst, len), pairs = (len - head) / 2;
  for (Count n = 0; n < head; ++n) put<output>(pDst + n, (start + n).first().sum(0));

  const Place body = start + head;
  Kpl32f* const pBody = pDst + head;
  const Count inBlocks = isAligned(pBody) ? pairs - pairs % 4 : 0;
  specialise<2, 3, 4, 5>(tapsLen, [=](auto taps) {
    body.evenEntries ? putAllBlocks<output>(body.pStart, pTable, pBody, inBlocks, taps, std::true_type{})
                     : putAllBlocks<output>(body.pStart, pTable, pBody, inBlocks, taps, std::false_type{});
  });
  for (Count i = inBlocks; i < pairs; ++i) {
    putPaired<output>(body.first(), i, pBody + 2 * i, tapsLen);
    putPaired<output>(body.second(), i, pBody + 2 * i + 1, tapsLen);
  }
  if (head + 2 * pairs < len) put<output>(pBody + 2 * pairs, body.first().sum(pairs));
}

constexpr auto j5_ownsUp2Conv_32f_J5 = interpolateByTable<kStore>;
constexpr auto j5_ownsUp2ConvAdd_32f_J5 = interpolateByTable<kAdd>;

/// No product reaches the outputs between the samples: they become zeros, or keep their value.
template <Output output>
void interpolateByOneTap(Kpl32f tap, const Kpl32f* pSrc, Kpl32f* pDst, Count len, int phase) {
  if (output == kStore && phase == 1) storeOne(pDst, 0);
  pSrc += phase, pDst += phase, len -= phase;
  auto* const pPairs = reinterpret_cast<Kpl32fc*>(pDst);
  if constexpr (output == kStore) {
    map([tap](Floats x) { return interleave(x * tap, Floats{}); }, len / 2, pPairs, pSrc);
  } else {
    const auto add = [tap](Floats x, Pair<Floats> y) { return interleave(x * tap + evenLanes(y), oddLanes(y)); };
    map(add, len / 2, pPairs, pSrc, pPairs);
  }
  if (len % 2 == 1) put<output>(pDst + len - 1, loadOne(pSrc + len / 2) * tap);
}

}  // namespace

Count j5_ownsUp2ConvInit_32f_new(Up2ConvSpec_32f* pSpec, const Kpl32f* pTaps, int tapsLen) {
  const Count tableLen = roundUp(tapsLen, 2), bytes = layOutContext(pSpec, tapsLen, tableLen);
  if (pSpec) {
    copyElements(pTaps, pSpec->pTaps, tapsLen);
    for (Count k = 0; k < tableLen; ++k) pSpec->pTable[k] = splat(k < tapsLen ? pSpec->pTaps[tapsLen - 1 - k] : 0);
  }
  return bytes;
}

template <Output output>
void interpolate(const Up2ConvSpec_32f* pSpec, const Kpl32f* pSrc, Kpl32f* pDst, Count len, int phase) {
  const Count tapsLen = pSpec->tapsLen;
  if (tapsLen == 1) return interpolateByOneTap<output>(pSpec->pTaps[0], pSrc, pDst, len, phase);
  // The kernel begins at the oldest sample of the first output. Its phase says which table entry meets that sample.
  const Count reach = tapsLen - 1 - phase;
  constexpr auto kernel = output == kStore ? j5_ownsUp2Conv_32f_J5 : j5_ownsUp2ConvAdd_32f_J5;
  kernel(pSrc - reach / 2, pDst, len, tapsLen, reach % 2, pSpec->pTable);
}

template void interpolate<kStore>(const Up2ConvSpec_32f*, const Kpl32f*, Kpl32f*, Count, int);
template void interpolate<kAdd>(const Up2ConvSpec_32f*, const Kpl32f*, Kpl32f*, Count, int);

}  // namespace kpl::wavelet
