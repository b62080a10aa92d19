// What top-k selection works on: a block of the stream, the running list, and the merge of the one into the other.
#pragma once

#include "stats/sort/strided.h"

namespace kpl::sorting {

template <class T>
struct [[gnu::packed]] Entry {
  Kpl64s index;  ///< comes first, so that a copy in pieces of 8 and 4 bytes cuts no member in two
  T value;
};

template <class T>
struct SampleBlock {
  Strided<T> samples;
  Count len;
  Kpl64s firstIndex;

  /// Stream positions wrap round.
  Kpl64s indexOf(Count i) const { return static_cast<Kpl64u>(firstIndex) + i; }
  Entry<T> entry(Count i) const { return {indexOf(i), samples[i]}; }
};

/// Entries in descending order, in the caller's two arrays.
template <class T>
struct TopKList {
  T* pValue;
  Kpl64s* pIndex;
  Count len;

  Entry<T> entry(Count i) const { return {loadOne(pIndex + i), loadOne(pValue + i)}; }
  void set(Count i, Entry<T> entry) const {
    storeOne(pValue + i, entry.value);
    storeOne(pIndex + i, entry.index);
  }
};

/// Merges new entries, offered in descending order, into a list. It first finds the place of each and then moves the
/// old entries from the back, so it needs no copy of them: only 20 bytes of scratch memory for each entry that gets in.
template <class T, class Outranks>
class Merger {
 public:
  Merger(TopKList<T> list, Outranks outranks, void* pScratch)
      : list_(list), outranks_(outranks), pAdmitted_(static_cast<Admission*>(pScratch)) {}

  /// Whether a further entry may still get in.
  bool open() const { return place_ < list_.len; }

  void offer(Entry<T> entry) {
    while (open() && !outranks_(entry.value, list_.entry(place_ - admitted_).value)) ++place_;
    if (open()) pAdmitted_[admitted_++] = {entry, place_++};
  }

  void finish() {
    for (Count place = list_.len - 1; admitted_ > 0; --place) {
      const bool isNew = pAdmitted_[admitted_ - 1].place == place;
      list_.set(place, isNew ? pAdmitted_[--admitted_].entry : list_.entry(place - admitted_));
    }
  }

 private:
  struct [[gnu::packed]] Admission {
    Entry<T> entry;
    Count place;
  };

  const TopKList<T> list_;
  const Outranks outranks_;
  Admission* const pAdmitted_;
  Count admitted_ = 0;
  Count place_ = 0;  ///< the first place of the new list that is not yet given away
};

}  // namespace kpl::sorting
