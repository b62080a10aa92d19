/*
 * Pairs sine kernels, and kernels that give sine and cosine together, with std::sin and std::cos
 * loops on the same input. Kernel is a template argument, so each row gets its own instantiation,
 * whose T must match the kernel's element type.
 */
#include "math/elementary.h"
#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 1024;

template <class T, auto Kernel>
void sine(Meter& meter) {
  Array<T> x(kLen, -100, 100), y(kLen);
  const auto loop = [&] {
    for (int i = 0; i < kLen; ++i) y[i] = std::sin(x[i]);
  };
  meter.against(
      "C library", [&] { Kernel(x, y, kLen); }, loop);
}

template <class T, auto Kernel>
void sineAndCosine(Meter& meter) {
  Array<T> x(kLen, -100, 100), ySin(kLen), yCos(kLen);
  const auto loop = [&] {
    for (int i = 0; i < kLen; ++i) {
      // One read serves both results; otherwise the compiler might have to reload x[i] after the
      // store to ySin[i].
      const T angle = x[i];
      ySin[i] = std::sin(angle);
      yCos[i] = std::cos(angle);
    }
  };
  meter.against(
      "C library", [&] { Kernel(x, ySin, yCos, kLen); }, loop);
}

const Row rows[] = {
    {"j5_kplsSin_32f_A21, 1024", 0, sine<Kpl32f, j5_kplsSin_32f_A21>},
    {"j5_kplsSin_32f_A24, 1024", 0, sine<Kpl32f, j5_kplsSin_32f_A24>},
    {"j5_kplsSin_64f_A53, 1024", 0, sine<Kpl64f, j5_kplsSin_64f_A53>},
    {"j5_kplsSinCos_32f_A21, 1024", 0, sineAndCosine<Kpl32f, j5_kplsSinCos_32f_A21>},
    {"j5_kplsSinCos_64f_A50, 1024", 0, sineAndCosine<Kpl64f, j5_kplsSinCos_64f_A50>},
    {"j5_kplsSinCos_64f_A53, 1024", 0, sineAndCosine<Kpl64f, j5_kplsSinCos_64f_A53>},
};

}  // namespace
}  // namespace kpl::bench
