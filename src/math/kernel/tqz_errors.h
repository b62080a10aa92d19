// The hooks that a kernel calls for every element with a warning. They are empty: a place for a breakpoint.
#pragma once

#include <kpl/core/types.h>

namespace kpl::math {

/// Called once the element's result is stored; what the hook leaves there is the final result. A kernel with one source
/// or one destination passes it twice.
template <class Source, class Result>
using ErrorHook = void(int status, int index, const Source* pSrc1, const Source* pSrc2, Result* pDst1, Result* pDst2,
                       const char* funcName);

extern "C" {
ErrorHook<Kpl32f, Kpl32f> own_kpls_sError, own_kpls_sErrorI;
ErrorHook<Kpl64f, Kpl64f> own_kpls_dError, own_kpls_dErrorI;
ErrorHook<Kpl32fc, Kpl32f> own_kpls_cError, own_kpls_cErrorI;
ErrorHook<Kpl64fc, Kpl64f> own_kpls_zError, own_kpls_zErrorI;
}

/// The hook of the kernels whose sources have the given element type.
constexpr auto errorHook(const Kpl32f*) { return own_kpls_sError; }
constexpr auto errorHook(const Kpl64f*) { return own_kpls_dError; }
constexpr auto errorHook(const Kpl64fc*) { return own_kpls_zError; }

/// The function name that the frame hands to the hooks.
inline constexpr char _TQZ_THISFUNC_NAME[] = "";

}  // namespace kpl::math
