/*
 * Opens hall days one after another and crosses off the reactions their couples can give, until
 * none of the seven is left. The two helpers turn an event's flags into names, which must match
 * the strings in the set exactly or nothing is crossed off.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/BuildList.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/CoupleEvent.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/LevelRoute.h"
#include "walkthroughs/Playthrough.h"

namespace vow {
namespace {

// A timeline outranks a talk: an event with both flags counts as a cut-scene.
const char* OnApproval(const CoupleEvent& event) {
  if (event.haveTimeline) return event.firsCouple ? "signalled cut-scene" : "timed cut-scene";
  return event.haveApproveTalk ? "approval talk" : "kiss";
}

// A plea needs both flags; a narrative without a rejection talk still counts as tears.
const char* OnRefusal(const CoupleEvent& event) {
  if (!event.haveRejectTalk) return "tears";
  return event.haveRejectNarrative ? "plea" : "rejection talk";
}

TEST(HallDays, UseEveryReactionBetweenThem) {
  std::set<std::string> unused{"kiss",           "approval talk", "timed cut-scene", "signalled cut-scene", "tears",
                               "rejection talk", "plea"};
  // The plain hall days first, then every other day whose level has the hall in it.
  std::vector<int> days = OrdinaryDays();
  days.insert(days.begin(), {2, 3});
  for (int day = 4; day < kSceneCount; ++day) {
    // Skips a day already in the list, so this loop adds no duplicates.
    if (IsLevel(day, kSceneCount) && std::ranges::find(days, day) == days.end()) days.push_back(day);
  }
  for (const int day : days) {
    // Later days are opened only while some reaction is still unseen.
    if (unused.empty()) break;
    const SavedDay game(day);
    const auto* hall = Find<WeddingPart>(Search::IncludeHidden);
    if (!hall) continue;
    for (const Ref<CoupleController>& couple : hall->couples) {
      unused.erase(OnApproval(*couple->coupleEvent));
      unused.erase(OnRefusal(*couple->coupleEvent));
    }
  }
  EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
}  // namespace vow
