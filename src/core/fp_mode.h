// The floating-point controls of the calling thread, and guards that change them for a scope.
#pragma once

#include "core/types.h"

namespace kpl {

/// Fields of the SSE control and status register.
namespace mxcsr {
inline constexpr Kpl32u kInvalid = 0x01, kDenormal = 0x02, kZeroDivide = 0x04, kUnderflow = 0x10, kInexact = 0x20;
inline constexpr Kpl32u kFlags = 0x003F;
inline constexpr Kpl32u kDenormalsAreZero = 0x0040;
inline constexpr Kpl32u kMasks = 0x1F80;
inline constexpr Kpl32u kRounding = 0x6000, kNearest = 0, kDown = 0x2000, kUp = 0x4000, kTowardZero = 0x6000;
inline constexpr Kpl32u kFlushToZero = 0x8000;
inline constexpr Kpl32u kControls = 0xFFC0;
inline constexpr Kpl32u kDefault = 0x1F80;
}  // namespace mxcsr

/// Fields of the x87 control word.
namespace x87 {
inline constexpr Kpl32u kMasks = 0x003F;
inline constexpr Kpl32u kPrecision = 0x0300, kSingle = 0, kDouble = 0x0200, kExtended = 0x0300;
inline constexpr Kpl32u kRounding = 0x0C00, kNearest = 0;
}  // namespace x87

inline Kpl32u qn_get_ssx() {
  Kpl32u word;
  asm volatile("stmxcsr %0" : "=m"(word) : : "memory");
  return word;
}

inline void kpl_set_cw_ssx(Kpl32u word) { asm volatile("ldmxcsr %0" : : "m"(word) : "memory"); }

/// Replaces the bits of MXCSR under `mask` and returns the old word. Loading the register is slow, so it happens only
/// if a bit changes.
inline Kpl32u qn_set_ssx(Kpl32u value, Kpl32u mask) {
  const Kpl32u old = qn_get_ssx();
  if ((old ^ value) & mask) kpl_set_cw_ssx((old & ~mask) | (value & mask));
  return old;
}

/// Sets the rounding field and returns the old word. When the field changes, other bits of `rc` are set too.
inline Kpl32u kpl_set_rc_ssx(Kpl32u rc) {
  const Kpl32u old = qn_get_ssx();
  if ((old & mxcsr::kRounding) != rc) kpl_set_cw_ssx((old & ~mxcsr::kRounding) | rc);
  return old;
}

inline Kpl32u qn_get_cw_fpu() {
  Kpl16u word;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

inline void kpl_set_cw_fpu(Kpl16u word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

/// Replaces the bits of the x87 control word under `mask` and returns the old word.
inline Kpl32u qn_set_cw_fpu(Kpl32u value, Kpl32u mask) {
  const Kpl32u old = qn_get_cw_fpu();
  if ((old ^ value) & mask) kpl_set_cw_fpu((old & ~mask) | (value & mask));
  return old;
}

/// The compiler feels free to move arithmetic across a change of mode, but not out of a function that it cannot inline.
/// The work comes by reference: a copy of its captures would be written to the stack in pieces and read back whole,
/// which the processor cannot forward from the stores to the load.
[[gnu::noinline]] auto outOfLine(const auto& work) {
  asm volatile("" ::: "memory");
  return work();
}

/// Sets the bits under `mask` to `value` for a scope. At its end the bits that it changed, and the ones under
/// `alsoRestore`, are the caller's again; all others, such as raised flags, stay as they are then.
template <Kpl32u set(Kpl32u value, Kpl32u mask)>
class ModeGuard {
 public:
  ModeGuard(Kpl32u value, Kpl32u mask, Kpl32u alsoRestore = 0)
      : saved_(mask | alsoRestore ? set(value, mask) : 0), mask_(((saved_ ^ value) & mask) | alsoRestore) {}
  ModeGuard(const ModeGuard&) = delete;
  ~ModeGuard() {
    if (mask_) set(saved_, mask_);  // even reading the register is slow
  }

  /// Calls `work` in the guarded mode.
  auto run(auto work) const { return outOfLine(work); }

 private:
  Kpl32u saved_, mask_;
};

using MxcsrGuard = ModeGuard<qn_set_ssx>;
using X87Guard = ModeGuard<qn_set_cw_fpu>;

/// Calls `work` with the SSE rounding mode set to mxcsr::kNearest, kTowardZero, kDown or kUp.
auto withRounding(Kpl32u rounding, auto work) { return MxcsrGuard(rounding, mxcsr::kRounding).run(work); }

/// What `withWordRestored` does after a work that raised a hidden flag, unless it is told otherwise.
struct NoRepair {
  void operator()() const {}
};

/// Calls `work` with the bits of MXCSR under `mask` set to `value`. If that changed the register, or the work raised a
/// flag under `hidden`, the caller gets its whole word back, without any of the flags raised meanwhile; otherwise the
/// flags that the work raised stay. A changed control is known from the start, so the register is read again only for
/// a hidden flag that the caller has not raised itself.
///
/// With a `repair`, the work returns whether it may have raised a hidden flag, which spares reading the register when
/// it says not. If it may have, and one is set afterwards, `repair` runs next in the work's mode: a flag can stand for
/// a rare case that the work need not test.
///
/// The words are constants where it is called, and inlined it tests only the bits that they leave open.
template <class Repair = NoRepair>
[[gnu::always_inline]] inline auto withWordRestored(Kpl32u value, Kpl32u mask, Kpl32u hidden, const auto& work,
                                                    const Repair& repair = {}) {
  constexpr bool kRepairs = !std::same_as<Repair, NoRepair>;
  struct Restorer {
    Kpl32u saved, entered, hidden;
    const Repair& repair;
    bool suspect = true;
    ~Restorer() {
      const Kpl32u watched = suspect ? (kRepairs ? hidden : hidden & ~saved) : 0;
      const Kpl32u raised = watched ? qn_get_ssx() & watched : 0;
      if (kRepairs && raised) outOfLine(repair);
      if (entered != saved || (raised & ~saved)) kpl_set_cw_ssx(saved);
    }
  } restorer = [&] {
    const Kpl32u saved = qn_get_ssx(), entered = (saved & ~mask) | (value & mask);
    if (entered != saved) kpl_set_cw_ssx(entered);
    return Restorer{saved, entered, hidden, repair};
  }();
  if constexpr (kRepairs) {
    restorer.suspect = outOfLine(work);
  } else {
    return outOfLine(work);
  }
}

/// Calls `work`, and then clears the flags `cleared` if one of `triggers` is set.
void clearingFlags(Kpl32u triggers, Kpl32u cleared, auto work) {
  outOfLine(work);
  if (qn_get_ssx() & triggers) qn_set_ssx(0, cleared);
}

}  // namespace kpl
