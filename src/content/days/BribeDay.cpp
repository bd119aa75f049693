/*
 * Stages a day with an ordinary couple and then one whose groom offers gold, after a visit from
 * the boss who warns of it. The offer is a two-line talk on the couple's arrival; its second line
 * brings out the gold, and a choice follows. Each answer calls BribePart and starts its own
 * parting scene, and in both the groom takes the gold away again.
 */
#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/stories/BribingCouple.h"
#include "content/ceremony/CutScenes.h"
#include "content/ceremony/special/Visitor.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Riches.h"
#include "content/screens/Day.h"
#include "game/ceremony/TalkScripts.h"
#include "game/ceremony/special/BribePart.h"

namespace vow {
namespace {

/// In front of their file.
constexpr Vec3 kOnTheDesk{0, 0.92f, -2.02f};

/// Whichever the answer, he leaves with his gold: it hops after him, `leaves` seconds in.
Action AddParting(const Couple& couple, Object& gold, const std::string& words, float speaks, float leaves) {
  // The scene is built now but plays only when the returned action shows it. The remark's second
  // time is half a second past the gold's exit, so 4.9 gives 5.4 and 2.6 gives 3.1.
  Timeline& parting = AddCutScene(couple.scripts, "parting");
  AddRemark(parting, speaks, leaves + 0.5f, couple.man.Say(words, 2));
  // The gold is held through a Ref because the snatch runs long after this function returns. It is
  // hidden only when the hop has finished, so the whole jump can be seen.
  const Action snatch = [link = Ref(gold)] {
    tween::Jump(*link, {2.4f, 0.6f, 0}, 0.7f, 1, 0.9f).OnComplete(*link, Hiding(link));
  };
  parting.clip.At(leaves, InOrder({snatch, Sounding(sfx::Whoosh())}));
  return Showing(parting.GetObject());
}

}  // namespace

void BribeDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const Hall hall = BuildHall(day);
  hall.AddCouple(cast::CoupleOf("Arjun"));
  const Couple couple = hall.AddCouple(cast::BribingCouple());
  const Actor& lord = couple.man;
  couple.woman.animator->SetRest("Sassy");

  auto& bribe = day.level.Add<BribePart>();
  bribe.judgement = hall.part;
  StageVisit(day, hall, bribe,
             {.visitor = cast::Boss(),
              .firstLine = "I hear that someone means to bribe you today. In MY hall!",
              .secondLine = "We never take gold. However shiny. However much our roof leaks..."});

  // Runs from this couple's arrival, not from the start of the day, so the first couple passes
  // without it.
  auto& talk = couple.OnArrival<EventTalkScript>();
  talk.twoTalk = true;
  talk.anim = lord.animator;
  talk.TalkerSource = lord.source;
  Script(lord, "No need to read our file. Dreadfully dull. All lies.", talk.timerFortalk1, talk.bubble1, talk.clip1);
  Object& offer =
      Script(lord, "Oops! I seem to have dropped ALL this gold. 😉", talk.timerFortalk2, talk.bubble2, talk.clip2);
  Object& gold = AddModel(couple.scripts, "briefcase", props::Briefcase, kOnTheDesk, {0, 8, 0});
  // Out of sight until the second line appears. The hook on `offer` then shows it and makes the
  // guests gasp at the same moment.
  gold.Hide();
  gold.Add<PopIn>().sound = sfx::CoinShower();
  AddEffect(gold, effect::Sparkles(), {0, 0.2f, 0}, 0.4f);
  WhenShown(offer, InOrder({Showing(gold), Reacting(hall.guests, Reaction::Gasp)}));

  // Each answer builds a parting scene of its own around the same gold. After an approval he waits
  // 3.2 seconds before he speaks, against 0.3 after a refusal.
  const Action take = InOrder(
      {Call(bribe, &BribePart::Approve), AddParting(couple, gold, "Did I say you could KEEP it? Ta-ta!", 3.2f, 4.9f)});
  const Action refuse = InOrder({Call(bribe, &BribePart::SecondRejcet), Sounding(sfx::Applause()),
                                 AddParting(couple, gold, "But it ALWAYS works!", 0.3f, 2.6f)});
  // One choice object is stored in both scripts, so the talk and the bribe part refer to the same
  // buttons. Both actions have to exist before it is made.
  talk.narrativeUI = bribe.narrativeUI1 = AddChoice(
      couple.scripts, "", {{"Refuse", refuse, hue::kBlue, Emoji{"😇"}}, {"Take it", take, hue::kGold, Emoji{"💰"}}});
}

}  // namespace vow
