// From the KplDataType of a size query to the element type that it names.
#pragma once

#include "core/types.h"

namespace kpl {

// clang-format off
template <class T> inline constexpr KplDataType kDataType = T::kHasNoCode;
template <> inline constexpr KplDataType kDataType<Kpl8u> = kpl8u;
template <> inline constexpr KplDataType kDataType<Kpl16u> = kpl16u;
template <> inline constexpr KplDataType kDataType<Kpl16s> = kpl16s;
template <> inline constexpr KplDataType kDataType<Kpl32s> = kpl32s;
template <> inline constexpr KplDataType kDataType<Kpl32f> = kpl32f;
template <> inline constexpr KplDataType kDataType<Kpl64f> = kpl64f;
template <> inline constexpr KplDataType kDataType<Kpl32fc> = kpl32fc;
template <> inline constexpr KplDataType kDataType<Kpl64fc> = kpl64fc;
// clang-format on

/// The status of `query(T{})` for the one of the served types that `type` names; kplStatusDataType if there is none.
template <class T, class... Others>
KplStatus withDataType(KplDataType type, auto query) {
  if (type == kDataType<T>) return query(T{});
  if constexpr (sizeof...(Others) > 0) {
    return withDataType<Others...>(type, query);
  } else {
    return kplStatusDataType;
  }
}

}  // namespace kpl
