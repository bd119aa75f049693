/*
 * Carries the level from the groom's request through the garage to the drive. The intro routine
 * leads to OpenGarage, the garage buttons swap paint and decorations, and FinishDecor hands over
 * to OpenDrive, which sets drivePart and so lets OnUpdate answer the gas. Premium options pass
 * through Premium, Earned and Apply, with pending_ linking a request to its reward. The `fail`
 * flag decides between Crash and Finish, whichever is reported first.
 */
#include "game/minigames/action/wedding_car/DriveCar.h"

#include "engine/animation/Animator.h"
#include "engine/camera/PathFollower.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void DriveCar::OnStart() {
  // All three handlers join the same event, so one finished video calls each of them. Earned sorts
  // out which one it was for.
  AdManager::RewardedVideoCompleted.Add(*this, &DriveCar::OnRewardedVideoYellowChar);
  AdManager::RewardedVideoCompleted.Add(*this, &DriveCar::OnRewardedVideoFlowerCar);
  AdManager::RewardedVideoCompleted.Add(*this, &DriveCar::OnRewardedVideoBackDiamond);
}

Routine DriveCar::ManStartAndWalk() {
  GameManager::instance->SpeedTimeButtonOpen();
  co_await Seconds(1);
  co_await WalkIn(man, manAnim, walkPose->Position(), kWalkSeconds, kWalkSeconds - 0.5f);
  const Speaker groom{manAnim, source};
  co_await Say(groom, talkBubble, clip1, kTalk1Seconds, Hold::KeepTalking);
  co_await Say(groom, talkBubble2, clip2, kTalk2Seconds);
  HelpHim();
}

void DriveCar::HelpHim() {
  GameManager::instance->SpeedTimeEnd();
  StartRoutine(OpenGarage());
}

Routine DriveCar::OpenGarage() {
  co_await FadeSwap(kFadeSeconds, 0.5f);
  ShowAll({carDecorUI, carDecorCam1, carDecorPart});
  defaultMap->Hide();
  co_await Seconds(2);
  carUI1->Show();
}

void DriveCar::Paint(const Material& paint) {
  // Works on a copy of the first body's list and gives that whole list to both bodies, so they end
  // up with identical materials in all slots, not just the painted one.
  std::vector<Material> materials = carGovde[0]->materials;
  At(materials, 1) = paint;
  for (const auto& body : carGovde) body->materials = materials;
}

void DriveCar::NextStep(const Ref<Object>& done, const Ref<Object>& camera, const Ref<Object>& next) {
  done->Hide();
  camera->Show();
  next->Show();
}

void DriveCar::ShowPair(const Objects& shown, std::initializer_list<Objects> hidden) {
  // Hiding comes first, so the chosen pair ends up shown whatever was on before. Callers must list
  // both rival pairs, as nothing here remembers which one is showing.
  for (const Objects& pair : hidden) HideAll(pair);
  ShowAll(shown);
}

void DriveCar::Premium(int option) {
  // An option that was earned once is applied again without another video.
  if (rvBoolean[option]) return Apply(option);
  if (!RequestReward({.video = {.placement = "CarMap",
                                .event = kRewardEvents[option],
                                .reports = VideoReports::ShowAttributionEvent},
                      .beforeShow = [this, option] { rewardedSkinType = option; }})) {
    return;
  }
  // Reached only if the request was accepted, so a refused one leaves no claim that a later video
  // could fulfil.
  pending_.Ask(option);
}

void DriveCar::Earned(int option) {
  // A video watched for anything else in the level (the win panel's, the money screen's) paints nothing.
  if (!pending_.TakeIf([option](int asked) { return asked == option; })) return;
  // If the flowers (option 1) were asked for, the calls for 0 and 2 have already returned above,
  // and only the call for 1 gets here to unlock and apply its option.
  rvBoolean[option] = true;
  rvIcon[option]->Hide();
  rvSelect[option]->Show();
  Apply(option);
}

void DriveCar::Apply(int option) {
  switch (option) {
    case kYellowColour:
      return Paint(yellowMat);
    case kRVFlowers:
      return ShowPair(RVflower, {basicFlower, normalFlower});
    case kDiamondBack:
      return ShowPair(diamond, {teneke, kalp});
  }
}

void DriveCar::FinishDecor() {
  // drivePart turns true only at the end of OpenDrive, 3.2 s in. The test on minigamePart covers
  // that gap, so a second press does not start the change of scene twice.
  if (drivePart || minigamePart->IsShown()) return;
  StartRoutine(OpenDrive());
  StartRoutine(FadeSwap(kFadeSeconds, 0));
  carUI3->Hide();
  carDecorUI->Hide();
}

Routine DriveCar::OpenDrive() {
  minigamePart->Show();
  co_await Seconds(0.5f);
  minigameCam->Show();
  carDecorPart->Hide();
  carDecorCam3->Hide();
  co_await Seconds(2.2f);
  // The gas appears 2.7 s in, but drivePart follows half a second later. A press held from before
  // then is kept in goCar and takes effect once drivePart is set.
  gas->Show();
  tutorial->Show();
  co_await Seconds(0.5f);
  drivePart = true;
}

void DriveCar::OnUpdate() {
  const float delta = Time().delta;
  // Letting go of the gas, a crash and the end of the level all count as not moving, so they share
  // the slowing branch below.
  const bool moving = goCar && drivePart && !fail && !LevelIsOver();
  if (moving) {
    tutorial->Hide();
    // At 3 a second the car needs about 2.7 s to reach 8, and at 6 a second it stops in about 1.3
    // s. The clamp catches the last step: 7.9 plus 0.3 gives 8, not 8.2.
    if (currentSpeed < maxSpeed) currentSpeed = std::clamp(currentSpeed + acceleration * delta, 0.f, maxSpeed);
  } else if (currentSpeed > 0) {
    currentSpeed = std::clamp(currentSpeed - deceleration * delta, 0.f, maxSpeed);
  }
  // A crash stops the car on the path at once, though currentSpeed itself still runs down over the
  // next frames.
  follower->speed = fail ? 0 : currentSpeed;
  carAnim->SetBool("Move", moving);
}

void DriveCar::Crash(std::string_view side) {
  if (fail || LevelIsOver()) return;
  // Set before the level is ended, because the traffic cars, Finish and OnUpdate all read it to
  // tell that the run is lost.
  fail = true;
  FinishMinigame(*this, false, kFailPanelSeconds);
  // The car is thrown away from the side that was struck.
  carAnim->SetTrigger(side == "Right" ? "Left" : side == "Left" ? "Right" : "Front");
}

void DriveCar::Finish() {
  if (!fail) FinishMinigame(*this, true, kWinPanelSeconds);
}

void DriveCar::CheckWiring(Wiring& wiring) const {
  wiring.Line(talkBubble, clip1, kTalk1Seconds, "talkBubble");
  wiring.Line(talkBubble2, clip2, kTalk2Seconds, "talkBubble2");
  for (const char* gesture : {"Walk", "Talk"}) wiring.Gesture(manAnim, gesture);
  for (const char* gesture : {"Move", "Left", "Right", "Front"}) wiring.Gesture(carAnim, gesture);
  for (const auto& [link, name] : {std::pair{man, "man"},
                                   {walkPose, "walkPose"},
                                   {defaultMap, "defaultMap"},
                                   {carDecorUI, "carDecorUI"},
                                   {carDecorPart, "carDecorPart"},
                                   {carDecorCam1, "carDecorCam1"},
                                   {carDecorCam2, "carDecorCam2"},
                                   {carDecorCam3, "carDecorCam3"},
                                   {carUI1, "carUI1"},
                                   {carUI2, "carUI2"},
                                   {carUI3, "carUI3"},
                                   {minigamePart, "minigamePart"},
                                   {minigameCam, "minigameCam"},
                                   {gas, "gas"},
                                   {tutorial, "tutorial"}}) {
    wiring.Need(link, name);
  }
  wiring.Need(follower, "follower");
  // Paint reads the first body and writes to both, so neither link may be empty.
  for (const auto& body : carGovde) wiring.Need(body, "carGovde");
  for (int option = 0; option < kPremiums; ++option) {
    wiring.Need(rvIcon[option], "rvIcon");
    wiring.Need(rvSelect[option], "rvSelect");
  }
  for (const Objects* pair : {&basicFlower, &normalFlower, &RVflower, &teneke, &kalp, &diamond}) {
    wiring.Holds(pair->size() == 2, "each decoration in a pair");
  }
}

}  // namespace vow
