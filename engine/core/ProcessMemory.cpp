#include "engine/core/ProcessMemory.h"

#include <malloc.h>

namespace engine {

namespace {
// glibc's own starting threshold, held fixed: left dynamic, it rises to the
// size of the largest block freed, and from then on pictures of that size
// come from the heap, whose pages a free leaves resident.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
}  // namespace

void ProcessMemory::MapLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES); }

void ProcessMemory::ReturnFreedPages() { malloc_trim(0); }

}  // namespace engine
