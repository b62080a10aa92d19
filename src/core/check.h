// The checks with which nearly every exported function begins: pointers first, then the length.
#pragma once

#include "core/types.h"

namespace kpl {

/// Marks the argument of `checked` that is the length. An unsigned count is refused only when it is 0.
struct Length {
  Count value;
  constexpr operator Count() const { return value; }
};

namespace detail {
constexpr bool isNull(const auto&) { return false; }
constexpr bool isNull(auto* const& pointer) { return pointer == nullptr; }
constexpr bool isEmpty(const auto&) { return false; }
constexpr bool isEmpty(Length len) { return len < 1; }
}  // namespace detail

/// Whether one of the arguments is a null pointer.
constexpr bool anyNull(const auto&... args) { return (detail::isNull(args) || ...); }

/// The status that the pointers and the `Length` among the arguments earn:
///
///     if (const KplStatus error = check(pSrc, pDst, Length{len})) return error;
constexpr KplStatus check(const auto&... args) {
  if (anyNull(args...)) return kplStatusNullPointer;
  return (detail::isEmpty(args) || ...) ? kplStatusSize : kplStatusOk;
}

/// A whole front end: checks the arguments and calls the kernel with them. Passes on its status if it returns one.
[[gnu::always_inline]] inline KplStatus checked(auto kernel, auto... args) {
  if (const KplStatus error = check(args...)) [[unlikely]] {
    return error;
  }
  if constexpr (std::is_void_v<decltype(kernel(args...))>) {
    kernel(args...);
    return kplStatusOk;
  } else {
    return kernel(args...);
  }
}

/// `checked` with one more check, which comes last: `refusal` is returned unless it is kplStatusOk.
[[gnu::always_inline]] inline KplStatus checkedUnless(KplStatus refusal, auto kernel, auto... args) {
  if (const KplStatus error = check(args...)) return error;
  return refusal != kplStatusOk ? refusal : checked(kernel, args...);
}

}  // namespace kpl
