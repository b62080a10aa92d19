/*
 * Places each array in writable pages between two PROT_NONE pages, so that an access reaching
 * those faults at once. The rest of the writable room is filled with a fixed pattern, and the
 * destructor checks up to kMargin bytes of it on either side. Small blocks then go to a per-thread
 * list keyed by size, from which mapPages() serves later arrays.
 */
#include "support/guarded.h"

#include <sys/mman.h>

#include <algorithm>
#include <map>
#include <new>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, bytes)
#define ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#endif

namespace kpl::test {
namespace {

constexpr Count kPage = 4096;
constexpr Count kMargin = 256;         // how far beside an array stray writes are looked for
constexpr Count kLargestKept = 65536;  // mapping is slow and sweeps need many small arrays, so those are used again
constexpr Kpl8u kGarbage = 0x7B;       // huge as an integer and as a floating-point number

thread_local std::map<Count, std::vector<Kpl8u*>> released;

// A kept block still holds its old contents, so the caller has to fill it again.
Kpl8u* mapPages(Count room) {
  if (auto& kept = released[room]; !kept.empty()) {
    Kpl8u* pages = kept.back();
    kept.pop_back();
    return pages;
  }
  void* region = mmap(nullptr, room + 2 * kPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) throw std::bad_alloc();
  Kpl8u* pages = static_cast<Kpl8u*>(region) + kPage;
  if (mprotect(pages, room, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
  return pages;
}

bool isGarbage(const Kpl8u* p, Count bytes) {
  // If the first byte is garbage and each byte equals its successor, all of them are.
  return bytes == 0 || (p[0] == kGarbage && std::memcmp(p, p + 1, bytes - 1) == 0);
}

}  // namespace

GuardedBytes::GuardedBytes(Count bytes, Placement placement) : bytes_(bytes) {
  // At least one spare byte is added, so an empty array still gets a page, and 4096 bytes at the
  // end take 8192.
  room_ = roundUp(bytes + std::max(placement, 1), kPage);
  pages_ = mapPages(room_);
  data_ = pages_ + (placement == kAtEnd ? room_ - bytes : placement);
  std::memset(pages_, kGarbage, room_);
  ASAN_POISON_MEMORY_REGION(pages_, data_ - pages_);
  ASAN_POISON_MEMORY_REGION(data_ + bytes, pages_ + room_ - data_ - bytes);
}

GuardedBytes::~GuardedBytes() {
  if (!pages_) return;
  // This must precede the checks, which read the margins, and any reuse of the pages.
  ASAN_UNPOISON_MEMORY_REGION(pages_, room_);
  const Count before = std::min(kMargin, data_ - pages_), after = std::min(kMargin, pages_ + room_ - data_ - bytes_);
  EXPECT_TRUE(isGarbage(data_ - before, before)) << "write before an array of " << bytes_ << " bytes";
  EXPECT_TRUE(isGarbage(data_ + bytes_, after)) << "write behind an array of " << bytes_ << " bytes";
  if (room_ <= kLargestKept) {
    released[room_].push_back(pages_);
  } else {
    munmap(pages_ - kPage, room_ + 2 * kPage);
  }
}

bool GuardedBytes::untouched() const { return isGarbage(data_, bytes_); }

}  // namespace kpl::test
