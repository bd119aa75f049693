#include <gmock/gmock.h>

#include <set>

#include "content/BuildList.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/CoupleEvent.h"
#include "game/ceremony/WeddingPart.h"
#include "walkthroughs/Playthrough.h"

namespace vow {
namespace {

const char* OnApproval(const CoupleEvent& event) {
  if (event.haveTimeline) return event.firsCouple ? "signalled cut-scene" : "timed cut-scene";
  return event.haveApproveTalk ? "approval talk" : "kiss";
}

const char* OnRefusal(const CoupleEvent& event) {
  if (!event.haveRejectTalk) return "tears";
  return event.haveRejectNarrative ? "plea" : "rejection talk";
}

TEST(PlainHallDays, UseEveryReactionBetweenThem) {
  std::set<std::string> unused{"kiss",           "approval talk", "timed cut-scene", "signalled cut-scene", "tears",
                               "rejection talk", "plea"};
  std::vector<int> days = OrdinaryDays();
  days.insert(days.begin(), {2, 3});
  for (const int day : days) {
    if (unused.empty()) break;
    const SavedDay game(day);
    for (const Ref<CoupleController>& couple : Require<WeddingPart>(Search::IncludeHidden).couples) {
      unused.erase(OnApproval(*couple->coupleEvent));
      unused.erase(OnRefusal(*couple->coupleEvent));
    }
  }
  EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
}  // namespace vow
