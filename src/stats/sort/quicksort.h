// Quicksort with a median of three, finished by selection sort.
//
// It is not stable, and callers see where equal values end: by their indices, and by the signs of zeros. So which
// elements are exchanged is fixed. How they are found is not, and it is done without branching on comparisons.
#pragma once

#include <algorithm>
#include <utility>

#include "core/unaligned.h"
#include "stats/sort/order.h"

namespace kpl::sorting {

/// If `indexed`, a parallel array of indices follows every exchange.
template <Order order, class T, bool indexed>
class Quicksort {
 public:
  explicit Quicksort(T* pValues, Kpl32s* pIndices = nullptr)
      : values_(unaligned(pValues)), indices_(unaligned(pIndices)) {}

  void run(Count len) const {
    // The shorter part is sorted first, so each waiting segment is at least as long as all later ones together.
    Segment waiting[32];
    int depth = 0;
    waiting[depth++] = {0, moveNansBehind(len) - 1};
    while (depth > 0) {
      Segment segment = waiting[--depth];
      while (segment.count() > kMaxSelection) {
        const auto [left, right] = partition(segment);
        const bool leftWaits = left.count() >= right.count();
        waiting[depth++] = leftWaits ? left : right;
        segment = leftWaits ? right : left;
      }
      selectionSort(segment);
    }
  }

 private:
  static constexpr Count kMaxSelection = 9;

  /// Both ends belong to it.
  struct Segment {
    Count lo, hi;
    Count count() const { return hi - lo + 1; }
  };

  T at(Count i) const { return values_[i]; }

  void exchange(Count i, Count j) const {
    std::swap(values_[i], values_[j]);
    if constexpr (indexed) std::swap(indices_[i], indices_[j]);
  }

  /// Exchanges the two if `wrong`, else exchanges one with itself.
  void exchangeIf(bool wrong, Count i, Count j) const { exchange(i, i + (j - i) * wrong); }
  void putInOrder(Count i, Count j) const { exchangeIf(follows<order>(at(i), at(j)), i, j); }

  /// Returns how many values are left in front of the NaNs.
  Count moveNansBehind(Count len) const {
    if constexpr (std::floating_point<T>) {
      for (Count i = len - 1; i >= 0; --i) {
        if (__builtin_isnan(at(i))) exchange(i, --len);
      }
    }
    return len;
  }

  /// Puts the first, the middle and the last element in order, and returns the middle one.
  T median(Segment segment) const {
    const auto [lo, hi] = segment;
    const Count middle = lo + segment.count() / 2;
    if constexpr (std::floating_point<T>) {
      putInOrder(lo, hi);
      putInOrder(middle, hi);
      putInOrder(lo, middle);
    } else {
      // The end that is due for the least value first takes the greater of itself and its neighbour.
      const Count end = order == Order::kAscending ? lo : hi, neighbour = order == Order::kAscending ? lo + 1 : hi - 1;
      exchangeIf(at(end) < at(neighbour), end, neighbour);
      putInOrder(lo, middle);
      putInOrder(lo, hi);
      putInOrder(middle, hi);
    }
    return at(middle);
  }

  /// Moves the values that follow the pivot behind all others. Copies of the pivot at the seam belong to neither part.
  std::pair<Segment, Segment> partition(Segment segment) const {
    const auto [lo, hi] = segment;
    const T pivot = median(segment);
    int behind = 0;
    for (Count i = lo + 1; i <= hi; ++i) behind += follows<order>(at(i), pivot);
    const Count seam = hi + 1 - behind;
    exchangeAcross(seam, segment, pivot);

    const Count right = std::min(seam, hi);
    Count left = right - 1;
    while (left > lo && at(left) == pivot) --left;
    return {{lo, left}, {right, hi}};
  }

  /// Each side of the seam holds equally many strays. The n-th from the front changes places with the n-th from the
  /// back, just as when two pointers run towards each other.
  void exchangeAcross(Count seam, Segment segment, T pivot) const {
    constexpr Count kBatch = 128;
    Kpl32s strays[kBatch], partners[kBatch];
    for (Count front = segment.lo + 1, back = segment.hi; front < seam;) {
      Count found = 0;
      for (const Count end = std::min(front + kBatch, seam); front < end; ++front) {
        strays[found] = front;
        found += follows<order>(at(front), pivot);
      }
      for (Count matched = 0; matched < found; --back) {
        partners[matched] = back;
        matched += !follows<order>(at(back), pivot);
      }
      for (Count n = 0; n < found; ++n) exchange(strays[n], partners[n]);
    }
  }

  /// Fills the segment from its end. Of equal candidates the index sorts take the last, the value sorts the first.
  void selectionSort(Segment segment) const {
    for (Count end = segment.hi; end > segment.lo; --end) {
      Count chosen = segment.lo;
      T best = at(chosen);
      for (Count i = chosen + 1; i <= end; ++i) {
        const T value = at(i);
        const bool better = indexed ? !follows<order>(best, value) : follows<order>(value, best);
        chosen = std::max(chosen, i & -Count{better});
        best = order == Order::kAscending ? std::max(best, value) : std::min(best, value);
      }
      exchange(chosen, end);
    }
  }

  Unaligned<T>* const values_;
  Unaligned<Kpl32s>* const indices_;
};

}  // namespace kpl::sorting
