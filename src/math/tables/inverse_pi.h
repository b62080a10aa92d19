// The binary expansion of 1/pi, for reducing large angles.
// Written by tools/math_tables/generate.py from inverse_pi.py.
#pragma once

#include "math/double_double.h"

namespace kpl::math {

/// The bits of 1/pi after the point.
alignas(16) inline constexpr uint32_t kInversePiWords[37] = {
    0x517cc1b7, 0x27220a94, 0xfe13abe8, 0xfa9a6ee0, 0x6db14acc, 0x9e21c820, 0xff28b1d5, 0xef5de2b0, 0xdb92371d,
    0x2126e970, 0x3249775, 0x4e8c90e, 0x7f0ef58e, 0x5894d39f, 0x74411afa, 0x975da242, 0x74ce3813, 0x5a2fbf20,
    0x9cc8eb1c, 0xc1a99cfa, 0x4e422fc5, 0xdefc941d, 0x8ffc4bff, 0xef02cc07, 0xf79788c5, 0xad05368f, 0xb69b3f67,
    0x93e584db, 0xa7a31fb3, 0x4f2ff516, 0xba93dd63, 0xf5f2f8bd, 0x9e839cfb, 0xc5294975, 0x35fdafd8, 0x8fc6ae84,
    0x2b019823,
};

/// A zero, then 2^200 4/pi as a sum of slices of 25 bits.
alignas(16) inline constexpr double __internal_ReductionTab[50] = {
    0, 0x1.45f306p200, 0x1.b9391p175, 0x1.529fc2p149, 0x1.d5f47cp123, 0x1.4d377p99,
    0x1.b6c528p72, 0x1.993c42p49, 0x1.9041fep25, 0x1.458eaep-1, 0x1.7aef15p-25, 0x1.0db923p-50,
    0x1.c74848p-76, 0x1.ba5cp-100, 0x1.924bbap-125, 0x1.04e8c9p-150, 0x1.cfe1dp-179, 0x1.d63962p-200,
    0x1.4d39f6p-226, 0x1.4411afp-250, 0x1.52ebb4p-275, 0x1.213a66p-301, 0x1.1c09adp-325, 0x1.7df9p-353,
    0x1.3991d6p-375, 0x1.cc1a98p-402, 0x1.cfa4e4p-426, 0x1.17e2e8p-453, 0x1.df9283p-475, 0x1.63ff12p-500,
    0x1.fff781p-525, 0x1.980feep-551, 0x1.2f118bp-575, 0x1.6829b4p-601, 0x1.f6d364p-627, 0x1.f6793ep-650,
    0x1.6136e8p-676, 0x1.e8c7ecp-700, 0x1.a797fap-725, 0x1.16ba93p-750, 0x1.bac7ebp-775, 0x1.cbe2f6p-800,
    0x1.e839cep-826, 0x1.bc5294p-850, 0x1.2ea6bfp-875, 0x1.6bf623p-900, 0x1.e35742p-925, 0x1.580ccp-953,
    0x1.1bf1ecp-977, 0x1.aeafc2p-1001,
};

}  // namespace kpl::math
