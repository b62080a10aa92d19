/*
 * Compares the radix sorts, by value and by index, with a stable comparison sort of the same
 * input. The expectation is an order of positions from stableOrder, read either as the indices
 * themselves or as the positions from which to pick the sorted values. Each sort runs in guarded
 * memory with a work buffer of the size that the matching query reports, so the queries are
 * exercised with the sorts. Refused arguments must leave the guarded output and buffer untouched,
 * and the last test pins the queries themselves.
 */
#include <kpl/stats/sort_radix.h>

#include <numeric>

#include "fixture.h"
#include "support/calls.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

// Positions of the values in sorted order, equal values by rising position. Descending order swaps
// the operands of the comparison instead of reversing the ascending result, because a reversal
// would also turn the ties round: {5, 7, 5} descending gives 1, 0, 2, while the reversed ascending
// order would be 1, 2, 0.
template <class T, class Index>
std::vector<Index> stableOrder(const std::vector<T>& values, bool descending) {
  std::vector<Index> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](Index i, Index j) {
    return descending ? ranksBelow(values[j], values[i]) : ranksBelow(values[i], values[j]);
  });
  return order;
}

// The length and the reported size share one type, so a size can overflow although its length is
// representable.
template <class Length>
using Query = KplStatus (*)(Length, KplDataType, Length*);

template <class T, class Length>
using ValueSort = KplStatus (*)(T*, Length, Kpl8u*);

template <class T, class Length>
void expectValueSorts(Query<Length> query, KplDataType type, ValueSort<T, Length> ascend,
                      ValueSort<T, Length> descend) {
  for (const auto sort : {ascend, descend}) {
    for (const int len : {1, 2, 7, 3000}) {
      for (const std::vector<T>& input : sortInputs<T>(len, true)) {
        // Odd lengths take small odd offsets and even ones kAtEnd, which covers both placements
        // without another loop.
        Guarded<T> values(input, len % 2 ? 1 : kAtEnd);
        Guarded<> buffer(sizeFrom<Length>(query, len, type), len % 2 ? 3 : kAtEnd);
        ASSERT_EQ(sort(values, len, buffer), kplStatusOk);
        std::vector<T> expected;
        // The direction is recovered from the function pointer, since the loop variable carries
        // nothing else.
        for (const int i : stableOrder<T, int>(input, sort == descend)) expected.push_back(input[i]);
        ASSERT_TRUE(identical(values.values(), expected)) << "type " << type << ", len " << len;
      }
    }
    Guarded<T> values(1);
    Guarded<> buffer(1);
    EXPECT_EQ(sort(nullptr, 1, buffer), kplStatusNullPointer);
    // Two faults at once: the null buffer must be reported before the zero length.
    EXPECT_EQ(sort(values, 0, nullptr), kplStatusNullPointer);
    EXPECT_EQ(sort(values, -1, buffer), kplStatusSize);
    EXPECT_TRUE(values.untouched() && buffer.untouched());
  }
}

TEST(RadixSort, Values) {
  expectValueSorts(kplsSortRadixGetBufferSize, kpl8u, kplsSortRadixAscend_8u_I, kplsSortRadixDescend_8u_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl16u, kplsSortRadixAscend_16u_I, kplsSortRadixDescend_16u_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl16s, kplsSortRadixAscend_16s_I, kplsSortRadixDescend_16s_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl32u, kplsSortRadixAscend_32u_I, kplsSortRadixDescend_32u_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl32s, kplsSortRadixAscend_32s_I, kplsSortRadixDescend_32s_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl32f, kplsSortRadixAscend_32f_I, kplsSortRadixDescend_32f_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl64u, kplsSortRadixAscend_64u_I, kplsSortRadixDescend_64u_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl64s, kplsSortRadixAscend_64s_I, kplsSortRadixDescend_64s_I);
  expectValueSorts(kplsSortRadixGetBufferSize, kpl64f, kplsSortRadixAscend_64f_I, kplsSortRadixDescend_64f_I);
  // The forms with 64-bit lengths run for the five types to which BufferSizes gives a nonzero
  // size; the other four are refused there.
  expectValueSorts(kplsSortRadixGetBufferSize_L, kpl32s, kplsSortRadixAscend_32s_I_L, kplsSortRadixDescend_32s_I_L);
  expectValueSorts(kplsSortRadixGetBufferSize_L, kpl32f, kplsSortRadixAscend_32f_I_L, kplsSortRadixDescend_32f_I_L);
  expectValueSorts(kplsSortRadixGetBufferSize_L, kpl64u, kplsSortRadixAscend_64u_I_L, kplsSortRadixDescend_64u_I_L);
  expectValueSorts(kplsSortRadixGetBufferSize_L, kpl64s, kplsSortRadixAscend_64s_I_L, kplsSortRadixDescend_64s_I_L);
  expectValueSorts(kplsSortRadixGetBufferSize_L, kpl64f, kplsSortRadixAscend_64f_I_L, kplsSortRadixDescend_64f_I_L);
}

template <class T, class Index>
using IndexSort = KplStatus (*)(const T*, Index, Index*, Index, Kpl8u*);

template <class T, class Index>
void expectIndexSorts(Query<Index> query, KplDataType type, IndexSort<T, Index> ascend, IndexSort<T, Index> descend) {
  constexpr int kSize = sizeof(T);
  for (const auto sort : {ascend, descend}) {
    // Strides count bytes and may be negative. These pairs cover packed records, packed records
    // read backwards, records one byte too far apart to stay aligned, and wide gaps read
    // backwards.
    for (const auto& [len, stride] : {std::pair{1, kSize}, {7, -kSize}, {1000, kSize}, {301, kSize + 1}, {50, -25}}) {
      for (const std::vector<T>& input : sortInputs<T>(len, true)) {
        // Bytes from the lowest record to the highest. With a negative stride the first record is
        // the highest: 50 records at stride -25 span 1225 bytes, so record 0 starts at byte 1225
        // and record 49 at byte 0.
        const int span = (len - 1) * std::abs(stride);
        Guarded<> records(span + kSize), buffer(sizeFrom<Index>(query, len, type), len % 2 ? 3 : kAtEnd);
        Kpl8u* const pFirst = records.data() + (stride < 0 ? span : 0);
        for (int i = 0; i < len; ++i) storeAs(pFirst + i * stride, input[i]);
        // Taken after the records are stored, so the later comparison shows that neither the
        // samples nor the bytes between them were changed.
        const auto before = records.values();
        Guarded<Index> indices(len, len % 2 ? 1 : kAtEnd);
        ASSERT_EQ(sort(reinterpret_cast<T*>(pFirst), stride, indices, len, buffer), kplStatusOk);
        ASSERT_TRUE(identical(indices.values(), stableOrder<T, Index>(input, sort == descend)))
            << "type " << type << ", len " << len;
        ASSERT_TRUE(identical(records.values(), before));
      }
    }
    Guarded<T> values(1);
    Guarded<Index> indices(1);
    Guarded<> buffer(1);
    EXPECT_EQ(sort(nullptr, kSize, indices, 1, buffer), kplStatusNullPointer);
    EXPECT_EQ(sort(values, 0, nullptr, 1, buffer), kplStatusNullPointer);
    EXPECT_EQ(sort(values, kSize, indices, 0, nullptr), kplStatusNullPointer);
    EXPECT_EQ(sort(values, kSize, indices, 0, buffer), kplStatusSize);
    // A stride shorter than one element is refused in either direction, even for a single record:
    // 3 and -3 for a 4-byte type. The lowest Index is listed too because its magnitude has no
    // positive counterpart in that type.
    for (const Index stride : {Index{kSize - 1}, Index{1 - kSize}, kMin<Index>}) {
      EXPECT_EQ(sort(values, stride, indices, 1, buffer), kplStatusSize);
    }
    EXPECT_TRUE(indices.untouched() && buffer.untouched());
  }
}

TEST(RadixSort, Indices) {
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl8u, kplsSortRadixIndexAscend_8u, kplsSortRadixIndexDescend_8u);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl16u, kplsSortRadixIndexAscend_16u,
                   kplsSortRadixIndexDescend_16u);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl16s, kplsSortRadixIndexAscend_16s,
                   kplsSortRadixIndexDescend_16s);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl32u, kplsSortRadixIndexAscend_32u,
                   kplsSortRadixIndexDescend_32u);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl32s, kplsSortRadixIndexAscend_32s,
                   kplsSortRadixIndexDescend_32s);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl32f, kplsSortRadixIndexAscend_32f,
                   kplsSortRadixIndexDescend_32f);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl64u, kplsSortRadixIndexAscend_64u,
                   kplsSortRadixIndexDescend_64u);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl64s, kplsSortRadixIndexAscend_64s,
                   kplsSortRadixIndexDescend_64s);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize, kpl64f, kplsSortRadixIndexAscend_64f,
                   kplsSortRadixIndexDescend_64f);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize_L, kpl64u, kplsSortRadixIndexAscend_64u_L,
                   kplsSortRadixIndexDescend_64u_L);
  expectIndexSorts(kplsSortRadixIndexGetBufferSize_L, kpl64s, kplsSortRadixIndexAscend_64s_L,
                   kplsSortRadixIndexDescend_64s_L);
}

/// `sizes` are those of one element of 8u, 16u, 16s, 32u, 32s, 32f, 64u, 64s and 64f; 0 for a type that is refused.
/// `longest` is the greatest length of 64s whose size can be reported.
template <class Length>
void expectSizes(Query<Length> query, std::array<int, 9> sizes, std::type_identity_t<Length> longest) {
  const KplDataType types[] = {kpl8u, kpl16u, kpl16s, kpl32u, kpl32s, kpl32f, kpl64u, kpl64s, kpl64f};
  Length size = -1;
  EXPECT_EQ(query(0, 0, nullptr), kplStatusNullPointer);
  EXPECT_EQ(query(0, 0, &size), kplStatusSize);
  // One element past the limit must overflow. A 64s element takes 8 bytes on top of 81920 in the
  // plain value sort, so 268425215 elements need 2147483640 bytes, which is kMax<int> - 7, and one
  // more would need 2^31.
  EXPECT_EQ(query(longest + 1, kpl64s, &size), kplStatusSizeOverflow);
  EXPECT_EQ(size, -1);
  EXPECT_GE(sizeFrom<Length>(query, longest, kpl64s), kMax<Length> - 7);
  // An unsupported type is reported ahead of an overflow.
  EXPECT_EQ(query(kMax<Length>, kpl32fc, &size), kplStatusDataType);
  for (int i = 0; i < 9; ++i) {
    // The size starts at -1 again because a refused type must set it to 0, whereas the failures
    // above leave it alone.
    size = -1;
    EXPECT_EQ(query(1, types[i], &size), sizes[i] ? kplStatusOk : kplStatusDataType);
    EXPECT_EQ(size, sizes[i]);
  }
}

TEST(RadixSort, BufferSizes) {
  // 8 * (2^60 - 10241) + 81920 is 2^63 - 8, the last multiple of 8 that a 64-bit size can hold.
  constexpr Kpl64s kLongest = (Kpl64s{1} << 60) - 10241;
  expectSizes(kplsSortRadixGetBufferSize, {1025, 2050, 2050, 20484, 20484, 20484, 81928, 81928, 40968}, 268425215);
  expectSizes(kplsSortRadixGetBufferSize_L, {0, 0, 0, 0, 40964, 40964, 81928, 81928, 81928}, kLongest);
  expectSizes(kplsSortRadixIndexGetBufferSize, {1028, 2052, 2052, 20484, 20484, 20484, 40964, 40964, 40964}, 536860671);
  expectSizes(kplsSortRadixIndexGetBufferSize_L, {0, 0, 0, 0, 0, 0, 81928, 81928, 0}, kLongest);
}

}  // namespace
}  // namespace kpl::test
