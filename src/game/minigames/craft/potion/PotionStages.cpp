/*
 * Takes the player through the brewing, each stage starting the next. A potion pours drops until
 * its painter is done, goes back to the shelf and calls in the first spoon. A spoon with openBowl
 * set then brings out the bowl, the pestle and the second spoon; the pestle crushes the skulls,
 * empties the bowl into the water and calls in the second spoon, which raises the finished brew
 * and shows the ending. The stages share their targets, the list of skulls and gameWin through
 * Magic_References, which must exist before any of them runs.
 */
#include "game/minigames/craft/potion/PotionStages.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/shapes/EntranceEffect.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/ProcessIndicators.h"
#include "game/core/shapes/Staging.h"
#include "game/minigames/craft/potion/MagicPotion.h"

namespace vow {
namespace {

Magic_References& Refs() { return *Magic_References::instance; }

}  // namespace

// The potion

void Magic_PotionMovementController::OnStart() {
  tutorialController = Require<Magic_TutorialController>();
  // Kept before any pick moves the potion, since ResetTransforms brings it back to this pose.
  shelf_ = LocalPose::Of(GetObject());
  if (!pouringSpawnTarget) pouringSpawnTarget = GetObject().Children().at(0);
}

void Magic_PotionMovementController::OnPress() {
  // A potion that has given its colour cannot be picked again.
  if (isTransformReseted) return;
  Magic_TutorialController& tutorial = *tutorialController;
  if (tutorial.isPlayingTut && !std::exchange(isSelectTutDone_, true)) StartRoutine(tutorial.PourTut());
  // The first pick alone decides the ending.
  if (!Refs().gameWin && correctPotion) Refs().gameWin = true;
  grip_.Grab(GetObject());
  held_ = true;
  // Each press starts the wait for a drop anew.
  untilDrop_ = kFirstDropSeconds;
  // Once the potion is in its pouring pose, a press only takes a new grip.
  if (canMove) return;
  const Object& pose = *Refs().potionActionTarget;
  tween::Move(GetObject(), pose.Position(), kToPourSeconds).OnComplete(*this, [this] { canMove = true; });
  tween::Scale(GetObject(), pose.LocalScale(), kToPourSeconds);
  GetObject().Get<Magic_Painter>().SetEnabled(true);
  for (const Ref<Object>& potion : Refs().allPotions) {
    if (potion.Get() == &GetObject()) continue;
    // With the other potions' colliders off, the first pick stays the only one.
    if (auto* collider = potion->TryGet<Collider>()) collider->SetEnabled(false);
  }
}

void Magic_PotionMovementController::OnRelease() {
  held_ = false;
  // A potion let go on its way to the pose has not been tilted yet, so there is nothing to turn
  // back.
  if (canMove) tween::LocalRotate(GetObject(), ToEuler(shelf_.rotation), kTiltSeconds);
}

void Magic_PotionMovementController::OnUpdate() {
  auto& painter = GetObject().Get<Magic_Painter>();
  // This stands before the check of held_, because a drop still falling can complete the colour
  // after the potion is let go.
  if (painter.isPaintingDone && !isTransformReseted) ResetTransforms();
  if (!held_ || isTransformReseted) return;
  // The pointer is asked as well, so that a release away from the potion still ends the pour.
  if (!Pointer().held) return OnRelease();  // Let go off the potion.

  if ((untilDrop_ -= Time().delta) <= 0) {
    PouringAction();
    // Adding the interval keeps the part of the frame that ran over: at 0.12 s between drops, a
    // count of -0.02 becomes 0.10. A frame makes one drop at most, and drops fall even before the
    // pose is reached.
    untilDrop_ += Refs().potionPourAmount;
  }
  if (!canMove) return;
  Magic_TutorialController& tutorial = *tutorialController;
  isPourTutDone_ |= tutorial.isPlayingTut;
  tutorial.pourTut->Hide();
  // A hint still waiting to come up has been overtaken by the drag.
  StopAllRoutines();
  if (GetObject().Euler() != Refs().potionActionTarget->Euler())
    tween::Rotate(GetObject(), Refs().potionActionTarget->Euler(), kTiltSeconds);
  grip_.Slide(GetObject(), Refs().PotionDraggingSmoothness, Refs().potionBounds);
}

void Magic_PotionMovementController::PouringAction() {
  // The drop hangs beside the potion, not under it, so it does not follow the drag or the tilt.
  Object& drop = Instantiate(Refs().drop, GetObject().Parent());
  drop.SetPosition(pouringSpawnTarget->Position());
  drop.SetRotation(pouringSpawnTarget->Rotation());
  auto& reference = drop.Get<Magic_PotionPourReference>();
  auto& painter = GetObject().Get<Magic_Painter>();
  reference.painter = painter;
  // This marks it as a drop: the water counts it as it enters and then destroys it. Without the
  // mark it would be taken for a spoon and ignored.
  reference.isSpawned = true;
  // The drop's trail takes the ingredient's colour.
  if (auto* trail = drop.Children().empty() ? nullptr : drop.Children()[0]->TryGet<MeshRenderer>()) {
    std::vector<Material> materials = trail->materials;
    for (Material& material : materials) material.color = painter.targetColor;
    trail->materials = materials;
  }
}

void Magic_PotionMovementController::ResetTransforms() {
  // Set first, as it turns away later presses and keeps OnUpdate from running this twice. OnUpdate
  // then also returns before its StopAllRoutines, so the mixer hint started below survives.
  isTransformReseted = true;
  held_ = false;
  canMove = false;
  if (auto* collider = GetObject().TryGet<Collider>()) collider->SetEnabled(false);
  // The old tweens go before the new ones start. A flight to the pouring pose left running would
  // fight the way home and set canMove again at its end.
  tween::KillAll(GetObject());
  tween::LocalRotate(GetObject(), ToEuler(shelf_.rotation), kToPourSeconds);
  tween::Scale(GetObject(), shelf_.scale, kToPourSeconds);
  tween::LocalMove(GetObject(), shelf_.position, kToPourSeconds).OnComplete(*this, [] {
    Refs().spoon1->Get<Magic_SpoonMovement>().GetActionPosition();
  });
  Magic_TutorialController& tutorial = *tutorialController;
  if (tutorial.isPlayingTut) StartRoutine(tutorial.MixerTut(1.5f));
}

void Magic_PotionMovementController::CheckWiring(Wiring& wiring) const {
  wiring.Holds(GetObject().TryGet<Magic_Painter>() != nullptr, "the potion's own ingredient");
  wiring.Holds(GetObject().TryGet<Collider>() != nullptr, "a collider to pick it by");
  // HandOver sends every potion off through its EntranceEffect, the unused ones too.
  wiring.Holds(GetObject().TryGet<EntranceEffect>() != nullptr, "its way on and off the shelf");
  wiring.Holds(bool(pouringSpawnTarget) || !GetObject().Children().empty(), "a spout");
}

// The spoons

void Magic_SpoonMovement::OnStart() {
  tutorialController = Require<Magic_TutorialController>();
  rest_ = LocalPose::Of(GetObject());
}

void Magic_SpoonMovement::GetActionPosition() {
  const Object& pose = *Refs().spoontActionTarget;
  // Dragging and painting wait for the landing, so a spoon still in the air colours nothing.
  tween::Jump(GetObject(), pose.Position(), 2, 1, kJumpSeconds).OnComplete(*this, [this] {
    canMove = true;
    painter->SetEnabled(true);
    tutorialController->mixerTut->Show();
  });
  tween::Rotate(GetObject(), pose.Euler(), 0.25f);
}

void Magic_SpoonMovement::OnUpdate() {
  // This runs on every frame after the colour is done; HandOver keeps the spoon still each time
  // but passes the game on only once.
  if (painter->isPaintingDone) HandOver();
  const PointerState pointer = LevelPointer();
  if (pointer.down && !isDone) {
    grip_.Grab(GetObject());
    // Stirring takes a press made while the spoon is in the water.
    isMoving = canMove;
  }
  if (pointer.held && canMove) {
    // Started only when silent, or the sound would begin again on every frame of the drag.
    if (!source->IsPlaying()) {
      source->Play();
      hapticSource->Play();
    }
    tutorialController->mixerTut->Hide();
    grip_.Slide(GetObject(), Refs().spoonDraggingSmoothness, Refs().spoonBounds);
  }
  if (!pointer.held) {
    isMoving = false;
    if (source->IsPlaying()) {
      source->Stop();
      hapticSource->Stop();
    }
  }
  // The water ripples round the spoon while it stirs, and lies still otherwise.
  const float ripple = isMoving ? 1 + 0.12f * std::sin(float(Time().now) * 18) : 1;
  // While stirring, x and z swing between 0.88 and 1.12 of full size, nearly three times a second.
  waweMakerObj->SetLocalScale(Vec3(ripple, 1, ripple));
}

void Magic_SpoonMovement::HandOver() {
  canMove = false;
  isMoving = false;
  source->Stop();
  hapticSource->Stop();
  // What stands above may repeat; the moves and routines below must start a single time.
  if (!handedOver_.Take()) return;
  isDone = true;
  tween::LocalMove(GetObject(), rest_.position, kReturnSeconds);
  tween::LocalRotate(GetObject(), ToEuler(rest_.rotation), kReturnSeconds);
  if (openBowl) {
    for (const Ref<Object>& potion : Refs().allPotions) {
      auto& effect = potion->Get<EntranceEffect>();
      // The routine is started on the potion's own effect, not on this spoon, which CloseThis
      // hides a second later.
      effect.StartRoutine(effect.OutMovement(Refs().outMoveTargetReference->Position()));
    }
    StartRoutine(CloseThis());
  } else {
    StartRoutine(RaiseThePotion());
  }
}

Routine Magic_SpoonMovement::CloseThis() {
  co_await Seconds(1);
  Refs().bowl->Show();
  Refs().pestle->Show();
  Refs().spoon2->Show();
  GetObject().Hide();
}

Routine Magic_SpoonMovement::RaiseThePotion() {
  co_await Seconds(kRiseSeconds);
  Refs().finalPotionVFX->Show();
  // The potion picked first decides which brew appears, however well the rest was done.
  Object& brew = Refs().gameWin ? *Refs().correctPotion : *Refs().falsePotion;
  brew.Show();
  tween::Move(brew, Refs().finalPotionTarget->Position(), kBringSeconds);
  co_await Seconds(kBringSeconds);
  canvasss->Hide();
  co_await Seconds(kFadeAfter);
  co_await FadeSwap(2, kSwapAfter);
  // The ending stands beside the minigame, so that hiding this one leaves it playing.
  manTransformationScene->Show();
  Require<ProcessIndicators>().CloseProcess();
  miniGame->Hide();
}

void Magic_SpoonMovement::CheckWiring(Wiring& wiring) const {
  wiring.Need(painter, "painter");
  wiring.Need(source, "source");
  wiring.Need(hapticSource, "hapticSource");
  wiring.Need(waweMakerObj, "waweMakerObj");
  // The water ignores anything without this tag, so an untagged spoon would stir without effect.
  wiring.Tagged(Ref(GetObject()), kPourTag);
  // A spoon that opens the bowl does not reach RaiseThePotion, so it can do without the links
  // below.
  if (openBowl) return;
  wiring.Need(manTransformationScene, "manTransformationScene");
  wiring.Need(miniGame, "miniGame");
  wiring.Need(canvasss, "canvasss");
  wiring.Holds(!manTransformationScene || !miniGame || !manTransformationScene->IsUnder(*miniGame),
               "the ending beside the minigame, not under it");
}

// The pestle

void Magic_PestleMovement::OnStart() {
  tutorialController = Require<Magic_TutorialController>();
  StartRoutine(tutorialController->SkullSelectTut());
  fa->GetObject().Parent()->Show();
  fa->fillAmount = 0;
  // A copy of the whole list, since the shared one loses each skull as it is hit and DestroyBowl
  // still needs them all.
  allSkulls_ = Refs().skulls;
  // At least one, so that the bar's division in OnUpdate also holds with no skulls.
  skullCount_ = std::max<std::size_t>(allSkulls_.size(), 1);
}

void Magic_PestleMovement::OnUpdate() {
  // The emptied list ends the stage; the flag keeps this from starting again on later frames.
  if (Refs().skulls.empty() && !isSkullsChecked) {
    isSkullsChecked = true;
    StartRoutine(BowlTargetPos());
    GetObject().Get<Collider>().SetEnabled(false);
    canMove = false;
    tween::MoveX(GetObject(), kLeaveX, kLeaveSeconds);
    StartRoutine(tutorialController->MixerTut(7));
    source->Stop();
    Refs().cloudVFX->Hide();
    fa->GetObject().Parent()->Hide();
  }
  // Two hits out of five skulls fill the bar to 0.4.
  fa->fillAmount = faValue / float(skullCount_);

  Magic_TutorialController& tutorial = *tutorialController;
  const PointerState pointer = LevelPointer();
  if (pointer.down && !isDone) {
    if (tutorial.isPlayingTut && !std::exchange(isTutPlayed_, true)) StartRoutine(tutorial.SkullMixTut());
    grip_.Grab(GetObject());
    if (!canMove && !posing_) {
      // Not cleared again, so further presses on the way do not start the move over.
      posing_ = true;
      const Object& pose = *Refs().pestleActionTarget;
      tween::Move(GetObject(), pose.Position(), kIntoPoseSeconds).OnComplete(*this, [this] {
        canMove = true;
        // The move has carried the pestle away from where the press gripped it, so the grip is
        // taken again for the drag.
        grip_.Grab(GetObject());
      });
      tween::Rotate(GetObject(), pose.Euler(), kIntoPoseSeconds);
    }
  }
  if (pointer.held && !isDone) {
    tutorial.skullSelectInfo->Hide();
    tutorial.skullSelectTut->Hide();
    if (canMove) {
      if (!source->IsPlaying()) source->Play();
      Refs().cloudVFX->Show();
      grip_.Slide(GetObject(), Refs().pestleDraggingSmoothness, Refs().pestleBounds);
    }
  }
  if (pointer.up) {
    Refs().cloudVFX->Hide();
    source->Stop();
  }
}

void Magic_PestleMovement::OnTriggerEnter(Collider& other) {
  Object& skull = other.GetObject();
  if (!other.HasTag(kSkullTag)) return;
  tutorialController->skullMixTut->Hide();
  auto& skulls = Refs().skulls;
  const auto found = std::ranges::find_if(skulls, [&](const Ref<Object>& one) { return one.Get() == &skull; });
  // Each skull counts once.
  if (found == skulls.end()) return;
  skulls.erase(found);
  if (auto* own = skull.TryGet<AudioSource>()) {
    if (!boneCrushSFXS.empty()) own->clip = boneCrushSFXS[std::size_t(Rng().Range(0, int(boneCrushSFXS.size())))];
    own->Play();
  }
  hapticSource->Play();
  faValue += 1;
  // Crushed flat where it lay.
  tween::Scale(skull, skull.LocalScale() * Vec3(1.3f, 0.35f, 1.3f), 0.15f);
}

Routine Magic_PestleMovement::BowlTargetPos() {
  isDone = true;
  canMove = false;
  co_await Seconds(1);
  Object& bowl = *Refs().bowl;
  const Object& pose = *Refs().bowlActionTarget;
  tween::Scale(bowl, pose.LocalScale(), kTipSeconds);
  tween::Jump(bowl, pose.Position(), 1, 1, kTipSeconds);
  co_await Seconds(kTipSeconds);
  tween::Rotate(bowl, pose.Euler(), 1);
  // The bowl takes a second to tip, and DestroyBowl waits out that second before anything slides.
  StartRoutine(DestroyBowl());
}

Routine Magic_PestleMovement::DestroyBowl() {
  co_await Seconds(1);
  // The crumbs slide out into the water, each with its splash.
  const Vec3 water = Refs().waterRenderer->GetObject().Position();
  for (const Ref<Object>& crumb : allSkulls_) {
    // Taken out of the bowl first, so that the crumbs stay with the water when the bowl leaves.
    crumb->SetParent(Refs().waterRenderer->GetObject().Parent());
    tween::Move(*crumb, water + Vec3(Rng().Range(-0.15f, 0.15f), -0.1f, Rng().Range(-0.15f, 0.15f)), 0.5f)
        .Ease(Ease::InQuad)
        .OnComplete(*crumb, [crumb] { crumb->Hide(); });
  }
  auto& bowlPainter = Refs().bowl->Get<Magic_Painter>();
  // The painter fills the bowl's bar and ManuelPaint colours the water. Started together, both
  // take 2 s, which the wait below covers before the bowl moves off.
  bowlPainter.isManual = true;
  Require<Magic_PourCollisionDetection>().ManuelPaint();
  co_await Seconds(2);
  tween::MoveX(*Refs().bowl, kBowlLeaveX, kLeaveSeconds);
  co_await Seconds(1);
  // The second spoon jumps in 3 s after the fill began, once the water has its new colour.
  Refs().spoon2->Get<Magic_SpoonMovement>().GetActionPosition();
}

void Magic_PestleMovement::CheckWiring(Wiring& wiring) const {
  wiring.Need(source, "source");
  wiring.Need(fa, "fa");
  wiring.Need(hapticSource, "hapticSource");
  wiring.Holds(!boneCrushSFXS.empty(), "crunches");
  wiring.Holds(GetObject().TryGet<Collider>() != nullptr, "a collider to hit the skulls with");
}

}  // namespace vow
