/*
 * Drives the making of a man, from a spoken welcome through the head, body and outfit stages to a
 * closing wave. Each stage is a coroutine on the flow, and the confirm buttons lead from one to
 * the next. Within the head and body stages, a tapped potion becomes its rack's `selectedPotion`;
 * the rack then flies the syringe to it and on to the man, and arms it with `canPush`. Holding a
 * finger runs the push clip, whose end calls `ChangeBodyPart`. That swaps the part and clears the
 * selection, which frees the rack for another tap.
 */
#include "game/minigames/craft/made_man/CreateYourMan.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/EntranceEffect.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"
#include "game/core/shapes/Staging.h"

namespace vow {

// The scientist

Routine CreateYourManController::Intro() {
  startCam->Hide();
  tavroCam->Show();
  co_await Seconds(2);
  GameManager::instance->SpeedTimeButtonOpen();
  const Speaker scientist{tavroAnim, tavroSource};
  co_await Say(scientist, UI1, clip1, kLine1Seconds, Hold::KeepTalking);
  co_await Say(scientist, UI2, clip2, kLine2Seconds, Hold::KeepTalking);
  co_await Say(scientist, UI3, clip3, kLine3Seconds);
  co_await Seconds(1);

  SetOff(*TavroTrasnform, *tavroAnim, *TavroWalkTransform, kWalkSeconds, 1);
  gameCam->Show();
  tavroCam->Hide();
  co_await Seconds(2);
  GameManager::instance->SpeedTimeEnd();
  // The stage runs on the flow, which outlives him.
  Require<CYM_GameFlow>().StartHeadEdit();
  // Two of the five walking seconds have passed already, so this waits the other three. The head
  // stage starts meanwhile, while he is still on his way out.
  co_await Seconds(kWalkSeconds - 2);
  tavroAnim->SetBool("Walk", false);
  TavroTrasnform->Hide();
}

// The stages

void CYM_GameFlow::StartHeadEdit() {
  if (head_.Take()) StartRoutine(HeadEdit());
}

void CYM_GameFlow::StartBodyEdit() {
  if (body_.Take()) StartRoutine(BodyEdit());
}

void CYM_GameFlow::StartChooseClothes() {
  if (clothes_.Take()) StartRoutine(ChooseClothes());
}

void CYM_GameFlow::HandWave() {
  if (wave_.Take()) StartRoutine(Wave());
}

void CYM_GameFlow::ConfirmHead() {
  confirmHeadBTN->Hide();
  StartBodyEdit();
}

void CYM_GameFlow::ConfirmBody() {
  confirmBodyBTN->Hide();
  // The rack goes at once with the tap. `ChooseClothes` hides it again, which covers a start that
  // doesn't come through this button.
  bodyPotions->Hide();
  StartChooseClothes();
}

void CYM_GameFlow::ConfirmOutfit() { HandWave(); }

Routine CYM_GameFlow::HeadEdit() {
  co_await Seconds(headTimer);
  headCam->Show();
  // With the default `headTimer` of 1, the rack rises 1 + 2 = 3 seconds after the stage was
  // started.
  co_await Seconds(kRackDelay);
  headPotions->Show();
}

Routine CYM_GameFlow::BodyEdit() {
  headPotions->Hide();
  // Without this, the tutorial's body potions would never become tappable.
  if (tutorial && tutorial->isTutPlaying) tutorial->SelectPotTut2();
  co_await Seconds(bodyTimer);
  bodyCam->Show();
  // `EditsHead` reads this camera, and `Inject` asks it before `EditsBody`. Left shown, it would
  // send the body potions to the head.
  headCam->Hide();
  co_await Seconds(kRackDelay);
  bodyPotions->Show();
  tween::MoveX(*syringe, kSyringeAsideX, 2);
}

Routine CYM_GameFlow::ChooseClothes() {
  bodyPotions->Hide();
  co_await Seconds(outfitTimer);
  outfitCam->Show();
  HideAll({bodyCam, headCam});
  co_await Seconds(kRackDelay);
  outfitPanel->Show();
}

Routine CYM_GameFlow::Wave() {
  // Must come before `SaveObjects`, which records what is shown at that moment: a bare body among
  // the saved parts is stored as hidden.
  HideAll(bodies);
  handWaveCam->Show();
  HideAll({outfitCam, outfitPanel});
  // Saved as he stands now, dressed, before any later video can touch him.
  saveCharacter->SaveObjects();
  co_await Seconds(kWaveDelay);
  playerAnim->SetTrigger("HandWave");
  FinishMinigame(*this, true, kWinDelay);
}

// The racks and their potions

void CYM_PotionsController::OnStart() { gameflow = Require<CYM_GameFlow>(); }

// Turns the selection into one injection. All the rack's potions lose their colliders while one is
// selected and get them back when it is cleared.
void CYM_PotionsController::OnUpdate() {
  for (const Ref<Object>& potion : potions) {
    if (auto* collider = potion->TryGet<Collider>()) collider->SetEnabled(!selectedPotion);
  }
  if (!selectedPotion) {
    // Reset here and not at the end of `Inject`, because the selection outlasts that routine until
    // the push is done. An earlier reset would inject the same potion again on the next frame.
    isPlayingAction = false;
  } else if (!isPlayingAction) {
    StartRoutine(Inject());
  }
}

// Takes 1 + 2 + 1 = 4 seconds from the start until the syringe can be pushed. It needs a selected
// potion, which `OnUpdate` has checked.
Routine CYM_PotionsController::Inject() {
  isPlayingAction = true;
  Object& syringe = *gameflow->syringe;
  const Object& from = *selectedPotion->Get<CYM_ThePotion>().syringeTarget;
  tween::Move(syringe, from.Position(), kFlySeconds);
  tween::Rotate(syringe, from.Euler(), kFlySeconds);
  co_await Seconds(kFlySeconds);

  auto& controller = syringe.Get<CYM_SyringeController>();
  controller.anim->SetTrigger("Pull");
  injectPullSFX->Play();
  co_await Seconds(kPullSeconds);

  // Read once, before the flight, and handed to the syringe below, so that the place it flies to
  // and the part it changes agree even if the cameras swap on the way.
  const bool head = gameflow->EditsHead(), body = gameflow->EditsBody();
  if (head) {
    tween::Move(syringe, gameflow->headEnjectTarget->Position(), kFlySeconds);
    tween::Rotate(syringe, gameflow->headEnjectTarget->Euler(), kFlySeconds);
  } else if (body) {
    tween::Move(syringe, gameflow->bodyEnjectTarget->Position(), kFlySeconds);
    tween::LocalRotate(syringe, gameflow->bodyEnjectTarget->LocalEuler(), kFlySeconds);
  }
  co_await Seconds(kFlySeconds);

  controller.anim->SetTrigger("Push");
  controller.headChange = head;
  controller.bodyChange = body;
  // With neither stage camera shown, the syringe has no target and stays unarmed.
  controller.canPush = head || body;
}

void CYM_ThePotion::OnStart() {
  // The rest position comes from the entrance effect, not from where the potion is now. Both the
  // bob and `Settle` are measured from it.
  startPos = GetObject().Get<EntranceEffect>().StartPose().position;
  potionController = GetObject().Parent()->FindInParents<CYM_PotionsController>();
  // The search also finds a hidden tutorial, so having one doesn't mean that it is playing. Hence
  // the separate test of `isTutPlaying`.
  tutorialController = Find<CYM_TutorialController>(Search::IncludeHidden);
  if (!tutorialController || !tutorialController->isTutPlaying) return;
  // The first hint is for the head rack's potions only, not for a rack that comes later.
  const auto& first = tutorialController->firstPotions;
  if (std::ranges::any_of(first, [this](const Ref<CYM_ThePotion>& potion) { return potion.Get() == this; }))
    tutorialController->SelectPotTut();
}

void CYM_ThePotion::Settle() { tween::LocalMove(GetObject(), startPos, kBobSeconds); }

void CYM_ThePotion::OnUpdate() {
  // Repeated each frame because `PickHint` shows its hint after a delay, which can end later than
  // the tap that made the hint needless.
  if (clicked && tutorialController) HideAll({tutorialController->selectPotTut, tutorialController->selectPotTut2});
}

void CYM_ThePotion::OnPress() {
  // The colliders go off only at the rack's next update, so a second tap before that is stopped
  // here.
  if (!canSelect || potionController->selectedPotion) return;
  if (tutorialController && tutorialController->isTutPlaying) tutorialController->HoldForEnjectTut();
  Object& potion = GetObject();
  tween::LocalMoveY(potion, startPos.y + kBob, kBobSeconds);
  // The potion rises for 0.5 seconds and stays up for 2.2, so it starts down at 2.7, shortly
  // before the syringe's flight and pull end at about 3.
  Invoke(&CYM_ThePotion::Settle, kBobSeconds + kBobHold);
  potionController->selectedPotion = potion;
  // Keeps the player from leaving the stage in the middle of an injection. `Change` shows the
  // right button again.
  HideAll({potionController->gameflow->confirmBodyBTN, potionController->gameflow->confirmHeadBTN});
  Require<CYM_SyringeController>().liquid->materials.at(0).color = potionColor;
  clicked = true;
}

// The syringe

void CYM_SyringeController::OnStart() {
  gameflow = Require<CYM_GameFlow>();
  tutorialController = Find<CYM_TutorialController>(Search::IncludeHidden);
}

// The finger sets the plunger's speed, 0.5 while held and 0 otherwise, so a push may be made in
// several holds. The sound is restarted if it runs out during a hold.
void CYM_SyringeController::OnUpdate() {
  if (!canPush) return;
  const PointerState pointer = LevelPointer();
  if (pointer.down) haptics->Play();
  if (pointer.down || pointer.held) {
    if (!source->IsPlaying()) source->Play();
    anim->SetFloat(kPlungerMotion, kPushMotion);
  } else {
    Release();
  }
}

void CYM_SyringeController::Release() {
  source->Stop();
  haptics->Stop();
  anim->SetFloat(kPlungerMotion, 0);
}

void CYM_SyringeController::ChangeBodyPart() {
  // Lets one injection change the man once: a further event is ignored until `Inject` arms the
  // syringe again.
  if (!canPush) return;
  canPush = false;
  // `OnUpdate` no longer sets the speed once `canPush` is off, so the clip is kept running here
  // even if the finger lifts. `Change` stops it at its end.
  anim->SetFloat(kPlungerMotion, kPushMotion);
  source->Stop();
  if (headChange || bodyChange) StartRoutine(Change(headChange));
  // The routine has its own copy of `headChange`, so clearing the flags now doesn't affect it.
  headChange = bodyChange = false;
  haptics->Stop();
}

Routine CYM_SyringeController::Change(bool head) {
  haptics->Stop();
  if (tutorialController) tutorialController->HideHoldHint();
  auto& rack = (head ? gameflow->headPotions : gameflow->bodyPotions)->Get<CYM_PotionsController>();
  const auto& potion = rack.selectedPotion->Get<CYM_ThePotion>();
  // Copied before the wait, so that the swap afterwards doesn't have to go through the potion.
  const Ref<Object> part = potion.bodyPart, eye = potion.eye;
  gameflow->playerAnim->SetTrigger(head ? "Head" : "Body");
  co_await Seconds(kChangeDelay);

  HideAll(head ? gameflow->heads : gameflow->bodies);
  // A head without eyes of its own therefore leaves all of the flow's `eyes` hidden.
  if (head) HideAll(gameflow->eyes);
  part->Show();
  if (head && eye) eye->Show();
  // Frees the rack, so the player can try another potion before confirming.
  rack.selectedPotion = {};
  (head ? gameflow->confirmHeadBTN : gameflow->confirmBodyBTN)->Show();
  tween::MoveX(GetObject(), CYM_GameFlow::kSyringeAsideX, kAsideSeconds);
  anim->SetFloat(kPlungerMotion, 0);
}

// The hints

void CYM_TutorialController::HoldForEnjectTut() {
  HideAll({selectPotTut, selectPotTut2});
  // The hint is due 4.5 seconds after the tap, about half a second after the syringe can first be
  // pushed.
  StartRoutine(HoldHint());
}

// Takes the hint and the list by value, since a coroutine keeps such copies through its waits. For
// the body rack, with the default `bodyTimer`, the rack rises after 3 seconds and the hint comes
// at 7.
Routine CYM_TutorialController::PickHint(Ref<Object> hint, std::vector<Ref<CYM_ThePotion>> potions, float delay) {
  co_await Seconds(delay);
  hint->Show();
  for (const Ref<CYM_ThePotion>& potion : potions) potion->canSelect = true;
}

Routine CYM_TutorialController::HoldHint() {
  co_await Seconds(kHoldDelay);
  // Only while the syringe waits for the push: one that is already done needs no hint.
  if (Require<CYM_SyringeController>().canPush) holdForEnjectTut->Show();
}

void CYM_TutorialController::HideHoldHint() { holdForEnjectTut->Hide(); }

// The stout build

void CYM_AnimationOverrideAndSyringePosSpecial::OnStart() {
  gameflow = Require<CYM_GameFlow>(Search::IncludeHidden);
  // Must be read before the first `OnUpdate`, which overwrites the flow's target.
  syringeDefBodyPos = gameflow->bodyEnjectTarget;
}

void CYM_AnimationOverrideAndSyringePosSpecial::OnUpdate() {
  // Set each frame, because a body potion can change the build at any injection. `Inject` reads
  // the target as its flight to the man begins.
  gameflow->bodyEnjectTarget = fatBody->IsShown() ? syringeFatBodyPos : syringeDefBodyPos;
}

// The outfit

CYM_ChooseClothe::CYM_ChooseClothe() {
  video = {.placement = "CreateYourMan", .event = "man_goldsuit_select", .reports = VideoReports::ShowAttributionEvent};
  offersTicket = true;
  ticketBuysOnce = true;
}

void CYM_ChooseClothe::Apply(int option) {
  // Options aren't kinds: option 0 is `kDirty`, but option 1 falls through to `kNormal`, which is
  // slot 2 of `clothes` and `hairs`.
  const int kind = option == kPremium ? kGold : option == 0 ? kDirty : kNormal;
  for (const Type& type : types) {
    // Only the drawing is switched off. The body stays active, since that is how the second loop,
    // now and at the next fitting, knows which build was chosen.
    type.body->Get<MeshRenderer>().SetEnabled(false);
    HideAll(type.hairs);
  }
  HideAll(allClothes);
  // A second pass, so that no later type's hiding undoes what an earlier one has shown.
  for (const Type& type : types) {
    if (type.body->IsActive()) {
      ShowAll(type.clothes[kind]);
      for (std::size_t piece = 0; piece < type.clothes[kind].size(); ++piece)
        LogInfo("{} {} Clothe", type.name, kKindNames[kind]);
    }
    // Tested apart from the body, as the chosen head and build may belong to different types.
    if (type.face->IsActive()) type.hairs[kind]->Show();
  }
}

void CYM_ChooseClothe::Confirmed() {
  // From now on a video watched for anything else must not undress him.
  AdManager::RewardedVideoCompleted.Remove(*this, &PremiumPicker::OnRewardedVideoCompleted);
  Require<CYM_GameFlow>().ConfirmOutfit();
}

// The saved man

void CYM_SaveCharacter::OnStart() {
  if (load && !loaded_) LoadObjects();
}

void CYM_SaveCharacter::SaveObjects() {
  // The index is the key, so reordering `parts` would give old saves to other parts.
  for (std::size_t i = 0; i < parts.size(); ++i) Prefs().SetInt(fmt::format("Object{}", i), parts[i]->IsShown());
  Prefs().Flush();
}

void CYM_SaveCharacter::LoadObjects() {
  loaded_ = true;
  shownParts.clear();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Without a save, indices 0 to 3 are shown and 4 onwards hidden.
    const bool shown = Prefs().GetInt(fmt::format("Object{}", i), int(i) < kShownByDefault) == 1;
    parts[i]->SetActive(shown);
    if (shown) shownParts.push_back(parts[i]);
  }
  bad = std::ranges::any_of(shownParts, [](const Ref<Object>& part) { return part->tag == kBadPartTag.name; });
}

bool CYM_SaveCharacter::IsBad() {
  // May run before `OnStart`, which then doesn't load again. Loading also shows and hides the
  // parts, even when `load` is off.
  if (!loaded_) LoadObjects();
  return bad;
}

// What each needs of the scene

void CreateYourManController::CheckWiring(Wiring& wiring) const {
  wiring.Need(TavroTrasnform, "TavroTrasnform");
  wiring.Need(TavroWalkTransform, "TavroWalkTransform");
  wiring.Need(startCam, "startCam");
  wiring.Need(tavroCam, "tavroCam");
  wiring.Need(gameCam, "gameCam");
  wiring.Need(tavroSource, "tavroSource");
  wiring.Line(UI1, clip1, kLine1Seconds, "UI1");
  wiring.Line(UI2, clip2, kLine2Seconds, "UI2");
  wiring.Line(UI3, clip3, kLine3Seconds, "UI3");
  wiring.Gesture(tavroAnim, "Talk");
  wiring.Gesture(tavroAnim, "Walk");
}

void CYM_GameFlow::CheckWiring(Wiring& wiring) const {
  // Only the first pair is spelled out; the element type is deduced from it, and the other braces
  // convert to it. `tutorial` is absent because `BodyEdit` allows for none.
  for (const auto& [link, field] : {std::pair{headPotions, "headPotions"},
                                    {bodyPotions, "bodyPotions"},
                                    {syringe, "syringe"},
                                    {player, "player"},
                                    {confirmHeadBTN, "confirmHeadBTN"},
                                    {confirmBodyBTN, "confirmBodyBTN"},
                                    {outfitPanel, "outfitPanel"},
                                    {headEnjectTarget, "headEnjectTarget"},
                                    {bodyEnjectTarget, "bodyEnjectTarget"},
                                    {headCam, "headCam"},
                                    {bodyCam, "bodyCam"},
                                    {outfitCam, "outfitCam"},
                                    {handWaveCam, "handWaveCam"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(chooseClothe, "chooseClothe");
  wiring.Need(saveCharacter, "saveCharacter");
  for (const char* gesture : {"Head", "Body", "HandWave"}) wiring.Gesture(playerAnim, gesture);
  wiring.Holds(!heads.empty() && !bodies.empty(), "heads and bodies to change");
}

void CYM_ThePotion::CheckWiring(Wiring& wiring) const {
  wiring.Need(syringeTarget, "syringeTarget");
  wiring.Need(bodyPart, "bodyPart");
  // `OnStart` takes the rest position from this effect without a test.
  wiring.Holds(GetObject().TryGet<EntranceEffect>() != nullptr, "an entrance effect, whose start is its rest");
  wiring.Holds(GetObject().TryGet<Collider>() != nullptr, "a collider to be tapped");
}

void CYM_SyringeController::CheckWiring(Wiring& wiring) const {
  wiring.Need(source, "source");
  wiring.Need(haptics, "haptics");
  wiring.Need(liquid, "liquid");
  for (const char* clip : {"Pull", "Push"}) wiring.Gesture(anim, clip);
}

void CYM_ChooseClothe::CheckWiring(Wiring& wiring) const {
  PremiumPicker::CheckWiring(wiring);
  for (const Type& type : types) {
    wiring.Need(type.body, "a body");
    wiring.Need(type.face, "a face");
    for (const Ref<Object>& hair : type.hairs) wiring.Need(hair, "a hair for each outfit");
    wiring.Holds(type.body->TryGet<MeshRenderer>() != nullptr, "a drawn bare body");
  }
}

}  // namespace vow
