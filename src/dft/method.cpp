#include "dft/method.h"

#include <optional>
#include <utility>

#include "core/simd/vec.h"
#include "dft/small/tables.h"

namespace kpl::dft {
namespace {

/// The largest prime factor may be this large if its stage can fill whole vectors with columns.
constexpr int kMaxBlockRadix = 149;

/// The factors of n > 16, which is no power of two: a 2 or a 6, then the 4s, then the odd primes in ascending order.
/// Nothing if n is prime or has too large a factor.
template <class T>
std::optional<Radices> factorise(int n) {
  Radices radices;
  const int twos = std::countr_zero<unsigned>(n);
  if (twos % 2 == 1) radices.values[radices.count++] = 2;
  for (int i = 0; i < twos / 2; ++i) radices.values[radices.count++] = 4;

  // Six values fill no whole blocks of four, which single precision uses when it can.
  const bool wantsSix = !kSingle<T> || twos == 1;
  const auto append = [&](int prime) {
    if (prime == 3 && radices.values[0] == 2 && wantsSix) {
      radices.values[0] = 6;
    } else {
      radices.values[radices.count++] = prime;
    }
  };

  int rest = n >> twos;
  for (int divisor = 3; divisor * divisor <= rest;) {
    if (rest % divisor == 0) {
      append(divisor);
      rest /= divisor;
    } else if ((divisor += 2) > Limits<T>::kDirect) {
      return {};
    }
  }
  if (rest == n || rest > (n % kLanes<T> == 0 ? kMaxBlockRadix : Limits<T>::kDirect)) return {};
  append(rest);
  return radices;
}

/// The first stage needs no twiddles, so it gets the largest even radix to be had, or else the largest prime.
Radices inStageOrder(Radices radices) {
  auto& [count, values] = radices;
  if (values[1] == 4 && values[0] != 6) {
    values[0] *= 4;
    --count;
    for (int i = 1; i < count; ++i) values[i] = values[i + 1];
  }
  if (values[0] % 2 == 0) std::swap(values[0], values[count - 1]);
  return radices;
}

}  // namespace

template <class T>
Choice chooseMethod(int len, bool real) {
  if (len <= kMaxSmallLength) return {Method::kSmallKernel, len, false};
  if (std::has_single_bit<unsigned>(len)) return {Method::kFft, len, false};
  if (len > Limits<T>::kLength) return {Method::kNone, len, false};

  const int n = real && len % 2 == 0 ? len / 2 : len;
  if (n <= kMaxSmallLength) return {Method::kSmallKernel, n, true};
  if (const auto radices = factorise<T>(n)) return {Method::kPrimeFactor, n, true, inStageOrder(*radices)};
  if (n <= Limits<T>::kDirect) return {Method::kDirect, n, true};
  return {n <= Limits<T>::kChirpZ ? Method::kChirpZ : Method::kNone, n, true};
}

template Choice chooseMethod<Kpl32f>(int, bool);
template Choice chooseMethod<Kpl64f>(int, bool);

}  // namespace kpl::dft
