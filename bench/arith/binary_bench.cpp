#include <kpl/arith/add.h>
#include <kpl/arith/add_product.h>
#include <kpl/arith/mul.h>
#include <kpl/arith/sub.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

/// Times function(a, b, dst, len, rest...) against the loop dst[i] = scalar(a[i], b[i]).
template <class T, class... Rest>
auto againstLoop(auto scalar, KplStatus (*function)(const T*, const T*, T*, int, Rest...), Rest... rest) {
  return [=](Meter& meter) {
    const double range = std::integral<PartOf<T>> ? kMax<PartOf<T>> : 1, low = kMin<PartOf<T>> < 0 ? -range : 0;
    Array<T> a(kLen, low, range), b(kLen, low, range), dst(kLen);
    const auto loop = [scalar, pA = a.data(), pB = b.data(), pDst = dst.data()] {
      for (int i = 0; i < kLen; ++i) pDst[i] = scalar(pA[i], pB[i]);
    };
    meter.against(
        "scalar loop", [&] { function(a, b, dst, kLen, rest...); }, loop);
  };
}

template <int bits, class Op, class Exact = int>
constexpr auto scaled = []<class T>(T a, T b) {
  const Exact x = Op{}(Exact{b}, a);
  return saturate<T>((x + (Exact{1} << (bits - 1)) - 1 + (x >> bits & 1)) >> bits);
};

constexpr auto complexTimes = [](Kpl32fc a, Kpl32fc b) {
  return Kpl32fc{a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
};

const Row rows[] = {
    {"kplsAdd_32f, 1024", 3, againstLoop(std::plus{}, kplsAdd_32f)},
    {"kplsSub_32f, 1024", 3, againstLoop(std::minus{}, kplsSub_32f)},
    {"kplsMul_32f, 1024", 0, againstLoop(std::multiplies{}, kplsMul_32f)},
    {"kplsMul_32fc, 1024", 3, againstLoop(complexTimes, kplsMul_32fc)},
    {"kplsAdd_16s_Sfs at 3, 1024", 5, againstLoop(scaled<3, std::plus<>>, kplsAdd_16s_Sfs, 3)},
    {"kplsSub_16s_Sfs at 3, 1024", 5, againstLoop(scaled<3, std::minus<>>, kplsSub_16s_Sfs, 3)},
    {"kplsMul_16s_Sfs at 15, 1024", 5, againstLoop(scaled<15, std::multiplies<>>, kplsMul_16s_Sfs, 15)},
    {"kplsMul_8u_Sfs at 8, 1024", 0, againstLoop(scaled<8, std::multiplies<>>, kplsMul_8u_Sfs, 8)},
    {"kplsAdd_32s_Sfs at 3, 1024", 0, againstLoop(scaled<3, std::plus<>, Kpl64s>, kplsAdd_32s_Sfs, 3)},
    {"kplsMul_32s_Sfs at 31, 1024", 0, againstLoop(scaled<31, std::multiplies<>, Kpl64s>, kplsMul_32s_Sfs, 31)},
};

/// The transforms normalise with this, often on short vectors.
template <int len>
void negateInPlace(Meter& meter) {
  Array<Kpl32f> x(len);
  const auto loop = [p = x.data()] {
    Kpl32f val = -1;
    benchmark::DoNotOptimize(val);
    for (int i = 0; i < len; ++i) p[i] *= val;
  };
  meter.against(
      "scalar loop", [&] { kplsMulC_32f_I(-1, x, len); }, loop);
}
const Row shortScaling("kplsMulC_32f_I, 64", 0, negateInPlace<64>);
const Row longScaling("kplsMulC_32f_I, 1024", 0, negateInPlace<kLen>);

const Row accumulate("kplsAddProductC_32f, 1024", 0, [](Meter& meter) {
  Array<Kpl32f> x(kLen), sum(kLen);
  const auto loop = [pX = x.data(), pSum = sum.data()] {
    for (int i = 0; i < kLen; ++i) pSum[i] += pX[i] * 0.3f;
  };
  meter.against(
      "scalar loop", [&] { kplsAddProductC_32f(x, 0.3f, sum, kLen); }, loop);
});

}  // namespace
}  // namespace kpl::bench
