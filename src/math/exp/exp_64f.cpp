// e^x for doubles.
#include "math/exp/rare.h"
#include "math/kernel/frame.h"

namespace kpl::math {
namespace {

[[gnu::noinline]] int vdexp_cout_rare(const double* x, double* y) {
  constexpr double kLastNormal = -0x1.6232bdd7abcd2p9;
  constexpr ExpBounds<double> kBounds{.overflow = 0x1.62e42fefa39efp9, .zero = -0x1.74910d52d3051p9};
  if (const auto status = expOutOfRange(*x, *y, kBounds)) return *status;
  const ExpReduction reduced(*x);
  const DoubleDouble power = scaledExp(reduced.index, reduced.r);
  if (*x >= kLastNormal) {
    *y = timesPowerOfTwo(power.head + power.tail, reduced.exponent);
    return kplStatusOk;
  }
  *y = scaleToSubnormal(power, reduced.exponent);
  return kplStatusUnderflow;
}

/// x in steps of ln 2 / N, for a table of N = 2^IndexBits powers: e^x = 2^n 2^(j/N) e^r.
template <int IndexBits>
class Steps {
 public:
  explicit Steps(Doubles x) : x_(x), shifted_(x * (kSize * std::numbers::log2e) + kShifter<double>) {}

  Doubles count() const { return shifted_ - kShifter<double>; }
  Longs index() const { return bits(shifted_) & (kSize - 1); }
  Doubles remainder(DoubleDouble step) const { return (x_ - count() * step.head) - count() * step.tail; }

  /// y 2^n. That is a normal number as long as |x| stays just below 1022 ln 2; the other lanes are marked.
  Lanes<double> scaled(Doubles y) const {
    return {fromBits(bits(y) + (bits(shifted_) >> IndexBits << kFractionBits<double>)), magnitudeAbove(x_, 0x4086232A)};
  }

 private:
  static constexpr int kSize = 1 << IndexBits;
  Doubles x_, shifted_;
};

/// 64 powers in two parts, and e^r of degree 5. Largest error seen: 0.52 ulp.
struct ExpHA {
  static constexpr double kRemainder[] = {0x1.fffffffffdb3bp-2, 0x1.555555555653ep-3, 0x1.555573f218b93p-5,
                                          0x1.111112d9f549bp-7};
  static Lanes<double> vector(Doubles x) {
    const Steps<6> steps(x);
    const Doubles r = steps.remainder(kLn2Over64);
    const auto [head, tail] = lookUp(kExp2By64, steps.index());
    return steps.scaled(head + (tail + (r + (r * r) * horner(r, kRemainder)) * head));
  }
  static constexpr auto rare = vdexp_cout_rare;
};

/// 1024 powers, and e^r of degree 3. Largest error seen: 2.7 ulp.
struct ExpLA {
  static constexpr int kBlockVectors = 4;
  static constexpr double kPolynomial[] = {1, 1, 0x1.0000001ebfbep-1, 0x1.5555555555556p-3};
  static Lanes<double> vector(Doubles x) {
    const Steps<10> steps(x);
    const Doubles r = steps.remainder({0x1.62e42fecp-11, 0x1.d1cf79abc9e3bp-42});
    return steps.scaled(lookUp(kExp2By1024, steps.index()) * horner(r, kPolynomial));
  }
  static constexpr auto rare = vdexp_cout_rare;
};

/// 128 powers, the step in one part, and e^r of degree 2. Largest error seen: 3.0e7 ulp.
struct ExpEP {
  static constexpr int kBlockVectors = 4;
  static constexpr double kPolynomial[] = {1, 1, 0x1.ffffc2808f7e8p-2};
  static Lanes<double> vector(Doubles x) {
    const Steps<7> steps(x);
    const Doubles r = x - steps.count() * (std::numbers::ln2 / 128);
    return steps.scaled(lookUp(kExp2By1024, steps.index() << 3) * horner(r, kPolynomial));
  }
  static constexpr auto rare = vdexp_cout_rare;
};

}  // namespace

KplStatus own_kpls_dExp_R5LAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(ExpLA{}, pSrc, pDst, len);
}
KplStatus own_kpls_dExp_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(ExpHA{}, pSrc, pDst, len);
}
KplStatus own_kpls_dExp_R5EPnnn(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return runKernel(ExpEP{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dExp_R5_ttab{own_kpls_dExp_R5LAynn, own_kpls_dExp_R5HAynn,
                                                                 own_kpls_dExp_R5EPnnn};
constexpr TierFigures own_kpls_dExp_R5_ctab{13.837f, 15.601f, 9.77f};

extern "C" KplStatus j5_kplsExp_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dExp_R5_ttab[kLA](pSrc, pDst, len);
}

}  // namespace kpl::math
