// The natural logarithm of floats.
#include "math/kernel/frame.h"
#include "math/ln/rare.h"

namespace kpl::math {
namespace {

[[gnu::noinline]] int vsln_cout_rare(const float* x, float* y) {
  if (const auto status = lnOutOfRange(*x, *y)) return *status;
  const auto [base, r] = LnReduction(*x);
  const double sum = r.head + r.tail;
  const double remainder = horner(sum, kLnRemainder) * (sum * sum);
  *y = float((((remainder + base.head) + base.tail) + r.head) + r.tail);
  return kplStatusOk;
}

/// For a positive normal x = 2^k (1 + r) with |r| <= 1/3, ln x = k ln 2 + r + r^2 Remainder(r). No table is needed.
/// Ln2 lists the parts of ln 2 in the order in which they are added.
template <const auto& Remainder, const auto& Ln2>
struct Ln {
  static constexpr int kBlockVectors = 4;
  static Lanes<float> vector(Floats x) {
    constexpr uint32_t kPivot = bits(2.0f / 3);
    // k stays in the place of the exponent field, which saves a shift; the factor 2^23 comes out of ln 2, exactly.
    const Words shiftedK = (bits(x) - kPivot) & ~kFractionMask<float>;
    const Floats r = fromBits(bits(x) - shiftedK) - 1.0f;
    Floats y = r + (horner(r, Remainder) * r) * r;
    for (const float part : Ln2) y += toFloat(shiftedK) * (part * 0x1p-23f);
    return {y, outside(x, 0x00800000, 0x7F800000)};
  }
  static constexpr auto rare = vsln_cout_rare;
};

constexpr float kLn2[] = {std::numbers::ln2_v<float>};
constexpr float kLn2InParts[] = {0x1.7f7d1cp-20f, 0x1.62e4p-1f};

/// Degree 10. Largest error seen: 0.92 ulp.
constexpr float kRemainderHA[] = {-0.5f,          0x1.555506p-2f,  -0x1.fffefp-3f, 0x1.99d028p-3f, -0x1.559dccp-3f,
                                  0x1.1ed718p-3f, -0x1.f3113cp-4f, 0x1.1e66bap-3f, -0x1.08059p-3f};
using LnHA = Ln<kRemainderHA, kLn2InParts>;

/// Degree 8. Largest error seen: 4.0 ulp.
constexpr float kRemainderLA[] = {-0.5f,          0x1.555dcep-2f, -0x1.000c3ap-2f, 0x1.95f702p-3f,
                                  -0x1.5126bp-3f, 0x1.5b70d6p-3f, -0x1.36d444p-3f};
using LnLA = Ln<kRemainderLA, kLn2>;

/// Degree 5. Largest error seen: 1600 ulp.
constexpr float kRemainderEP[] = {-0.5f, 0x1.54e2cp-2f, -0x1.11d1fcp-2f, 0x1.c25266p-3f};
using LnEP = Ln<kRemainderEP, kLn2>;

}  // namespace

KplStatus own_kpls_sLn_R5LAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) { return runKernel(LnLA{}, pSrc, pDst, len); }
KplStatus own_kpls_sLn_R5HAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) { return runKernel(LnHA{}, pSrc, pDst, len); }
KplStatus own_kpls_sLn_R5EPnnn(const Kpl32f* pSrc, Kpl32f* pDst, int len) { return runKernel(LnEP{}, pSrc, pDst, len); }

constexpr KernelTable<UnaryKernel<Kpl32f>> own_kpls_sLn_R5_ttab{own_kpls_sLn_R5LAynn, own_kpls_sLn_R5HAynn,
                                                                own_kpls_sLn_R5EPnnn};
constexpr TierFigures own_kpls_sLn_R5_ctab{7.067f, 8.288f, 5.754f};

extern "C" KplStatus j5_kplsLn_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return own_kpls_sLn_R5_ttab[kLA](pSrc, pDst, len);
}

}  // namespace kpl::math
