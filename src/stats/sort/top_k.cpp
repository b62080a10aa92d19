// The k largest samples of a stream, with their positions.
#include "j5/stats/top_k.h"

#include <functional>

#include "core/check.h"
#include "stats/sort/radix.h"
#include "stats/sort/top_k_list.h"

namespace kpl {
namespace {

using namespace sorting;

// ---- The direct method: one scan finds the next lower value, another one its samples.

/// No sample lies below this.
template <class T>
constexpr T kBottom = std::floating_point<T> ? -std::numeric_limits<T>::infinity() : kMin<T>;

/// The contiguous scans take this many vectors in a step.
constexpr int kScanVectors = 4;

/// The largest sample that `qualifies` (a test of scalars and of vectors), or kBottom. A NaN is passed over.
template <class T>
T largest(const SampleBlock<T>& block, auto qualifies) {
  // The bottom is also the answer when no sample qualifies, so a caller cannot tell that case from
  // a sample which really has this value.
  T best = kBottom<T>;
  Count i = 0;
  if (block.samples.contiguous()) {
    Vec<T> bests[kScanVectors];
    std::ranges::fill(bests, splat(best));
    // A step takes 16 samples. Whatever is left over goes to the scalar loop below, as does a
    // strided block as a whole.
    for (; i + kScanVectors * kLanes<T> <= block.len; i += kScanVectors * kLanes<T>) {
      unrolled<kScanVectors>([&](int v) {
        const Vec<T> x = load(block.samples.at(i) + v * kLanes<T>);
        if constexpr (std::floating_point<T>) {
          // A NaN fails the comparison in `qualifies`, so its lane becomes the bottom before max
          // sees it.
          bests[v] = max(select(qualifies(x), x, splat(kBottom<T>)), bests[v]);
        } else {
          bests[v] = select(qualifies(x) & (x > bests[v]), x, bests[v]);
        }
      });
    }
    // This line is written for exactly four vectors of four lanes and has to change along with
    // kScanVectors.
    const Vec<T> lanes = max(max(bests[0], bests[1]), max(bests[2], bests[3]));
    best = std::max({lanes[0], lanes[1], lanes[2], lanes[3]});
  }
  // Testing x > best first also drops a NaN, since the comparison is false for it.
  for (; i < block.len; ++i) {
    if (const T x = block.samples[i]; x > best && qualifies(x)) best = x;
  }
  return best;
}

/// The first sample from i on that equals `value`, or the length of the block.
template <class T>
Count find(const SampleBlock<T>& block, T value, Count i) {
  // The vector loop only finds the step of 16 samples that holds a match. It leaves i at the start
  // of that step, and the scalar loop then finds the exact place.
  if (block.samples.contiguous()) {
    for (; i + kScanVectors * kLanes<T> <= block.len; i += kScanVectors * kLanes<T>) {
      Vec<Kpl32s> equal{};
      unrolled<kScanVectors>([&](int v) { equal |= load(block.samples.at(i) + v * kLanes<T>) == value; });
      if (any(equal)) break;
    }
  }
  while (i < block.len && block.samples[i] != value) ++i;
  return i;
}

// Works down through the distinct values of the block. For 3, 9, 9, 4 the levels are 9, 4 and 3,
// and level 9 offers positions 1 and 2 in that order. Each level costs about two scans of the
// block, so the time grows with the number of levels needed. Both ways out have to call
// merger.finish().
template <class T>
void selectDirectly(const SampleBlock<T> block, TopKList<T> list, Kpl8u* pBuffer) {
  Merger merger(list, std::greater<T>{}, pBuffer);
  // This test holds for every sample except a NaN, so the first level is the overall maximum.
  T level = largest(block, [](auto x) { return x >= kBottom<T>; });
  // A sample at the very bottom outranks nothing.
  while (level > kBottom<T>) {
    // The level was taken from this block, so the search succeeds and the read that follows stays
    // in range.
    Count i = find(block, level, 0);
    level = block.samples[i];  // the first zero lends its sign to the others
    for (; i < block.len; i = find(block, level, i + 1)) {
      merger.offer({block.indexOf(i), level});
      if (!merger.open()) return merger.finish();
    }
    // The test must be strict, or the same level would come back forever. Zeros of both signs
    // count as one level, since neither is less than the other.
    level = largest(block, [level](auto x) { return x < level; });
  }
  merger.finish();
}

// One function serves both layouts, because the scans ask the block at run time whether it is
// contiguous.
constexpr auto j5_ownsTopK_direct_stride_32s = selectDirectly<Kpl32s>;
constexpr auto j5_ownsTopK_direct_stride_32f = selectDirectly<Kpl32f>;
constexpr auto j5_ownsTopK_direct_32s = j5_ownsTopK_direct_stride_32s;
constexpr auto j5_ownsTopK_direct_32f = j5_ownsTopK_direct_stride_32f;

// ---- The radix method.

template <class T>
Kpl32u rankKey(T value) {
  // A smaller key means a higher rank. Unlike std::greater, the keys also separate +0.0 from -0.0,
  // with +0.0 ranking higher, and give a NaN a definite rank.
  return radixKey<Order::kDescending, T>(std::bit_cast<Kpl32u>(value));
}

// Sorts the whole block once, whatever the list length. A list of 3 and a block of 10 are sorted
// together as 13 entries, and the first 3 become the new list. With a list of 10 and a block of 3,
// only the block is sorted and then merged into the list.
template <class T>
void selectByRadix(const SampleBlock<T> block, TopKList<T> list, Kpl8u* pBuffer) {
  // The buffer has room for the old entries only if the block is as long as the list. They come first, to win ties.
  const Count old = list.len <= block.len ? list.len : 0, len = old + block.len;
  const RadixBuffer<Kpl32u, Kpl32u, Entry<T>> buffer(pBuffer);
  Entry<T>* const pSpare = buffer.pItems + len;
  const Entry<T>* pSorted =
      radixSort([=](Count i) { return i < old ? list.entry(i) : block.entry(i - old); }, len,
                [](Entry<T> entry) { return rankKey(entry.value); }, buffer.pCounters, buffer.pItems, pSpare);
  if (old > 0) {
    // The list can be overwritten now, because the first pass has copied its old entries into the
    // buffer.
    for (Count i = 0; i < list.len; ++i) list.set(i, pSorted[i]);
  } else {
    // The merge has to rank exactly as the sort did, so it compares keys and not values.
    const auto outranks = [](T a, T b) { return rankKey(a) < rankKey(b); };
    // Four-byte keys take three passes, so the result lies in buffer.pItems and pSpare is free for
    // the merger.
    Merger merger(list, outranks, pSpare);
    for (Count i = 0; i < len && merger.open(); ++i) merger.offer(pSorted[i]);
    merger.finish();
  }
}

// ---- Front ends.

bool isDirect(KplHint hint) { return hint == 0 || hint == kplHintFast; }

template <auto direct, class T>
KplStatus topK(const SampleBlock<T> block, TopKList<T> list, KplHint hint, Kpl8u* pBuffer) {
  if (const KplStatus error = check(block.samples.pFirst, list.pValue, list.pIndex, pBuffer, Length{list.len},
                                    Length{block.samples.strideBytes}, Length{block.len})) {
    return error;
  }
  if (isDirect(hint)) {
    direct(block, list, pBuffer);
    return kplStatusOk;
  }
  if (hint != kplHintAccurate) return kplStatusBadArgument;
  // The entries to sort may number at most 2147483647. A block of 2000000000 with a list of
  // 200000000 is refused. The direct method has no such limit.
  if (block.len > kMax<int> - std::min(block.len, list.len)) return kplStatusSize;
  selectByRadix(block, list, pBuffer);
  return kplStatusOk;
}

// TopK is not told how many entries of the list are filled, so the list has to be complete before
// the first block. An index of -1 marks an entry that no sample has taken yet.
template <class T>
void fillPlaceholders(T* pDstValue, Kpl64s* pDstIndex, Count dstLen) {
  fillElements(kMin<T>, pDstValue, dstLen);
  fillElements(-1, pDstIndex, dstLen);
}

}  // namespace

KplStatus j5_kplsTopKGetBufferSize(Kpl64s srcLen, Kpl64s dstLen, KplDataType dataType, KplHint hint,
                                   Kpl64s* pBufferSize) {
  if (srcLen < 1) return kplStatusSize;
  if (const KplStatus error = check(pBufferSize, Length{dstLen})) return error;
  if (dataType != kpl32s && dataType != kpl32f) return kplStatusDataType;
  if (!isDirect(hint) && hint != kplHintAccurate) return kplStatusBadArgument;

  constexpr Count kDirectSpareBytes = 768, kCounterBytes = counterCount(sizeof(Kpl32u)) * sizeof(Kpl32u);
  // The radix method needs room for the sorted entries twice. With srcLen 100 and dstLen 10 that
  // makes 2 * 110 entries, against 2 * 10 for the direct method. The sum is formed in 128 bits so
  // that the limit can be tested after the multiplication.
  const __int128 entries = __int128{std::min(srcLen, dstLen)} + (isDirect(hint) ? 0 : srcLen);
  const __int128 bytes = 2 * entries * kSizeOf<Entry<Kpl32s>> + (isDirect(hint) ? kDirectSpareBytes : kCounterBytes);
  if (bytes > kMax<Kpl64s>) return kplStatusSize;
  storeOne(pBufferSize, bytes);
  return kplStatusOk;
}

KplStatus j5_kplsTopKInit_32s(Kpl32s* pDstValue, Kpl64s* pDstIndex, Kpl64s dstLen) {
  return checked(fillPlaceholders<Kpl32s>, pDstValue, pDstIndex, Length{dstLen});
}
KplStatus j5_kplsTopKInit_32f(Kpl32f* pDstValue, Kpl64s* pDstIndex, Kpl64s dstLen) {
  return checked(fillPlaceholders<Kpl32f>, pDstValue, pDstIndex, Length{dstLen});
}

// The braces fill the block with the length before the index, the reverse of the parameter order.
// Both are Kpl64s, so the compiler would not notice a mix-up.
KplStatus j5_kplsTopK_32s(const Kpl32s* pSrc, Kpl64s srcIndex, Kpl64s srcStrideBytes, Kpl64s srcLen, Kpl32s* pDstValue,
                          Kpl64s* pDstIndex, Kpl64s dstLen, KplHint hint, Kpl8u* pBuffer) {
  return topK<j5_ownsTopK_direct_32s, Kpl32s>({{pSrc, srcStrideBytes}, srcLen, srcIndex},
                                              {pDstValue, pDstIndex, dstLen}, hint, pBuffer);
}
KplStatus j5_kplsTopK_32f(const Kpl32f* pSrc, Kpl64s srcIndex, Kpl64s srcStrideBytes, Kpl64s srcLen, Kpl32f* pDstValue,
                          Kpl64s* pDstIndex, Kpl64s dstLen, KplHint hint, Kpl8u* pBuffer) {
  return topK<j5_ownsTopK_direct_32f, Kpl32f>({{pSrc, srcStrideBytes}, srcLen, srcIndex},
                                              {pDstValue, pDstIndex, dstLen}, hint, pBuffer);
}

}  // namespace kpl
