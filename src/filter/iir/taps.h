// Normalising the caller's taps, and the tables that follow from them.
#pragma once

#include "filter/iir/state.h"

namespace kpl::iir {

enum class Form { kArbitrary, kCascade, kDirectForm1 };

template <class T>
bool isZero(T tap) {
  if constexpr (Complex<T>) {
    return tap.re == 0 && tap.im == 0;
  } else {
    return tap == 0;
  }
}

/// The function that multiplies the tap at an address by 1 / a0.
template <Form form, class T>
auto normaliser(T a0) {
  if constexpr (!Complex<T>) {
    return [r = 1 / a0](const T* p) { return read(p) * r; };
  } else {
    using Real = PartOf<T>;
    const double re = a0.re, im = a0.im, norm = re * re + im * im;
    if constexpr (std::same_as<T, Kpl32fc> && form == Form::kArbitrary) {
      return [r = One<Kpl64fc>{Vec<Kpl64f>{re, -im} * (1 / norm)}](const T* p) {
        const Vec<Kpl64f> product = (readAs<Kpl64fc>(p) * r).v;
        return One<T>{narrow<Real>(Pair{product, product})};
      };
    } else {
      const T r = {static_cast<Real>(re / norm), static_cast<Real>(-im / norm)};
      return [r](const T* p) { return read(p) * read(&r); };
    }
  }
}

/// From b0 ... bn, a0 ... an to B(0) ... B(n), A(1) ... A(n).
template <Form form, class T>
KplStatus normalise(const T* pTaps, Count order, T* pNormalised) {
  const T a0 = loadOne(pTaps + order + 1);
  if (isZero(a0) || (form == Form::kCascade && isZero(loadOne(pTaps)))) return kplStatusDivideByZero;
  const auto normalised = normaliser<form>(a0);
  for (Count j = 0; j <= 2 * order; ++j) write(pNormalised + j, normalised(pTaps + j + (j > order)));
  return kplStatusOk;
}

template <class T>
Row<T> rowOf(const T* pValues) {
  Row<T> row;
  for (int v = 0; v < kStepVectors<T>; ++v) row[v] = weightOf(loadLanes(pValues + v * kLanes<T>));
  return row;
}

/// The weight of y[k - 1 - i] in y[k + m] is g(m, i) = c(1) g(m - 1, i) + ... + c(m) g(0, i) + c(i + m + 1). That of
/// w[k + l] is h(m - l), where h is the impulse response of the recursion: h(0) = 1 and h(m + 1) = g(m, 0).
template <Form form, class T>
void fillTables(const T* pNormalised, Count order, Weight<T>* pXCoef, Row<T>* pYCoef) {
  constexpr int depth = kDepth<T>;
  for (Count j = 0; j <= order; ++j) pXCoef[j] = weightOf(spread<T>(read(pNormalised + j)));

  const auto c = [&](Count j) { return j <= order ? -read(pNormalised + order + j) : One<T>{}; };
  T paddedResponse[3 * depth] = {};
  T* const h = paddedResponse + depth;
  *parts(h) = 1;

  for (Count i = 0; i < order; ++i) {
    T g[depth];
    write(g, c(i + 1));
    for (int m = 1; m < depth; ++m) {
      One<T> sum = c(1) * read(g + m - 1);
      for (int j = 2; j <= m; ++j) sum = sum + c(j) * read(g + m - j);
      const bool factored = form == Form::kCascade && !Complex<T> && i == 0 && m == 2;
      write(g + m, factored ? (read(g + 1) + c(2)) * c(1) : sum + c(i + m + 1));
    }
    pYCoef[i] = rowOf(g);
    if (i == 0) copyElements(g, h + 1, depth);
  }
  for (int l = 0; l < depth - 1; ++l) pYCoef[order + l] = rowOf(h - l);
}

template <class T>
KplStatus setArbitraryTaps(const T* pTaps, const State<T>& state) {
  if (const KplStatus error = normalise<Form::kArbitrary>(pTaps, state.dlyLineLen, state.pTaps)) return error;
  fillTables<Form::kArbitrary>(state.pTaps, state.dlyLineLen, state.pXCoef, state.pYCoef);
  return kplStatusOk;
}

/// Direct form 1 has no tables.
template <class T, Form form = Form::kCascade>
KplStatus setSectionTaps(const T* pTaps, const State<T>& state) {
  for (Count s = 0; s < state.numBq; ++s) {
    T* const p = state.pTaps + 5 * s;
    if (const KplStatus error = normalise<form>(pTaps + 6 * s, 2, p)) return error;
    if constexpr (form == Form::kCascade) {
      fillTables<form>(p, 2, state.pXCoef + 3 * s, state.pYCoef + lookAheadRows<T>(2) * s);
      state.pOneCoef[s] = {weightOf(read(p)), weightOf(read(p + 1)), weightOf(read(p + 2)), weightOf(-read(p + 3)),
                           weightOf(-read(p + 4))};
    }
  }
  return kplStatusOk;
}

}  // namespace kpl::iir
