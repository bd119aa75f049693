/*
 * Checks the wedding car in its two halves: decorating it, where premium choices are paid for with
 * a rewarded video, and driving it to a finish or a crash. AddCar opens the day and wires a full
 * car, so calling it again starts afresh. For the premiums a test presses a choice, ends the video
 * with FinishVideo and looks at what was unlocked. For the drive it sets the gas, lets time run
 * and reads the speed, which the path follower has to share.
 */
#include <gmock/gmock.h>

#include "engine/camera/PathFollower.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/action/wedding_car/DriveCar.h"
#include "support/GameTest.h"

namespace vow {
namespace {

class WeddingCarTest : public GameTest {
 protected:
  DriveCar& AddCar() {
    OpenDay(30);
    Object& root = Root().AddChild("car");
    auto& car = root.Add<DriveCar>();
    for (auto& body : car.carGovde) {
      body = root.AddChild("body").Add<MeshRenderer>();
      // The second slot is the paint, and it starts red; Painted compares that slot.
      body->materials = {Material{}, car.redMat};
    }
    // Given a colour of its own so that Painted can tell yellow from the other paints.
    car.yellowMat.color = Color(1, 1, 0, 1);
    for (Objects* pair : {&car.basicFlower, &car.normalFlower, &car.RVflower, &car.teneke, &car.kalp, &car.diamond}) {
      *pair = {AddHidden(root), AddHidden(root)};
    }
    for (int option = 0; option < DriveCar::kPremiums; ++option) {
      car.rvIcon[option] = root.AddChild("video icon");
      car.rvSelect[option] = AddHidden(root);
    }
    car.tutorial = AddHidden(root);
    car.follower = root.AddChild("follower").Add<PathFollower>();
    car.follower->path = Path({{0, 0, 0}, {0, 0, 100}});
    car.carAnim = AddBlankAnimator(root, {"Left", "Right", "Front"});
    car.carAnim->Declare("Move");
    Frames(2);
    return car;
  }

  // The first frame lets the request open its video, and the second after it leaves time for the
  // reward to arrive.
  void FinishVideo() {
    Frames(1);
    ads.FinishVideo();
    RunFor(1);
  }

  static bool Painted(const DriveCar& car, const Material& paint) {
    return std::ranges::all_of(car.carGovde, [&](const auto& body) { return body->materials[1] == paint; });
  }
};

TEST_F(WeddingCarTest, EachPremiumIsGrantedOnlyForItsOwnVideo) {
  DriveCar& car = AddCar();
  car.FlowerRV();
  FinishVideo();
  // The flowers are at index 1, and the other two premiums stay locked.
  EXPECT_THAT(car.rvBoolean, testing::ElementsAre(false, true, false));
  EXPECT_TRUE(car.RVflower[0]->IsShown() && car.RVflower[1]->IsShown());
  EXPECT_FALSE(car.rvIcon[DriveCar::kRVFlowers]->IsShown());

  // A video watched for something else in the level, such as the win panel's.
  RequestReward({.video = {.placement = "RV_Other"}});
  FinishVideo();
  EXPECT_FALSE(Painted(car, car.yellowMat));
  EXPECT_THAT(car.rvBoolean, testing::ElementsAre(false, true, false));

  // Once unlocked, it comes back at a press, with no second video.
  car.FlowerBasic();
  // With no video loaded a second request could not be met, so the flowers can come back only
  // through the unlock already held.
  ads.Unload(AdFormat::Rewarded);
  car.FlowerRV();
  EXPECT_TRUE(car.RVflower[0]->IsShown());
  EXPECT_FALSE(car.basicFlower[0]->IsShown());
}

TEST_F(WeddingCarTest, AVideoForSomethingElseOrNoVideoUnlocksNothing) {
  DriveCar& car = AddCar();
  RequestReward({.video = {.placement = "RV_Other"}});  // Before any of the car's own requests.
  FinishVideo();
  EXPECT_FALSE(Painted(car, car.yellowMat));

  ads.Unload(AdFormat::Rewarded);
  car.ColorYellow();
  // Reports a finished video although none could be shown for the press, so the yellow paint must
  // not be left waiting for it.
  AdManager::RewardedVideoCompleted();
  EXPECT_FALSE(Painted(car, car.yellowMat));
  EXPECT_THAT(car.rvBoolean, testing::ElementsAre(false, false, false));
}

TEST_F(WeddingCarTest, OnlyTheFirstCrashCountsAndNoneAfterTheFinish) {
  DriveCar& car = AddCar();
  car.Crash("Right");
  car.Crash("Front");
  car.Finish();
  RunFor(DriveCar::kFailPanelSeconds + 0.1f);
  EXPECT_TRUE(Require<GameManager>().FailUI->IsShown());
  EXPECT_FALSE(Require<GameManager>().winUI->IsShown());
  // A crash named "Right" plays "Left", and the later "Front" has not replaced it.
  EXPECT_TRUE(car.carAnim->IsPlaying("Left"));

  DriveCar& won = AddCar();
  won.Finish();
  won.Crash("Left");
  RunFor(DriveCar::kFailPanelSeconds + 0.1f);
  EXPECT_TRUE(Require<GameManager>().winUI->IsShown());
  EXPECT_FALSE(Require<GameManager>().FailUI->IsShown());
  EXPECT_FALSE(won.fail);
}

TEST_F(WeddingCarTest, TheGasTakesTheCarToFullSpeedInAboutThreeSecondsAndItStopsInOneAndAHalf) {
  DriveCar& car = AddCar();
  // The gas is pressed before the drive opens and is not pressed again, so the hold has to be
  // remembered until drivePart is set.
  car.GoCar(true);
  RunFor(1);
  EXPECT_EQ(car.currentSpeed, 0) << "before the drive opens";

  car.drivePart = true;
  // Speed grows by about 3 a second: 2.6 s gives 7.8.
  RunFor(2.6f);
  EXPECT_NEAR(car.currentSpeed, 7.8f, 0.1f);
  RunFor(0.2f);
  // Exact equality, so the speed must be held at the maximum and not run past it.
  EXPECT_EQ(car.currentSpeed, car.maxSpeed);
  EXPECT_EQ(car.follower->speed, car.maxSpeed);
  car.GoCar(false);
  // Still rolling after 1.2 s and at exactly 0 after 1.4 s, so braking must stop at zero without
  // going into reverse.
  RunFor(1.2f);
  EXPECT_GT(car.currentSpeed, 0);
  RunFor(0.2f);
  EXPECT_EQ(car.currentSpeed, 0);

  // The gas stays down through the crash, so the crash has to override it.
  car.GoCar(true);
  car.Crash("Front");
  RunFor(0.5f);
  EXPECT_EQ(car.follower->speed, 0) << "a crashed car moves no more";
}

}  // namespace
}  // namespace vow
