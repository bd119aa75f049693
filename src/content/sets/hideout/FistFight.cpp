/*
 * Stages the fight between the heroine and a guard. Both figures stand under one hidden object
 * that also holds the fight component, so showing it brings them on together. Each fighter's
 * animator events lead to a component on that fighter's root, which knows the fight and the
 * opponent's animator. Both figures must therefore exist before their blows are joined.
 */
#include "content/cast/Heroine.h"
#include "content/cast/stories/MafiaFolk.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/widgets/Bars.h"
#include "content/kit/widgets/HintHand.h"
#include "content/kit/widgets/Screens.h"
#include "content/kit/widgets/SpeechBubble.h"
#include "content/sets/hideout/Hideout.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vow {
namespace {

/// Where they square up: between the broken chair and the boss's desk, she from the left.
constexpr Vec3 kHerSpot{-0.5f, 0, -2.7f}, kHisSpot{0.52f, 0, -2.7f};

/// Joins `fighter`'s blows to the fight, landing on `opponent`.
void AddBlows(const Figure& fighter, MafiaFight& fight, bool isEnemy, const Ref<Animator>& opponent) {
  auto& events = fighter.root->Add<MafiaAnimatorEvents>();
  events.isEnemy = isEnemy;
  events.mafiaFight = fight;
  events.enemyAnimator = opponent;
  events.source = fighter.root->Add<AudioSource>();
  events.punchSFX = sfx::Punch();
  events.kickSFX = sfx::Kick();
  // The names are those of events in the fighter's clips, so a blow is dealt when the animation
  // gets to it and not when it is asked for.
  fighter.animator->On("Punch", Call(events, &MafiaAnimatorEvents::Punch));
  fighter.animator->On("Kick", Call(events, &MafiaAnimatorEvents::Kick));
}

void AddBars(Object& level, MafiaFight& fight) {
  Object& screen = AddScreen(level, "fight screen");
  // His bar is the panel that the fight shows and hides, and hers hangs under it.
  const Bar his = AddBar(screen, "his health", AtTop(0, 300, {620, 60}), hue::kRed, Emoji{"😠"});
  his.root->Hide();
  KeepBubblesOff(*his.root);
  const Bar hers = AddBar(*his.root, "her health", {.at = {0, -96}, .size = {620, 60}}, hue::kPink, Emoji{"💪"});
  fight.enemyHB = his.fill;
  fight.playerHB = hers.fill;
  fight.tutorial = AddHint(screen, {.move = HintMove::Mash, .at = {160, -320}, .caption = "Tap to fight"});
  fight.tutorial->Hide();
}

}  // namespace

FistFight AddFistFight(const Hideout& hideout, Object& level) {
  Object& stage = hideout.root.AddChild("fist fight");
  stage.Hide();
  auto& fight = stage.Add<MafiaFight>();

  // A yaw of 90 turns her towards +x and his 270 turns him towards -x, so they face each other
  // 1.02 apart.
  const Figure heroine = BuildHeroine(stage, kHerSpot, 90);
  fight.mainCharacter = heroine.animator;
  fight.charMain = heroine.root;

  Object& body = stage.AddChild("fight guard", kHisSpot, {0, 270, 0});
  const Figure guard = BuildFigure(body, cast::Henchman(0));
  // Centred at half its height, so that the box stands on the floor.
  AddBoxCollider(body, {0.6f, 1.8f, 0.5f}, {0, 0.9f, 0});
  AddKinematicBody(body);
  fight.enemyCharacter = guard.animator;

  AddBlows(heroine, fight, false, guard.animator);
  AddBlows(guard, fight, true, heroine.animator);
  // Needs the component that AddBlows has just put on the guard. The heroine's own events are left
  // without this reference.
  guard.root->Get<MafiaAnimatorEvents>().charWoman = heroine.root;
  AddBars(level, fight);

  // Level with the fighters' midpoint and 4.6 back from them, still inside the room, which ends at
  // z = -7.5. It hangs under the hideout, so showing the stage does not show it too.
  Object& camera = AddHiddenCamera(hideout.root, "fight camera", {0, 1.5f, -7.3f}, {0, 1.05f, -2.7f}, 50, 0);
  fight.fightCam = camera;
  return {fight, stage, camera};
}

}  // namespace vow
