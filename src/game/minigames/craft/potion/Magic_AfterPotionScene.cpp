/*
 * Plays the ending as one timed routine, from the colour in the bottle to the win or loss. The
 * result is read from gameWin once, at the start, and then decides the bottle's colour, the
 * bride's gesture, the groom's new look and what FinishMinigame is told. The tweens run beside the
 * routine, which keeps in step with them by waiting for the same constants.
 */
#include "game/minigames/craft/potion/Magic_AfterPotionScene.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/minigames/craft/potion/MagicPotion.h"

namespace vow {
namespace {

constexpr Color kRightBrew{0, 0, 1, 1}, kWrongBrew{1, 0, 0, 1};

}  // namespace

void Magic_AfterPotionScene::OnStart() { StartRoutine(Ending(references->gameWin)); }

Routine Magic_AfterPotionScene::Ending(bool right) {
  std::vector<Material> materials = tube->materials;
  for (Material& material : materials) material.color = right ? kRightBrew : kWrongBrew;
  tube->materials = materials;
  co_await Seconds(kLookSeconds);

  Animator& bride = woman->Children().at(0)->Get<Animator>();
  bride.SetBool("Walk", true);
  tween::Face(*woman, pourTargetPos->Position(), kFaceSeconds);
  tween::Move(*woman, pourTargetPos->Position(), kWalkSeconds).OnComplete(*this, [this] {
    // The turn starts as the walk ends and takes 0.25 s, so it is over within the 1 s stop before
    // she pours.
    tween::Rotate(*woman, pourTargetPos->Euler(), kTurnSeconds);
  });
  co_await Seconds(kWalkSeconds);
  bride.SetBool("Walk", false);
  co_await Seconds(kStopSeconds);
  // Win is set before the trigger, so that it already holds the result when Pour fires.
  bride.SetBool("Win", right);
  bride.SetTrigger("Pour");
  co_await Seconds(kPourSeconds);

  // The change comes 7 s after the start: 2 s of looking, 2 of walking, 1 of standing and 2 of
  // pouring.
  TheCameraRig().Shake();
  if (right) {
    correctVfx->Show();
    // Hiding comes first, so a part that is in both lists ends up shown.
    for (const Ref<Object>& part : allParts) part->Hide();
    for (const Ref<Object>& part : handsomeParts) part->Show();
  } else {
    falseVfx->Show();
    man->Hide();
    frog->Show();
  }
  FinishMinigame(*this, right, kPanelSeconds);
}

void Magic_AfterPotionScene::CheckWiring(Wiring& wiring) const {
  wiring.Need(references, "references");
  for (const auto& [link, name] : {std::pair{man, "man"},
                                   {frog, "frog"},
                                   {correctVfx, "correctVfx"},
                                   {falseVfx, "falseVfx"},
                                   {pourTargetPos, "pourTargetPos"},
                                   {woman, "woman"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(tube, "tube");
  wiring.Holds(!handsomeParts.empty() && !allParts.empty(), "his two looks");
  // Returning here keeps the line below from reading a first child that is not there.
  if (!woman || woman->Children().empty()) return wiring.Holds(false, "the bride's animator on her first child");
  const Ref<Animator> bride = woman->Children()[0]->TryGet<Animator>();
  for (const char* gesture : {"Walk", "Win", "Pour"}) wiring.Gesture(bride, gesture);
}

}  // namespace vow
