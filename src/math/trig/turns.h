// Reducing a vector of large angles modulo 2 pi, in integer arithmetic (the method of Payne and Hanek).
//
// With x = m 2^k for an integer m, the bits of 2^k / 2 pi before the point only add whole turns to x / 2 pi. Three
// words of the bits after the point, times m, give the fraction of a turn to two words, however large x is.
#pragma once

#include <array>

#include "math/tables/inverse_pi.h"
#include "math/trig/grid.h"

namespace kpl::math {

/// An unsigned integer as wide as T.
template <class T>
using WordOf = Unsigned<sizeof(T)>;

/// For each exponent field, the three words after the point of 2^k / 2 pi, the least significant first.
template <class T>
inline constexpr auto _VAPI_COMMON_DATA_NAME = [] {
  constexpr int kWidth = kBits<T>;
  constexpr int kFirstRow = kBias<T> + kFractionBits<T> + 2 - 3 * kWidth;  // where the bits of 1/pi begin to enter
  std::array<std::array<WordOf<T>, 3>, 2 * (kBias<T> + 1)> rows{};
  for (size_t row = kFirstRow, bit = 0; row < rows.size(); ++row, ++bit) {
    WordOf<T> carry = kInversePiWords[bit / 32] >> (31 - bit % 32) & 1;
    for (int word = 0; word < 3; ++word) {
      rows[row][word] = rows[row - 1][word] << 1 | carry;
      carry = rows[row - 1][word] >> (kWidth - 1);
    }
  }
  return rows;
}();

/// The full products of lanes whose upper halves are zero.
inline Words multiplyHalves(Words a, Words b) { return a * b; }
inline Longs multiplyHalves(Longs a, Longs b) { return Longs(_mm_mul_epu32(raw(a), raw(b))); }

/// The fraction of a / 2 pi in fixed point, for a positive a. It falls short by less than 3 in the last place.
template <class T>
Pair<Vec<WordOf<T>>> fractionOfTurn(Vec<T> a) {
  using Word = WordOf<T>;
  constexpr int kHalf = kBits<T> / 2;
  constexpr Word kLowHalf = (Word{1} << kHalf) - 1;

  // SSE2 has no wider product, so this is long multiplication with half words as digits.
  const Vec<Word> exponent = bits(a) >> kFractionBits<T>;
  Vec<Word> digit[6];
  for (int word = 0; word < 3; ++word) {
    Vec<Word> words{};
    for (int lane = 0; lane < kLanes<T>; ++lane) words[lane] = _VAPI_COMMON_DATA_NAME<T>[exponent[lane]][word];
    digit[2 * word] = words & kLowHalf;
    digit[2 * word + 1] = words >> kHalf;
  }
  const Vec<Word> m = (bits(a) & kFractionMask<T>) | Word{1} << kFractionBits<T>;
  const Vec<Word> mLow = m & kLowHalf;
  const Vec<Word> mHigh = m >> kHalf;

  Vec<Word> column[6] = {{}, multiplyHalves(mHigh, digit[0])};  // the two lowest columns only give a carry
  for (int k = 2; k < 6; ++k) {
    column[k] = (column[k - 1] >> kHalf) + (multiplyHalves(mLow, digit[k - 1]) >> kHalf) +
                multiplyHalves(mHigh, digit[k - 1]) + (multiplyHalves(mLow, digit[k]) & kLowHalf);
  }
  return {.low = column[3] << kHalf | (column[2] & kLowHalf), .high = column[5] << kHalf | (column[4] & kLowHalf)};
}

/// 2 pi as one number, and as a head and a tail. The head's product with a number cut by the mask is exact.
template <class T>
struct Turn {
  T rounded, head, tail;
  WordOf<T> mask;
};

/// A positive angle as the nearest of so many points of the circle and an offset. Only for angles far above 1.
template <class T, int Points, const Turn<T>& kTurn>
GridAngle<Vec<T>> reduceByTurns(Vec<T> a) {
  constexpr int kFraction = kFractionBits<T>;
  constexpr int kSpare = kBits<T> - kFraction;
  const auto [low, high] = fractionOfTurn<T>(a);

  // The fraction is cut into three numbers, exactly: each piece becomes the fraction field of a power of two.
  const auto behind = [](T power, auto piece) { return fromBits(piece >> kSpare | bits(power)); };
  constexpr T kSecondUnit = powerOfTwo<T>(-kFraction);
  constexpr T kThirdUnit = powerOfTwo<T>(-2 * kFraction);
  const Vec<T> first = behind(1, high);  // the 1 is a whole turn
  const Vec<T> second = behind(kSecondUnit, high << kFraction | low >> kSpare) - kSecondUnit;
  const Vec<T> third = behind(kThirdUnit, low << (kFraction - kSpare)) - kThirdUnit;

  constexpr T kPointShifter = kShifter<T> / Points;
  const Vec<T> shifted = first + kPointShifter;
  const auto [turns, error] = fastTwoSum(first - (shifted - kPointShifter), second);
  const auto [head, tail] = splitByMask(turns, kTurn.mask);
  const Vec<T> rest = (tail * kTurn.head + head * kTurn.tail) + ((third + error) * kTurn.rounded + tail * kTurn.tail);
  return {bits(shifted), fastTwoSum(head * kTurn.head, rest)};
}

}  // namespace kpl::math
