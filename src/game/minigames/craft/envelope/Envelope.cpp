/*
 * Takes the player through the envelope day as a chain of timed coroutines: names, stickers,
 * envelope texture, merge, seal. Names and stickers count themselves into the manager on their
 * parent object, which polls that count each frame and asks the flow for the next stage. From
 * there the texture picker's confirm leads to the merge, and a last tap to the seal. Pieces placed
 * on the letter become its children, so they travel with it.
 */
#include "game/minigames/craft/envelope/Envelope.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

// The stages

Routine Envolpe_GameFlow::PlaceNames() {
  co_await Seconds(3);
  names->Show();
  startCam->Hide();
}

void Envolpe_GameFlow::PlaceStickers() {
  if (stickers_.Take()) StartRoutine(StickersIn());
}

Routine Envolpe_GameFlow::StickersIn() {
  co_await Seconds(1);
  stickers->Show();
}

void Envolpe_GameFlow::ChooseEnvolpeTexture() {
  // Two callers can ask for this, the full sticker count and the fold tap; the first one takes the
  // stage, so the letter flies off a single time.
  if (texture_.Take()) StartRoutine(TextureStage());
}

Routine Envolpe_GameFlow::TextureStage() {
  co_await Seconds(1.5f);
  // The flight runs beside the routine: it takes 2 s, and the waits below add up to 1 + 1 = 2 s,
  // so the letter is tucked away about when the panel shows. It is hidden before it is moved,
  // which keeps the jump into the envelope out of sight.
  tween::MoveX(*paper, kLetterAway, 2).OnComplete(*this, [this] {
    paper->Hide();
    paper->SetParent(envolpe.Get());
    // A local pose counts from the parent, so the envelope has to be the parent already.
    LocalPose::Of(*paperTarget).ApplyTo(*paper);
  });
  co_await Seconds(1);
  envolpe->Show();
  co_await Seconds(1);
  textureChangePanel->Show();
}

void Envolpe_GameFlow::MergePaperAndEnvolpe() {
  if (merge_.Take()) StartRoutine(Merge());
}

Routine Envolpe_GameFlow::Merge() {
  co_await Seconds(1);
  HideAll({cam1, cam2});
  cam3->Show();
  envolpe->SetParent(&Camera::Main().GetObject());
  co_await Seconds(1);
  // The target is given in the camera's space, which is why the envelope became the camera's child
  // first.
  tween::LocalMove(*envolpe, zarfTarget->LocalPosition(), 1);
  co_await Seconds(1);
  paper->Show();
  // Switched on at the end, so that a tap during the earlier stages cannot seal the letter.
  paper->Get<Envolpe_Merge>().SetEnabled(true);
}

void Envolpe_GameFlow::Finish() {
  if (finish_.Take()) StartRoutine(Seal());
}

Routine Envolpe_GameFlow::Seal() {
  tween::LocalMove(*paper, mergeTarget->LocalPosition(), 1);
  const Ref<Object> hint = paper->Get<Envolpe_Merge>().tut;
  if (hint) hint->Hide();
  co_await Seconds(1);
  envolpe->Get<Animator>().SetTrigger("Close");
  // The hint runs on its own timer and may open after the tap: with a tap at 0.2 s it still opens
  // at 0.5 s, inside the wait above, and this second hide closes it.
  if (hint) hint->Hide();
  FinishMinigame(*this, true, 1.5f);
}

// The names

void Envolpe_PlaceNameManager::OnUpdate() {
  if (index < kNames || isLoadedNextEvent) return;
  isLoadedNextEvent = true;
  Require<Envolpe_GameFlow>().PlaceStickers();
}

void Envelope_PlaceName::OnStart() {
  source = GetObject().Get<AudioSource>();
  manager = GetObject().Parent()->Get<Envolpe_PlaceNameManager>();
  if (tut) Invoke(&Envelope_PlaceName::OpenTUT, kHintDelay);
}

void Envelope_PlaceName::OpenTUT() { tut->Show(); }

void Envelope_PlaceName::OnPress() {
  // One in its place is part of the letter.
  if (!canMove) return;
  if (tut) tut->Hide();
  grip_.Grab(GetObject());
  placement->Show();
}

void Envelope_PlaceName::OnDrag() {
  if (canMove) grip_.Slide(GetObject(), kFollowRate);
}

void Envelope_PlaceName::OnRelease() {
  CancelInvoke();
  placement->Hide();
  if (tut) tut->Hide();
}

void Envelope_PlaceName::OnTriggerEnter(Collider& other) {
  // Compared by object, so the other name's place does not count. The name snaps in while still
  // held; clearing canMove then ends the drag and keeps it from being counted twice.
  if (!canMove || &other.GetObject() != placement.Get()) return;
  GetObject().SetPosition(placement->Position());
  GetObject().SetParent(Require<Envolpe_GameFlow>().paper.Get());
  source->Play();
  placement->Hide();
  canMove = false;
  ++manager->index;
}

// The stickers

void Envolpe_PlaceStickersManager::OnUpdate() {
  if (index < kStickers || isLoadedNextEvent) return;
  isLoadedNextEvent = true;
  Require<Envolpe_GameFlow>().ChooseEnvolpeTexture();
}

void Envolpe_PlaceStickers::OnStart() {
  source = GetObject().Get<AudioSource>();
  manager = GetObject().Parent()->Get<Envolpe_PlaceStickersManager>();
  if (tut) Invoke(&Envolpe_PlaceStickers::OpenTut, kHintDelay);
}

void Envolpe_PlaceStickers::OpenTut() { tut->Show(); }

void Envolpe_PlaceStickers::OnPress() {
  // One stuck on stays.
  if (!canMove) return;
  // Kept from the first press on: a sticker caught again halfway through its 0.5 s return would
  // otherwise take that spot in mid-air as its home.
  if (!start_) start_ = LocalPose::Of(GetObject());
  if (tut) tut->Hide();
  grip_.Grab(GetObject());
}

void Envolpe_PlaceStickers::OnDrag() {
  if (canMove) grip_.Slide(GetObject(), Envelope_PlaceName::kFollowRate);
}

void Envolpe_PlaceStickers::OnTriggerEnter(Collider& other) {
  if (other.HasTag(kPaperTag)) canPlace = true;
}

void Envolpe_PlaceStickers::OnTriggerExit(Collider& other) {
  if (other.HasTag(kPaperTag)) canPlace = false;
}

void Envolpe_PlaceStickers::OnRelease() {
  if (tut) tut->Hide();
  if (!canMove) return;
  Object& sticker = GetObject();
  if (!canPlace) {
    tween::LocalMove(sticker, start_->position, kReturnSeconds);
    tween::LocalRotate(sticker, ToEuler(start_->rotation), kReturnSeconds);
    return;
  }
  sticker.SetParent(Require<Envolpe_GameFlow>().paper.Get());
  source->Play();
  canMove = false;
  ++manager->index;
}

// The texture

Envolpe_ChooseTexture::Envolpe_ChooseTexture() {
  video = {.placement = "Envolpe", .event = "envolpe_select", .reports = VideoReports::ShowAttributionEvent};
}

void Envolpe_ChooseTexture::Confirmed() { Require<Envolpe_GameFlow>().MergePaperAndEnvolpe(); }

// The last tap

void Envolpe_Merge::OnStart() {
  if (tut) Invoke(&Envolpe_Merge::OpenTut, kHintDelay);
}

void Envolpe_Merge::OpenTut() { tut->Show(); }

void Envolpe_Merge::OnUpdate() {
  if (isLoadedNextEvent) return;
  // A tap on the counters or the skip button is not meant for the letter, and never reaches it.
  const PointerState pointer = LevelPointer();
  if ((pointer.up || pointer.held) && tut) tut->Hide();
  if (!pointer.down) return;
  if (tut) tut->Hide();
  isLoadedNextEvent = true;
  Require<Envolpe_GameFlow>().Finish();
}

void Envolpe_FoldPaper::OnUpdate() {
  if (isLoadedNextEvent || !LevelPointer().down) return;
  isLoadedNextEvent = true;
  GetObject().Get<Animator>().SetTrigger("FoldPaper");
  Require<Envolpe_GameFlow>().ChooseEnvolpeTexture();
}

// What each needs of the scene

void Envolpe_GameFlow::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{names, "names"},
                                    {stickers, "stickers"},
                                    {paper, "paper"},
                                    {textureChangePanel, "textureChangePanel"},
                                    {mergeTarget, "mergeTarget"},
                                    {zarfTarget, "zarfTarget"},
                                    {paperTarget, "paperTarget"},
                                    {startCam, "startCam"},
                                    {cam1, "cam1"},
                                    {cam2, "cam2"},
                                    {cam3, "cam3"}}) {
    wiring.Need(link, field);
  }
  wiring.Gesture(envolpe ? envolpe->TryGet<Animator>() : nullptr, "Close");
}

void Envelope_PlaceName::CheckWiring(Wiring& wiring) const {
  wiring.Need(placement, "placement");
  // `source` is filled only in OnStart, so the check looks on the object itself and does not
  // depend on the name having started.
  wiring.Need(Ref<AudioSource>(GetObject().TryGet<AudioSource>()), "its placing sound");
}

}  // namespace vow
