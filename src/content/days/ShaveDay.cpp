#include "content/cast/stories/BeardedCouple.h"
#include "content/ceremony/ThreeCoupleHall.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cues.h"
#include "content/runner/Walk.h"
#include "content/runner/WalkStops.h"
#include "content/sets/barber/BarberShop.h"
#include "game/runner/RunnerOffer.h"
#include "game/runner/groom_shave/GroomShaveWeddingEvent.h"

namespace vow {

/// Duncan has let his beard grow for ten years, and today he marries. The heroine may shave him on the way to work,
/// before he and two more couples come to her desk.
void ShaveDay(Scene& scene) {
  const Walk walk =
      BuildWalk(BuildDay(scene), {.name = "meadow", .grass = 0x92D65A, .leaves = 0x5AB060, .blossom = 0xFFF08A});
  AddCoins(walk, 5, 6);
  const TalkingStop duncan = AddTalkingStop(walk, Park::kFirstClearing, cast::BeardedGroom(),
                                            {"Officiant! I marry Fiona today... and I can't find my chin!",
                                             "Ten years of beard. Could you give me a quick shave?"});
  Object& shop = AddBarberShop(walk.day, cast::BeardedGroom());
  AddOffer(walk, duncan,
           {.title = "A quick shave?", .picture = Emoji{"🪒"}, .pitch = "Find Duncan's chin before his wedding!"},
           [&shop](Object& card) -> RunnerOffer& {
             auto& offer = card.Add<FindRing_GroomShave>();
             offer.shaveLevel = shop;
             return offer;
           });
  AddCoins(walk, 27, 7);
  AddGift(walk, Park::kSecondClearing, "“For the officiant with the steady hand. Love, the barber.”");
  AddCoins(walk, 53, 5);
  walk.day.AllowDirectPlay(shop, {*walk.ui.Parent(), *walk.indoors.set.Parent()});

  // He hands the day over to the hall: it raises his file only when he has had his say.
  const ThreeCoupleHall hall = BuildThreeCoupleHall(walk.indoors);  // Opens at the doors, as the walk ends.
  hall.part.extraWeddingEvent = true;
  const Couple first = hall.AddCouple(cast::BeardedCouple());
  hall.AddCouple(cast::CoupleOf("Kofi"));
  hall.AddCouple(cast::CoupleOf("Dex"));
  auto& event = hall.root.AddChild("his word").Add<GroomShaveWeddingEvent>();
  event.animMan = first.man.animator;
  using Event = GroomShaveWeddingEvent;
  AudioClip voice;
  SoundOnShow(
      Script(first.man, "Officiant! Fiona and I are ready at last!", Event::kTalk1Seconds, event.talkBubble, voice),
      voice);
  SoundOnShow(Script(first.man, "Ten years engaged. Please, say yes before my beard grows back!", Event::kTalk2Seconds,
                     event.talkBubble2, voice),
              voice);
}

}  // namespace vow
