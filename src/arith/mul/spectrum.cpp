// Products of the packed spectra of real signals.
#include "j5/arith/mul_spectrum.h"

#include "arith/mul/spectrum.h"
#include "arith/product.h"

namespace kpl {
namespace {

using namespace arith;

/// Where the real term X(len/2) of an even length lies: last, or second.
enum class Layout { kPack, kPerm };

/// Multiplies the one or two real terms and hands the complex ones to a kernel of the same form as the call.
template <Layout layout, auto multiplyPairs>
class Spectra {
 public:
  // Needs a len of at least 1, because term 0 is multiplied without a test.
  template <class T>
  void operator()(const T* pSrc1, const T* pSrc2, T* pDst, Count len) const {
    const Count start = multiplyRealTerms(pSrc1, pSrc2, pDst, len);
    // With len 8 there are two real terms and (8 - 1) / 2 = 3 pairs; with len 7, one real term and
    // 3 pairs. Lengths 1 and 2 leave no pairs.
    multiplyPairs(pairs(pSrc1 + start), pairs(pSrc2 + start), pairs(pDst + start), (len - 1) / 2);
  }

  // Used when multiplyPairs is an in-place kernel, which takes two pointers. Members of a template
  // are instantiated only when called, so each Spectra needs a kernel that fits just the form it
  // is called in.
  template <class T>
  void operator()(const T* pSrc, T* pSrcDst, Count len) const {
    const Count start = multiplyRealTerms(pSrc, pSrcDst, pSrcDst, len);
    multiplyPairs(pairs(pSrc + start), pairs(pSrcDst + start), (len - 1) / 2);
  }

 private:
  /// Returns the index of the first complex term.
  template <class T>
  static Count multiplyRealTerms(const T* pSrc1, const T* pSrc2, T* pDst, Count len) {
    // Both factors are loaded before the store, so pDst may be one of the sources.
    const auto multiply = [=](Count i) { storeOne(pDst + i, loadOne(pSrc1 + i) * loadOne(pSrc2 + i)); };
    multiply(0);
    // An odd length has no term X(len/2), which makes the two layouts identical.
    if (len % 2 == 1) return 1;
    multiply(layout == Layout::kPack ? len - 1 : 1);
    // For len 8, kPack has its real terms at 0 and 7 and its pairs in 1 to 6; kPerm has them at 0
    // and 1 and its pairs in 2 to 7.
    return layout == Layout::kPack ? 1 : 2;
  }

  template <class T>
  static auto* pairs(T* p) {
    using Z = ComplexOf<std::remove_const_t<T>>;
    // Keeps the constness of T. In kPack the pairs start at index 1, so the result may be aligned
    // for a T but not for a whole Z.
    return reinterpret_cast<std::conditional_t<std::is_const_v<T>, const Z, Z>*>(p);
  }
};

// Unlike the plain product this one is not symmetric: exchanging a and b conjugates the result, so
// the order of the sources has to be kept.
struct MultiplyByConjugate : Operation {
  auto operator()(auto a, auto b, Unscaled) const { return conjugateProduct(a, b); }
};

// The Mpy3 kernels fit the three-pointer call of Spectra and the Mpy2 ones the two-pointer call.
constexpr auto j5_ownqn_Mpy3_32fc = vectors<MultiplyComplex, Kpl32fc>;
constexpr auto j5_ownqn_Mpy2_32fc = inPlace<j5_ownqn_Mpy3_32fc>;
constexpr auto j5_ownqn_Mpy3_64fc = vectors<MultiplyComplex, Kpl64fc>;
constexpr auto j5_ownqn_Mpy2_64fc = inPlace<j5_ownqn_Mpy3_64fc>;

}  // namespace

// Does no checking of its own. The real terms need no special case, since conjugation leaves a
// real number as it is.
void j5_ownsMulPackConj_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, Count len) {
  Spectra<Layout::kPack, vectors<MultiplyByConjugate, Kpl32fc>>{}(pSrc1, pSrc2, pDst, len);
}
void j5_ownsMulPackConj_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, Count len) {
  Spectra<Layout::kPack, vectors<MultiplyByConjugate, Kpl64fc>>{}(pSrc1, pSrc2, pDst, len);
}

KplStatus j5_kplsMulPack_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len) {
  return checked(Spectra<Layout::kPack, j5_ownqn_Mpy3_32fc>{}, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMulPack_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(Spectra<Layout::kPack, j5_ownqn_Mpy2_32fc>{}, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMulPack_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len) {
  return checked(Spectra<Layout::kPack, j5_ownqn_Mpy3_64fc>{}, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMulPack_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len) {
  return checked(Spectra<Layout::kPack, j5_ownqn_Mpy2_64fc>{}, pSrc, pSrcDst, Length{len});
}

KplStatus j5_kplsMulPerm_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len) {
  return checked(Spectra<Layout::kPerm, j5_ownqn_Mpy3_32fc>{}, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMulPerm_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(Spectra<Layout::kPerm, j5_ownqn_Mpy2_32fc>{}, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMulPerm_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len) {
  return checked(Spectra<Layout::kPerm, j5_ownqn_Mpy3_64fc>{}, pSrc1, pSrc2, pDst, Length{len});
}
KplStatus j5_kplsMulPerm_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len) {
  return checked(Spectra<Layout::kPerm, j5_ownqn_Mpy2_64fc>{}, pSrc, pSrcDst, Length{len});
}

// Here inPlace wraps the whole spectrum function instead of the pair kernel, so the three-pointer
// call of Spectra runs in place too.
KplStatus j5_kplsMulPackConj_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len) {
  return checked(inPlace<j5_ownsMulPackConj_32f>, pSrc, pSrcDst, Length{len});
}
KplStatus j5_kplsMulPackConj_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len) {
  return checked(inPlace<j5_ownsMulPackConj_64f>, pSrc, pSrcDst, Length{len});
}

}  // namespace kpl
