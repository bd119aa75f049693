/*
 * Builds a walk through the park followed by a hearing in the hall, where a groom arrives with two
 * brides. On the way a doctor hands over the love gun. In the hall, one controller owns the talk:
 * the day function gives it the bubbles, clips and choices, and the choice buttons call back into
 * its methods. The love scan is added last, from the actors and the controller made before it.
 */
#include "content/cast/Cast.h"
#include "content/cast/stories/TwoBrides.h"
#include "content/ceremony/StoryHall.h"
#include "content/ceremony/special/LoveScan.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Science.h"
#include "content/runner/Walk.h"
#include "content/runner/WalkStops.h"
#include "game/minigames/investigation/two_brides/Marry2WomanController.h"
#include "game/runner/Runner_MinigameEvent.h"

namespace vow {
namespace {

/// The love doctor waits in the park with her love gun for the heroine, who will need it in the hall: a groom has
/// brought two brides.
void AddDoctorsStop(const Walk& walk) {
  const TalkingStop doctor = AddTalkingStop(walk, Park::kSecondClearing, cast::Doctor(),
                                            {"Officiant! A groom at the hall today has brought TWO brides!",
                                             "Take my love gun. It sees whose heart is truly his. 💘"});
  Runner_MinigameEvent& stop = doctor.event;
  Object& gun = AddModel(doctor.talker.Socket(Side::Right), "handed love gun", props::LoveGun, {0, 0.02f, 0.04f});
  gun.SetLocalScale(0.5f);
  stop.gun = gun;
  Object& her = *walk.heroine.root;
  // The gun's goal and the heart burst share one offset from her root, 0.95 up and 0.4 ahead.
  // Change them together, or the burst will appear away from the gun.
  stop.gunTransform = her.AddChild("in her hands", {0, 0.95f, 0.4f});
  stop.gunVFX = AddHiddenEffect(her, effect::HeartBurst(), {0, 0.95f, 0.4f}, 0.6f);
  SoundOnShow(*stop.gunVFX, sfx::Magic());
  // The call is appended, so whatever is already in the exit list stays and comes before it.
  stop.ExitEvent.emplace_back(Call(stop, &Runner_MinigameEvent::MarryTwoWoman));
}

}  // namespace

void TwoBridesDay(Scene& scene) {
  using Wedding = Marry2WomanController;
  const Walk walk =
      BuildWalk(BuildDay(scene), {.name = "rose", .grass = 0x8ED86A, .leaves = 0x4FA86A, .blossom = 0xFF7AB0});
  AddCoins(walk, 5, 6);
  AddGift(walk, Park::kFirstClearing, "“Two brides? Bring a big umbrella. Love, the pigeons.”");
  AddCoins(walk, 27, 7);
  AddDoctorsStop(walk);
  AddCoins(walk, 53, 5);

  const Day& day = walk.indoors;
  const HallRoom room = BuildHallRoom(day);
  const Party trio = AddParty(
      room, {{cast::Greedy(), 0, 0.2f}, {cast::TrueBride(), -0.62f, 0, true}, {cast::CakeBride(), 0.62f, 0, true}});
  // These indexes follow the order of the list above: groom, true bride, cake bride. Reordering
  // that list would give the lines and love scores to the wrong people.
  const Actor &hank = trio.people[0], &daisy = trio.people[1], &crystal = trio.people[2];
  FillFile(room, {"Hank", "38", {{cast::Good("Generous"), cast::Bad("Greedy")}}},
           {"Daisy & Crystal", "26 & 30", {{cast::Good("Two brides"), cast::Bad("Two brides")}}});

  // The wedding begins when its part of the day is shown, at the end of the walk.
  Object& hallPart = day.level.AddChild("two brides' wedding");
  auto& wedding = hallPart.Add<Wedding>();
  wedding.couple = trio.root;
  wedding.walkPose = room.set.spots.judging;
  wedding.TalkerSource = hank.source;
  wedding.WomanSource = daisy.source;
  Object& onHank = AddCloseUp(trio.lines, 0);
  // The length of each line comes from the controller's own constants, so the spoken lines and the
  // controller share one set of times. The close-up on Hank is tied to the bubble and appears with
  // it.
  ShowWith(Script(hank, "Hi! I'm Hank, and these are my two brides!", Wedding::kManTalk1Seconds, wedding.manBubble1,
                  wedding.clip1),
           onHank);
  // Both brides react as this bubble appears, and their gestures give a first hint: Daisy's is
  // "Love", Crystal's is "Shrug".
  WhenShown(Script(hank, "Marry me to both of them, please. Double the cake!", Wedding::kManTalk2Seconds,
                   wedding.manBubble2, wedding.clip2),
            InOrder({Gesturing(daisy.animator, "Love"), Gesturing(crystal.animator, "Shrug")}));
  wedding.narrativeUI1 = AddChoice(day.level, "Two brides?!",
                                   {{"Ask the brides", Call(wedding, &Wedding::AskWomanForMarriage)},
                                    {"That's illegal!", Call(wedding, &Wedding::SayThisIsIllegal)}});

  Script(daisy, "I love Hank with all my heart! 💕", Wedding::kWomanTalkSeconds, wedding.womanBubble,
         wedding.womanclip1);
  Script(crystal, "I love... the cake. And Hank. Sure. 🍰", Wedding::kWoman2TalkSeconds, wedding.woman2Bubble,
         wedding.womanclip2);
  Script(hank, "Illegal? But I love them both exactly the same!", Wedding::kReplySeconds, wedding.manBubble3,
         wedding.clip3);
  // The second choice is wired like the first, but its second button refuses the wedding.
  wedding.narrativeUI2 = AddChoice(day.level, "Only one can be his bride.",
                                   {{"Choose only one", Call(wedding, &Wedding::SayOnlyChooseOne)},
                                    {"No wedding today", Call(wedding, &Wedding::RejectMarriage)}});
  Script(hank, "Only one?! Then let your love gun choose!", Wedding::kReplySeconds, wedding.manBubble4, wedding.clip4);

  // The scores settle what the scan can reveal: 91 for Daisy against 23 for Crystal, in keeping
  // with what the two brides say.
  AddLoveScan(day, room, wedding, {.man = hank, .woman = daisy, .woman2 = crystal, .womanLove = 91, .woman2Love = 23});
}

}  // namespace vow
