/*
 * Takes one tool from its flight in to its flight out. OnEnable() starts the flight and OnStart()
 * makes the counter, which must exist before OnUpdate() reads it. OnUpdate() works the tool of the
 * chosen type from the pointer, and when the counter's ratio reaches 1 it starts
 * NexTextureDelay(), which shows the next tool or goes on to FinishLevel(). `isStarted_` allows
 * dragging only between the two flights, and `isChecked_` lets the ending start once.
 */
#include "game/runner/tattoo/TattoLevel_ToolController.h"

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/PaintSurface.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/ProcessIndicators.h"
#include "game/runner/HandBack.h"
#include "game/runner/tattoo/TattoLevel_ToolMovement.h"

namespace vow {

float TattoLevel_ToolController::Fill(int total, int count, int startValue, int factor) {
  // Nothing was left to do at the start, and the division below would be by zero.
  if (total == startValue) return 0;
  // Whole numbers, wide enough for any picture.
  const std::int64_t magnified = (std::int64_t(total) - count) * factor - startValue;
  return float(double(magnified) / double(std::int64_t(total) - startValue));
}

void TattoLevel_ToolController::CheckWiring(Wiring& wiring) const {
  wiring.Need(counted.surface, "counted.surface");
  wiring.Need(toolParent, "toolParent");
  wiring.Need(toolStartPosition, "toolStartPosition");
  wiring.Need(toolTargetPosition, "toolTargetPosition");
  wiring.Need(tut, "tut");
  wiring.Need(spongePainter, "spongePainter");
  wiring.Need(laserPainter, "laserPainter");
  wiring.Need(audioSource, "audioSource");
  wiring.Need(hapticSource, "hapticSource");
  if (toolType == ToolType::spray) wiring.Need(foamVFX, "foamVFX");
  if (toolType == ToolType::laser) wiring.Need(laserLight, "laserLight");
  if (!nextTool) {
    wiring.Gesture(anim, "Idle");
    wiring.Need(canvas, "canvas");
    wiring.Need(thanksCam, "thanksCam");
    wiring.Need(thanksBubble, "thanksBubble");
    wiring.Need(toolMesh, "toolMesh");
  }
  // A chain that comes back on itself never finishes.
  int links = 0;
  // A ring through this tool stops at `next == this`. One further on, such as A to B to C and back
  // to B, runs until `links` is 16 and fails the check after the loop.
  for (Ref<Object> tool = nextTool; tool && links < 16; ++links) {
    const auto* next = tool->TryGet<TattoLevel_ToolController>();
    wiring.Holds(next != nullptr && next != this, "each next tool is another tool");
    if (!next || next == this) break;
    tool = next->nextTool;
  }
  wiring.Holds(links < 16, "the tools come to an end");
  wiring.Holds(GetObject().FindInParents<MinigameEndCheck>() != nullptr, "the tools are inside a minigame's root");
}

void TattoLevel_ToolController::OnEnable() {
  StartRoutine(PainterController());
  tut->Show();
  toolParent->SetPosition(toolStartPosition->Position());
  // Dragging waits for the arrival, so that the finger and this tween do not both move the tool.
  tween::Move(*toolParent, toolTargetPosition->Position(), kFlySeconds).OnComplete([this] { isStarted_ = true; });
}

void TattoLevel_ToolController::OnStart() {
  changeCounter_ = &counted.surface->AddCounterFromNow(counted.watch, counted.tolerance);
  startValueFA_ = changeCounter_->Count();
  movement_ = Require<TattoLevel_ToolMovement>();
  Require<ProcessIndicators>().Process(processIndex);
}

// Both painters are shown for 0.08 s whatever the tool's type, then hidden until the pointer calls
// for one. The bar appears after that.
Routine TattoLevel_ToolController::PainterController() {
  laserPainter->Show();
  spongePainter->Show();
  co_await Seconds(kWarmUpSeconds);
  laserPainter->Hide();
  spongePainter->Hide();
  if (fillAm) fillAm->GetObject().Parent()->Show();
}

void TattoLevel_ToolController::OnUpdate() {
  movement_->canMove = isStarted_;
  switch (toolType) {
    case ToolType::spray:
      SprayController();
      break;
    case ToolType::sponge:
      SpongeController();
      break;
    case ToolType::laser:
      LaserController();
      break;
  }
  const int total = changeCounter_->Total();
  const int count = changeCounter_->Count();
  // The factor is looked up by the enum's value, so kFillFactor must keep the order of ToolType
  // and have an entry for each tool.
  if (fillAm) fillAm->fillAmount = Fill(total, count, startValueFA_, kFillFactor[int(toolType)]);
  // The ratio can stay at 1 through the flight out, and without the flag each of those frames
  // would start another ending.
  if (changeCounter_->Ratio() == 1 && !isChecked_) {
    isChecked_ = true;
    if (fillAm) fillAm->GetObject().Parent()->Hide();
    StartRoutine(NexTextureDelay());
  }
}

void TattoLevel_ToolController::SprayController() {
  const PointerState pointer = LevelPointer();
  if (pointer.down) {
    audioSource->Play();
    hapticSource->Play();
    foamVFX->Play();
    tut->Hide();
  }
  if (pointer.up) {
    audioSource->Stop();
    hapticSource->Stop();
    foamVFX->Stop();
  }
}

void TattoLevel_ToolController::SpongeController() {
  const PointerState pointer = LevelPointer();
  if (pointer.down) {
    spongePainter->Show();
    tut->Hide();
    audioSource->Play();
    hapticSource->Play();
  }
  if (pointer.up) {
    spongePainter->Hide();
    audioSource->Stop();
    hapticSource->Stop();
  }
}

void TattoLevel_ToolController::LaserController() {
  const PointerState pointer = LevelPointer();
  if (pointer.down) tut->Hide();
  // While held, the laser pulses again after 0.25 s of light and laserAmount of pause, 0.45 s by
  // default. A release sets canPaint at once, so a new press need not wait out the pause.
  if (pointer.held && canPaint) StartRoutine(LaserCloseUp());
  if (pointer.up) canPaint = true;
}

Routine TattoLevel_ToolController::LaserCloseUp() {
  hapticSource->Play();
  audioSource->Play();
  canPaint = false;
  laserLight->Show();
  laserPainter->Show();
  co_await Seconds(kPulseSeconds);
  laserLight->Hide();
  laserPainter->Hide();
  hapticSource->Stop();
  co_await Seconds(laserAmount);
  canPaint = true;
}

Routine TattoLevel_ToolController::NexTextureDelay() {
  LogInfo("Done!");
  // The last texel can change while the finger is still down, so sound and buzz end here without
  // waiting for a release.
  audioSource->Stop();
  hapticSource->Stop();
  // Tested because CheckWiring() asks for the foam only on the spray.
  if (foamVFX) foamVFX->Stop();
  movement_->ResetPosAndRot();
  isStarted_ = false;
  tween::Move(*toolParent, toolStartPosition->Position(), kFlySeconds);
  // As long as the flight out, so the tool is back at its start before the next one is shown.
  co_await Seconds(kFlySeconds);
  if (nextTool) {
    nextTool->Show();
    // Hiding comes last, because this routine runs on the very object it hides.
    GetObject().Hide();
  } else {
    StartRoutine(FinishLevel());
  }
}

Routine TattoLevel_ToolController::FinishLevel() {
  // Only the mesh goes: this object still has to run the thank-you and the hand-back.
  toolMesh->Hide();
  thanksCam->Show();
  anim->SetBool("Idle", true);
  co_await Seconds(kThanksSeconds);
  canvas->Hide();
  thanksBubble->Show();
  co_await Seconds(kBubbleSeconds);
  Require<ProcessIndicators>().CloseProcess();
  // The walk is given back 4.5 s after the tool is gone, 1.5 s of thanks and 3 s of bubble, once
  // the process display is closed.
  co_await HandBackToWalk(*this, GetObject().FindInParents<MinigameEndCheck>()->GetObject(),
                          HandBackOrder::ResumeThenHide);
}

}  // namespace vow
