/*
 * Classifies doubles by their bits, and reads, changes and clears the SSE and x87 control and
 * status words. The x87 words are also offered in a portable encoding, for which one table of bit
 * pairs serves both directions. `kplFpuSsx4TS` reaches the native functions by number.
 */
#include "core/fp_state.h"

#include <bit>

#include "core/processor.h"

namespace kpl {
namespace {

constexpr Kpl64u kInfinityBits = 0x7FF0000000000000;
// Without the sign bit, doubles order as integers: finite values lie below infinity and NaNs above
// it. Thus -infinity equals `kInfinityBits` and is neither finite nor a NaN.
Kpl64u magnitudeBits(double x) { return std::bit_cast<Kpl64u>(x) & kMax<Kpl64s>; }

/// The bits that the x87 words and the portable encoding have in common. Precision is coded differently in the two.
struct Twin {
  Kpl32u native, portable;
};
constexpr Twin kTwins[] = {{0x01, 0x10}, {0x02, 0x80000}, {0x04, 0x08},   {0x08, 0x04},     {0x10, 0x02},
                           {0x20, 0x01}, {0x400, 0x100},  {0x800, 0x200}, {0x1000, 0x40000}};
constexpr Kpl32u kPortableDouble = 0x10000, kPortableSingle = 0x20000;

// Bits without a twin are dropped: the native control word 0x037F becomes 0x8001F.
Kpl32u translate(Kpl32u word, Kpl32u Twin::*from, Kpl32u Twin::*to) {
  Kpl32u result = 0;
  for (const Twin& twin : kTwins) result |= word & twin.*from ? twin.*to : 0;
  return result;
}

Kpl32u toPortable(Kpl32u word) { return translate(word, &Twin::native, &Twin::portable); }

}  // namespace

int kpl_isnan(double x) { return magnitudeBits(x) > kInfinityBits; }
int kpl_finite(double x) { return magnitudeBits(x) < kInfinityBits; }

Kpl32u kpl_clear_ssx() { return qn_set_ssx(mxcsr::kDefault, kMax<Kpl32u>); }

Kpl32u qn_get_sw_fpu() {
  Kpl16u word;
  asm volatile("fnstsw %0" : "=m"(word));
  return word;
}

Kpl32u qn_clear_fpu() {
  const Kpl32u word = qn_get_sw_fpu();
  asm volatile("fnclex");
  return word;
}

// `value` must lie within `mask`; a bit outside it would be set as well.
Kpl32u kpl_set_rcpc_fpu(Kpl32u value, Kpl32u mask) {
  const Kpl32u old = qn_get_cw_fpu();
  if ((old & mask) != value) kpl_set_cw_fpu((old & ~mask) | value);
  return old;
}

Kpl32u kpl_control87(Kpl32u word, Kpl32u mask) {
  const Kpl32u native = qn_get_cw_fpu(), precision = native & x87::kPrecision;
  const Kpl32u current = toPortable(native) | (precision == x87::kSingle ? kPortableSingle : 0) |
                         (precision == x87::kDouble ? kPortableDouble : 0);
  const Kpl32u merged = (word & mask) | (current & ~mask);
  // Single is tested first, so it wins if both precision bits are set.
  const Kpl32u newPrecision = merged & kPortableSingle   ? x87::kSingle
                              : merged & kPortableDouble ? x87::kDouble
                                                         : x87::kExtended;
  kpl_set_cw_fpu(translate(merged, &Twin::portable, &Twin::native) | newPrecision);
  return merged;
}

// The mask keeps only the exception flags. Condition bits of the status word share positions with
// the rounding field and would be translated as rounding.
Kpl32u kpl_status87() { return toPortable(qn_get_sw_fpu() & x87::kMasks); }
Kpl32u kpl_clear87() { return toPortable(qn_clear_fpu() & x87::kMasks); }

// No vector register survives a call, so the assembly need not declare them; but it must stay in a function of its own.
[[gnu::noinline]] void qn_destroy_ssx() {
  // The widest set is tested first, as a processor with AVX-512 has AVX too.
  if (kpl_is_avx512_extension()) {
    asm volatile(R"(
      .irp r, 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31
        vpternlogd $0xFF, %zmm\r, %zmm\r, %zmm\r
      .endr)");
  } else if (kpl_is_avx_extension()) {
    // `vzeroupper` clears the upper halves again, so that later SSE code pays no transition
    // penalty; the low 128 bits stay ones.
    asm volatile(R"(
      .irp r, 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15
        vcmptrueps %ymm\r, %ymm\r, %ymm\r
      .endr
      vzeroupper)");
  } else {
    asm volatile(R"(
      .irp r, 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15
        pcmpeqb %xmm\r, %xmm\r
      .endr)");
  }
}

// Only operations 1 and 5 use `value` and `mask`. An unknown number changes nothing and returns 0.
Kpl32u kplFpuSsx4TS(int operation, Kpl32u value, Kpl32u mask) {
  switch (operation) {
    case 1: return qn_set_cw_fpu(value, mask);
    case 2: return qn_get_cw_fpu();
    case 3: return qn_get_sw_fpu();
    case 4: return qn_clear_fpu();
    case 5: return qn_set_ssx(value, mask);
    case 6: return qn_get_ssx();
    case 7: qn_destroy_ssx(); return 0;
    default: return 0;
  }
}

}  // namespace kpl
