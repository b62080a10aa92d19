// The version of the library, and memory for vectors.
#pragma once

#include <kpl/core/types.h>

typedef struct KplLibVersion {
  Kpl32s versionMajor;
  Kpl32s versionMinor;
  Kpl32s buildMajor;
  Kpl32s buildNumber;
  char cpuVariant[4];  ///< the processor variant, "j5"
  const char* libName;
  const char* versionText;  ///< the four numbers, joined by dots
  const char* buildDate;    ///< as YYYY-MM-DD
} KplLibVersion;

/// The constant version record.
KPL_API const KplLibVersion* kplsGetLibVersion(void);

/// Memory for `len` elements on a 64-byte boundary, to be released with kplsFree. Null if `len` is below 1, if the
/// elements take more than 2^31 - 1 bytes, or if memory is exhausted. No other function of the library allocates.
KPL_API Kpl8u* kplsMalloc_8u(int len);
KPL_API Kpl8s* kplsMalloc_8s(int len);
KPL_API Kpl8sc* kplsMalloc_8sc(int len);
KPL_API Kpl16u* kplsMalloc_16u(int len);
KPL_API Kpl16s* kplsMalloc_16s(int len);
KPL_API Kpl16sc* kplsMalloc_16sc(int len);
KPL_API Kpl32u* kplsMalloc_32u(int len);
KPL_API Kpl32s* kplsMalloc_32s(int len);
KPL_API Kpl32f* kplsMalloc_32f(int len);
KPL_API Kpl32sc* kplsMalloc_32sc(int len);
KPL_API Kpl32fc* kplsMalloc_32fc(int len);
KPL_API Kpl64s* kplsMalloc_64s(int len);
KPL_API Kpl64f* kplsMalloc_64f(int len);
KPL_API Kpl64sc* kplsMalloc_64sc(int len);
KPL_API Kpl64fc* kplsMalloc_64fc(int len);

/// The same without the limit of 2^31 - 1 bytes.
KPL_API Kpl8u* kplsMalloc_8u_L(Kpl64s len);
KPL_API Kpl8s* kplsMalloc_8s_L(Kpl64s len);
KPL_API Kpl8sc* kplsMalloc_8sc_L(Kpl64s len);
KPL_API Kpl16u* kplsMalloc_16u_L(Kpl64s len);
KPL_API Kpl16s* kplsMalloc_16s_L(Kpl64s len);
KPL_API Kpl16sc* kplsMalloc_16sc_L(Kpl64s len);
KPL_API Kpl32u* kplsMalloc_32u_L(Kpl64s len);
KPL_API Kpl32s* kplsMalloc_32s_L(Kpl64s len);
KPL_API Kpl32f* kplsMalloc_32f_L(Kpl64s len);
KPL_API Kpl32sc* kplsMalloc_32sc_L(Kpl64s len);
KPL_API Kpl32fc* kplsMalloc_32fc_L(Kpl64s len);
KPL_API Kpl64s* kplsMalloc_64s_L(Kpl64s len);
KPL_API Kpl64f* kplsMalloc_64f_L(Kpl64s len);
KPL_API Kpl64sc* kplsMalloc_64sc_L(Kpl64s len);
KPL_API Kpl64fc* kplsMalloc_64fc_L(Kpl64s len);

/// Releases what a kplsMalloc function returned. Accepts null.
KPL_API void kplsFree(void* ptr);
