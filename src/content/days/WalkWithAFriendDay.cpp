#include "content/cast/stories/Attendants.h"
#include "content/ceremony/ThreeCoupleHall.h"
#include "content/days/Days.h"
#include "content/runner/Walk.h"
#include "content/runner/WalkStops.h"
#include "game/runner/Runner_MinigameEvent.h"

namespace vow {

/// An old friend waits in the park, walks the rest of the way with the heroine, and watches three couples from a
/// chair in the hall.
void WalkWithAFriendDay(Scene& scene) {
  const Walk walk =
      BuildWalk(BuildDay(scene), {.name = "summer", .grass = 0x9BD860, .leaves = 0x3F9A55, .blossom = 0xFFC94D});
  AddCoins(walk, 5, 6);
  const TalkingStop friendly = AddTalkingStop(walk, Park::kFirstClearing, cast::Friend(),
                                              {"Officiant! It's me, Juno! Off to work? I'm coming too!",
                                               "I'll sit at the back and cry. Happy tears only, promise!"});
  // Nothing comes up under this stop, so its camera comes in closer than the others', on the two of them.
  friendly.event.cam->SetLocalPosition({4, 2.1f, 2});
  friendly.event.cam->SetLocalRotation(LookRotation(Vec3(-0.2f, 0.6f, -0.4f) - Vec3(4, 2.1f, 2)));
  AddCoins(walk, 27, 7);
  AddGift(walk, Park::kSecondClearing, "“For the best officiant in town. Love, the pigeons.”");
  AddCoins(walk, 53, 5);

  const ThreeCoupleHall hall = BuildThreeCoupleHall(walk.indoors);
  hall.AddCouple(cast::CoupleOf("Ziggy"));
  hall.AddCouple(cast::CoupleOf("Percy"));
  hall.AddCouple(cast::CoupleOf("Felix"));
  JoinTheWalk(walk, friendly, hall);
}

}  // namespace vow
