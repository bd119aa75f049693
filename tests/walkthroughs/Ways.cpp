#include "walkthroughs/Way.h"

namespace vow {

const std::vector<Way>& AllWays() {
  static const std::vector<Way> ways;
  return ways;
}

}  // namespace vow
