// The radix sort behind the value sorts, the index sorts and top-k selection: least significant digit first, stable.
#pragma once

#include "core/copy.h"
#include "stats/sort/order.h"

namespace kpl::sorting {

/// A range of bits of the key, and where its counters begin among those of all digits.
struct Digit {
  int shift, bits, firstCounter;

  constexpr int endCounter() const { return firstCounter + (1 << bits); }
  constexpr Count counterOf(auto key) const {
    return firstCounter + static_cast<Count>(key >> shift & ((1 << bits) - 1));
  }
};

/// Keys of one and two bytes are cut into bytes; of longer ones, each 32 bits are cut into 11, 11 and 10.
constexpr int digitCount(int keyBytes) { return keyBytes <= 2 ? keyBytes : keyBytes / 4 * 3; }

constexpr Digit digitAt(int keyBytes, int index) {
  constexpr Digit kShort[] = {{0, 8, 0}, {8, 8, 256}};
  constexpr Digit kLong[] = {{0, 11, 0},     {11, 11, 2048}, {22, 10, 4096},
                             {32, 11, 5120}, {43, 11, 7168}, {54, 10, 9216}};
  return keyBytes <= 2 ? kShort[index] : kLong[index];
}

constexpr Count counterCount(int keyBytes) { return digitAt(keyBytes, digitCount(keyBytes) - 1).endCounter(); }

/// The caller's buffer: the counters, then the items. Neither is aligned.
template <class Key, class Counter, class Item>
struct RadixBuffer {
  explicit RadixBuffer(Kpl8u* pBuffer)
      : pCounters(reinterpret_cast<Counter*>(pBuffer)),
        pItems(reinterpret_cast<Item*>(pCounters + counterCount(sizeof(Key)))) {}

  Counter* pCounters;
  Item* pItems;
};

/// Turns the counts of a digit's values into the place of the first item with each.
template <class Counter>
void countsToPlaces(Counter* pCounters, Digit digit) {
  Counter place = 0;
#pragma GCC unroll 4
  for (int i = digit.firstCounter, end = digit.endCounter(); i < end; ++i) {
    const Counter count = loadOne(pCounters + i);
    storeOne(pCounters + i, place);
    place += count;
  }
}

/// Sorts the items source(0) ... source(len - 1) by keyOf(item). The passes write to pFirst and pSecond in turn, so
/// pSecond may be what `source` reads. Returns the one that holds the result.
template <class Counter, class Item>
Item* radixSort(auto source, Count len, auto keyOf, Counter* pCounters, Item* pFirst, Item* pSecond) {
  constexpr int kKeyBytes = sizeof(keyOf(source(0)));
  constexpr int kDigits = digitCount(kKeyBytes);
  const auto counters = unaligned(pCounters);

  zeroElements(pCounters, counterCount(kKeyBytes));
#pragma GCC unroll 2
  for (Count i = 0; i < len; ++i) {
    const auto key = keyOf(source(i));
    unrolled<kDigits>([&](int pass) { ++counters[digitAt(kKeyBytes, pass).counterOf(key)].value; });
  }

  unrolled<kDigits>([&](auto pass) {
    constexpr Digit digit = digitAt(kKeyBytes, decltype(pass)::value);
    countsToPlaces(pCounters, digit);
#pragma GCC unroll 4
    for (Count i = 0; i < len; ++i) {
      const Item item = pass == 0 ? source(i) : loadOne(pSecond + i);
      storeOne(pFirst + counters[digit.counterOf(keyOf(item))].value++, item);
    }
    std::swap(pFirst, pSecond);
  });
  return pSecond;
}

}  // namespace kpl::sorting
