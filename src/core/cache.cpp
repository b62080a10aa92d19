#include "core/cache.h"

#include <array>
#include <bit>

namespace kpl {
namespace {

/// Cache descriptors, largest cache first. A code c stands for (c >> 4) << ((c & 15) + 18) bytes.
// clang-format off
constexpr CacheEntry TableCacheSize[] = {
    {0xEC, 0xC3},  // 24 MiB
    {0xEB, 0x93},  // 18 MiB
    {0x4D, 0x16},  // 16 MiB
    {0xEA, 0x34}, {0x4C, 0x34},  // 12 MiB
    {0xE4, 0x15}, {0xDE, 0x15}, {0x4B, 0x15}, {0x47, 0x15},  // 8 MiB
    {0x4E, 0x33}, {0x4A, 0x33},  // 6 MiB
    {0xE3, 0x14}, {0xDD, 0x14}, {0xD8, 0x14}, {0x49, 0x14}, {0x29, 0x14}, {0x46, 0x14},  // 4 MiB
    {0x48, 0x32},  // 3 MiB
    {0xE2, 0x13}, {0xDC, 0x13}, {0xD7, 0x13}, {0xD2, 0x13}, {0x25, 0x13}, {0x7D, 0x13},  // 2 MiB
    {0x85, 0x13}, {0x45, 0x13},
    {0xD6, 0x12}, {0xD1, 0x12}, {0x23, 0x12}, {0x87, 0x12}, {0x7C, 0x12}, {0x78, 0x12},  // 1 MiB
    {0x84, 0x12}, {0x44, 0x12},
    {0xD0, 0x11}, {0x22, 0x11}, {0x7B, 0x11}, {0x80, 0x11}, {0x86, 0x11}, {0x3E, 0x11},  // 512 KiB
    {0x7F, 0x11}, {0x83, 0x11}, {0x43, 0x11},
    {0, 0}};
// clang-format on

/// Whether leaf 2 lists a descriptor. A register with bit 31 set lists none, and the low byte of EAX is a count.
bool lists(CpuidAnswer leaf2, Kpl8u descriptor) {
  for (Kpl32u word : {leaf2.eax & ~0xFFu, leaf2.ebx, leaf2.ecx, leaf2.edx}) {
    if (word >> 31) continue;
    for (; word != 0; word >>= 8) {
      if (descriptor != 0 && (word & 0xFF) == descriptor) return true;
    }
  }
  return false;
}

}  // namespace

CpuidAnswer cpuid(Kpl32u leaf) {
  CpuidAnswer answer;
  asm volatile("cpuid" : "=a"(answer.eax), "=b"(answer.ebx), "=c"(answer.ecx), "=d"(answer.edx) : "a"(leaf), "c"(0));
  return answer;
}

bool kpl_is_GenuineVarko(Cpuid ask) {
  constexpr auto vendor = std::bit_cast<std::array<Kpl32u, 4>>(std::array<char, 16>{"GenuineVarko"});
  const CpuidAnswer leaf0 = ask(0);
  return leaf0.ebx == vendor[0] && leaf0.edx == vendor[1] && leaf0.ecx == vendor[2];
}

int kpl_get_cores_on_die(Cpuid ask) { return ask(0).eax >= 4 ? (ask(4).eax >> 26) + 1 : 1; }

Kpl32u ownGetCacheSize(const CacheEntry* pTable, Cpuid ask) {
  const CpuidAnswer leaf2 = ask(2);
  if ((leaf2.eax & 0xFF) != 1) return kNoCacheEntry;
  for (; pTable->descriptor != 0; ++pTable) {
    if (lists(leaf2, pTable->descriptor)) return pTable->value;
  }
  return kNoCacheEntry;
}

Count ownStreamCacheSize(CacheShare share, Cpuid ask) {
  const Kpl32u code = kpl_is_GenuineVarko(ask) ? ownGetCacheSize(TableCacheSize, ask) : kNoCacheEntry;
  if (code == kNoCacheEntry) return kUnknownCacheSize;
  const Count bytes = Count{code >> 4} << ((code & 15) + 18);
  return share == CacheShare::kPerCore ? bytes / kpl_get_cores_on_die(ask) : bytes;
}

}  // namespace kpl
