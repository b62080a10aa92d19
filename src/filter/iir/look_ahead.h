// The recursive pass of a block. Unrolling the recursion makes each of the next few outputs a weighted sum of outputs
// that are already known and of feed-forward sums, so one step of vector products yields them all.
//
// pY holds the first n outputs and gets `count` more; pW[t] is the feed-forward sum of output n + t.
#pragma once

#include "filter/iir/samples.h"

namespace kpl::iir {

/// What the feed-forward sums of a step add to its outputs. pTail are their rows of the table.
template <class T>
Step<T> forcedResponse(Step<T> w, const Row<T>* pTail) {
  const Lanes<T> w0 = spreadLane<T, 0>(w[0]);
  if constexpr (kLanes<T> == 1) {
    return {w0, pTail[0][1] * w0 + w[1]};
  } else {
    const Lanes<T> w1 = spreadLane<T, 1>(w[0]), w2 = spreadLane<T, 2 % kLanes<T>>(w.back());
    const Lanes<T> end =
        (pTail[0].back() * w0 + pTail[1].back() * w1) + (pTail[2].back() * w2 + lastLaneOnly<T>(w.back()));
    if constexpr (kLanes<T> == 2) {
      return {pTail[0][0] * w0 + lastLaneOnly<T>(w[0]), end};
    } else {
      return {end};
    }
  }
}

/// The same with another section in each lane: w[m] and the results belong to output m, and h is h(1), h(2), h(3). The
/// zeros are those of the rows, which decide the sign of a zero output and how far a NaN spreads.
template <class T>
std::array<Vec<T>, 4> forcedResponseByLane(const std::array<Vec<T>, 4>& w, const auto& h) {
  const Vec<T> zero = {}, second = h[0] * w[0] + w[1], third = (h[1] * w[0] + h[0] * w[1]) + (w[2] + zero);
  const Vec<T> fourth = (h[2] * w[0] + h[1] * w[1]) + (h[0] * w[2] + w[3]);
  if constexpr (kLanes<T> == 2) {
    return {w[0] + zero, second, third, fourth};
  } else {
    const Vec<T> later = zero * w[2] + zero;
    return {(w[0] + zero * w[1]) + later, second + later, third, fourth};
  }
}

/// term(from + count - 1) + ... + term(from), in pairs. The index is a constant.
template <int from, int count>
[[gnu::always_inline, gnu::flatten]] inline auto sumInPairs(auto term) {
  if constexpr (count == 1) {
    return term(std::integral_constant<int, from>{});
  } else {
    return sumInPairs<from + count / 2, count - count / 2>(term) + sumInPairs<from, count / 2>(term);
  }
}

/// The whole steps among `count` outputs. The rows of past outputs are added from the oldest, in groups of the depth;
/// the last one or two groups, `unrolledRows` rows in all, are straight-line code.
template <int unrolledRows, class Tap, class Sample>
[[gnu::flatten, gnu::noinline]] void lookAheadSteps(const Tap* pW, Tap* pY, Count count, const Row<Tap>* pYCoef,
                                                    Count order, Writer<Tap, Sample> writer) {
  constexpr int depth = kDepth<Tap>, lanes = kLanes<Tap>, vectors = kStepVectors<Tap>;
  constexpr int lastGroup = (unrolledRows - 1) % depth + 1, inRegisters = std::min(unrolledRows, 4);
  const auto fromMemory = [&](Count k, Count i) { return spread<Tap>(read(pY + k - 1 - i)); };

  // Reloading the newest outputs would put the latency of a store into the recursion.
  auto recent = tabulate<inRegisters>([&](int i) { return fromMemory(order, i); });

  for (Count k = order; k + depth <= order + count; k += depth) {
    const auto w = tabulate<vectors>([&](int v) { return loadLanes(pW + k - order + v * lanes); });
    const Step<Tap> forced = forcedResponse<Tap>(w, pYCoef + order);
    const auto term = [&](int v) {
      return [&, v](auto i) {
        if constexpr (i < inRegisters) {
          return pYCoef[i][v] * recent[i];
        } else {
          return pYCoef[i][v] * fromMemory(k, i);
        }
      };
    };

    Step<Tap> y = tabulate<vectors>([&](int v) { return sumInPairs<0, lastGroup>(term(v)); });
    if constexpr (unrolledRows <= depth) {
      unrolled<vectors>([&](int v) { y[v] = y[v] + forced[v]; });
    } else {
      Step<Tap> oldest = {};
      for (Count row = order - depth; row >= unrolledRows; row -= depth) {
        unrolled<vectors>([&](int v) {
          oldest[v] =
              oldest[v] + sumInPairs<0, depth>([&](int i) { return pYCoef[row + i][v] * fromMemory(k, row + i); });
        });
      }
      unrolled<vectors>([&](int v) {
        const Lanes<Tap> older = oldest[v] + sumInPairs<lastGroup, depth>(term(v));
        y[v] = Complex<Tap> ? (older + y[v]) + forced[v] : older + (y[v] + forced[v]);
      });
    }

    unrolled<vectors>([&](int v) { storeLanes(pY + k + v * lanes, y[v]); });
    writer.putStep(k, y);
    recent = tabulate<inRegisters>([&](auto i) {
      if constexpr (i < depth) {
        return spreadLane<Tap, (depth - 1 - i) % lanes>(y[(depth - 1 - i) / lanes]);
      } else {
        return recent[i - depth];
      }
    });
  }
}

template <class Tap, class Sample>
void lookAhead(const Tap* pW, Tap* pY, Count count, const Row<Tap>* pYCoef, Count order, Writer<Tap, Sample> writer) {
  constexpr int depth = kDepth<Tap>;
  static constexpr auto kSteps = tabulate<2 * depth>([](auto i) { return &lookAheadSteps<i + 1, Tap, Sample>; });
  kSteps[order <= depth ? order - 1 : depth + (order - 1) % depth](pW, pY, count, pYCoef, order, writer);

  for (Count t = count - count % depth; t < count; ++t) {
    One<Tap> y = {};
    for (Count j = 0; j < order; ++j) y = y + firstOf<Tap>(pYCoef[order - 1 - j][0]) * read(pY + t + j);
    y = y + read(pW + t);
    write(pY + order + t, y);
    writer.putOne(order + t, y);
  }
}

/// Order 2. The outputs that fill no step add their terms in another order than above.
template <class Tap, class Sample>
void lookAheadSection(const Tap* pW, Tap* pY, Count count, const Row<Tap>* pYCoef, Writer<Tap, Sample> writer) {
  lookAheadSteps<2>(pW, pY, count, pYCoef, 2, writer);

  const One<Tap> c1 = firstOf<Tap>(pYCoef[0][0]), c2 = firstOf<Tap>(pYCoef[1][0]);
  for (Count t = count - count % kDepth<Tap>; t < count; ++t) {
    const One<Tap> y = (read(pW + t) + c2 * read(pY + t)) + c1 * read(pY + t + 1);
    write(pY + 2 + t, y);
    writer.putOne(2 + t, y);
  }
}

}  // namespace kpl::iir
