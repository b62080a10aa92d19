/*
 * Runs a function over many lengths, alignments and starting points in a pool of test values, and
 * compares what it writes with an expected column. sweep() builds a Sweeper, whose run() first
 * checks how bad arguments are refused and then calls computes() for each combination. computes()
 * copies the sources into guarded arrays, makes the call, and checks the floating-point controls,
 * status, sources and results in that order. One random generator serves the whole sweep, so each
 * draw depends on the calls before it.
 */
#include "support/sweep.h"

#include "core/fp_mode.h"

namespace kpl::test::detail {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

constexpr int kSeparate = -1;

// Keeps references to the call and the columns, which must outlive it. The expected column must
// not be empty, and each source needs at least as many elements, because poolLength() is the wrap
// point for them all.
class Sweeper {
 public:
  Sweeper(const Call& call, const std::vector<Column>& sources, const Column& expected, bool inPlace,
          SweepOptions options)
      : call_(call), sources_(sources), expected_(expected), inPlace_(inPlace), options_(options) {}

  void run() {
    // ASSERT_TRUE returns from run(), so the first failure ends the sweep.
    ASSERT_TRUE(refusesBadArguments());
    const int lastSource = static_cast<int>(sources_.size()) - 1;
    const int destination = inPlace_ ? lastSource : kSeparate;
    // Takes every length up to 40, then 43, 46 and so on to 100.
    for (int len = 1; len <= 100; len += len < 40 ? 1 : 3) {
      ASSERT_TRUE(computes(len, destination, [](Count) { return kAtEnd; }));
      ASSERT_TRUE(computes(len, destination, [](Count) { return 0; }));
      ASSERT_TRUE(computes(len, destination, [&](Count width) { return random_() % 16 * width; }));
      ASSERT_TRUE(computes(len, destination, [&](Count) { return random_() % 16; }));
      // An out-of-place function that may alias is also run with its destination on each source of
      // the same element type in turn.
      for (int k = 0; k <= lastSource && options_.mayAlias && !inPlace_; ++k) {
        if (*sources_[k].type != *expected_.type) continue;
        ASSERT_TRUE(computes(len, k, [&](Count width) { return random_() % 16 * width; }));
      }
    }
    // The whole pool is taken once, then an optional longer length, for which 0 means none;
    // window() repeats the pool to fill it.
    for (const int len : {static_cast<int>(poolLength()), options_.longLength}) {
      if (len == 0) continue;
      ASSERT_TRUE(computes(len, destination, [](Count) { return 0; }));
      ASSERT_TRUE(computes(len, destination, [](Count width) { return width; }));
      ASSERT_TRUE(computes(len, destination, [](Count) { return 1; }));
    }
  }

 private:
  Count poolLength() const { return expected_.bytes.size() / expected_.width; }

  /// `len` elements of a column from `start` on, going round as often as needed.
  std::vector<Kpl8u> window(const Column& column, Count start, Count len) const {
    std::vector<Kpl8u> bytes(len * column.width);
    // Only the first piece begins at `start`. With a pool of 10, a start of 7 and a length of 15,
    // the pieces are 3, 10 and 2 elements.
    for (Count done = 0; done < len; start = 0) {
      const Count n = std::min(len - done, poolLength() - start);
      std::memcpy(&bytes[done * column.width], &column.bytes[start * column.width], n * column.width);
      done += n;
    }
    return bytes;
  }

  /// One call. `destination` is the source that is overwritten, or kSeparate; `place` puts an array of a given width.
  AssertionResult computes(int len, int destination, const std::function<Placement(Count)>& place) {
    // All sources and the expected column use this same start, so element i of each comes from the
    // same row of the pool.
    const Count start = random_() % poolLength();
    std::vector<Guarded<>> arrays;
    for (const Column& source : sources_) arrays.emplace_back(window(source, start, len), place(source.width));
    if (destination == kSeparate) arrays.emplace_back(len * expected_.width, place(expected_.width));
    std::vector<Kpl8u*> pointers(arrays.begin(), arrays.end());
    // The destination is repeated at the end so that pointers.back() is where the results lie in
    // either case.
    if (destination != kSeparate) pointers.push_back(pointers[destination]);

    const auto failure = [&] {
      AssertionResult result = AssertionFailure() << "length " << len << ", addresses modulo 16";
      for (const Kpl8u* p : pointers) result << " " << reinterpret_cast<uintptr_t>(p) % 16;
      return result << (destination == kSeparate ? ": " : ", in place: ");
    };

    const Kpl32u controls = qn_get_ssx() & mxcsr::kControls, x87Controls = qn_get_cw_fpu();
    const KplStatus status = call_(pointers.data(), len);
    if ((qn_get_ssx() & mxcsr::kControls) != controls || qn_get_cw_fpu() != x87Controls) {
      return failure() << "the floating-point controls changed";
    }
    if (status < 0 || (status > 0 && !options_.mayWarn)) return failure() << "status " << status;
    // The overwritten source is exempt; the others are compared with a fresh copy from the pool.
    for (int k = 0; k < std::ssize(sources_); ++k) {
      if (k != destination && arrays[k].values() != window(sources_[k], start, len))
        return failure() << "a source changed";
    }

    const std::vector<Kpl8u> expected = window(expected_, start, len);
    // Equal bytes settle the matter quickly. Otherwise each element is judged alone, as differing
    // bytes may still pass same() unless exactNaN is set.
    if (std::memcmp(pointers.back(), expected.data(), expected.size()) == 0) return AssertionSuccess();
    for (Count i = 0; i < len; ++i) {
      const Kpl8u *got = pointers.back() + i * expected_.width, *wanted = &expected[i * expected_.width];
      if (options_.exactNaN ? std::memcmp(got, wanted, expected_.width) == 0 : expected_.same(got, wanted)) continue;
      AssertionResult result = failure() << "element " << i << " is " << expected_.show(got) << ", not "
                                         << expected_.show(wanted) << ", for";
      // The inputs are shown from the pool, since an in-place call has overwritten its own.
      for (const Column& source : sources_)
        result << " " << source.show(window(source, (start + i) % poolLength(), 1).data());
      return result;
    }
    return AssertionSuccess();
  }

  AssertionResult refusesBadArguments() const {
    const Guarded<> memory(256);
    // All arguments point to one block, so a single look at it afterwards shows whether any
    // refused call wrote there. An in-place function has no separate destination to add.
    const std::vector<Kpl8u*> valid(sources_.size() + !inPlace_, memory.data());
    if (call_(valid.data(), 0) != kplStatusSize) return AssertionFailure() << "wrong status for length 0";
    if (!options_.unsignedLength && call_(valid.data(), -1) != kplStatusSize) {
      return AssertionFailure() << "wrong status for a negative length";
    }
    for (std::size_t k = 0; k < valid.size(); ++k) {
      std::vector<Kpl8u*> pointers = valid;
      pointers[k] = nullptr;
      // With both a null pointer and length 0, lengthFirst says which of the two errors must be
      // reported.
      if (call_(pointers.data(), 1) != kplStatusNullPointer ||
          call_(pointers.data(), 0) != (options_.lengthFirst ? kplStatusSize : kplStatusNullPointer)) {
        return AssertionFailure() << "wrong status when array " << k << " is null";
      }
    }
    return memory.untouched() ? AssertionSuccess() : AssertionFailure() << "a refused call wrote to an array";
  }

  const Call& call_;
  const std::vector<Column>& sources_;
  const Column& expected_;
  const bool inPlace_;
  const SweepOptions options_;
  Random random_;
};

}  // namespace

void sweep(const Call& call, const std::vector<Column>& sources, const Column& expected, bool inPlace,
           SweepOptions options) {
  // Failures inside run() carry the file and line given in the options, which tells apart several
  // sweeps in one test.
  const testing::ScopedTrace trace(options.file, options.line, "in this sweep");
  Sweeper(call, sources, expected, inPlace, options).run();
}

}  // namespace kpl::test::detail
