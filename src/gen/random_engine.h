// The source of all random numbers. Its sequence is fixed to the bit.
#pragma once

#include "core/simd/pair.h"

namespace kpl::gen {

/// The sum of a linear congruential generator and a subtract-with-borrow generator of three words.
template <class Word>
struct Engine {
  using SignedWord = std::make_signed_t<Word>;
  static constexpr Word kMultiplier = static_cast<Word>(sizeof(Word) == 4 ? 69069 : 6364136223846793005);
  static constexpr Word kIncrement = static_cast<Word>(sizeof(Word) == 4 ? 1013904243 : 1442695040888963407);

  Word x, a, b, c;
  Word borrow;  // no bit set, or all

  static Word congruential(Word word) { return word * kMultiplier + kIncrement; }

  static Engine seeded(Word seed) {
    return {1131199209, seed, congruential(seed), congruential(congruential(seed)), ~Word{0}};
  }

  /// The next number, which is spread evenly over the signed words.
  double next() {
    x = congruential(x);
    return static_cast<double>(static_cast<SignedWord>(x + subtractWithBorrow()));
  }

  /// The next two. Both congruential words come straight from x, so that neither product waits for the other.
  Doubles nextTwo() {
    const auto first = static_cast<SignedWord>(congruential(x) + subtractWithBorrow());
    x = x * (kMultiplier * kMultiplier) + congruential(kIncrement);
    const auto second = static_cast<SignedWord>(x + subtractWithBorrow());
    if constexpr (sizeof(Word) == 4) {
      return toDouble(as<Kpl32s>(Vec<Kpl64u>{static_cast<Word>(first) | Kpl64u{static_cast<Word>(second)} << 32})).low;
    } else {
      return Doubles{static_cast<double>(first), static_cast<double>(second)};
    }
  }

 private:
  Word subtractWithBorrow() {
    const Word difference = b - c + borrow;
    borrow = static_cast<SignedWord>(difference) >> (kBits<Word> - 1);
    c = b;
    b = a;
    return a = difference - (borrow & 18);
  }
};

}  // namespace kpl::gen
