// Which method transforms which length.
#pragma once

#include "dft/precision.h"

namespace kpl::dft {

inline constexpr int kMaxRadices = 20;

enum class Method {
  kSmallKernel,  ///< one piece of straight-line code
  kFft,          ///< powers of two
  kPrimeFactor,  ///< a stage of butterflies for each factor
  kDirect,       ///< short primes, by the definition
  kChirpZ,       ///< the rest, as a convolution of a better length
  kNone,         ///< too long
};

/// The radices of the prime-factor method, from the stage that runs last to the one that runs first.
struct Radices {
  int count = 0;
  int values[kMaxRadices] = {};
};

struct Choice {
  Method method;
  int n;           ///< the length that the method transforms: half that of real data of even length
  bool hasTables;  ///< whether Init derives tables from the roots of unity
  Radices radices = {};
};

template <class T>
Choice chooseMethod(int len, bool real);

}  // namespace kpl::dft
