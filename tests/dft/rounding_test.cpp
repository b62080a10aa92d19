// Results are defined to the bit, by the roots of unity, the order of the radices and the order of the sums.
#include "dft/method.h"
#include "dft/odd_radix.h"
#include "dft/tables.h"
#include "fixture.h"
#include "support/values.h"

namespace kpl::test {
namespace {

// Copies the n roots out of the table, because the guarded memory they lie in is released when the
// function returns.
template <class T>
std::vector<std::complex<T>> rootsOf(int n) {
  const Guarded<> memory(dft::baseTableBytes<T>(n));
  const auto* pRoots = reinterpret_cast<const std::complex<T>*>(dft::buildBaseTable<T>(n, memory.data()).roots);
  return {pRoots, pRoots + n};
}

TEST(DftRounding, RootsAreMirroredWithTheSignsOfTheirZeros) {
  using Z = std::complex<double>;
  // The zero parts carry signs: root 0 is 1 - 0i, but root 1 is +0 - i. Plain comparison takes -0
  // for +0, so the loop below does not see these signs.
  EXPECT_TRUE(identical(rootsOf<Kpl64f>(4), {Z{1, -0.0}, Z{0.0, -1}, Z{-1, -0.0}, Z{0.0, 1}}));
  for (const int n : {17, 18, 20, 1000}) {
    const auto w = rootsOf<Kpl64f>(n);
    // Stops before 2k reaches n, where k and n - k would be the same root. For n = 20 and k = 3 it
    // compares w[17] and w[7] with w[3].
    for (int k = 1; 2 * k < n; ++k) {
      EXPECT_EQ(w[n - k], conj(w[k]));
      EXPECT_TRUE(n % 2 == 1 || w[n / 2 - k] == -conj(w[k]));
    }
  }
}

template <class T>
std::vector<int> radicesOf(int len) {
  const dft::Radices radices = dft::chooseMethod<T>(len, false).radices;
  return {radices.values, radices.values + radices.count};
}

TEST(DftRounding, OrderOfTheRadices) {
  const struct {
    int len;
    std::vector<int> single, twice;
  } cases[] = {
      {18, {3, 6}, {3, 6}},
      {24, {3, 8}, {4, 6}},
      {48, {3, 16}, {3, 16}},
      {53, {}, {}},
      {96, {3, 4, 8}, {4, 4, 6}},
      {202, {}, {101, 2}},
      {291, {}, {}},
      {302, {}, {}},
      {596, {149, 4}, {149, 4}},
      {600, {5, 3, 5, 8}, {5, 4, 5, 6}},
      {1155, {3, 5, 7, 11}, {3, 5, 7, 11}},
      {2310, {11, 5, 7, 6}, {11, 5, 7, 6}},
      {7921, {}, {89, 89}},
      {9409, {}, {}},
      {1000000, {5, 4, 5, 5, 5, 5, 5, 16}, {5, 4, 5, 5, 5, 5, 5, 16}},
  };
  for (const auto& [len, single, twice] : cases) {
    EXPECT_EQ(radicesOf<Kpl32f>(len), single) << len;
    EXPECT_EQ(radicesOf<Kpl64f>(len), twice) << len;
  }
}

/// The forward transform over odd radices, 2 and 4, one scalar operation after the other.
template <class T>
struct ScalarModel {
  using Z = std::complex<T>;
  static constexpr bool kSingle = sizeof(T) == 4;
  int len;
  std::vector<Z> roots = rootsOf<T>(len);
  // Whether every column is summed in the wide order. Length 70 qualifies in double precision,
  // where it need only be even, but not in single, where 70 % 4 is 2.
  bool blocks = len % (kSingle ? 4 : 2) == 0;

  Z root(int j, int p) const {
    // Here p divides len, so the table of len roots also holds the roots of p, at every (len /
    // p)-th place.
    if (p > 13) return roots[j * len / p];
    const dft::UnitRoot* const table[] = {dft::kUnitRoots<3>.data(),  dft::kUnitRoots<5>.data(),
                                          dft::kUnitRoots<7>.data(),  nullptr,
                                          dft::kUnitRoots<11>.data(), dft::kUnitRoots<13>.data()};
    // The tables hold one entry for each pair j and p - j, so j must not be 0. For p = 7 and j = 5
    // this reads entry 1, which belongs to j = 2, and the sine keeps its plus sign.
    const auto [cosine, sine] = table[p / 2 - 1][std::min(j, p - j) - 1];
    return Z(cosine, 2 * j < p ? -sine : sine);
  }

  /// `wide` tells whether the real and the imaginary parts lie in separate vectors.
  std::vector<Z> butterfly(const std::vector<Z>& x, bool wide) const {
    const int p = x.size(), h = p / 2;
    const auto timesI = [](Z z) { return Z(-z.imag(), z.real()); };
    if (p == 2) return {x[0] + x[1], x[0] - x[1]};
    if (p == 4) {
      const Z a = x[0] + x[2], b = x[0] - x[2], c = x[1] + x[3], d = timesI(x[1] - x[3]);
      return {a + c, b - d, a - c, b + d};
    }
    // Fixes the order of the additions. With p = 19, h is 9: alternating sums terms 1, 3, 5, 7
    // apart from terms 2, 4, 6, 8, joins the two sums and then adds term 9. The head comes either
    // first or last.
    const auto sum = [&](Z head, bool headFirst, bool alternating, auto term) {
      Z partial[2] = {headFirst ? head : Z()};
      for (int k = 1; k <= h / 2 * 2; ++k) partial[alternating && k % 2 == 0] += term(k);
      return partial[0] + partial[1] + (h % 2 == 1 ? term(h) : Z()) + (headFirst ? Z() : head);
    };
    const bool headFirst = !wide && (p == 5 || p > 13), alternating = !wide && kSingle && p > 13;
    std::vector<Z> y(p);
    // Bin 0 starts with x[0] for radices above 13 even in the wide order, unlike the other bins.
    y[0] = sum(x[0], headFirst || p > 13, false, [&](int k) { return x[k] + x[p - k]; });
    for (int m = 1; m <= h; ++m) {
      const Z a =
          sum(x[0], headFirst, alternating, [&](int k) { return (x[k] + x[p - k]) * root(m * k % p, p).real(); });
      const Z w =
          sum(Z(), headFirst, alternating, [&](int k) { return (x[k] - x[p - k]) * root(m * k % p, p).imag(); });
      y[m] = a + timesI(w);
      y[p - m] = a - timesI(w);
    }
    return y;
  }

  // Splits x into p interleaved rows, transforms each with the remaining radices and joins them
  // column by column. The radices must multiply to the length, so that the recursion ends where M
  // is 1.
  std::vector<Z> transform(const std::vector<Z>& x, const int* pRadix) const {
    const int n = x.size(), p = *pRadix, M = n / p;
    if (M == 1) return butterfly(x, false);
    std::vector<Z> y, row(M), column(p);
    for (int k = 0; k < p; ++k) {
      for (int m = 0; m < M; ++m) row[m] = x[m * p + k];
      for (const Z bin : transform(row, pRadix + 1)) y.push_back(bin);
    }
    for (int m = 0; m < M; ++m) {
      // A root of n is every (len / n)-th root of len: with n = 25 inside len = 75, k = 2 and m =
      // 3 take roots[18].
      for (int k = 0; k < p; ++k) column[k] = y[k * M + m] * roots[k * m * (len / n)];
      // Double precision sums radix 5 in the wide order from column 1 on, even if len is odd.
      column = butterfly(column, blocks || (!kSingle && p == 5 && m > 0));
      for (int k = 0; k < p; ++k) y[k * M + m] = column[k];
    }
    return y;
  }
};

template <class T>
void expectModel(int len) {
  const std::vector<T> x = uniformValues<T>(2 * len);
  const auto* const pValues = reinterpret_cast<const std::complex<T>*>(x.data());
  std::vector<int> radices = radicesOf<T>(len);
  radices.push_back(len);  // the direct method is one butterfly
  const auto y = ScalarModel<T>{len}.transform({pValues, pValues + len}, radices.data());
  const auto* const pParts = reinterpret_cast<const T*>(y.data());
  for (const Data data : {Data::kInterleaved, Data::kSplit}) {
    EXPECT_TRUE(identical(Dft<T>(data, len).forward(x), {pParts, pParts + 2 * len})) << len;
  }
}

TEST(DftRounding, OrderOfTheSums) {
  // The model knows no even radices but 2 and 4. A length whose plan holds 6, 8 or 16 would run
  // through the odd butterfly, which is wrong for it.
  for (const int len : {17, 19, 23, 29, 75, 70, 100, 1001, 286, 17 * 19, 2 * 17 * 19, 4 * 17 * 19, 4620}) {
    expectModel<Kpl32f>(len);
    expectModel<Kpl64f>(len);
  }
}

TEST(DftRounding, SingleRadixEightHasTwoMethods) {
  // Of the three subsequences of 24 points, interleaved data takes the last one as split data takes them all.
  const Dft<Kpl32f> interleaved(Data::kInterleaved, 24), split(Data::kSplit, 24);
  for (int r = 0; r < 3; ++r) {
    std::vector<Kpl32f> x = uniformValues<Kpl32f>(48);
    for (int i = 0; i < 48; ++i) x[i] *= i / 2 % 3 == r;
    EXPECT_EQ(interleaved.forward(x) == split.forward(x), r == 2);
  }
}

TEST(DftRounding, SignsOfZeros) {
  const struct {
    Data data;
    int len;
    int minus;  // part i of the signal is -0 if bit i mod 8 is set, else +0
    // Indices of the alternating parts that must come out as -0, while all others must be +0. Part
    // 38 is the real part of bin 19.
    std::vector<int> negativeParts;
  } cases[] = {
      {Data::kInterleaved, 21, 0x05, {38}},  // radix 7
      {Data::kInterleaved, 24, 0xAA, {17}},  // radix 8 in pairs
      {Data::kSplit, 24, 0xFF, {1, 40}},     // radix 8 across the lanes
      {Data::kInterleaved, 48, 0xAA, {9}},   // radix 16
  };
  for (const auto& [data, len, minus, negativeParts] : cases) {
    std::vector<Kpl32f> x(2 * len), expected(2 * len);
    for (int i = 0; i < 2 * len; ++i) x[i] = minus >> i % 8 & 1 ? -0.0f : 0.0f;
    for (const int i : negativeParts) expected[i] = -0.0f;
    EXPECT_TRUE(identical(Dft<Kpl32f>(data, len).forward(x), expected)) << len;
  }
}

TEST(DftRounding, ColumnZeroMeetsItsTwiddlesOnlyAtEvenLengths) {
  for (const int len : {21, 20}) {
    std::vector<Kpl64f> x(2 * len);
    // Point 1 is infinite. Multiplying it by the root 1 - 0i of column 0 makes infinity times
    // zero, which is NaN, and this reaches the imaginary part of bin 0.
    x[2] = INFINITY;
    EXPECT_EQ(std::isnan(Dft<Kpl64f>(Data::kInterleaved, len).forward(x)[1]), len % 2 == 0);
  }
}

}  // namespace
}  // namespace kpl::test
