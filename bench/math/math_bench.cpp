#include "math/elementary.h"
#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

/// An entry point against a loop over the C library's function, on ordinary arguments from `low` to `high`.
template <class T>
auto againstLibrary(KplStatus kernel(const T*, T*, int), T function(T), double low, double high) {
  return [=](Meter& meter) {
    Array<T> src(kLen, low, high), dst(kLen);
    meter.against(
        "C library", [&] { kernel(src, dst, kLen); },
        [&] {
          for (int i = 0; i < kLen; ++i) dst[i] = function(src[i]);
        });
  };
}

const Row rows[] = {
    {"j5_kplsExp_32f_A21, 1024", 3, againstLibrary(j5_kplsExp_32f_A21, expf, -20, 20)},
    {"j5_kplsExp_64f_A50, 1024", 2, againstLibrary(j5_kplsExp_64f_A50, exp, -20, 20)},
    {"j5_kplsLn_32f_A21, 1024", 3, againstLibrary(j5_kplsLn_32f_A21, logf, 0.01, 1000)},
    {"j5_kplsLn_64f_A50, 1024", 1, againstLibrary(j5_kplsLn_64f_A50, log, 0.01, 1000)},
    {"j5_kplsAtan_32f_A21, 1024", 4.5, againstLibrary(j5_kplsAtan_32f_A21, atanf, -10, 10)},
    {"j5_kplsAtan_64f_A50, 1024", 0, againstLibrary(j5_kplsAtan_64f_A50, atan, -10, 10)},
    {"j5_kplsCbrt_32f_A21, 1024", 0, againstLibrary(j5_kplsCbrt_32f_A21, cbrtf, -1000, 1000)},
    {"j5_kplsCosh_64f_A53, 1024", 0, againstLibrary(j5_kplsCosh_64f_A53, cosh, -20, 20)},
    {"j5_kplsSinh_64f_A53, 1024", 0, againstLibrary(j5_kplsSinh_64f_A53, sinh, -20, 20)},
    {"j5_kplsSqrt_64f_A53, 1024", 0, againstLibrary(j5_kplsSqrt_64f_A53, sqrt, 0.01, 1000)},
    {"j5_kplsAtan2_32f_A21, 1024", 0,
     [](Meter& meter) {
       Array<Kpl32f> y(kLen, -10, 10), x(kLen, -10, 10), dst(kLen);
       meter.against(
           "C library", [&] { j5_kplsAtan2_32f_A21(y, x, dst, kLen); },
           [&] {
             for (int i = 0; i < kLen; ++i) dst[i] = atan2f(y[i], x[i]);
           });
     }},
};

}  // namespace
}  // namespace kpl::bench
