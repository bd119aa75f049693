#include "content/cast/Cast.h"
#include "content/cast/stories/StarCouples.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/runner/Walk.h"
#include "content/runner/WalkStops.h"
#include "content/sets/witch/WitchSphere.h"
#include "game/runner/Runner_MinigameEvent.h"

namespace vow {

/// The witch waits by the lake and sends the heroine on to the hall with her sphere, which reads two couples' stars
/// and ends the day. The walk never reaches the doors: behind the fade the hall is already there.
void WitchWalkDay(Scene& scene) {
  const Walk walk =
      BuildWalk(BuildDay(scene),
                {.name = "twilight", .grass = 0x7AB86A, .leaves = 0x6A58B8, .blossom = 0xC89AFF, .water = 0x4A6ADC});
  AddCoins(walk, 5, 6);
  AddGift(walk, Park::kFirstClearing, "“A toad for luck? No? Then coins. Love, the witch.” 🐸");
  AddCoins(walk, 27, 7);
  const TalkingStop witch = AddTalkingStop(walk, Park::kSecondClearing, cast::Witch(),
                                           {"Halt, Officiant! My sphere has seen two couples on your path.",
                                            "Hurry to the hall. Tap the sphere, and let the stars decide!"});

  const HallRoom room = BuildHallRoom(walk.indoors);
  HoroscopeCoupleController& judging =
      AddWitchSphere(room, walk.indoors.level,
                     {{{"♉ Taurus + ♋ Cancer", "Cosy nights and home-made pie. A nest that lasts for ever!", true},
                       {"♊ Gemini + ♑ Capricorn", "He wants a party, she wants a spreadsheet. Storms ahead!", false}}});
  AddStarCouples(room, judging,
                 {{{.man = {cast::Taurus(), 34, {{cast::Good("Steady"), cast::Good("Bakes pies")}}},
                    .woman = {cast::Cancer(), 31, {{cast::Good("Caring"), cast::Good("Homely")}}}},
                   {.man = {cast::Gemini(), 28, {{cast::Bad("Fickle"), cast::Good("Funny")}}},
                    .woman = {cast::Capricorn(), 35, {{cast::Bad("Cold"), cast::Good("Hard-working")}}}}}});
  judging.runnerPart = *walk.ui.Parent();
  Object& indoors = *walk.indoors.set.Parent();
  WhenShown(indoors, [judging = Ref(judging)] { judging->SetEnabled(true); });
  witch.event.miniGame = indoors;
  witch.event.ExitEvent.emplace_back(Call(witch.event, &Runner_MinigameEvent::HoroscopeEvent));
}

}  // namespace vow
