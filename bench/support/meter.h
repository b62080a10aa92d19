// Speed as a ratio: a function and its yardstick take turns in one run, and the best time of each counts.
//
//     const Row copy("kplsCopy_32f, 1024", 3, [](Meter& meter) {
//       Array<Kpl32f> src(1024), dst(1024);
//       const auto loop = [&] { for (...) dst[i] = src[i]; };
//       meter.against(kScalarLoop, loop, [&] { kplsCopy_32f(src, dst, 1024); });
//     });
#pragma once

#include <benchmark/benchmark.h>
#include <kpl/core/library.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "core/types.h"

namespace kpl::bench {

/// Random values from `low` to `high` on a 64-byte boundary. It passes for a T*.
template <class T = Kpl8u>
class Array {
 public:
  explicit Array(Count len, double low = 0, double high = 1)
      : data_(reinterpret_cast<T*>(kplsMalloc_8u_L(len * sizeof(T)))) {
    static std::mt19937 random;
    std::uniform_real_distribution<double> spread(low, high);
    for (Count i = 0; i < len * (Complex<T> ? 2 : 1); ++i) parts(data_)[i] = static_cast<PartOf<T>>(spread(random));
    benchmark::DoNotOptimize(data_ + 0);
  }
  Array(const Array&) = delete;
  ~Array() { kplsFree(data_); }

  T* data() const { return data_; }
  operator T*() const { return data_; }

 private:
  T* const data_;
};

/// The memory of a spec or a state, which it passes for.
template <class Spec>
struct Record : Array<> {
  explicit Record(Count bytes) : Array(bytes) {}
  operator Spec*() const { return reinterpret_cast<Spec*>(data()); }
};

/// What query(arguments..., &size) reports.
int sizeFrom(auto query, auto... arguments) {
  int size = 0;
  query(arguments..., &size);
  return size;
}

/// The memory of a transform, in the sizes that query(arguments..., hint, &record, &init, &work) reports.
template <class Spec>
struct TransformMemory {
  Record<Spec> record;
  Array<> init, work;

  static TransformMemory from(auto query, auto... arguments) {
    int record = 0, init = 0, work = 0;
    query(arguments..., kplHintFast, &record, &init, &work);
    return {Record<Spec>(record), Array<>(init), Array<>(work)};
  }
};

inline constexpr char kScalarLoop[] = "scalar loop", kCLibrary[] = "C library";

class Meter {
 public:
  explicit Meter(benchmark::State& state) : state_(state) {}

  /// How many times faster `subject` is than `yardstick`.
  void against(const std::string& name, auto yardstick, auto subject) {
    compare(name, timed(subject), timed(yardstick), 1);
  }

  /// The share of the processor's 128-bit peak in precision T that `subject` reaches, if it counts as `operations`.
  template <class T>
  void againstPeak(double operations, auto subject) {
    compare("128-bit peak", timed(subject), timed([] { runAtPeak(); }),
            operations / (kPeakInstructions * 16 / sizeof(PartOf<T>)));
  }

 private:
  /// Gives the seconds that one call takes, as the mean of so many.
  using Timer = std::function<double(Count calls)>;

  static Timer timed(auto work) {
    return [work](Count calls) mutable {
      const auto start = std::chrono::steady_clock::now();
      for (Count i = 0; i < calls; ++i) {
        work();
        benchmark::ClobberMemory();
      }
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
    };
  }

  static constexpr int kPeakInstructions = 14 * 1000;
  static void runAtPeak();
  void compare(const std::string& name, const Timer& subject, const Timer& yardstick, double weight);

  benchmark::State& state_;
};

/// The operations that a complex transform of n points counts as; a real one counts half.
inline double transformOperations(double n) { return 5 * n * std::log2(n); }

/// One line of the report. Its name is "function, size" or "function, size, variant". `floor` is the ratio below which
/// it is marked as slow; 0 if there is none.
struct Row {
  Row(const std::string& name, double floor, std::function<void(Meter&)> measure);
};

}  // namespace kpl::bench
