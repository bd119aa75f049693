/*
 * Merges the well and ill matched couples into one list, built on first use, and finds couples in
 * it by a partner's name.
 */
#include "content/cast/Roster.h"

#include "content/cast/Couples.h"
#include "engine/base/Errors.h"

namespace vow::cast {

const std::vector<CoupleProfile>& Roster() {
  static const std::vector<CoupleProfile> kRoster = [] {
    const std::vector<CoupleProfile> matched = WellMatchedCouples(), doomed = IllMatchedCouples();
    std::vector<CoupleProfile> all;
    // Each pair holds one of both kinds, so a run is at most two. Pairs 0 to 4 start matched,
    // matched, doomed, doomed, matched. Couples beyond the shorter list are dropped.
    for (std::size_t index = 0; index < std::min(matched.size(), doomed.size()); ++index) {
      // Plain turn and turn about would give the answers away.
      const bool matchedFirst = index % 5 != 2 && index % 7 != 3;
      all.push_back(matchedFirst ? matched[index] : doomed[index]);
      all.push_back(matchedFirst ? doomed[index] : matched[index]);
    }
    return all;
  }();
  return kRoster;
}

// The reference stays valid, since the roster is static. The first match wins.
const CoupleProfile& CoupleOf(std::string_view name) {
  for (const CoupleProfile& couple : Roster()) {
    if (couple.man.person.name == name || couple.woman.person.name == name) return couple;
  }
  ThrowFault("nobody in the roster is called " + std::string(name));
}

}  // namespace vow::cast
