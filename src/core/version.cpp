// The library's version record.
#include "j5/core/library.h"

namespace kpl {

constexpr KplLibVersion s_libVer = {KPL_VERSION_NUMBERS, "j5", "kplSP SSE3 (j5)", KPL_VERSION_TEXT, KPL_BUILD_DATE};

const KplLibVersion* j5_kplsGetLibVersion() { return &s_libVer; }

}  // namespace kpl
