// Dividing correlation sums by counts of terms. Which of them are divided and which multiplied decides the last bits.
#pragma once

#include "core/simd/map.h"
#include "math/estimates.h"

namespace kpl::corr {

/// Multiplies by 1 / count.
template <class T>
void scaleByCount(T* p, Count len, Count count) {
  const PartOf<T> factor = 1 / static_cast<PartOf<T>>(count);
  map([factor](Vec<T> v) { return v * factor; }, len, p, p);
}

inline constexpr auto divide = [](auto sums, auto counts) { return sums / counts; };

/// The processor's estimate of the reciprocal, refined by one Newton step, in place of the division.
inline constexpr auto divideByEstimate = [](Vec<Kpl32f> sums, Vec<Kpl32f> counts) {
  const auto r = math::reciprocalEstimate(counts);
  return sums * ((r + r) - counts * r * r);
};

/// p[i] = quotient(p[i], first + step i).
template <int step, class T>
void divideByCounts(auto quotient, T* p, Count len, Count first) {
  constexpr int n = kLanes<T>;
  const Vec<Kpl32s> offsets = (Complex<T> ? Vec<Kpl32s>{0, 0, 1, 1} : Vec<Kpl32s>{0, 1, 2, 3}) * step;
  Count i = 0;
  for (; i + n <= len; i += n) {
    const auto counts = addWrapping(splat<Kpl32s>(first + step * i), offsets);
    if constexpr (std::same_as<PartOf<T>, Kpl32f>) {
      store(p + i, quotient(load(p + i), toFloat(counts)));
    } else {
      store(p + i, quotient(load(p + i), toDouble(counts).low));
    }
  }
  for (; i < len; ++i) storeSingle(p + i, quotient(loadSingle<n>(p, i), splat<PartOf<T>>(first + step * i)));
}

/// Divides by first, first - 1, ... Real floats take the estimate in their aligned vectors, if there are two or more.
template <class T>
void divideByFallingCounts(T* p, Count len, Count first) {
  Count done = 0;
  if constexpr (std::same_as<T, Kpl32f>) {
    if (const Count head = elementsToBoundary(p); isAligned(p, sizeof(T)) && len - head >= 8) {
      done = len - (len - head) % 4;
      divideByCounts<-1>(divide, p, head, first);
      divideByCounts<-1>(divideByEstimate, p + head, done - head, first - head);
    }
  }
  divideByCounts<-1>(divide, p + done, len - done, first - done);
}

}  // namespace kpl::corr
