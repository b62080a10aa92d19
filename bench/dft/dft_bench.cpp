/*
 * Times discrete Fourier transforms of many lengths against a peak rate of arithmetic. addRows
 * turns each pair of length and floor into a Row, whose function sizes the memory, runs init and
 * only then times the transform, so setup stays outside the measurement.
 */
#include <kpl/dft/dft.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

/// A row for each pair of a length and its floor: out of place, unscaled, aligned.
template <class T, class Spec>
bool addRows(const std::string& name, KplStatus (*transform)(const T*, T*, const Spec*, Kpl8u*), auto getSize,
             auto init, std::initializer_list<std::pair<int, double>> rows) {
  for (const auto& row : rows) {
    // The Row is a temporary, so constructing it is what enters it. Its function copies what it
    // needs because it runs after addRows has returned.
    Row(name + ", " + std::to_string(row.first), row.second, [=, len = row.first](Meter& meter) {
      const auto memory = TransformMemory<Spec>::from(getSize, len, kplTransformScaleNone);
      init(len, kplTransformScaleNone, kplHintFast, memory.record, memory.init);
      // The extra room is for CCS, which stores len / 2 + 1 complex values: 1000 reals become 501
      // pairs, or 1002 elements.
      Array<T> src(len + 2), dst(len + 2);
      // A real transform counts as half of a complex one.
      meter.againstPeak<T>(transformOperations(len) / (Complex<T> ? 1 : 2),
                           [&] { transform(src, dst, memory.record, memory.work); });
    });
  }
  return true;
}

// Exists to run addRows during static initialisation. The lengths go from products of small
// primes, such as 360, to 1001 = 7 * 11 * 13 and the primes 47 and 1009.
const bool added[] = {
    addRows("kplsDFTFwd_CToC_32fc", kplsDFTFwd_CToC_32fc, kplsDFTGetSize_C_32fc, kplsDFTInit_C_32fc,
            {{47, 0},
             {60, 0},
             {360, 0.5},
             {750, 0},
             {1000, 0.5},
             {1001, 0.25},
             {1009, 0.06},
             {1292, 0},
             {1536, 0.5},
             {4800, 0},
             {48000, 0.5},
             {1000000, 0}}),
    addRows("kplsDFTFwd_CToC_64fc", kplsDFTFwd_CToC_64fc, kplsDFTGetSize_C_64fc, kplsDFTInit_C_64fc,
            {{47, 0},
             {60, 0},
             {360, 0},
             {675, 0},
             {1000, 0.55},
             {1001, 0},
             {1009, 0},
             {1200, 0},
             {1292, 0},
             {48000, 0.55},
             {1000000, 0}}),
    addRows("kplsDFTFwd_RToCCS_32f", kplsDFTFwd_RToCCS_32f, kplsDFTGetSize_R_32f, kplsDFTInit_R_32f,
            {{675, 0}, {1000, 0.4}, {1001, 0}}),
    addRows("kplsDFTInv_CCSToR_32f", kplsDFTInv_CCSToR_32f, kplsDFTGetSize_R_32f, kplsDFTInit_R_32f,
            {{675, 0}, {1000, 0}}),
};

}  // namespace
}  // namespace kpl::bench
