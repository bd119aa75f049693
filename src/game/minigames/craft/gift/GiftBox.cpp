/*
 * Runs the gift box day in stages, each asked for by the step before it: paper, gift, flaps, lid.
 * The pickers' confirms open the gift and flap stages, a shared count of folded flaps brings the
 * lid, and the lid's own controller ends the day when it reaches its place. The flaps form a
 * chain: a collider that is on marks whose turn it is, and a fold hands the turn to the next.
 */
#include "game/minigames/craft/gift/GiftBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/LevelPointer.h"

namespace vow {

// The stages

Routine Gift_GameFlow::ChooseTexture() {
  co_await Seconds(3);
  startCam->Hide();
  ShowAll({topCam, texturePanel});
}

void Gift_GameFlow::ChooseGift() {
  if (gift_.Take()) StartRoutine(GiftStage());
}

Routine Gift_GameFlow::GiftStage() {
  co_await Seconds(1);
  giftPanel->Show();
}

void Gift_GameFlow::CloseBoxParts() {
  if (flaps_.Take()) StartRoutine(FlapStage());
}

Routine Gift_GameFlow::FlapStage() {
  co_await Seconds(1);
  // This collider is what lets the first flap answer a tap; the others are switched on one after
  // another by the folds.
  boxParts->SetEnabled(true);
}

void Gift_GameFlow::CloseBoxCover() {
  if (cover_.Take()) StartRoutine(CoverStage());
}

Routine Gift_GameFlow::CoverStage() {
  co_await Seconds(1);
  topCam->Hide();
  sideCam->Show();
  co_await Seconds(2);
  cover->Show();
  co_await Seconds(1);
  tween::Move(*cover, coverTarget->Position(), 1);
  co_await Seconds(1);
  // Enabled when the 1 s move has had its time, so that the controller and the tween do not both
  // set the lid's position.
  cover->Get<Gift_CoverController>().SetEnabled(true);
}

// The pickers

Gift_ChooseBoxTexture::Gift_ChooseBoxTexture() {
  video = {.placement = "GiftLevel", .event = "gift_texture", .reports = VideoReports::ShowAttributionEvent};
}

std::vector<MeshRenderer*> Gift_ChooseBoxTexture::Covered() const {
  std::vector<MeshRenderer*> parts;
  for (const Ref<MeshRenderer>& part : boxMaterials) parts.push_back(part.Get());
  return parts;
}

void Gift_ChooseBoxTexture::Confirmed() { Require<Gift_GameFlow>().ChooseGift(); }

Gift_ChooseGift::Gift_ChooseGift() {
  video = {.placement = "GiftLevel", .event = "gift", .reports = VideoReports::ShowAttributionEvent};
}

void Gift_ChooseGift::OnStart() {
  const Objects gifts{gift1, gift2, gift3};
  for (int option = 0; option < kOptions; ++option) rest_[option] = gifts[option]->LocalPosition();
}

void Gift_ChooseGift::Apply(int option) {
  const Objects gifts{gift1, gift2, gift3};
  Object& gift = *gifts[option];
  const Vec3 rest = rest_[option];
  // Counted from the stored rest, not from where the gift is now, so a repeat pick in mid-slide
  // does not shift it. The second gift comes from the other side: with its rest at x = 0.2 it
  // starts at 0.2 - 1.5 = -1.3.
  gift.SetLocalPosition(rest + Vec3(option == 1 ? -kSlide : kSlide, 0, 0));
  tween::LocalMove(gift, rest, 1);
  ShowOnly(gifts, option);
}

void Gift_ChooseGift::Confirmed() { Require<Gift_GameFlow>().CloseBoxParts(); }

// The flaps

void Gift_CloseBoxManager::OnUpdate() {
  if (started_ || index < kFlaps) return;
  started_ = true;
  Require<Gift_GameFlow>().CloseBoxCover();
}

// The hint follows the turn: it shows for the flap whose collider is on and goes when that is
// switched off.
void Gift_CloseBoxPart::OnUpdate() { tut->SetActive(GetObject().Get<Collider>().IsEnabled()); }

void Gift_CloseBoxPart::OnPress() {
  auto& own = GetObject().Get<Collider>();
  // Touches reach a flap whatever its collider; only the one that is on counts, once.
  if (!own.IsEnabled()) return;
  source->Play();
  if (nextone) nextone->SetEnabled(true);
  own.SetEnabled(false);
  const Vec3 turn = GetObject().LocalEuler();
  // Folds by the x angle alone: (-110, 90, 0) turns to (0, 90, 0).
  tween::LocalRotate(GetObject(), {0, turn.y, turn.z}, kFoldSeconds);
  ++Require<Gift_CloseBoxManager>().index;
}

// The lid

void Gift_CoverController::OnStart() {
  source = GetObject().Get<AudioSource>();
  Invoke(&Gift_CoverController::OpenTut, kHintDelay);
}

void Gift_CoverController::OpenTut() {
  tut->Show();
  canMove = true;
}

void Gift_CoverController::OnUpdate() {
  const PointerState pointer = LevelPointer();
  if (pointer.held && !pointer.down && tut->IsShown()) tut->Hide();
  // Fed before the returns below, so the scrub sees the pointer in each frame, even while the lid
  // may not move yet.
  const bool down = scrub_.Update(pointer, DragWay::Down);
  if (reached) return;
  Object& lid = GetObject();
  const Vec3 place = targetPos->Position();
  // Tested ahead of the move, so the day ends in the frame after the stroke that brought the lid
  // within 0.1; `reached` then stops both the test and the lid.
  if (glm::distance(lid.Position(), place) <= kReach) {
    if (!source->IsPlaying()) source->Play();
    FinishMinigame(*this, true, 1.5f);
    TheCameraRig().Shake();
    vfx->Show();
    reached = true;
    return;
  }
  if (!down || !canMove) return;
  // At -0.25 a second, a frame of 0.02 s lowers the lid by 0.005; from 1 unit up, 0.9 / 0.25 = 3.6
  // s of strokes bring it within reach.
  const Vec3 at = lid.Position();
  // Never below its place: a long frame would otherwise carry it past, out of reach for good.
  const float height = moveSpeed < 0 ? std::max(at.y + moveSpeed * Time().delta, place.y)
                                     : std::min(at.y + moveSpeed * Time().delta, place.y);
  lid.SetPosition({at.x, height, at.z});
}

// What each needs of the scene

void Gift_GameFlow::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{giftPanel, "giftPanel"},
                                    {texturePanel, "texturePanel"},
                                    {cover, "cover"},
                                    {coverTarget, "coverTarget"},
                                    {startCam, "startCam"},
                                    {topCam, "topCam"},
                                    {sideCam, "sideCam"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(boxParts, "boxParts");
}

void Gift_CoverController::CheckWiring(Wiring& wiring) const {
  for (const auto& [link, field] : {std::pair{targetPos, "targetPos"}, {vfx, "vfx"}, {tut, "tut"}}) {
    wiring.Need(link, field);
  }
  wiring.Need(Ref<AudioSource>(GetObject().TryGet<AudioSource>()), "its closing sound");
  // Straight over its place, or it could never come near enough.
  wiring.Holds(!targetPos ||
                   glm::distance(Vec2(GetObject().Position().x, GetObject().Position().z),
                                 Vec2(targetPos->Position().x, targetPos->Position().z)) <= kReach ||
                   !GetObject().IsActive(),
               "the lid over its place");
}

}  // namespace vow
