// A DFT of any variant in guarded memory of exactly the queried sizes.
#pragma once

#include <kpl/dft/dft.h>

#include "support/compare.h"
#include "support/guarded.h"

namespace kpl::test {

// Wraps the C interface of the DFT in one class, so that a test picks the storage layout by value
// and the precision by template argument. The constructor queries the sizes, allocates and
// initialises, and forward and inverse then run the matching export on fresh guarded copies and
// return the result as a plain vector. The order of the enumerators matters: those from kPerm on
// share the real-input functions. Failed calls are reported as test failures and don't stop the
// run.
enum class Data { kInterleaved, kSplit, kPerm, kPack, kCcs };
inline constexpr Data kAllData[] = {Data::kInterleaved, Data::kSplit, Data::kPerm, Data::kPack, Data::kCcs};

struct DftSizes {
  KplStatus status;
  int spec, init, work;
  bool operator==(const DftSizes&) const = default;
  friend std::ostream& operator<<(std::ostream& out, DftSizes s) {
    return out << s.status << ": " << s.spec << ", " << s.init << ", " << s.work;
  }
};

// The sizes start at -1, so a query that fails without writing leaves values that can be told from
// a real size of 0.
inline DftSizes query(decltype(kplsDFTGetSize_C_32fc) getSize, int len, KplTransformFlag flag = kplTransformScaleFwd) {
  DftSizes sizes{0, -1, -1, -1};
  sizes.status = getSize(len, flag, kplHintFast, &sizes.spec, &sizes.init, &sizes.work);
  return sizes;
}

/// Passes for a pointer of any type. Memory of no size is a null pointer.
struct Any {
  Any(void* p) : address(p) {}
  template <class T>
  Any(const Guarded<T>& memory) : address(memory.orNull()) {}
  // The compiler deduces T from the parameter being filled, so one generic call can serve
  // functions whose spec and buffer pointers have different types.
  template <class T>
  operator T*() const {
    return static_cast<T*>(address);
  }
  void* address;
};

/// Values come and go as their parts: complex ones alternating, whether they are split or not.
template <class T>
class Dft {
 public:
  Dft(Data data, int len, KplTransformFlag flag = kplTransformScaleNone, Placement placement = kAtEnd)
      : data_(data),
        len_(len),
        placement_(placement),
        sizes_(query(data == Data::kInterleaved ? pick(kplsDFTGetSize_C_32fc, kplsDFTGetSize_C_64fc)
                     : data == Data::kSplit     ? pick(kplsDFTGetSize_C_32f, kplsDFTGetSize_C_64f)
                                                : pick(kplsDFTGetSize_R_32f, kplsDFTGetSize_R_64f),
                     len, flag)),
        spec_(sizes_.spec, placement),
        work_(sizes_.work, placement) {
    // This buffer is gone when the constructor ends, so the later transforms rely on spec_ and
    // work_ alone.
    const Guarded<> buffer(sizes_.init, placement);
    const auto init = [&](auto f) { EXPECT_EQ(f(len, flag, kplHintFast, Any(spec_), Any(buffer)), kplStatusOk); };
    if (data == Data::kInterleaved) init(pick(kplsDFTInit_C_32fc, kplsDFTInit_C_64fc));
    if (data == Data::kSplit) init(pick(kplsDFTInit_C_32f, kplsDFTInit_C_64f));
    if (data >= Data::kPerm) init(pick(kplsDFTInit_R_32f, kplsDFTInit_R_64f));
  }

  std::vector<T> forward(const std::vector<T>& x, bool inPlace = false) const { return run(false, x, inPlace); }
  std::vector<T> inverse(const std::vector<T>& x, bool inPlace = false) const { return run(true, x, inPlace); }

 private:
  // sizeof(T) / 8 is 0 for a 4-byte and 1 for an 8-byte T, which selects the first or second
  // argument. The pair allows the two functions to have different types.
  static auto pick(auto single, auto twice) { return std::get<sizeof(T) / 8>(std::pair{single, twice}); }

  std::vector<T> run(bool inverse, std::vector<T> x, bool inPlace) const {
    if (data_ == Data::kSplit) return runSplit(inverse, x, inPlace);
    // The number of T values in the result. It equals the input size except for kCcs, where 6 real
    // values give 6 / 2 * 2 + 2 = 8 and the inverse returns 6.
    const std::size_t count = data_ != Data::kCcs ? x.size() : inverse ? len_ : len_ / 2 * 2 + 2;
    // In place, one buffer serves as input and output, so it must hold the larger of the two.
    if (inPlace) x.resize(std::max(x.size(), count));
    const Guarded<T> src(x, placement_), other(count, placement_), &dst = inPlace ? src : other;
    const auto call = [&](auto forward32, auto forward64, auto inverse32, auto inverse64) {
      const auto f = inverse ? pick(inverse32, inverse64) : pick(forward32, forward64);
      EXPECT_EQ(f(Any(src), Any(dst), Any(spec_), Any(work_)), kplStatusOk);
    };
    if (data_ == Data::kInterleaved) {
      call(kplsDFTFwd_CToC_32fc, kplsDFTFwd_CToC_64fc, kplsDFTInv_CToC_32fc, kplsDFTInv_CToC_64fc);
    } else if (data_ == Data::kPerm) {
      call(kplsDFTFwd_RToPerm_32f, kplsDFTFwd_RToPerm_64f, kplsDFTInv_PermToR_32f, kplsDFTInv_PermToR_64f);
    } else if (data_ == Data::kPack) {
      call(kplsDFTFwd_RToPack_32f, kplsDFTFwd_RToPack_64f, kplsDFTInv_PackToR_32f, kplsDFTInv_PackToR_64f);
    } else {
      call(kplsDFTFwd_RToCCS_32f, kplsDFTFwd_RToCCS_64f, kplsDFTInv_CCSToR_32f, kplsDFTInv_CCSToR_64f);
    }
    EXPECT_TRUE(inPlace || identical(src.values(), x)) << "the source changed";
    x = dst.values();
    // Cuts off what an in-place kCcs inverse leaves behind its len_ results.
    x.resize(count);
    return x;
  }

  std::vector<T> runSplit(bool inverse, std::vector<T> x, bool inPlace) const {
    // The placement goes to one part of the source and to the other part of the destination, so
    // the four arrays don't all share an alignment.
    const Guarded<T> re(len_, placement_), im(len_), otherRe(len_), otherIm(len_, placement_);
    T *const src[] = {re, im}, *const dst[] = {inPlace ? re : otherRe, inPlace ? im : otherIm};
    // Even positions go to the real part and odd ones to the imaginary part: x[5] lands in im[2].
    // The loop after the transform reverses this.
    for (int i = 0; i < 2 * len_; ++i) storeOne(src[i % 2] + i / 2, x[i]);
    const auto f =
        inverse ? pick(kplsDFTInv_CToC_32f, kplsDFTInv_CToC_64f) : pick(kplsDFTFwd_CToC_32f, kplsDFTFwd_CToC_64f);
    EXPECT_EQ(f(src[0], src[1], dst[0], dst[1], Any(spec_), Any(work_)), kplStatusOk);
    for (int i = 0; i < 2 * len_; ++i) x[i] = loadOne(dst[i % 2] + i / 2);
    return x;
  }

  Data data_;
  int len_;
  Placement placement_;
  // Must stay declared before spec_ and work_: members are initialised in declaration order, and
  // those two take their lengths from it.
  DftSizes sizes_;
  Guarded<> spec_, work_;
};

}  // namespace kpl::test
