/*
 * Runs the invitation day: choose a roll, cut it, choose a flower, fold the card. Confirm buttons
 * and animation events ask the flow for the next stage, and each request is taken once. In the cut
 * and the fold the finger does not set progress directly: a stroke the right way runs the
 * animators at speed 2, any other frame sets them to 0, and events in the clips say when a part is
 * done. The cutting and folding components stay disabled until their stage switches them on.
 */
#include "game/minigames/craft/invitation/Invitation.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialTweens.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

// The stages

void Invitation_GameFlow::StartCuttingStage() {
  if (cutting_.Take()) StartRoutine(CuttingStage());
}

void Invitation_GameFlow::StartChoosingFlowers() {
  if (flowers_.Take()) StartRoutine(ChoosingFlowers());
}

void Invitation_GameFlow::StartFoldThePaper() {
  if (folding_.Take()) StartRoutine(FoldThePaper());
}

Routine Invitation_GameFlow::CuttingStage() {
  co_await Seconds(1);
  startCam->Hide();
  cuttingCam->Show();
  // The cutter is switched on when the scissors land, since it moves them too and would work
  // against the jump.
  tween::Jump(*scissors, scissorsCutTarget->Position(), 1, 1, 1).OnComplete(*this, [this] {
    scissors->Get<Invitation_CutTheRoll>().SetEnabled(true);
  });
  roll->Get<Animator>().SetTrigger("Cut");
}

Routine Invitation_GameFlow::ChoosingFlowers() {
  scissors->Get<Invitation_CutTheRoll>().info->Hide();
  rollCutedPiece->Hide();
  roll2->Show();
  cuttingCam->Hide();
  selectFlowerCam->Show();
  co_await Seconds(1);
  // Started on the effect's own component and not awaited, so scissors and roll leave together
  // while this routine counts its own second.
  scissors->Get<EntranceEffect>().StartRoutine(scissors->Get<EntranceEffect>().DisableEffect());
  roll->Get<EntranceEffect>().StartRoutine(roll->Get<EntranceEffect>().DisableEffect());
  co_await Seconds(1);
  tween::Rotate(*roll2, paperFoldTarget->Euler(), 1);
  flowerTab->Show();
  co_await Seconds(1);
}

Routine Invitation_GameFlow::FoldThePaper() {
  co_await Seconds(1);
  flowerTab->Hide();
  // Until now strokes do not fold the card, so choosing a flower cannot start it.
  roll2->Get<Inivation_FoldThePaper>().SetEnabled(true);
  foldCam->Show();
  selectFlowerCam->Hide();
}

// The rolls

void Invitation_SelectARollManager::OnStart() { gameFlow = Require<Invitation_GameFlow>(); }

void Invitation_SelectARollManager::ConfirmBTN() {
  if (!confirmed_.Take()) return;
  for (const Ref<Object>& roll : allRolls) {
    // Thrown off, they can no longer be chosen.
    for (const Ref<Collider>& collider : roll->Get<Invitation_SelectARoll>().colls) collider->SetEnabled(false);
    auto& effect = roll->Get<EntranceEffect>();
    effect.StartRoutine(effect.DisableEffect());
  }
  gameFlow->StartCuttingStage();
}

void Invitation_SelectARoll::OnStart() {
  selectARollManager = GetObject().Parent()->Get<Invitation_SelectARollManager>();
  Invoke(&Invitation_SelectARoll::OpenTut, kHintDelay);
}

void Invitation_SelectARoll::OpenTut() {
  // A roll without a hint stops here, and its colliders are not switched on by this timer.
  if (!tut) return;
  if (info && !info->IsShown()) info->Show();
  tut->Show();
  for (const Ref<Collider>& collider : colls) collider->SetEnabled(true);
}

void Invitation_SelectARoll::OnPress() {
  // After the confirm the rolls are leaving the table; a press would pull them back and recolour
  // the paper already being cut.
  if (selectARollManager->IsConfirmed()) return;
  theRoll->Show();
  theRoll->Get<Animator>().SetTrigger("Open");
  if (tut) tut->Hide();
  for (const Ref<MeshRenderer>& piece : theRollPieces) tween::Tint(*piece, rollColor, 0.3f);
  // Sends the listed rolls home, so the one tapped before drops back. The chosen height is given
  // after this loop because the tapped roll may be in the list too.
  for (const Ref<Object>& roll : selectARollManager->allRolls) {
    tween::LocalMove(*roll, roll->Get<EntranceEffect>().StartPose().position, 0.25f);
  }
  tween::LocalMoveY(GetObject(), kChosenHeight, 0.25f);
  if (!confirmBTN->IsShown()) confirmBTN->Show();
}

// The cut

void Invitation_CutTheRoll::OnStart() {
  source = GetObject().Get<AudioSource>();
  ShowAll({tut, info});
}

void Invitation_CutTheRoll::OnUpdate() {
  const PointerState pointer = LevelPointer();
  if (pointer.down) tut->Hide();
  if (scrub_.Update(pointer, DragWay::Up)) {
    scissorsAnim->SetFloat("AnimSpeed", kAnimSpeed);
    rollAnim->SetFloat("AnimSpeed", kAnimSpeed);
    if (!source->IsPlaying()) source->Play();
    Object& blades = GetObject();
    // In a 0.02 s frame the blades go 0.1 * 0.02 = 0.002 along z. How far they get does not end
    // the cut; the clip's event does.
    blades.SetPosition(blades.Position() + Vec3(0, 0, moveSpeed * Time().delta));
  } else {
    source->Stop();
    // Speed 0 holds the clips where they are, so a cut left halfway goes on from there with the
    // next stroke.
    scissorsAnim->SetFloat("AnimSpeed", 0);
    rollAnim->SetFloat("AnimSpeed", 0);
  }
}

void Invitation_CutEndCheck::OnStart() { gameFlow = Require<Invitation_GameFlow>(); }

void Invitation_CutEndCheck::CutEnd() { gameFlow->StartChoosingFlowers(); }

// The fold

void Inivation_FoldThePaper::OnStart() {
  source = GetObject().Get<AudioSource>();
  rollAnim = GetObject().Get<Animator>();
  Invoke(&Inivation_FoldThePaper::Tutorial, 1);
}

void Inivation_FoldThePaper::Tutorial() {
  if (!info->IsShown()) info->Show();
  tut->Show();
}

void Inivation_FoldThePaper::OnUpdate() {
  const PointerState pointer = LevelPointer();
  // Hints return during the first fold only. A press cancels the one waiting: let go at 5 s it is
  // due at 7 s, and pressed again at 6.5 s it does not open.
  if (closeRight) {
    if (pointer.down) {
      tut->Hide();
      CancelInvoke();
    }
    if (pointer.up) Invoke(&Inivation_FoldThePaper::Tutorial, kHintReturn);
  }
  if (scrub_.Update(pointer, closeRight ? DragWay::Left : DragWay::Right)) {
    rollAnim->SetFloat("AnimSpeed", kAnimSpeed);
    // Finish() disables the source while this update goes on running, so a late stroke must not
    // start the loop again.
    if (source->IsEnabled() && !source->IsPlaying()) source->Play();
  } else {
    rollAnim->SetFloat("AnimSpeed", 0);
    source->Stop();
  }
}

void Inivation_FoldThePaper::CloseLeft() {
  if (!closedLeft_.Take()) return;
  // Turns the wanted stroke from left to right, and ends the hint handling in OnUpdate.
  closeRight = false;
  rollAnim->SetTrigger("CloseLeft");
  perfectTXT->Show();
  StartRoutine(HidePraise());
}

Routine Inivation_FoldThePaper::HidePraise() {
  co_await Seconds(kPraiseSeconds);
  perfectTXT->Hide();
}

void Inivation_FoldThePaper::OpenFlowerStage() {
  if (!folded_.Take()) return;
  StartRoutine(Finish());
}

Routine Inivation_FoldThePaper::Finish() {
  HideAll({tut, info});
  CancelInvoke();
  source->Stop();
  source->SetEnabled(false);
  perfectTXT->Show();
  co_await Seconds(kPraiseSeconds);
  perfectTXT->Hide();
  // Read before the lift, as the scene's position is the end of the fall: from y = 0.2 the ribbon
  // is put at 10.2, shown, and brought back to 0.2.
  const Vec3 place = ribbon->LocalPosition();
  ribbon->SetLocalPosition(place + kRibbonDrop * kUp);
  ribbon->Show();
  tween::LocalMove(*ribbon, place, 1).OnComplete(*this, [this] {
    vfx->Show();
    GetObject().Get<HapticSource>().Play();
  });
  // Covers the 1 s fall and leaves 0.5 s for the effects before the day ends.
  co_await Seconds(1.5f);
  FinishMinigame(*this, true, 0);
}

// The flower

Invitation_ChooseFlower::Invitation_ChooseFlower() {
  video = {.placement = "FlowerLecel", .event = "flower_select", .reports = VideoReports::ShowAttributionEvent};
  offersTicket = true;
}

void Invitation_ChooseFlower::Apply(int option) { ShowOnly({flower1, flower2, flower3}, option); }

void Invitation_ChooseFlower::Confirmed() { Require<Invitation_GameFlow>().StartFoldThePaper(); }

// What each needs of the scene

void Invitation_GameFlow::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{scissors, "scissors"},
                                    {rollCutedPiece, "rollCutedPiece"},
                                    {roll2, "roll2"},
                                    {flowerTab, "flowerTab"},
                                    {scissorsCutTarget, "scissorsCutTarget"},
                                    {paperFoldTarget, "paperFoldTarget"},
                                    {startCam, "startCam"},
                                    {cuttingCam, "cuttingCam"},
                                    {selectFlowerCam, "selectFlowerCam"},
                                    {foldCam, "foldCam"}}) {
    wiring.Need(link, field);
  }
  wiring.Gesture(roll ? roll->TryGet<Animator>() : nullptr, "Cut");
}

void Invitation_CutTheRoll::CheckWiring(Wiring& wiring) const {
  wiring.Gesture(scissorsAnim, "AnimSpeed");
  wiring.Gesture(rollAnim, "AnimSpeed");
  wiring.Need(Ref<AudioSource>(GetObject().TryGet<AudioSource>()), "its cutting loop");
}

void Inivation_FoldThePaper::CheckWiring(Wiring& wiring) const {
  // `rollAnim` and `source` are filled in OnStart, so the check takes them from the object itself.
  const Ref<Animator> own = GetObject().TryGet<Animator>();
  wiring.Gesture(own, "AnimSpeed");
  wiring.Gesture(own, "CloseLeft");
  wiring.Need(Ref<AudioSource>(GetObject().TryGet<AudioSource>()), "its folding loop");
  wiring.Need(Ref<HapticSource>(GetObject().TryGet<HapticSource>()), "its haptic source");
  for (const auto& [link, field] :
       {std::pair{ribbon, "ribbon"}, {perfectTXT, "perfectTXT"}, {tut, "tut"}, {info, "info"}, {vfx, "vfx"}}) {
    wiring.Need(link, field);
  }
}

}  // namespace vow
