/*
 * Stages a mob boss's forced wedding, with two henchmen behind the couple and two choices that
 * decide how it ends. The first choice either stands up for the bride or approves the match, and
 * the second either rescues her or gives in. The controller holds the bubbles and clips, while
 * timelines made here move the henchmen, the close-ups and the guests. Those timelines start when
 * their objects are shown, so each is tied to a bubble or a choice.
 */
#include "content/cast/Cast.h"
#include "content/cast/stories/MafiaFolk.h"
#include "content/ceremony/special/CrookedCouple.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Instruments.h"
#include "game/ceremony/special/MafiaLevelController.h"

namespace vow {
namespace {

using Boys = std::array<Figure, 2>;

/// Where a boy stands once he is past the chairs: a step out from behind the couple.
Vec3 PostOf(const Figure& boy) { return {std::copysign(0.94f, boy.root->LocalPosition().x), 0, -0.8f}; }

// The order matters: the first boy gets the violin and the second folds his arms, and later
// gestures pick them out by index.
Boys AddBoys(const StoryHall& hall) {
  Boys boys{BuildFigure(hall.couple, cast::Henchman(0), {-0.82f, 0, -0.95f}, 8),
            BuildFigure(hall.couple, cast::Henchman(1), {0.82f, 0, -0.95f}, -8)};
  auto& fiddler = boys[0].root->Get<Poser>();
  fiddler.held =
      AddModel(AddUprightGrip(boys[0], Side::Right), "violin", props::Violin, {-0.06f, 0.24f, 0.12f}, {0, 180, 20});
  fiddler.carries = Held::Book;
  boys[1].animator->SetRest("ArmsFolded");
  return boys;
}

Action BothDo(const Boys& boys, const char* gesture) {
  return InOrder({Gesturing(boys[0].animator, gesture), Gesturing(boys[1].animator, gesture)});
}

/// A hidden ending in which the boys follow their boss out, `after` seconds in.
Timeline& AddEnding(const Day& day, const Boys& boys, float after) {
  // PostOf uses only the sign of a boy's x, so it gives the same post before and after he has
  // moved. Both leave 3.2 to the same side over 2.2 seconds: the boy at -0.94 ends at -4.14 and
  // the one at 0.94 at -2.26, so they keep their spacing.
  Timeline& ending = AddCutScene(day.level, "ending");
  for (const Figure& boy : boys) {
    const Vec3 place = PostOf(boy);
    const Vec3 door(place.x - 3.2f, 0, place.z);
    ending.clip.Move(*boy.root, {{after, place}, {after + 2.2f, door}});
    ending.Hold(*boy.animator, "Walk", after);
  }
  return ending;
}

}  // namespace

void MafiaDay(Scene& scene) {
  using Mafia = MafiaLevelController;
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const StoryHall hall =
      BuildStoryHall(day, {cast::MafiaBoss(), 52, {{{"Never forgets", false}, {"Makes offers", false}}}},
                     {cast::Florist(), 29, {{{"Green fingers"}, {"Wants to leave", false}}}});
  const Actor &don = hall.man, &stella = hall.woman;
  const Boys boys = AddBoys(hall);
  // Until the rescue changes it, whatever asks for her talking gesture gets the sad one.
  stella.animator->SetOverrides(Recast({{"Talk", "SadTalk"}}));
  Object& onDon = AddCloseUp(day.level, kGroomX);
  Object& onStella = AddCloseUp(day.level, -kGroomX);
  auto& mafia = day.level.Add<Mafia>();
  CastCouple(mafia, hall);

  Timeline& entrance = hall.WalkIn(day.level, 2.5f);
  for (const Figure& boy : boys) {
    // The boys walk on the spot relative to the couple, whose root carries them up the aisle. They
    // keep their narrow places until 2 seconds and then spread from 0.82 to 0.94 by 2.7, once they
    // are past the chairs.
    entrance.Hold(*boy.animator, "Walk", 0, 2.7f);
    entrance.clip.Move(*boy.root, {{2, boy.root->LocalPosition()}, {2.7f, PostOf(boy)}});
  }
  entrance.clip.At(0.4f, Reacting(hall.guests, Reaction::Gasp));

  Object& greeting = Script(don, "Nice hall you got here. Lotta breakable vases.",
                            MafiaLevelController::kOpening1Seconds, mafia.manTalkBubble, mafia.mafiaclip1);
  ShowWith(greeting, onDon);
  Object& demand = Script(don, "Her papa owes me forty pizzas, so she's marrying me. Get stamping.", 6,
                          mafia.manTalkBubble2, mafia.mafiaclip2);
  // The bride reacts at the moment the boss makes his demand, though the bubble is his.
  WhenShown(demand, Gesturing(stella.animator, "FearLook"));
  mafia.NarrativeUI1 = AddChoice(day.level, "The bride is trembling...",
                                 {{"Let her go!", Call(mafia, &Mafia::SaveGirl)},
                                  {"What a lovely couple!", Call(mafia, &Mafia::ApproveMarriage)}});

  Object& threat = Script(don, "Careful. Knuckles brought his violin. And he can't play. 🎻", 4, mafia.manTalkBubble3,
                          mafia.mafiaclip3);
  WhenShown(threat, InOrder({Gesturing(boys[0].animator, "Nod"), Gesturing(boys[1].animator, "Coward"),
                             Reacting(hall.guests, Reaction::Gasp)}));
  Object& plea = Script(stella, "Help! I only came to deliver the flowers! 😰", MafiaLevelController::kLineSeconds,
                        mafia.womanTalkBubbleRescue, mafia.womanclip1);
  ShowWith(plea, onStella);
  Object& excuse = Script(don, "She's such a joker. Laugh, boys.", MafiaLevelController::kLineSeconds,
                          mafia.manTalkBubble4, mafia.mafiaclip4);
  Timeline& laughter = AddCutScene(day.level, "laughter");
  // The laugh waits 1.8 seconds into the excuse, so that it follows the boss's order to laugh.
  // Both boys move, but only the first one's voice is heard.
  laughter.clip.At(1.8f, InOrder({BothDo(boys, "Laugh"), Sounding(voice::Laugh(boys[0].voice))}));
  ShowWith(excuse, laughter.GetObject());

  Script(don, "Fine, no wedding. But I'll be back for YOU.", MafiaLevelController::kThreatSeconds, mafia.manTalkBubble5,
         mafia.mafiaclip5);
  Script(stella, "You're my hero! Do lock your door tonight. 💐", MafiaLevelController::kLineSeconds,
         mafia.womanTalkBubbleThanks, mafia.womanclip2);
  Timeline& rescue = AddEnding(day, boys, 4.5f);
  // The boss's close-up ends at 4.1 seconds, just before the boys set off at 4.5. The cheer and
  // the hearts follow from 5 seconds on.
  rescue.clip.Show(onDon, 0, 4.1f)
      .At(0.1f, Sounding(sfx::Shock()))
      .At(5,
          [animator = stella.animator] {
            // The animator is captured by value because this runs long after the function has
            // returned. It replaces the sad talk set above, so that her thanks don't look
            // frightened.
            animator->SetOverrides(Recast({{"Talk", "HappyTalk"}}));
          })
      .At(5, Reacting(hall.guests, Reaction::Cheer))
      .Show(AddHiddenEffect(*stella.root, effect::Hearts(), {0, 1.6f, 0}), 5.3f)
      .At(9.3f, Gesturing(stella.animator, "HappyJump"));

  mafia.mafiaClipEvilLaugh = voice::EvilLaugh(don.voice);
  Timeline& surrender = AddEnding(day, boys, 4.3f);
  surrender.clip.At(0.1f, InOrder({BothDo(boys, "Clap"), Sounding(sfx::Thunder())}));

  // Each answer first tells the controller what was chosen and then shows the timeline that goes
  // with it. The two endings must exist by now, since the actions refer to their objects.
  mafia.NarrativeUI2 = AddChoice(
      day.level, "What will you do?",
      {{"No wedding. She stays!", InOrder({Call(mafia, &Mafia::RescueGirl), Showing(rescue.GetObject())})},
       {"Whatever you say, Don", InOrder({Call(mafia, &Mafia::AcceptMafia), Showing(surrender.GetObject())})}});
}

}  // namespace vow
