#include "engine/base/Heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace vow {

void TuneHeap() {
#ifdef __GLIBC__
  // A software renderer takes and frees megabytes for every draw call. Handing those back to the system each time
  // triples the cost of a triangle.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  // With a heap for each worker thread, the gaps that meshing leaves add up from scene to scene, and only the first
  // heap can be trimmed to its end.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void TrimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace vow
