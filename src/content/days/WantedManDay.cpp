/*
 * Builds a day on which a policeman interrupts the hall to look for a cake thief, who then turns
 * up as a groom. The policeman's visit shows a large poster, and a small copy serves as a reminder
 * at the desk. When the thief's couple arrives, an event offers arrest, approval or a question,
 * and the arrest timeline and interrogation are attached to that event. One portrait texture is
 * used for both posters.
 */
#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/stories/CakeThief.h"
#include "content/ceremony/special/Arrest.h"
#include "content/ceremony/special/Interrogation.h"
#include "content/ceremony/special/Visitor.h"
#include "content/days/Days.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "engine/haptics/Haptics.h"
#include "game/ceremony/special/PolicePart.h"

namespace vow {
namespace {

/// A hidden screen with the poster on it, 440 by 580 units at scale 1.
Object& AddPoster(Object& parent, const Texture& mugshot, const Place& place, float scale) {
  Object& screen = AddScreen(parent, "wanted poster");
  screen.Hide();
  // Size, scale and tilt all sit on this element, so the parts inside can be laid out in plain 440
  // by 580 units. At a scale of 0.56 the poster comes out at about 246 by 325.
  Object& pinned = AddElement(screen, "pinned", Sized(place, {440, 580}));
  pinned.SetLocalScale(scale);
  pinned.SetLocalEuler({0, 0, 4});
  KeepBubblesOff(pinned);
  Object& paper = AddImage(pinned, "paper", style::Card(14, 0xC47845)).GetObject();
  paper.Add<PopIn>().sound = sfx::Page();
  AddImage(paper, "tint", style::Gradient(0xFFF0C8, 0xF5D08C, 8), Filling(Vec2(12)));
  AddLabel(paper, "WANTED", AtTop(0, 78, {400, 110}), 88, hue::kRed.outline).thickness = 0.05f;
  AddImage(AddImage(paper, "frame", style::Flat(0xE0A868, 12), AtCentre(0, -8, Vec2(330))).GetObject(), "face",
           mugshot);
  AddLabel(paper, "Jake the Cake", AtBottom(0, 66, {400, 80}), 54);
  AddImage(paper, "pin", style::Chip(hue::kRed), AtTop(0, 6, Vec2(44)));
  return screen;
}

}  // namespace

void WantedManDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  hall.AddCouple(cast::CoupleOf("Bruno"));
  const Couple couple = hall.AddCouple(cast::WantedCouple());
  const Actor& jake = couple.man;

  auto& police = day.level.Add<PolicePart>();
  StageVisit(day, hall, police,
             {.visitor = cast::Policeman(),
              .firstLine = "Police! Someone has been eating other people's wedding cakes. 🎂",
              .secondLine = "This is our man, a master of disguise. See him? Arrest him!",
              .distance = 2.2f});
  const Texture mugshot = PortraitOf(hall.root, cast::CakeThief(), Framing::Face);
  // The large poster comes up with the policeman's second line, the one that points out the man.
  ShowWith(*police.talkBubble2, AddPoster(hall.root, mugshot, AtBottom(0, 440), 1));
  police.Poster = AddPoster(hall.root, mugshot, AtTop(-380, 400), 0.56f);
  // The small poster is hidden when the signing camera appears and comes back when the finish
  // button is clicked.
  WhenShown(hall.desk.signCam, Hiding(police.Poster));
  hall.desk.finish.onClick.Add(Showing(police.Poster));

  auto& crime = couple.OnArrival<CriminalEvent>();
  crime.criminal = jake.animator;
  crime.source = jake.source;
  crime.evilLauhgh = voice::EvilLaugh(jake.voice);
  crime.hapticSource = day.level.Add<HapticSource>(haptic::kHeavy);
  Object& answer = Script(jake, "That's my twin. Now, where do you keep the cake?", CriminalEvent::kAnswerSeconds,
                          crime.bubbleSuspicious, crime.bubbleClip);
  ShowWith(answer, AddCloseUp(hall.root, kGroomX));
  crime.arrestTimeline = AddArrest(hall, couple, "Oh, crumbs!");
  AddInterrogation(day, hall.root, crime);

  // This cut scene waits for the approve button. Jake's bubble shows from 0.2 to 2.5 and the
  // guests gasp at 0.8.
  Timeline& gloat = AddCutScene(couple.scripts, "gloat");
  gloat.clip.Show(*jake.Say("A whole bakery! All mine! 🍰").bubble, 0.2f, 2.5f)
      .At(0.8f, Reacting(hall.guests, Reaction::Gasp));
  const Answer arrest{"Arrest", Call(crime, &CriminalEvent::Arrest), hue::kRed, Emoji{"🚨"}};
  // Approving does two things in order: it tells the event, then starts the gloating.
  const Answer approve{"Approve", InOrder({Call(crime, &CriminalEvent::Approve), Showing(gloat.GetObject())}),
                       hue::kGreen, icon::Tick()};
  const Answer ask{"Haven't I seen you?", Call(crime, &CriminalEvent::Suspicious), hue::kBlue, Emoji{"🤨"}};
  // The arrest and approve answers are shared by both choices. The question is offered just in the
  // first, so the second leaves a plain decision.
  crime.suspiciousUI = AddChoice(couple.scripts, "", {ask, arrest, approve});
  crime.arrestUI = AddChoice(couple.scripts, "", {arrest, approve});
}

}  // namespace vow
