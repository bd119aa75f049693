/*
 * Stages a wedding of thieves who try to bribe the officiant. One ThiefWedding holds the spoken
 * lines and two choices, and its methods, called by the buttons, move the talk along. Props and
 * cut-scenes hang on bubbles and buttons instead: coins land with an offer, loot falls out during
 * a denial, and an approval plays the robbery. The sack, the two bribes and the cut-scenes are
 * shared between these branches, so they are made before the actions that use them.
 */
#include "content/cast/stories/ShadyCouple.h"
#include "content/ceremony/special/CrookedCouple.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Riches.h"
#include "game/ceremony/special/ThiefWedding.h"

namespace vow {
namespace {

/// Has `thing` hop into the sack, and vanish there.
Action Pocketing(Ref<Object> thing, Ref<Object> sack) {
  // Works out the landing point when the hop starts, not when the action is made, so the thing
  // heads for wherever the sack then is. It is hidden only on landing.
  const Action hop = [thing, sack] {
    tween::Jump(*thing, sack->ToWorld({0, 0.45f, 0}), 0.8f, 1, 0.7f).OnComplete(Hiding(thing));
  };
  return InOrder({Sounding(sfx::Whoosh()), hop});
}

/// Coins that land on the desk as `line` is spoken, `x` from the couple file.
Object& AddBribe(const HallSet& set, Object& line, float x) {
  // Placed from the couple file's resting place, so the coins stay beside it if the desk changes.
  // Calls with 0.37 and -0.37 put the two bribes on opposite sides.
  Object& coins =
      AddModel(*set.root, "coin stacks", props::CoinStacks, set.desk.fileRest->Position() + Vec3(x, -0.1f, -0.42f));
  // Hidden at first, so that the pop and its sound come when the line is shown.
  coins.Hide();
  coins.Add<PopIn>().sound = sfx::CoinShower();
  WhenShown(line, Showing(coins));
  return coins;
}

}  // namespace

void ShadyGroomDay(Scene& scene) {
  using Thief = ThiefWedding;
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const StoryHall hall = BuildStoryHall(day, {cast::ShadyGroom(), 34, {{{"Works nights"}, {"Sticky fingers", false}}}},
                                        {cast::ShadyBride(), 31, {{{"Loves jewels"}, {"Getaway driver", false}}}});
  const Actor &sly = hall.man, &ruby = hall.woman;
  // A child of the groom, so it moves with him as he walks in.
  Object& sack = AddModel(*sly.root, "swag sack", props::SwagSack, {-0.1f, 0.5f, -0.33f}, {0, 180, -30});
  AddEffect(*ruby.root, effect::Sparkles(), {0, 1.5f, 0}, 0.8f);
  ruby.animator->SetRest("Sassy");
  Object& onSly = AddCloseUp(day.level, kGroomX + 0.12f);
  auto& thief = day.level.Add<Thief>();
  CastCouple(thief, hall);
  hall.WalkIn(day.level, 2.4f);

  ShowWith(Script(sly, "Lovely hall! Is that stamp solid gold? Any guard dogs?", ThiefWedding::kOpening1Seconds,
                  thief.manTalkBubble, thief.mafiaclip1),
           onSly);
  Object& offer = Script(sly, "Here's 100 coins. Marry us quick, before those sirens get closer.", 6,
                         thief.manTalkBubble2, thief.mafiaclip2);
  Object& bribe = AddBribe(hall.set, offer, 0.37f);
  // Tied to the bubble of the offer, the siren starts as he mentions it; it loops in case the
  // sound is shorter than the line.
  auto& siren = day.level.AddChild("siren").Add<AudioSource>(sfx::SirenLoop());
  siren.loop = siren.playOnShow = true;
  siren.volume = 0.3f;
  ShowWith(offer, siren.GetObject());

  thief.evilLaugh = voice::EvilLaugh(sly.voice);
  Script(sly, "The coins are chocolate. Thanks for the stamp! 🍫", ThiefWedding::kLineSeconds, thief.manTalkBubble3,
         thief.mafiaclip3);
  // The stamp goes at 1 second and the quill at 1.7, and the guests gasp at 2.2, once the stamp's
  // hop of 0.7 seconds is over and the quill is still in the air.
  Timeline& robbery = AddCutScene(day.level, "robbery");
  robbery.clip.At(1, Pocketing(hall.set.desk.stamp, sack))
      .At(1.7f, Pocketing(hall.set.desk.quill, sack))
      .At(2.2f, Reacting(hall.guests, Reaction::Gasp));
  // Both approvals, at 100 and at 150, use this one action, so the theft looks the same either
  // way.
  const Action robbed = Showing(robbery.GetObject());
  thief.NarrativeUI1 = AddChoice(day.level, "Something seems a little off...",
                                 {{"Approve for 100", InOrder({Call(thief, &Thief::Approve100), robbed})},
                                  {"You look like a thief", Call(thief, &Thief::LookLikeThief)}});

  Object& denial = Script(sly, "A thief? Me? The mask is for my hay fever!", ThiefWedding::kLineSeconds,
                          thief.manTalkBubble4, thief.mafiaclip4);
  // The candlestick appears at 1.5 seconds, peaks at 1.9 and lands at 2.3. The full turn ends and
  // the clang sounds at that same 2.3, so a change to the fall means changing all three.
  Timeline& slip = AddCutScene(day.level, "slip");
  Object& loot = AddModel(slip.GetObject(), "candlestick", props::Candlestick);
  slip.clip.Show(loot, 1.5f)
      .Move(loot, {{1.5f, {0.8f, 1.1f, 0.3f}},
                   {1.9f, {0.7f, 1.8f, -0.5f}, Ease::OutQuad},
                   {2.3f, {0.68f, 0.91f, -1.48f}, Ease::InQuad}})
      .Turn(loot, {{1.5f, {}}, {2.3f, {0, 0, 360}, Ease::Linear}})
      .At(2.3f, InOrder({Sounding(sfx::MetalDrop()), Reacting(hall.guests, Reaction::Gasp)}));
  WhenShown(denial, Showing(slip.GetObject()));
  ShowWith(Script(ruby, "He's so generous! He found this crown in a museum. 👑", ThiefWedding::kLineSeconds,
                  thief.womanTalkBubble, thief.womanclip1),
           AddCloseUp(day.level, -kGroomX));
  Object& raise = Script(sly, "Hush, dear. Let's say 150, and you never saw us.", ThiefWedding::kLineSeconds,
                         thief.manTalkBubble5, thief.mafiaclip5);
  // Kept as a reference because the refusal below takes it back again.
  Object& secondBribe = AddBribe(hall.set, raise, -0.37f);

  Script(sly, "Your loss! We'll be back after closing time.", ThiefWedding::kLineSeconds, thief.manTalkBubble6,
         thief.womanclip2);
  Timeline& refusal = AddCutScene(day.level, "refusal");
  // He pockets both bribes, one after the other, and the guests clap once he has them. This branch
  // is reached only from the second choice, after the raised offer has been made.
  refusal.clip.At(0.8f, Pocketing(bribe, sack))
      .At(1.4f, Pocketing(secondBribe, sack))
      .At(3.6f, Reacting(hall.guests, Reaction::Clap));
  // The event's method runs first and the cut-scene is shown after it, on either button.
  thief.NarrativeUI2 =
      AddChoice(day.level, "His last offer...",
                {{"Approve for 150", InOrder({Call(thief, &Thief::Approve150), robbed})},
                 {"No deal. Get out!", InOrder({Call(thief, &Thief::Reject), Showing(refusal.GetObject())})}});
}

}  // namespace vow
