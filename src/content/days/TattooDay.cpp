#include "content/cast/stories/InkedCouple.h"
#include "content/ceremony/CutScenes.h"
#include "content/ceremony/Hall.h"
#include "content/days/Days.h"
#include "content/runner/Walk.h"
#include "content/runner/WalkStops.h"
#include "content/sets/parlour/TattooParlour.h"
#include "game/runner/RunnerOffer.h"

namespace vow {

/// On the way to work the heroine meets Brock, who marries Bella today with his old flame's name still on his arm.
/// She may take it off there and then, in the parlour by the park, before two couples in the hall.
void TattooDay(Scene& scene) {
  const Walk walk =
      BuildWalk(BuildDay(scene), {.name = "autumn", .grass = 0xA8C85A, .leaves = 0xE8873A, .blossom = 0xFFD24A});
  AddCoins(walk, 5, 6);
  const TalkingStop brock = AddTalkingStop(walk, Park::kFirstClearing, cast::InkedGroom(),
                                           {"Officiant! I marry Bella today, and my arm still says TRACY.",
                                            "Tracy was in 2009! Can you make it go away? Please?"});
  Object& parlour = AddTattooParlour(walk.day, cast::InkedGroom());
  AddOffer(walk, brock,
           {.title = "Ink, be gone!",
            .picture = Emoji{"💔"},
            .pitch = "Foam, scrub and zap Tracy off his arm before the wedding."},
           [&parlour](Object& card) -> RunnerOffer& {
             auto& offer = card.Add<BabyFind_TattoOptions>();
             offer.tattoLevel = parlour;
             return offer;
           });
  AddCoins(walk, 27, 7);
  AddGift(walk, Park::kSecondClearing, "“For the officiant. From Brock's mum, who never liked Tracy.”");
  AddCoins(walk, 53, 5);
  walk.day.AllowDirectPlay(parlour, {*walk.ui.Parent(), *walk.indoors.set.Parent()});

  const Hall hall = BuildHall(walk.indoors);
  hall.AddCouple(cast::InkedCouple());
  // Then a couple who have been practising their first dance all week.
  AddFirstDance(hall, hall.AddCouple(cast::CoupleOf("Mateo")));
}

}  // namespace vow
