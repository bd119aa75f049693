/*
 * Builds the garage and the road of the car game and links them to DriveCar, which is handed the
 * stages, cameras, buttons and car parts it works with. The garage comes first, then the car
 * inside it, then the decorating screen, and last the road, which needs the finished car. There is
 * a single wedding car: showing the road moves it over from the garage with whatever it wears. On
 * the road, trigger boxes stand for the car's sides, the traffic, the zones that start it and the
 * finish line.
 */
#include "content/sets/road/CarStages.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/painting/Palette.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/Forecourt.h"
#include "content/sets/OpenAir.h"
#include "content/sets/Room.h"
#include "content/sets/road/CarShapes.h"
#include "content/sets/road/WeddingCar.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/action/wedding_car/CarBehaviour.h"
#include "game/minigames/action/wedding_car/DriveCar.h"

namespace vow {
namespace {

using namespace palette;

/// Out of sight of the hall and of each other.
constexpr Vec3 kGarageAt{60, 0, 0};
constexpr Vec3 kRoadAt{0, 0, 300};
/// The cars that come down each side road, and how fast.
constexpr int kCarsPerCrossing = 2;
constexpr float kTrafficSpeed = 9;

// The garage

struct Garage {
  // The stage and its three shots, in the order of the decorating steps: paint, flowers, back.
  // AddGarage fills them by position, so the order here and there must agree.
  Ref<Object> root, cam1, cam2, cam3;
};

Garage AddGarage(Object& set) {
  Object& root = set.AddChild("garage", kGarageAt);
  root.Add<Lighting>(Light{.haze = {0.9f, 0.85f, 1, 0.1f}, .hazeStart = 8, .hazeEnd = 16, .shadowDistance = 9});
  AddRoom(root, "garage room",
          {.size = {9, 4.5f, 9},
           .paper = {0x9FD6F2, 0x5AA8DC, 1.06f},
           .floor = 0xD9D2E3,
           .floorPattern = 0xC4BCD4,
           .tile = {0.9f, 0.9f}})
      .SetLocalPosition({0, 0, -0.3f});
  // GarageFittings sets the shelves and tyres towards +z, and the quarter turn swings them to the
  // +x wall, clear of the car's nose.
  AddModel(root, "garage fittings", GarageFittings, {}, {0, 90, 0});
  AddEffect(root, effect::Sparkles(), {0, 1.6f, 0}, 1.2f);
  // Each keeps the car in the upper half, above the step's tiles.
  // The car faces +z, as its road runs, its fittings stand along the +x wall, and each shot keeps the car in the
  // upper half, above the step's tiles.
  return {root, AddHiddenCamera(root, "paint", {-6, 3.8f, 4}, {0, -0.4f, 0}, 46, 0),
          AddHiddenCamera(root, "flowers", {-1.6f, 3.8f, 7}, {0, -0.3f, 0.8f}, 46, 0.6f),
          AddHiddenCamera(root, "back", {-2.4f, 3.6f, -6.8f}, {0, -0.3f, -1}, 46, 0.6f)};
}

// The decoration screen

struct Option {
  // Serves both as the tile's object name and as its caption.
  std::string name;
  Picture picture;
  Action pick;
};

/// A step: a plate that says what to pick, three tiles of which the last is for a video, and a button on.
Object& AddStep(Object& screen, const std::string& name, const std::string& title, const std::vector<Option>& options,
                const ButtonLook& next, Action onNext, Ref<Object>& videoIcon, Ref<Object>& unlocked) {
  Object& step = AddElement(screen, name, AtBottom(0, 560, {1000, 700}));
  step.Hide();
  AddPlate(step, "title", title, AtTop(0, 40, {640, 96}), hue::kPink);
  // Reads exactly three options by index with no check on the size, so a shorter list would be
  // read past its end. The tiles land at x -300, 0 and 300.
  for (int i = 0; i < 3; ++i) {
    const Option& option = options[i];
    const Tile tile = AddTile(step, option.name, {option.picture, option.name, i == 2 ? hue::kGold : hue::kPurple},
                              AtCentre(-300 + 300 * float(i), 10), option.pick);
    // Just the third tile goes on to get the video chip and to fill the two output references.
    if (i < 2) continue;
    Object& icon = AddImage(*tile.root, "video icon", style::Chip(hue::kGold),
                            {.anchor = anchor::kTopRight, .at = {-16, -16}, .size = {92, 64}})
                       .GetObject();
    AddImage(icon, "camera", style::Outlined(icon::Video(), hue::kGold.outline), Filling(Vec2(10)));
    // Both are references to the caller's own fields, here entries of DriveCar's rvIcon and
    // rvSelect, so these assignments are what link the tile to the game.
    videoIcon = icon;
    unlocked = tile.selected;
  }
  AddButton(step, next, AtBottom(0, 40, {420, 130}), std::move(onNext));
  return step;
}

Picture Swatch(Color color) { return {{.source = RoundedRect{style::kRound}, .color = color, .grow = Vec2(-30)}}; }

void AddDecorScreen(Object& level, DriveCar& drive) {
  Object& screen = AddScreen(level, "decor");
  screen.Hide();
  drive.carDecorUI = screen;
  using D = DriveCar;
  // The swatches repeat the colours given to redMat, purpleMat and yellowMat in AddCarStages;
  // change them together, or the tile will promise another paint than the car gets.
  drive.carUI1 = AddStep(screen, "paint", "Pick a colour",
                         {{"Red", Swatch(0xEE3556), Call(drive, &D::ColorRed)},
                          {"Purple", Swatch(0x8655E8), Call(drive, &D::ColorPurple)},
                          {"Gold", Swatch(0xFFC94A), Call(drive, &D::ColorYellow)}},
                         {"Next", hue::kGreen, icon::Right()}, Call(drive, &D::GoFlowerPart),
                         drive.rvIcon[D::kYellowColour], drive.rvSelect[D::kYellowColour]);
  drive.carUI2 = AddStep(screen, "flowers", "Some flowers?",
                         {{"Rose", Emoji{"🌹"}, Call(drive, &D::FlowerBasic)},
                          {"Posy", Emoji{"💐"}, Call(drive, &D::FlowerNormal)},
                          {"Garland", Emoji{"🌸"}, Call(drive, &D::FlowerRV)}},
                         {"Next", hue::kGreen, icon::Right()}, Call(drive, &D::GoBackPart), drive.rvIcon[D::kRVFlowers],
                         drive.rvSelect[D::kRVFlowers]);
  drive.carUI3 = AddStep(screen, "back", "And at the back?",
                         {{"Cans", Emoji{"🥫"}, Call(drive, &D::BackTeneke)},
                          {"Heart", Emoji{"💖"}, Call(drive, &D::BackHeart)},
                          {"Diamond", Emoji{"💎"}, Call(drive, &D::BackDiamondRV)}},
                         {"Drive!", hue::kGreen, Emoji{"🚗"}}, Call(drive, &D::FinishDecor),
                         drive.rvIcon[D::kDiamondBack], drive.rvSelect[D::kDiamondBack]);
}

// The road

/// Red while the cars of its crossing are on their way across, and green once they are by: the stage's state, shown.
class TrafficLight : public Behaviour {
 public:
  std::vector<Ref<CarBehaviour>> cars;
  Ref<Object> red, green;
  float clearAt = 0;  ///< In x, in the road's space: past it a car is by.

 private:
  void OnUpdate() override {
    // A car counts once its moveStart is set and until its x reaches clearAt, so parked cars leave
    // the light green. One car still short of that point is enough to hold it red.
    const bool coming = std::ranges::any_of(
        cars, [&](const auto& car) { return car->moveStart && car->GetObject().LocalPosition().x < clearAt; });
    // The red lamp's own visibility serves as the memory of the last state, so the lamps are
    // switched only when it changes. This needs the two to start out opposite, as AddTrafficLight
    // leaves them.
    if (red->IsShown() == coming) return;
    red->SetActive(coming);
    green->SetActive(!coming);
  }
};

void AddTrafficLight(Object& road, float crossing, const std::vector<Ref<CarBehaviour>>& cars) {
  // The post stands at x 4, just off the road, and 5 before the crossing's middle; its arm reaches
  // back over the road to x 1.6.
  Object& post = road.AddChild("traffic light", {kRoadWidth / 2 + 0.5f, 0, crossing - kRoadWidth / 2 - 1.5f});
  AddModel(post, "traffic light post", TrafficLightPost);
  auto& light = post.Add<TrafficLight>();
  light.cars = cars;
  // The lamps are models of their own so that each can be switched, and sit at z -0.2 to stand out
  // from the sockets at -0.16. Their heights must match those in TrafficLightPost.
  light.red = AddModel(post, "red lamp", [] { return TrafficLamp(0xFF3D5A); }, {kTrafficLampX, 3.5f, -0.2f});
  light.green = AddModel(post, "green lamp", [] { return TrafficLamp(0x5CF07A); }, {kTrafficLampX, 3.05f, -0.2f});
  light.red->Hide();
  // Comes to 6.5. A car 3.6 long with its middle there has its tail at 4.7, already past the
  // road's edge at 3.5.
  light.clearAt = kRoadWidth / 2 + 3;
}

/// A car of the traffic, parked down a side road until the zone before its crossing starts it.
CarBehaviour& AddTraffic(Object& road, DriveCar& drive, float crossing, int index) {
  // Picked by crossing and index so that neighbours differ: the crossing at 40 takes entries 4 and
  // 5, 80 takes 2 and 3, and 118 takes 11 % 6 = 5, then 0.
  constexpr Color kPaints[] = {0x4F86F2, 0x35BC42, 0xFF9A3C, 0x2FB4C4, 0xEE3556, 0xB88CFF};
  const float lane = index % 2 == 0 ? -1.6f : 1.6f;
  // The first car waits at x -17 and the second at -26, in the other lane, so they arrive one
  // after the other. The yaw of 90 points them along +x, the way TrafficLight measures.
  Object& car = AddTrafficCar(road, "traffic car", {-17.f - 9.f * float(index), 0, crossing + lane}, 90,
                              kPaints[(int(crossing) / 10 + index) % 6]);
  // As wide and long as the car modelled in WeddingCar.cpp, and raised by half its height to stand
  // on the ground.
  AddBoxCollider(car, {1.7f, 1.4f, 3.6f}, {0, 0.7f, 0}).AsTrigger();
  AddKinematicBody(car);
  auto& traffic = car.Add<CarBehaviour>();
  traffic.speed = kTrafficSpeed;
  traffic.drive = drive;
  traffic.hapticSource = car.Add<HapticSource>(haptic::kHeavy);
  traffic.source = car.Add<AudioSource>();
  traffic.source->clip = sfx::Crash();
  car.Add<AudioSource>(sfx::CarHorn()).loop = false;
  return traffic;
}

void AddRoad(Object& set, Object& level, DriveCar& drive, const WeddingCar& car) {
  Object& road = set.AddChild("road", kRoadAt);
  road.Hide();
  drive.minigamePart = road;
  // The land round the road is a dome: centred halfway and wide enough that the chasing camera never leaves it,
  // since from outside its far wall would hide the road ahead.
  constexpr float kGroundsRadius = 110;
  // The dome reaches from z -40 to 180, so it holds the hall at 150 as well. It lies a little
  // below the tarmac so the road shows on top.
  AddOpenAir(road, "road grounds", {}, kGroundsRadius).SetLocalPosition({0, -0.01f, kFinishAt / 2});
  AddScenery(road, "road", RoadSurface);
  Object& hall = road.AddChild("hall at the end", {0, 0, kFinishAt + 10}, {0, 180, 0});
  Object& sign = AddWorldCanvas(AddForecourt(hall), "sign", {900, 200}, 2.7f);
  AddTitle(sign, "Just Married", Filling(), 150).font = Font::Script;

  // The car as it was dressed in the garage drives off from the road's start, in the same place of its new parent.
  Object& follower = *car.root;
  // The callback runs after this function has returned, so it keeps its own Refs. The position and
  // angles are cleared after the change of parent, so that the zeros mean the road's start and not
  // the garage's middle.
  WhenShown(road, [moved = Ref(follower), to = Ref(road)] {
    moved->SetParent(to.Get());
    moved->SetLocalPosition({});
    moved->SetLocalEuler({});
  });
  auto& path = follower.Add<PathFollower>();
  // Ends 2 past the finish line, so the car drives through the trigger and does not stop short of
  // it.
  path.path = Path({{0, 0, 0}, {0, 0, kFinishAt + 2}});
  drive.follower = path;
  drive.carAnim = car.animator;
  AddKinematicBody(follower);
  // The names are also those of the crash clips in AddClips, so keep them the same. The side boxes
  // end at z 1.6, just where the front box begins, so the front and sides do not overlap.
  for (const auto& [side, centre, size] : {std::tuple{"Front", Vec3(0, 0.7f, 1.75f), Vec3(1.5f, 1, 0.3f)},
                                           {"Left", Vec3(-0.8f, 0.7f, 0), Vec3(0.2f, 1, 3.2f)},
                                           {"Right", Vec3(0.8f, 0.7f, 0), Vec3(0.2f, 1, 3.2f)}}) {
    // Hung on the model and not the root, so the boxes follow the body when a clip moves it.
    Object& part = car.model->AddChild(side, centre);
    AddBoxCollider(part, size).AsTrigger();
  }
  follower.Add<CarFinish>().drive = drive;
  Object& finish = road.AddChild("finish line", {0, 0, kFinishAt});
  finish.tag = CarFinish::kTag;
  AddBoxCollider(finish, {kRoadWidth, 3, 1}, {0, 1.5f, 0}).AsTrigger();

  for (const float crossing : kCrossings) {
    // The zones lie 22 before their crossings, at z 18, 58 and 96, which gives the traffic time to
    // set off before the player gets there.
    Object& zone = road.AddChild("traffic zone", {0, 0, crossing - 22});
    AddBoxCollider(zone, {kRoadWidth, 3, 1}, {0, 1.5f, 0}).AsTrigger();
    auto& trigger = zone.Add<CarSpawnTrigger>();
    for (int index = 0; index < kCarsPerCrossing; ++index)
      trigger.car.push_back(AddTraffic(road, drive, crossing, index));
    // The light copies the list, so this must come after the loop that fills it; earlier, it would
    // watch no cars and stay green.
    AddTrafficLight(road, crossing, trigger.car);
  }

  Object& camera = AddHiddenCamera(road, "behind the car", {0, 4.2f, -7.5f}, {0, 1, 6}, 52, 0);
  // The same offsets as the camera's starting place, so the chase begins without a jump. Change
  // both lines together.
  camera.Get<VirtualCamera>().Chase(follower, {0, 4.2f, -7.5f}, {0, 1, 6}, 0.2f);
  drive.minigameCam = camera;

  Object& screen = AddScreen(level, "drive screen");
  Button& gas = AddRoundButton(screen, "Gas", Emoji{"🚗"}, hue::kGreen, AtBottom(370, 380, {260, 260}));
  // Press and release report true and false to the same method, so the game follows a held button
  // and not single taps.
  gas.onPress.Add(Call(drive, &DriveCar::GoCar, true));
  gas.onRelease.Add(Call(drive, &DriveCar::GoCar, false));
  gas.onPress.Add(Sounding(sfx::Tap()));
  drive.gas = gas.GetObject();
  drive.gas->Hide();
  drive.tutorial = AddHint(screen, {.move = HintMove::Hold, .target = gas.GetObject(), .caption = "Hold to drive"});
  drive.tutorial->Hide();
  // Tied to the button's showing, so the engine is heard along with the control that drives it. It
  // needs drive.gas, set above.
  SoundOnShow(*drive.gas, sfx::EngineLoop());
}

}  // namespace

void AddCarStages(Object& set, Object& level, DriveCar& drive) {
  const Garage garage = AddGarage(set);
  garage.root->Hide();
  drive.carDecorPart = garage.root;
  drive.carDecorCam1 = garage.cam1;
  drive.carDecorCam2 = garage.cam2;
  drive.carDecorCam3 = garage.cam3;
  // A child of the garage, so it is hidden along with it until the garage is shown.
  const WeddingCar car = AddWeddingCar(*garage.root, "wedding car", {}, 0, kWhite);
  drive.carGovde = car.body;
  drive.basicFlower = car.basicFlower;
  drive.normalFlower = car.normalFlower;
  drive.RVflower = car.RVflower;
  drive.teneke = car.teneke;
  drive.kalp = car.kalp;
  drive.diamond = car.diamond;
  drive.redMat = {.color = 0xEE3556, .gloss = 0.5f};
  drive.purpleMat = {.color = 0x8655E8, .gloss = 0.5f};
  drive.yellowMat = {.color = 0xFFC94A, .gloss = 0.9f};
  AddDecorScreen(level, drive);
  AddRoad(set, level, drive, car);
}

}  // namespace vow
