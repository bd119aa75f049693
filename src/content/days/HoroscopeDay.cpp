/*
 * Lets a witch introduce her crystal sphere, which then reads the stars of the couples brought
 * before it. The intro controller owns the opening talk and holds the judging controller and the
 * hidden couples, so it can pass the day on once the talk is over. The readings and the couples
 * are separate lists that belong together by position.
 */
#include "content/cast/Cast.h"
#include "content/cast/stories/StarCouples.h"
#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/screens/Day.h"
#include "content/sets/witch/WitchSphere.h"
#include "game/minigames/investigation/horoscope/WeddingHoroscopeController.h"

namespace vow {

/// The witch leaves her sphere on the desk, and it reads two couples' stars. There is no queue of the hall's own, so
/// nothing but the sphere calls the next couple.
void HoroscopeDay(Scene& scene) {
  using Intro = WeddingHoroscopeController;
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  Object& lines = room.root.AddChild("lines");

  auto& intro = day.level.Add<Intro>();
  // She stands where a couple would wait, and her speech hangs under the separate "lines" object,
  // not under her own figure.
  const Actor witch(BuildFigure(room.root, cast::Witch(), room.set.spots.waiting[0]->Position(), 180), lines);
  intro.witch = witch.root;
  intro.witchAnim = witch.animator;
  intro.TalkerSource = witch.source;
  intro.walkPose = room.set.spots.judging;
  Script(witch, "Greetings, Officiant! I bring my crystal sphere. 🔮", Intro::kTalk1Seconds, intro.talkBubble,
         intro.clip1);
  Script(witch, "Tap it, and it reads the stars of any couple who stand before it.", Intro::kTalk2Seconds,
         intro.talkBubble2, intro.clip2);
  Script(witch, "The stars never lie! Marry the blessed, send off the doomed. ✨", Intro::kTalk3Seconds,
         intro.talkBubble3, intro.clip3);

  // The readings are in the same order as the profiles below: Leo and Libra are blessed, Scorpio
  // and Aries are doomed. Swapping one list without the other would give a couple the wrong stars.
  HoroscopeCoupleController& judging =
      AddWitchSphere(room, day.level,
                     {{{"♌ Leo + ♎ Libra", "Sunshine meets sweet harmony. Love that grows brighter every year!", true},
                       {"♏ Scorpio + ♈ Aries", "Fire and poison! Doors will slam. Plates will fly.", false}}});
  intro.controller = judging;

  // The traits echo the verdicts: the blessed pair has good marks alone, while each of the doomed
  // has a bad one.
  const std::array<CoupleProfile, 2> profiles{
      {{.man = {cast::Leo(), 29, {{cast::Good("Warm-hearted"), cast::Good("Loyal")}}},
        .woman = {cast::Libra(), 27, {{cast::Good("Gentle"), cast::Good("Fair")}}}},
       {.man = {cast::Scorpio(), 33, {{cast::Bad("Jealous"), cast::Good("Rich")}}},
        .woman = {cast::Aries(), 30, {{cast::Bad("Hot-headed"), cast::Good("Brave")}}}}}};
  // Each couple is hidden and then added to the intro in list order, so neither is seen while the
  // witch is talking.
  for (const Ref<Object>& couple : AddStarCouples(room, judging, profiles)) {
    couple->Hide();
    intro.couples.emplace_back(couple);
  }
  // The intro starts with play, by which time its couples and its judging controller are in place.
  day.OnPlay(Call(intro, &Intro::StartAndWalk));
}

}  // namespace vow
