// Allocation by element type.
#include <kplcore.h>

#include "core/types.h"
#include "j5/core/library.h"

namespace kpl {
namespace {

// The int overload, chosen when a caller passes an int length. It returns null for a length below
// 1 and for a size in bytes that kplMalloc's int argument cannot hold.
template <class T>
T* allocate(int len) {
  // The product is formed as a Count and narrowed only after the test. For Kpl64f, 268435455
  // elements make 2147483640 bytes and pass; one more makes 2^31 and gives null.
  const Count bytes = len * kSizeOf<T>;
  return len < 1 || !fitsInt(bytes) ? nullptr : static_cast<T*>(kplMalloc(static_cast<int>(bytes)));
}

// The 64-bit overload has no int limit; it refuses only lengths below 1 and products that overflow
// 64 bits.
template <class T>
T* allocate(Kpl64s len) {
  Kpl64u bytes;
  // The order matters: `bytes` is set by the multiplication, so it is read only once that has run
  // and reported no overflow. With 8-byte elements a length of 2^61 would need 2^64 bytes and
  // gives null.
  return len < 1 || __builtin_mul_overflow(len, sizeof(T), &bytes) ? nullptr : static_cast<T*>(kplMalloc_L(bytes));
}

}  // namespace

Kpl8u* j5_kplsMalloc_8u(int len) { return allocate<Kpl8u>(len); }
Kpl8s* j5_kplsMalloc_8s(int len) { return allocate<Kpl8s>(len); }
Kpl8sc* j5_kplsMalloc_8sc(int len) { return allocate<Kpl8sc>(len); }
Kpl16u* j5_kplsMalloc_16u(int len) { return allocate<Kpl16u>(len); }
Kpl16s* j5_kplsMalloc_16s(int len) { return allocate<Kpl16s>(len); }
Kpl16sc* j5_kplsMalloc_16sc(int len) { return allocate<Kpl16sc>(len); }
Kpl32u* j5_kplsMalloc_32u(int len) { return allocate<Kpl32u>(len); }
Kpl32s* j5_kplsMalloc_32s(int len) { return allocate<Kpl32s>(len); }
Kpl32f* j5_kplsMalloc_32f(int len) { return allocate<Kpl32f>(len); }
Kpl32sc* j5_kplsMalloc_32sc(int len) { return allocate<Kpl32sc>(len); }
Kpl32fc* j5_kplsMalloc_32fc(int len) { return allocate<Kpl32fc>(len); }
Kpl64s* j5_kplsMalloc_64s(int len) { return allocate<Kpl64s>(len); }
Kpl64f* j5_kplsMalloc_64f(int len) { return allocate<Kpl64f>(len); }
Kpl64sc* j5_kplsMalloc_64sc(int len) { return allocate<Kpl64sc>(len); }
Kpl64fc* j5_kplsMalloc_64fc(int len) { return allocate<Kpl64fc>(len); }

// The parameter type alone selects the overload, so it must stay Kpl64s for these to reach
// kplMalloc_L.
Kpl8u* j5_kplsMalloc_8u_L(Kpl64s len) { return allocate<Kpl8u>(len); }
Kpl8s* j5_kplsMalloc_8s_L(Kpl64s len) { return allocate<Kpl8s>(len); }
Kpl8sc* j5_kplsMalloc_8sc_L(Kpl64s len) { return allocate<Kpl8sc>(len); }
Kpl16u* j5_kplsMalloc_16u_L(Kpl64s len) { return allocate<Kpl16u>(len); }
Kpl16s* j5_kplsMalloc_16s_L(Kpl64s len) { return allocate<Kpl16s>(len); }
Kpl16sc* j5_kplsMalloc_16sc_L(Kpl64s len) { return allocate<Kpl16sc>(len); }
Kpl32u* j5_kplsMalloc_32u_L(Kpl64s len) { return allocate<Kpl32u>(len); }
Kpl32s* j5_kplsMalloc_32s_L(Kpl64s len) { return allocate<Kpl32s>(len); }
Kpl32f* j5_kplsMalloc_32f_L(Kpl64s len) { return allocate<Kpl32f>(len); }
Kpl32sc* j5_kplsMalloc_32sc_L(Kpl64s len) { return allocate<Kpl32sc>(len); }
Kpl32fc* j5_kplsMalloc_32fc_L(Kpl64s len) { return allocate<Kpl32fc>(len); }
Kpl64s* j5_kplsMalloc_64s_L(Kpl64s len) { return allocate<Kpl64s>(len); }
Kpl64f* j5_kplsMalloc_64f_L(Kpl64s len) { return allocate<Kpl64f>(len); }
Kpl64sc* j5_kplsMalloc_64sc_L(Kpl64s len) { return allocate<Kpl64sc>(len); }
Kpl64fc* j5_kplsMalloc_64fc_L(Kpl64s len) { return allocate<Kpl64fc>(len); }

void j5_kplsFree(void* ptr) { kplFree(ptr); }

}  // namespace kpl
