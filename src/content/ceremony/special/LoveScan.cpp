#include "content/ceremony/special/LoveScan.h"

#include "content/ceremony/HallRoom.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Science.h"
#include "content/screens/Day.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/investigation/lens/XRayController.h"
#include "game/minigames/investigation/love_gun/LoveGunTarget.h"
#include "game/minigames/investigation/love_gun/LoveGunTrigger.h"
#include "game/minigames/investigation/love_gun/LoveScan.h"

namespace vow {
namespace {

constexpr float kBeamReach = 9;  ///< Metres past the lens, through the hall.
/// The gun's model sits under and right of the fingertip, which would hide it.
constexpr Vec3 kGunBelowFinger{0.05f, -0.2f, 0};
constexpr float kGunScale = 0.75f;  ///< So as to cover less of the view.
constexpr Vec3 kGunTurn{-6, -24, 0};
constexpr Vec3 kFacingDesk{0, 180, 0};
constexpr float kReadingWidth = 0.56f, kReadingHeight = 2.12f;  ///< Metres, over her head.
constexpr Color kBeamPink = props::kLoveRayPink;

/// The scan's sounds, buzzes and sparkle. It watches the lens and the hearts, and decides nothing.
class ScanFeedback : public Component {
 public:
  Ref<XRayController> lens;
  Ref<Object> ray;  ///< The beam that shows while a finger aims the gun.
  std::vector<Ref<LoveGunTarget>> targets;
  std::vector<Ref<ParticleSystem>> bursts;  ///< One for each target, as she fills.
  Ref<AudioSource> hum, ding;
  Ref<HapticSource> buzz;   ///< Loops while a heart counts.
  Ref<HapticSource> thump;  ///< As one fills.

 private:
  void OnUpdate() override {
    const bool aiming = lens->IsEnabled() && !lens->stopControl && LevelPointer().held;
    ray->SetActive(aiming);
    bool counting = false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      counting = counting || targets[i]->counting;
      if (targets[i]->full && !std::exchange(wasFull_[i], true)) {
        bursts[i]->Play();
        ding->Play();
        thump->Play();
      }
    }
    if (counting && !hum->IsPlaying()) hum->Play();
    if (!counting && hum->IsPlaying()) hum->Stop();
    if (counting && !buzz->IsPlaying()) buzz->Play();
    if (!counting) buzz->Stop();
  }

  std::array<bool, LoveGunTrigger::kTargets> wasFull_{};
};

/// The gun, with the beam along its lens's line of sight, and its status screen.
Object& AddGun(Object& loveGun, LoveScan& scan, LoveGunTrigger*& beamOut) {
  Object& rig = loveGun.AddChild("love gun rig");
  AddKinematicBody(rig);
  // Turned a little, so that it shows its side.
  Object& model = AddModel(rig, "love gun", props::LoveGun, kGunBelowFinger, kGunTurn);
  model.SetLocalScale(kGunScale);

  Object& beamZone = rig.AddChild("beam");
  AddBoxCollider(beamZone, {0.05f, 0.05f, kBeamReach}, {0, 0, kBeamReach / 2 + 0.2f}).AsTrigger();
  auto& beam = beamZone.Add<LoveGunTrigger>();
  beam.white = kWhite;
  beam.green = hue::kGreen.top;
  beam.red = 0xFF5C8A;

  Object& screen = AddWorldCanvas(model, "gun screen", {300, 170}, 0.06f);
  screen.SetLocalPosition(props::kGunScreen);
  AddImage(screen, "gun glass", style::Flat(0x34165E, 28));
  Text& status = AddTitle(screen, "SEARCH", AtCentre(0, 0, {290, 150}), 74);
  status.minFontSize = 40;
  beam.textValue = status;

  // From the muzzle out to the line of sight, a little beyond the people.
  const Vec3 muzzle = kGunBelowFinger + FromEuler(kGunTurn) * (kGunScale * props::kMuzzle), aim{0, 0, 5.5f};
  Object& ray = AddModel(rig, "love ray", props::LoveRay, muzzle);
  ray.SetLocalRotation(LookRotation(aim - muzzle));
  ray.SetLocalScale({1, 1, glm::length(aim - muzzle)});
  AddEffect(model, effect::Sparkles().Tinted(kBeamPink), props::kMuzzle, 0.08f);

  scan.gun = rig;
  beamOut = &beam;
  return ray;
}

/// Her heart and reading, over her head and facing the desk, shown from the scan to the outcome.
Object& AddReading(const Actor& woman, LoveGunTarget& target) {
  Object& reading = AddWorldCanvas(*woman.root, woman.person.name + "'s heart", {360, 440}, kReadingWidth);
  reading.SetLocalPosition({0, kReadingHeight, 0});
  reading.SetLocalEuler(kFacingDesk);
  AddImage(reading, "glass", {{.source = icon::Heart(), .color = 0x5A2A9A, .bottom = 0x34165E, .grow = Vec2(10)}},
           AtCentre(0, 40, {340, 320}));
  Image& fill = AddImage(reading, "love", {{.source = icon::Heart(), .color = 0xFF8FB4, .bottom = 0xFF2460}},
                         AtCentre(0, 40, {340, 320}));
  fill.fillFrom = FillFrom::Bottom;
  target.heartUI = fill;
  target.valueText = AddTitle(reading, "%0", AtCentre(0, 50, {300, 150}), 108);
  AddPlate(reading, "name", woman.person.name, AtCentre(0, -170, {260, 90}));
  reading.Hide();
  return reading;
}

LoveGunTarget& AddTarget(const Actor& woman, int love, LoveGunTrigger& beam) {
  Object& zone = woman.root->AddChild("love zone");
  zone.tag = kScanTargetTag;
  AddCapsuleCollider(zone, 0.3f, 1.7f, {0, 0.85f, 0});
  auto& target = zone.Add<LoveGunTarget>();
  target.targetValue = love;
  target.beam = beam;
  return target;
}

}  // namespace

void AddLoveScan(const Day& day, const HallRoom& room, LoveScan& scan, const ScanSubjects& subjects) {
  scan.man = subjects.man.root;
  scan.manAnim = subjects.man.animator;
  scan.woman = subjects.woman.root;
  scan.womanAnim = subjects.woman.animator;
  scan.woman2 = subjects.woman2.root;
  scan.woman2Anim = subjects.woman2.animator;

  Object& hall = room.root;
  const auto pose = [&](const char* name, Vec3 at, float yaw) -> Object& {
    return hall.AddChild(name, at, {0, yaw, 0});
  };
  scan.rightTransform = pose("aside", {1.3f, 0, 0.55f}, 215);
  scan.leftTransform = room.set.spots.leftExit;
  scan.exitPose = room.set.spots.leftExit;
  // They step back glaring at each other, and turn to the gun.
  scan.woman1BackPose = pose("left woman's scan spot", {-0.8f, 0, 0.5f}, 150);
  scan.woman2BackPose = pose("right woman's scan spot", {0.42f, 0, 0.5f}, 210);
  scan.woman1Xray = pose("left woman faces the gun", {-0.8f, 0, 0.5f}, 185);
  scan.woman2Xray = pose("right woman faces the gun", {0.42f, 0, 0.5f}, 175);
  scan.chooseWomanPose = pose("bride's place", {-kGroomX, 0, 0}, 180);
  scan.manBackPose = pose("groom's place", {kGroomX, 0, 0}, 180);

  Object& scanCam = AddHiddenCamera(hall, "scan camera", {0.2f, 2.25f, -4.3f}, {0.2f, 1.3f, 0.5f}, 54, 1.2f);
  // Over the desk, so that a tall screen sees no edge of the couple's file at its foot.
  scan.selectWomanCam = AddHiddenCamera(hall, "choice camera", {-0.19f, 2, -2.3f}, {-0.19f, 1.55f, 0.5f}, 68, 1);
  scan.camCouple = AddShotCamera(room.set.shots.couple, 1);
  // Low in the view, aimed at the floor, so that its beam touches nobody.
  scan.gunDefaultPose = scanCam.AddChild("gun's rest", {0.02f, -0.2f, 1}, {40, 0, 0});

  // The lens and the gun.
  Object& workings = day.level.AddChild("love scan");
  Object& loveGun = workings.AddChild("love gun");
  scan.loveGun = loveGun;
  LoveGunTrigger* beam = nullptr;
  Object& ray = AddGun(loveGun, scan, beam);
  scan.beam = *beam;
  scan.gun->PlaceAt(*scan.gunDefaultPose);
  loveGun.Hide();

  auto& lens = workings.Add<XRayController>();
  lens.SetEnabled(false);
  lens.vr = scan.gun;
  beam->xray = lens;
  scan.gunController = lens;

  Object& hints = AddScreen(workings, "love scan hints");
  lens.info = AddScreen(workings, "love scan question");
  AddRibbon(*lens.info, "Who truly loves " + subjects.man.person.name + "? 💘", AtTop(0, 330));
  Object& between = hall.AddChild("between the women", {-0.19f, 1.1f, 0.5f});
  lens.tutorial = AddHint(hints, {.move = HintMove::SideToSide, .target = between, .reach = {190, 0}});
  // While the gun is aimed, a halo throbs behind each heart.
  lens.tutorial2 = workings.AddChild("aim here");
  for (const Object* spot : {&*scan.woman1Xray, &*scan.woman2Xray}) {
    Object& halo = AddWorldCanvas(*lens.tutorial2, "halo", Vec2(500), kReadingWidth * 500 / 360);
    halo.SetPosition(spot->Position() + Vec3(0, kReadingHeight, 0.05f));
    AddImage(halo, "halo", {{.source = icon::Heart(), .color = kWhite.WithAlpha(0.9f)}}, AtCentre(0, 40, {480, 450}))
        .GetObject()
        .Add<Throb>()
        .amount = 0.08f;
  }
  lens.info->Hide();
  lens.tutorial->Hide();
  lens.tutorial2->Hide();

  // The hearts, and what the scan sounds like.
  auto& feedback = workings.Add<ScanFeedback>();
  feedback.lens = lens;
  feedback.ray = ray;
  feedback.hum = workings.Add<AudioSource>(sfx::MachineHumLoop());
  feedback.hum->loop = true;
  feedback.ding = workings.Add<AudioSource>(sfx::Ding());
  feedback.buzz = workings.Add<HapticSource>(haptic::kLight);
  feedback.buzz->loop = true;
  feedback.thump = workings.Add<HapticSource>(haptic::kHeavy);
  Objects readings;
  for (const auto& [woman, love] :
       {std::pair{&subjects.woman, subjects.womanLove}, {&subjects.woman2, subjects.woman2Love}}) {
    LoveGunTarget& target = AddTarget(*woman, love, *beam);
    readings.emplace_back(AddReading(*woman, target));
    feedback.targets.emplace_back(target);
    feedback.bursts.emplace_back(
        AddEffect(*woman->root, effect::HeartBurst().OnRequest(), {0, kReadingHeight, 0}, 0.5f));
  }
  // The readings come with the gun and stay for the choice.
  WhenShown(loveGun, [readings] { ShowAll(readings); });
  WhenShown(*scan.camCouple, [readings] { HideAll(readings); });

  Object& opener = AddScreen(day.level, "love gun button");
  AddButton(opener, {"Love scan!", hue::kPink, icon::Heart(), "Love scan", true}, AtBottom(0, 200),
            InOrder({Call(scan, &LoveScan::OpenMinigame), Showing(scanCam)}));
  opener.Hide();
  scan.openMinigameUI = opener;

  scan.selectWomanUI =
      AddChoice(day.level, "Who should " + subjects.man.person.name + " marry?",
                {{subjects.woman.person.name, Call(scan, &LoveScan::SelectLeft), {}, icon::Heart()},
                 {subjects.woman2.person.name, Call(scan, &LoveScan::SelectRight), {}, icon::Heart()}});
  scan.selectWomanUI->name = "who to marry";
}

}  // namespace vow
