// What templates need to know about the element types.
#pragma once

#include <kpl/core/types.h>

#include <concepts>
#include <cstddef>
#include <limits>
#include <numbers>
#include <type_traits>

namespace kpl {

/// Lengths, offsets and byte counts inside the library. No product of a caller's length and an element size wraps it.
using Count = Kpl64s;

template <class T>
inline constexpr Count kSizeOf = sizeof(T);
template <class T>
inline constexpr int kBits = 8 * sizeof(T);
template <class T>
inline constexpr T kMin = std::numeric_limits<T>::lowest();
template <class T>
inline constexpr T kMax = std::numeric_limits<T>::max();
template <class T>
inline constexpr T kInfinity = std::numeric_limits<T>::infinity();

inline constexpr double kPi = std::numbers::pi, kTwoPi = 2 * kPi;

/// Whether a size can be reported to a caller.
constexpr bool fitsInt(Count n) { return n <= kMax<int>; }

/// The least multiple of `step` that is not below n >= 0.
constexpr Count roundUp(Count n, Count step) { return (n + step - 1) / step * step; }

template <class T>
concept Complex = requires(T z) {
  z.re;
  z.im;
};

/// The type at `index` among `Ts`.
template <int index, class T, class... Ts>
constexpr auto typeAt() {
  if constexpr (index == 0) {
    return T{};
  } else {
    return typeAt<index - 1, Ts...>();
  }
}

/// The integer types of 1, 2, 4 and 8 bytes.
template <std::size_t bytes>
using Signed = decltype(typeAt<__builtin_ctz(bytes), Kpl8s, Kpl16s, Kpl32s, Kpl64s>());
template <std::size_t bytes>
using Unsigned = std::make_unsigned_t<Signed<bytes>>;

namespace detail {
template <class T>
struct PartOf : std::type_identity<T> {};
template <Complex T>
struct PartOf<T> : std::type_identity<decltype(T::re)> {};
}  // namespace detail

/// The type of the real part of a T; T itself if it is real.
template <class T>
using PartOf = typename detail::PartOf<std::remove_const_t<T>>::type;

/// How many parts a T has.
template <class T>
inline constexpr int kParts = Complex<T> ? 2 : 1;

/// The complex type whose parts are of the floating-point type T.
template <std::floating_point T>
using ComplexOf = std::conditional_t<std::same_as<T, Kpl32f>, Kpl32fc, Kpl64fc>;

/// The one of two alternatives that serves precision T.
template <class T>
constexpr auto byPrecision(auto single, auto twice) {
  if constexpr (std::same_as<PartOf<T>, Kpl32f>) {
    return single;
  } else {
    return twice;
  }
}

/// An array of n complex values, seen as its 2n parts.
template <class T>
auto* parts(T* p) {
  return reinterpret_cast<std::conditional_t<std::is_const_v<T>, const PartOf<T>, PartOf<T>>*>(p);
}

/// The value of the integer type T that is nearest to the integer x, which is of a type that holds every T.
template <class T>
constexpr T saturate(auto x) {
  return static_cast<T>(x < kMin<T> ? kMin<T> : x > kMax<T> ? kMax<T> : x);
}

}  // namespace kpl
