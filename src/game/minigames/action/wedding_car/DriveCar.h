#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Visibility.h"
#include "game/services/Rewarded.h"

namespace vow {

class Animator;
class AudioSource;
class MeshRenderer;
class PathFollower;

/// The wedding car: the groom asks for a car fit for a bride, three steps in the garage decorate it (each with a
/// third option for a video), and then the gas is held to drive it down a road through the traffic.
class DriveCar : public Behaviour {
 public:
  static constexpr float kWalkSeconds = 3;  ///< His move to `walkPose`; the walking stops half a second sooner.
  static constexpr float kTalk1Seconds = 2.7f, kTalk2Seconds = 2.5f;
  static constexpr float kFadeSeconds = 2.5f;
  static constexpr float kWinPanelSeconds = 0.5f, kFailPanelSeconds = 0.75f;
  /// The premium options, as `rvIcon`, `rvSelect` and `rvBoolean` count them.
  enum Premium { kYellowColour, kRVFlowers, kDiamondBack, kPremiums };
  static constexpr std::array<const char*, kPremiums> kRewardEvents{"yellow_color_car_select", "flower_car_select",
                                                                    "diamond_car_select"};

  // The intro
  Ref<Object> man, walkPose;
  Ref<Animator> manAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<AudioSource> source;
  AudioClip clip1, clip2;
  Ref<Object> defaultMap;

  // The garage
  Ref<Object> carDecorUI, carDecorPart;
  Ref<Object> carDecorCam1, carDecorCam2, carDecorCam3;
  Ref<Object> carUI1, carUI2, carUI3;
  std::array<Ref<MeshRenderer>, 2> carGovde;  ///< The body; its slot 1 is the paint.
  Material redMat, purpleMat, yellowMat;
  Objects basicFlower, normalFlower, RVflower;
  Objects teneke, kalp, diamond;  ///< Tin cans, a heart and a diamond, at the back.
  std::array<Ref<Object>, kPremiums> rvIcon, rvSelect;
  std::array<bool, kPremiums> rvBoolean{};
  int rewardedSkinType = 0;

  // The drive
  Ref<Object> minigamePart, minigameCam;
  Ref<Object> gas;
  Ref<Object> tutorial;
  Ref<PathFollower> follower;
  Ref<Animator> carAnim;
  float maxSpeed = 8, acceleration = 3, deceleration = 6;  ///< Metres a second, and per second.
  float currentSpeed = 0;
  bool goCar = false;
  bool drivePart = false;
  bool fail = false;

  void StartAndWalk() { intro_.Start(*this, &DriveCar::ManStartAndWalk); }
  void HelpHim();

  void ColorRed() { Paint(redMat); }
  void ColorPurple() { Paint(purpleMat); }
  void ColorYellow() { Premium(kYellowColour); }
  void GoFlowerPart() { NextStep(carUI1, carDecorCam2, carUI2); }
  void FlowerBasic() { ShowPair(basicFlower, {normalFlower, RVflower}); }
  void FlowerNormal() { ShowPair(normalFlower, {basicFlower, RVflower}); }
  void FlowerRV() { Premium(kRVFlowers); }
  void GoBackPart() { NextStep(carUI2, carDecorCam3, carUI3); }
  void BackTeneke() { ShowPair(teneke, {kalp, diamond}); }
  void BackHeart() { ShowPair(kalp, {teneke, diamond}); }
  void BackDiamondRV() { Premium(kDiamondBack); }
  void FinishDecor();
  void GoCar(bool value) { goCar = value; }

  // Joined to AdManager::RewardedVideoCompleted: each grants only what its own request asked for.
  void OnRewardedVideoYellowChar() { Earned(kYellowColour); }
  void OnRewardedVideoFlowerCar() { Earned(kRVFlowers); }
  void OnRewardedVideoBackDiamond() { Earned(kDiamondBack); }

  /// A traffic car has touched the player's. Only the first crash, before the finish, counts.
  void Crash(std::string_view side);
  /// The player's car is at the end of the road.
  void Finish();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine ManStartAndWalk();
  Routine OpenGarage();
  Routine OpenDrive();
  void Paint(const Material& paint);
  void NextStep(const Ref<Object>& done, const Ref<Object>& camera, const Ref<Object>& next);
  static void ShowPair(const Objects& shown, std::initializer_list<Objects> hidden);
  void Premium(int option);
  void Earned(int option);
  void Apply(int option);

  IntroOnce intro_;
  PendingReward<int> pending_;
};

}  // namespace vow
