#include <kpl/core/convert.h>
#include <kpl/core/copy.h>

#include <algorithm>

#include "support/element_wise.h"

namespace kpl::bench {
namespace {

constexpr auto unchanged = scalarLoop([](auto x) { return x; });
constexpr auto rounded = scalarLoop([](float x) { return std::lrint(std::clamp(x, -32768.0f, 32767.0f)); });

constexpr Range kWords{-30000, 30000};

const Row rows[] = {
    {"kplsCopy_32f, 1024", 3, elementWise(kplsCopy_32f, unchanged, kWords)},
    {"kplsConvert_16s32f, 1024", 2.5, elementWise(kplsConvert_16s32f, unchanged, kWords)},
    {"kplsConvert_32f16s_Sfs, 1024, nearest even", 4.5,
     elementWise(kplsConvert_32f16s_Sfs, rounded, kWords, kplRoundNearestEven, 0)},
};

}  // namespace
}  // namespace kpl::bench
