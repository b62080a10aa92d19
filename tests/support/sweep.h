// The one test of every element-wise function.
//
//     sweep<Kpl8u(Kpl8u, Kpl8u)>(kplsAnd_8u, [](int a, int b) { return a & b; });
//
// calls the function on guarded arrays of many lengths and alignments and compares each element with the reference. It
// also makes each source the destination where their types are the same, tries each null pointer and bad lengths, and
// checks that sources and floating-point controls come back unchanged.
#pragma once

#include <functional>
#include <tuple>

#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {

struct SweepOptions {
  bool exactNaN = false;        ///< NaNs must agree in their bits too
  bool lengthFirst = false;     ///< the length is checked before the pointers
  bool unsignedLength = false;  ///< only the length 0 is refused
  bool mayWarn = false;         ///< a positive status is as good as 0
  bool mayAlias = true;         ///< the destination may be a source
  int longLength = 0;           ///< one more length to try, such as one that makes the function stream
  const char* file = __builtin_FILE();
  int line = __builtin_LINE();
};

namespace detail {

/// An array with its type erased, so that the sweep is compiled once.
struct Column {
  template <class T>
  explicit Column(const std::vector<T>& values)
      : bytes(reinterpret_cast<const Kpl8u*>(values.data()),
              reinterpret_cast<const Kpl8u*>(values.data() + values.size())),
        width(sizeof(T)),
        show([](const void* p) { return test::show(loadAs<T>(p)); }),
        same([](const void* a, const void* b) { return sameValue(loadAs<T>(a), loadAs<T>(b)); }),
        type(&typeid(T)) {}

  std::vector<Kpl8u> bytes;
  Count width;
  std::string (*show)(const void*);
  bool (*same)(const void*, const void*);
  const std::type_info* type;
};

/// `call` gets the sources and then the destination. In place, the last source is what the destination holds at first.
using Call = std::function<KplStatus(Kpl8u* const* arrays, int len)>;
void sweep(const Call& call, const std::vector<Column>& sources, const Column& expected, bool inPlace,
           SweepOptions options);

/// A vector that no list of options can be mistaken for.
template <class T>
struct Values : std::vector<T> {
  Values(std::same_as<std::vector<T>> auto values) : std::vector<T>(std::move(values)) {}
};

template <class Signature, bool inPlace>
struct Sweep;

template <class Dst, class... Src, bool inPlace>
struct Sweep<Dst(Src...), inPlace> {
  /// With sources of the test's own choice, all of one length.
  void operator()(auto function, auto reference, const Values<Src>&... sources, SweepOptions options = {}) const {
    std::vector<Dst> expected(std::min({sources.size()...}));
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = reference(sources[i]...);
    const auto call = [&]<std::size_t... k>(Kpl8u* const* arrays, int len, std::index_sequence<k...>) {
      if constexpr (inPlace) {
        return function(reinterpret_cast<Src*>(arrays[k])..., len);
      } else {
        return function(reinterpret_cast<Src*>(arrays[k])..., reinterpret_cast<Dst*>(arrays[sizeof...(k)]), len);
      }
    };
    detail::sweep([&](Kpl8u* const* arrays, int len) { return call(arrays, len, std::index_sequence_for<Src...>{}); },
                  {Column(sources)...}, Column(expected), inPlace, options);
  }

  /// With edgy values.
  void operator()(auto function, auto reference, SweepOptions options = {}) const {
    int seed = 0;
    const auto nextSeed = [&] { return ++seed; };
    const std::tuple<std::vector<Src>...> sources{edgyValues<Src>(2000, nextSeed())...};
    std::apply([&](const auto&... values) { (*this)(function, reference, values..., options); }, sources);
  }
};

}  // namespace detail

/// For function(sources..., pDst, len), with pDst[i] = reference(sources[i]...).
template <class Signature>
inline constexpr detail::Sweep<Signature, false> sweep;

/// For function(sources..., pSrcDst, len), with pSrcDst[i] = reference(sources[i]..., pSrcDst[i]).
template <class Signature>
inline constexpr detail::Sweep<Signature, true> sweepInPlace;

/// Sweeps function(sources..., pDst, len), and accepts every result that is near reference(sources[i]...). The wrapper
/// turns good results into zeros and bad ones into all ones, which the sweep then reports with their arguments.
template <class Dst, class... Src>
void sweepNear(auto function, auto reference, Tolerance tolerance, SweepOptions options,
               const std::vector<Src>&... sources) {
  const auto judged = [=](const Src*... pSrc, Dst* pDst, int len) {
    std::vector<Exact> expected;
    for (int i = 0; i < len && (pSrc && ...); ++i) expected.push_back(Exact(reference(loadOne(pSrc + i)...)));
    const KplStatus status = function(pSrc..., pDst, len);
    for (int i = 0; i < len && status >= 0; ++i) {
      std::memset(pDst + i, isNear(loadOne(pDst + i), expected[i], tolerance) ? 0 : 0xFF, sizeof(Dst));
    }
    return status;
  };
  sweep<Dst(Src...)>(
      judged, [](Src...) { return Dst{}; }, sources..., options);
}

}  // namespace kpl::test
