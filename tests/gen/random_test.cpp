/*
 * Rebuilds the random sequences number by number in plain code and demands exact equality with the
 * generators. The model yields raw fractions, which the uniform and Gaussian checks map to values
 * just as the library must, so both sides have to consume raw numbers in the same order. The
 * library side is read in many short calls, with the state copied elsewhere in between. Separate
 * tests look at extreme bounds, at the statistical moments and at refused arguments.
 */
#include <kpl/gen/random.h>

#include "math/scalar.h"
#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {
namespace {

constexpr Kpl32u kSeed = 0xC0FFEE11;

/// The raw numbers one by one, as fractions in [-1/2, 1/2).
template <class Word>
auto fractions(Word multiplier, Word increment) {
  const Word second = kSeed * multiplier + increment;
  // The history starts with the seed last and its two successors before it, since the recurrence
  // looks back two and three places.
  return [=, x = Word{1131199209}, borrow = true,
          history = std::vector<Word>{second * multiplier + increment, second, kSeed}]() mutable {
    // Two generators run side by side and are added: a multiplicative one in x, and a difference
    // of earlier numbers with borrow. All arithmetic wraps at the word size.
    x = x * multiplier + increment;
    const Word t = history.end()[-2] - history.end()[-3] - borrow;
    // A set top bit counts as the borrow: it takes 18 off this number and 1 off the next
    // difference.
    borrow = t > kMax<Word> / 2;
    history.push_back(borrow ? t - 18 : t);
    // Read as signed and divided by 2 to the word size, the sum lands in [-1/2, 1/2).
    return std::ldexp(static_cast<double>(std::make_signed_t<Word>(history.back() + x)), -kBits<Word>);
  };
}
auto fractions32() { return fractions<Kpl32u>(69069, 1013904243); }
auto fractions64() { return fractions<Kpl64u>(6364136223846793005, 1442695040888963407); }

template <class T, class State>
struct Generator {
  KplStatus (*getSize)(int*);
  KplStatus (*init)(State*, T, T, Kpl32u);
  KplStatus (*generate)(T*, int, State*);

  /// Over a thousand values, in calls of many lengths, with the state moved to a new place after each.
  std::vector<T> stream(T a, T b, int expectedSize) const {
    const int size = sizeFrom(getSize);
    EXPECT_EQ(size, expectedSize);
    std::vector<Kpl8u> saved(size);
    EXPECT_EQ(init(reinterpret_cast<State*>(saved.data()), a, b, kSeed), kplStatusOk);

    std::vector<T> all;
    for (const int len : {1, 1, 2, 3, 4, 1, 64, 65, 129, 1000}) {
      // The state is copied as bytes into a fresh array for each call, so it may hold no pointer
      // into itself and nothing that depends on its alignment.
      const Guarded state(saved, len % 3 - 1);
      const auto block = generated(generate, len, len % 4 - 1, reinterpret_cast<State*>(state.data()));
      all.insert(all.end(), block.begin(), block.end());
      // The state must be saved after each call, or the next block would repeat this one. The
      // lengths add up to 1270 values.
      saved = state.values();
    }
    return all;
  }
};
template <class T, class State>
Generator<T, State> generator(KplStatus getSize(int*), KplStatus init(State*, T, T, Kpl32u),
                              KplStatus generate(T*, int, State*)) {
  return {getSize, init, generate};
}

const auto kUniform32f = generator(kplsRandUniformGetSize_32f, kplsRandUniformInit_32f, kplsRandUniform_32f);
const auto kUniform64f = generator(kplsRandUniformGetSize_64f, kplsRandUniformInit_64f, kplsRandUniform_64f);
const auto kGauss64f = generator(kplsRandGaussGetSize_64f, kplsRandGaussInit_64f, kplsRandGauss_64f);

template <class T, class State>
void expectUniform(Generator<T, State> uniform, double low, double high, int size, auto next) {
  // Halving the bounds first and doubling only after the product keeps each step finite when the
  // full difference or sum would overflow. For -1 and 2.5, a fraction of -1/2 gives -0.5 * 1.75 *
  // 2 + 0.75 = -1. The formula draws a number per call, so elements must be visited once and in
  // order.
  const auto formula = [&](int) { return nearest<T>(next() * (high / 2 - low / 2) * 2 + (low / 2 + high / 2)); };
  EXPECT_TRUE(follows(uniform.stream(low, high, size), formula, 0));
}

TEST(Random, UniformSequences) {
  expectUniform(generator(kplsRandUniformGetSize_8u, kplsRandUniformInit_8u, kplsRandUniform_8u), 3, 255, 56,
                fractions32());
  // The bounds may come in reverse order; the scale is then simply negative.
  expectUniform(generator(kplsRandUniformGetSize_16s, kplsRandUniformInit_16s, kplsRandUniform_16s), 32767, -32768, 56,
                fractions32());
  expectUniform(kUniform32f, -1, 2.5, 56, fractions32());
  expectUniform(kUniform64f, -1, 2.5, 80, fractions64());
}

TEST(Random, BoundsWhoseSumOrDifferenceOverflows) {
  expectUniform(kUniform32f, -3e38f, 3e38f, 56, fractions32());
  // Here the sum overflows and the difference does not: 2.5 * 2^127 is beyond the float range.
  expectUniform(kUniform32f, 0x1p127, 0x1.8p127, 56, fractions32());
  expectUniform(kUniform64f, -1e308, 1e308, 80, fractions64());
  expectUniform(kUniform64f, 0x1p1023, 0x1.8p1023, 80, fractions64());
}

template <class T, class State>
void expectGauss(Generator<T, State> gauss, double mean, double stdDev, int size) {
  auto next = fractions32();
  double u1 = 0, factor = 0;
  const auto formula = [&](int n) {
    // This is the polar method. An even element draws pairs until one falls inside the unit circle
    // and uses the second number; the odd element after it uses the first with the same factor.
    // Calls of length 1 split such pairs, so the state has to remember the unused half.
    while (n % 2 == 0) {
      u1 = 2 * next();
      const double u2 = 2 * next(), s = u1 * u1 + u2 * u2;
      if (s >= 1) continue;
      factor = std::sqrt(-2 * j5_kplsLogOne(s) / s);
      return nearest<T>(mean + u2 * stdDev * factor);
    }
    return nearest<T>(mean + u1 * stdDev * factor);
  };
  EXPECT_TRUE(follows(gauss.stream(mean, stdDev, size), formula, 0));
}

TEST(Random, GaussianSequences) {
  expectGauss(generator(kplsRandGaussGetSize_8u, kplsRandGaussInit_8u, kplsRandGauss_8u), 200, 130, 64);
  // A negative deviation is accepted and mirrors the values about the mean.
  expectGauss(generator(kplsRandGaussGetSize_16s, kplsRandGaussInit_16s, kplsRandGauss_16s), 5, -20000, 64);
  expectGauss(generator(kplsRandGaussGetSize_32f, kplsRandGaussInit_32f, kplsRandGauss_32f), 1, 3, 72);
  expectGauss(kGauss64f, 1, 3, 80);
}

TEST(Random, Moments) {
  const auto moment = [](const std::vector<double>& values, int power) {
    double sum = 0;
    for (const double x : values) sum += std::pow(x, power);
    return sum / values.size();
  };
  const auto uniform = kUniform64f.stream(0, 1, 80), gauss = kGauss64f.stream(0, 1, 80);
  // The seed is fixed, so these results do not vary from run to run. The expected moments are 1/2
  // and 1/3 for the uniform values, and 0, 1 and 3 for the Gaussian ones.
  EXPECT_NEAR(moment(uniform, 1), 0.5, 0.03);
  EXPECT_NEAR(moment(uniform, 2), 1.0 / 3, 0.03);
  EXPECT_NEAR(moment(gauss, 1), 0, 0.1);
  EXPECT_NEAR(moment(gauss, 2), 1, 0.12);
  EXPECT_NEAR(moment(gauss, 4), 3, 0.8);
}

TEST(Random, BadArguments) {
  const Guarded memory(72);
  const Guarded<Kpl32f> dst(4);
  auto* const gauss = reinterpret_cast<RandGaussState_32f*>(memory.data());
  EXPECT_EQ(kplsRandGaussGetSize_32f(nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsRandGaussInit_32f(nullptr, 0, 1, 1), kplStatusNullPointer);
  EXPECT_EQ(kplsRandGauss_32f(nullptr, 0, gauss), kplStatusNullPointer);
  EXPECT_EQ(kplsRandGauss_32f(dst, 0, nullptr), kplStatusNullPointer);
  // The state is not initialised yet, so this also shows that the length is judged before the
  // state.
  EXPECT_EQ(kplsRandGauss_32f(dst, 0, gauss), kplStatusSize);
  kplsRandGaussInit_32f(gauss, 0, 1, 1);
  EXPECT_EQ(loadAs<Kpl32s>(gauss), 43);
  // A state belongs to both a distribution and an element type; a generator that differs in either
  // must refuse it and write nothing.
  EXPECT_EQ(kplsRandUniform_32f(dst, 4, reinterpret_cast<RandUniformState_32f*>(gauss)), kplStatusContextMismatch);
  kplsRandGaussInit_8u(reinterpret_cast<RandGaussState_8u*>(gauss), 0, 1, 1);
  EXPECT_EQ(kplsRandGauss_32f(dst, 4, gauss), kplStatusContextMismatch);
  EXPECT_TRUE(dst.untouched());
}

}  // namespace
}  // namespace kpl::test
