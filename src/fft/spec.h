// The record that an init builds and the transforms read.
#pragma once

#include <kpl/fft/fft.h>

#include "core/check.h"
#include "fft/lanes.h"

namespace kpl::fft {

/// The tables begin this far behind the start of a record.
inline constexpr Count kHeaderBytes = 144;

/// A size query refuses higher orders before it looks at anything else.
inline constexpr int kMaxQueryOrder = 30;

/// A real transform of order n holds the tables of the complex transform of order n - 1. Absent tables are null.
template <class T>
struct FFTSpec {
  using Real = T;

  Kpl32u id;
  int order;
  Kpl32u fwdScaled, invScaled;
  T scale;
  KplHint hint;
  int workBytes;
  const Kpl32u* bitRevTable;
  const Block<T>* twiddleTable;
  const Block<T>* realRecTable;
  const Block<T>* ccsRecTable;
  const Block<T>* levelTables[2];  ///< no order takes the blocked driver deeper

  bool scales(Direction dir) const { return dir == kForward ? fwdScaled : invScaled; }
};
static_assert(sizeof(FFTSpec<Kpl64f>) <= kHeaderBytes);

enum class Signal { kComplex, kReal };

template <class T, Kpl32u identifier, Signal signal>
struct Variant : FFTSpec<T> {
  static constexpr Kpl32u kId = identifier;
  static constexpr bool kReal = signal == Signal::kReal;
};

/// Whether a record is of the kind its type says. A foreign record may lie at any address.
template <class Spec>
bool isGenuine(const Spec* pSpec) {
  return loadAs<Kpl32u>(pSpec) == Spec::kId;
}

/// The checks of every transform: the record, its kind, the arrays, and the work buffer if the record needs one.
KplStatus checkTransform(const auto* pSpec, const Kpl8u* pBuffer, const auto*... arrays) {
  if (!pSpec) return kplStatusNullPointer;
  if (!isGenuine(pSpec)) return kplStatusContextMismatch;
  return anyNull(arrays...) || (!pBuffer && pSpec->workBytes > 0) ? kplStatusNullPointer : kplStatusOk;
}

template <class T>
Block<T>* workArea(Kpl8u* pBuffer) {
  return reinterpret_cast<Block<T>*>(alignUp(pBuffer));
}

}  // namespace kpl::fft

struct FFTSpec_C_32fc : kpl::fft::Variant<Kpl32f, 5, kpl::fft::Signal::kComplex> {};
struct FFTSpec_C_32f : kpl::fft::Variant<Kpl32f, 6, kpl::fft::Signal::kComplex> {};
struct FFTSpec_R_32f : kpl::fft::Variant<Kpl32f, 7, kpl::fft::Signal::kReal> {};
struct FFTSpec_C_64fc : kpl::fft::Variant<Kpl64f, 8, kpl::fft::Signal::kComplex> {};
struct FFTSpec_C_64f : kpl::fft::Variant<Kpl64f, 9, kpl::fft::Signal::kComplex> {};
struct FFTSpec_R_64f : kpl::fft::Variant<Kpl64f, 10, kpl::fft::Signal::kReal> {};
