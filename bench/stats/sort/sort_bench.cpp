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
  const auto refill = [&] { return static_cast<T*>(std::memcpy(work, values, kLen * sizeof(T))); };
  meter.against(
      "std::sort", [&] { sort(refill()); }, [&] { std::sort(refill(), work + kLen); });
}

const Row radix("kplsSortRadixAscend_32f_I, 100000", 8, [](Meter& meter) {
  Array<> buffer(kBufferBytes);
  againstStdSort<Kpl32f>(meter, [&](Kpl32f* p) { kplsSortRadixAscend_32f_I(p, kLen, buffer); });
});

const Row comparison("kplsSortAscend_32f_I, 100000", 0.8, [](Meter& meter) {
  againstStdSort<Kpl32f>(meter, [](Kpl32f* p) { kplsSortAscend_32f_I(p, kLen); });
});

const Row comparisonWithIndices("kplsSortIndexDescend_32s_I, 100000", 0, [](Meter& meter) {
  Array<Kpl32s> indices(kLen);
  againstStdSort<Kpl32s>(meter, [&](Kpl32s* p) { kplsSortIndexDescend_32s_I(p, indices, kLen); });
});

const Row radixIndices("kplsSortRadixIndexAscend_32f, 100000", 0, [](Meter& meter) {
  Array<Kpl32s> indices(kLen);
  Array<> buffer(kBufferBytes);
  againstStdSort<Kpl32f>(meter, [&](Kpl32f* p) { kplsSortRadixIndexAscend_32f(p, sizeof *p, indices, kLen, buffer); });
});

template <int k, KplHint hint>
void topK(Meter& meter) {
  Array<Kpl32f> top(k);
  Array<Kpl64s> indices(k);
  Array<> buffer(kBufferBytes);
  againstStdSort<Kpl32f>(meter, [&](Kpl32f* p) {
    kplsTopKInit_32f(top, indices, k);
    kplsTopK_32f(p, 0, sizeof *p, kLen, top, indices, k, hint, buffer);
  });
}

const Row topFew("kplsTopK_32f, direct, 10 of 100000", 0, topK<10, kplHintFast>);
const Row topMany("kplsTopK_32f, radix, 1000 of 100000", 0, topK<1000, kplHintAccurate>);

}  // namespace
}  // namespace kpl::bench
