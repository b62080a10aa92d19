/*
 * Runs the table entries for lengths 1 to 16 and checks their accuracy against the definition, and
 * their exact bits against scalar models and against each other. A Kernel names one entry by form,
 * length, direction and scale, and hides its argument list behind plain vectors. forEachKernel
 * crosses forms and lengths with the four variants of direction and scaling. Real kernels are
 * compared with complex transforms through asReal, which converts the packed format on the way in
 * or out.
 */
#include <optional>

#include "dft/odd_radix.h"
#include "dft/small/tables.h"
#include "support/compare.h"
#include "support/fourier.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

enum class Form { kInterleaved, kSplit, kReal };

/// One entry of one table. Complex data come and go as alternating parts, whatever the form.
template <class T>
struct Kernel {
  Form form;
  int n;
  bool inverse = false;
  std::optional<T> scale = {};

  int valueCount() const { return form == Form::kReal ? n : 2 * n; }

  // Calls entry n - 1 of the table for the form, direction and scaling. The placement applies to
  // the source arrays, and so to the results only if they are computed in place.
  std::vector<T> operator()(std::vector<T> x, Placement placement = kAtEnd, bool inPlace = false) const {
    const auto& t = dft::smallTables<T>();
    const auto call = [&](const auto& plain, const auto& scaled, auto... arrays) {
      scale ? scaled[n - 1](arrays..., *scale) : plain[n - 1](arrays...);
    };
    if (form == Form::kSplit) {
      Guarded<T> re(n, placement), im(n, placement), otherRe(n), otherIm(n);
      T *pRe = inPlace ? re : otherRe, *pIm = inPlace ? im : otherIm;
      for (int i = 0; i < 2 * n; ++i) storeOne((i % 2 ? im : re).data() + i / 2, x[i]);
      call(inverse ? t.tbl_crDFTinv_small : t.tbl_crDFTfwd_small,
           inverse ? t.tbl_crDFTinv_small_scale : t.tbl_crDFTfwd_small_scale, re.data(), im.data(), pRe, pIm);
      for (int i = 0; i < 2 * n; ++i) x[i] = loadOne((i % 2 ? pIm : pRe) + i / 2);
      return x;
    }
    Guarded<T> src(x, placement), other(x.size());
    const Guarded<T>& dst = inPlace ? src : other;
    if (form == Form::kReal) {
      call(inverse ? t.tbl_rDFTinv_small : t.tbl_rDFTfwd_small,
           inverse ? t.tbl_rDFTinv_small_scale : t.tbl_rDFTfwd_small_scale, src.data(), dst.data());
    } else {
      call(inverse ? t.tbl_cDFTinv_small : t.tbl_cDFTfwd_small,
           inverse ? t.tbl_cDFTinv_small_scale : t.tbl_cDFTfwd_small_scale, reinterpret_cast<ComplexOf<T>*>(src.data()),
           reinterpret_cast<ComplexOf<T>*>(dst.data()));
    }
    return dst.values();
  }
};

template <class T>
void forEachKernel(std::initializer_list<Form> forms, std::initializer_list<int> lengths, auto test) {
  for (const Form form : forms) {
    for (const int n : lengths) {
      for (const int variant : {0, 1, 2, 3}) {
        // Odd variants are inverse, and variants 2 and 3 scale. The factor 0.3 is no power of two,
        // so a product with it rounds, and its place in the order of operations shows.
        const Kernel<T> kernel{form, n, variant % 2 == 1, variant >= 2 ? std::optional<T>(0.3) : std::nullopt};
        SCOPED_TRACE(testing::Message() << "form " << int(form) << ", n " << n << ", variant " << variant);
        test(kernel);
      }
    }
  }
}

/// Runs a transform of complex data in place of the real kernel.
template <class Out, class T>
std::vector<Out> asReal(const Kernel<T>& kernel, const std::vector<T>& x, auto complexTransform) {
  const int n = kernel.n;
  // Maps a place in the packed real format to its index among alternating parts. The imaginary
  // part of bin 0 has no place, nor has that of bin n / 2 for even n: for n = 6 the places stand
  // for parts 0, 6, 2, 3, 4, 5, for n = 5 for parts 0, 2, 3, 4, 5.
  const auto partAt = [n](int position) {
    return position == 0 ? 0 : n % 2 ? position + 1 : position == 1 ? n : position;
  };
  std::vector<T> z(2 * n);
  for (int i = 0; i < n; ++i) z[kernel.inverse ? partAt(i) : 2 * i] = x[i];
  // The packed data end at the middle bin, so the rest follow by conjugate symmetry: for n = 6,
  // bins 4 and 5 come from bins 2 and 1.
  for (int k = n / 2 + 1; k < n && kernel.inverse; ++k) z[2 * k] = z[2 * (n - k)], z[2 * k + 1] = -z[2 * (n - k) + 1];
  const std::vector<Out> all = complexTransform(z);
  std::vector<Out> y(n);
  for (int i = 0; i < n; ++i) y[i] = all[kernel.inverse ? 2 * i : partAt(i)];
  return y;
}

template <class T>
class SmallDft : public testing::Test {};
using Precisions = testing::Types<Kpl32f, Kpl64f>;
TYPED_TEST_SUITE(SmallDft, Precisions);

TYPED_TEST(SmallDft, EveryEntryMeetsTheDefinitionAtAnyAddressAndInPlace) {
  using T = TypeParam;
  forEachKernel<T>(
      {Form::kInterleaved, Form::kSplit, Form::kReal}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
      [](const Kernel<T>& kernel) {
        // The inverse is the forward spectrum with its bins in mirrored order, so one reference
        // serves both directions.
        const auto byDefinition = [&](const std::vector<T>& z) {
          std::vector<Exact> values;
          for (int j = 0; j < kernel.n; ++j) values.emplace_back(z[2 * j], z[2 * j + 1]);
          values = spectrumOf(values);
          return partsOf(scaledValues(kernel.inverse ? mirrored(values) : values, kernel.scale.value_or(1)));
        };
        const auto x = uniformValues<T>(kernel.valueCount());
        const auto y = kernel(x);
        EXPECT_LT(
            relativeError(y, kernel.form == Form::kReal ? asReal<Real>(kernel, x, byDefinition) : byDefinition(x)),
            2 * std::numeric_limits<T>::epsilon());
        EXPECT_TRUE(identical(kernel(x, 1, true), y));
      });
}

/// The transform of an odd prime length p, one operation at a time. Member j is value (first + stride j) of x.
template <int p, class T>
std::vector<std::complex<T>> primeByHand(const Kernel<T>& kernel, const std::vector<T>& x, int first, int stride,
                                         bool headLast) {
  using Z = std::complex<T>;
  const bool split = kernel.form == Form::kSplit;
  const T scale = split ? kernel.scale.value_or(1) : 1;
  // With n = 6 and stride 2, first = 0 selects values 0, 2, 4 and first = 3 selects 3, 5, 1. In
  // this order the two halves of the data join without twiddle factors.
  const auto a = [&](int j) { return reinterpret_cast<const Z*>(x.data())[(first + stride * j) % kernel.n]; };
  std::vector<Z> y(p);
  for (int m = 0; m <= p / 2; ++m) {
    // Starts from -0 because adding it changes nothing, not even another -0. A start at +0 would
    // lose the sign of a sum of negative zeros.
    Z even = headLast ? -Z() : a(0) * scale, odd = -Z();
    for (int k = 1; k <= p / 2; ++k) {
      const int r = m * k % p;
      const auto [cosine, sine] = m == 0 ? dft::UnitRoot{1, 0} : dft::kUnitRoots<p>[std::min(r, p - r) - 1];
      const T s = r <= p / 2 ? sine : -sine;
      const Z d = (a(k) - a(p - k)) * scale;
      even += (a(k) + a(p - k)) * scale * T(cosine);
      odd += split ? d * -s : Z(d.imag() * s, d.real() * -s);
    }
    if (headLast) even += a(0) * scale;
    // Turning after the sum matters for zeros: an imaginary part that cancels to +0 becomes a real
    // part of -0, while the interleaved sum, turned term by term, stays +0.
    if (split) odd = {-odd.imag(), odd.real()};
    // Written before y[m], since for m = 0 both are y[0] and the plain sum has to win.
    y[(p - m) % p] = kernel.inverse ? even + odd : even - odd;
    y[m] = m == 0 ? even : kernel.inverse ? even - odd : even + odd;
  }
  return y;
}

template <int p, class T>
void expectOrderOfOperations(std::initializer_list<int> lengths) {
  forEachKernel<T>({Form::kInterleaved, Form::kSplit}, lengths, [](const Kernel<T>& kernel) {
    const bool interleaved = kernel.form == Form::kInterleaved;
    const int q = kernel.n / p;
    const T scale = interleaved ? kernel.scale.value_or(1) : 1;
    for (int seed = 0; seed < 20; ++seed) {
      auto x = uniformValues<T>(kernel.valueCount(), -1, 1, seed);
      // Even seeds multiply by 0, which keeps the sign of each value.
      for (T& value : x) value *= seed % 2;  // zeros of both signs
      const auto g = primeByHand<p>(kernel, x, 0, q, interleaved),
                 h = primeByHand<p>(kernel, x, p, q, interleaved || kernel.scale);
      std::vector<T> expected;
      for (int k = 0; k < kernel.n; ++k) {
        const auto a = g[k % p], b = k % 2 ? -h[k % p] : h[k % p];
        // Split data were scaled inside primeByHand, so scale is 1 for them here. Interleaved data
        // of twice a prime length are scaled before the last sum in single precision and after it
        // in double.
        const auto y = q == 1 ? a * scale : sizeof(T) == 4 ? a * scale + b * scale : (a + b) * scale;
        expected.insert(expected.end(), {y.real(), y.imag()});
      }
      ASSERT_TRUE(identical(kernel(x), expected));
    }
  });
}

TYPED_TEST(SmallDft, SumsAndScalingKeepTheirOrder) {
  expectOrderOfOperations<3, TypeParam>({3, 6});
  expectOrderOfOperations<5, TypeParam>({5, 10});
  expectOrderOfOperations<7, TypeParam>({7, 14});
  expectOrderOfOperations<11, TypeParam>({11});
  expectOrderOfOperations<13, TypeParam>({13});
}

TYPED_TEST(SmallDft, OtherFormsRoundLikeTheSplitOne) {
  using T = TypeParam;
  const auto expectLikeSplit = [](const Kernel<T>& kernel) {
    if (kernel.form == Form::kInterleaved && kernel.scale) return;
    const Kernel<T> split{Form::kSplit, kernel.n, kernel.inverse, kernel.scale};
    const auto x = uniformValues<T>(kernel.valueCount());
    EXPECT_TRUE(identical(kernel(x), kernel.form == Form::kReal ? asReal<T>(kernel, x, split) : split(x)));
  };
  forEachKernel<T>({Form::kReal}, {3, 5, 6, 7, 10, 11, 12, 13, 14}, expectLikeSplit);
  forEachKernel<T>({Form::kInterleaved}, {9, 12}, expectLikeSplit);
}

TEST(SmallDftValues, ResiduesAndSignsOfZeros) {
  const auto ofOnes = [](int n) { return Kernel<double>{Form::kReal, n}(std::vector(n, 1.0)); };
  // Two epsilons, left over by rounding where the exact sum is 0. In length 10, places 4 and 8 are
  // the real parts of bins 2 and 4.
  const double r = 4.440892098500626e-16;
  EXPECT_TRUE(identical(ofOnes(6), {6, 0, 0, -0.0, 0, 0}));
  EXPECT_EQ(ofOnes(10), (std::vector<double>{10, 0, 0, 0, r, 0, 0, 0, r, 0}));
  EXPECT_TRUE(identical(ofOnes(14), {14, 0, 0, 0, 2 * r, 0, 0, 0, 2 * r, -0.0, 0, 0, 2 * r, 0}));
}

TEST(SmallDftValues, ThreePointInverseDoesNotDoubleBeforeItScales) {
  // Twice 0x1p1023 would overflow to infinity, while 0.25 * 0x1p1023 = 0x1p1021 can be doubled to
  // the expected 0x1p1022.
  const Kernel<double> kernel{Form::kReal, 3, true, 0.25};
  EXPECT_TRUE(identical(kernel({0, 0x1p1023, 0}), {0x1p1022, -0x1p1021, -0x1p1021}));
}

}  // namespace
}  // namespace kpl::test
