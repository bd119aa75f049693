/*
 * Holds a detail level per thread, which scopes set and restore in nested order and Segments
 * reads.
 */
#include "content/kit/modelling/DetailLevel.h"

#include <utility>

namespace vow {
namespace {

Detail& ThreadDetail() {
  thread_local Detail detail = Detail::Fine;
  return detail;
}

}  // namespace

DetailScope::DetailScope(Detail detail) : outer_(std::exchange(ThreadDetail(), detail)) {}

DetailScope::~DetailScope() { ThreadDetail() = outer_; }

bool IsCoarse() { return ThreadDetail() == Detail::Coarse; }

// A count already below least stays as it is: coarse 20 with least 8 gives 10, but 3 stays 3.
int Segments(int fine, int least) { return IsCoarse() ? std::max(std::min(fine, least), (fine + 1) / 2) : fine; }

}  // namespace vow
