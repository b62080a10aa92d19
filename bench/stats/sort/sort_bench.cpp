/*
 * Times in-place sorts, sorts that deliver indices, and top-k selection on 100,000 random values.
 * Each benchmark allocates its index and scratch arrays outside the timed work, then gives
 * againstStdSort a lambda that receives freshly copied values on every call.
 */
#include <kpl/stats/sort.h>
#include <kpl/stats/sort_radix.h>
#include <kpl/stats/top_k.h>

#include <algorithm>
#include <cstring>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 100000;
constexpr int kBufferBytes = 32 * kLen;

/// Both sides sort a fresh copy of the same random values.
template <class T>
void againstStdSort(Meter& meter, auto sort) {
  Array<T> values(kLen, -1e9, 1e9), work(kLen);
  // Sorting works in place, so without this copy later calls would time input that is already
  // sorted. Its 400,000 bytes for a 4-byte type count in both times.
  const auto refill = [&] { return static_cast<T*>(std::memcpy(work, values, kLen * sizeof(T))); };
  const auto yardstick = [&] { std::sort(refill(), work + kLen); };
  meter.against("std::sort", yardstick, [&] { sort(refill()); });
}

void radix(Meter& meter) {
  Array<> buffer(kBufferBytes);
  againstStdSort<Kpl32f>(meter, [&](Kpl32f* p) { kplsSortRadixAscend_32f_I(p, kLen, buffer); });
}

void comparison(Meter& meter) {
  againstStdSort<Kpl32f>(meter, [](Kpl32f* p) { kplsSortAscend_32f_I(p, kLen); });
}

void comparisonWithIndices(Meter& meter) {
  Array<Kpl32s> indices(kLen);
  againstStdSort<Kpl32s>(meter, [&](Kpl32s* p) { kplsSortIndexDescend_32s_I(p, indices, kLen); });
}

void radixIndices(Meter& meter) {
  Array<Kpl32s> indices(kLen);
  Array<> buffer(kBufferBytes);
  againstStdSort<Kpl32f>(meter, [&](Kpl32f* p) { kplsSortRadixIndexAscend_32f(p, sizeof *p, indices, kLen, buffer); });
}

template <int k, KplHint hint>
void topK(Meter& meter) {
  Array<Kpl32f> top(k);
  Array<Kpl64s> indices(k);
  Array<> buffer(kBufferBytes);
  againstStdSort<Kpl32f>(meter, [&](Kpl32f* p) {
    // Init belongs to the timed call, so that no pass starts from the top values of the one
    // before.
    kplsTopKInit_32f(top, indices, k);
    kplsTopK_32f(p, 0, sizeof *p, kLen, top, indices, k, hint, buffer);
  });
}

// The report splits a name at its first two commas only, so "top 10, fast hint" stays whole as the
// variant.
const Row rows[] = {
    {"kplsSortRadixAscend_32f_I, 100000", 8, radix},
    {"kplsSortAscend_32f_I, 100000", 0.8, comparison},
    {"kplsSortIndexDescend_32s_I, 100000", 0, comparisonWithIndices},
    {"kplsSortRadixIndexAscend_32f, 100000", 0, radixIndices},
    {"kplsTopK_32f, 100000, top 10, fast hint", 0, topK<10, kplHintFast>},
    {"kplsTopK_32f, 100000, top 1000, accurate hint", 0, topK<1000, kplHintAccurate>},
};

}  // namespace
}  // namespace kpl::bench
