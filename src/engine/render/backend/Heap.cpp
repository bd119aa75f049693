/*
 * Makes glibc's allocator hold on to freed memory, and hands it back on request.
 */
#include "engine/render/backend/Heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace vow {

void KeepFreedMemory() {
#ifdef __GLIBC__
  // Setting these also stops glibc from adjusting the thresholds by itself.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace vow
