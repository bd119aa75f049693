#include "content/sets/robbery/RobberyStages.h"

#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Plants.h"
#include "content/sets/board/BoardShapes.h"
#include "content/sets/robbery/RobberyShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Portrait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/investigation/thief/ThiefRadars.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"
#include "game/minigames/investigation/thief/Thief_XrayController.h"

// The x-ray search: the scanner and what it sees inside things.
namespace vow {
namespace {

constexpr float kLensDepth = 1.15f, kLensWidth = 0.2f, kLensReach = 5;  ///< Metres.
constexpr Vec2 kLensUnits{300, 340};
constexpr float kLensScreen = 270;  ///< Units across, square.
constexpr Color kXRayInk = 0x7FD8FF, kXRayDark = 0x0E1E44;

/// Keeps the lens looking out from the eye of the main camera, and its second camera looking through it with the same
/// eye, so that what the screen shows lies exactly behind it.
class XRayAim : public Behaviour {
 public:
  Ref<Camera> inside;
  float halfHeight = 0;  ///< Of the lens's screen, in metres.

 private:
  void OnUpdate() override {
    const Camera* main = Camera::TryMain();
    if (!main) return;
    Object& lens = GetObject();
    const Vec3 eye = main->GetObject().Position();
    const Vec3 out = lens.Position() - eye;
    lens.SetRotation(LookRotation(out));
    Object& view = inside->GetObject();
    view.SetPosition(eye);
    view.SetRotation(lens.Rotation());
    inside->fieldOfView = glm::degrees(2 * std::atan(halfHeight / glm::length(out)));
  }
};

/// The count of finds on the screen, with a chime, a sparkle and a buzz at each one. It only watches the radar.
class FindFeedback : public Behaviour {
 public:
  Ref<ThiefRadar> radar;
  Ref<Text> count;
  int needed = 0;

 private:
  void OnUpdate() override {
    if (radar->index == shown_) return;
    shown_ = radar->index;
    count->text = std::to_string(shown_) + " / " + std::to_string(needed);
    GetObject().Get<HapticSource>().Play();
  }

  int shown_ = 0;
};

/// A beep and a buzz as a card goes into the slot, whether it is taken or refused.
}  // namespace

Object& AddXRayLens(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints) {
  const Object& eye = flat.searchCam;
  Object& lens = flat.root.AddChild("x-ray lens");
  lens.SetPosition(eye.ToWorld({0.02f, -0.12f, kLensDepth}));
  lens.SetRotation(eye.Rotation());
  AddKinematicBody(lens);

  // The second camera sees nothing but what lies on the x-ray's layer.
  Object& insideEye = flat.root.AddChild("x-ray eye");
  auto& inside = insideEye.Add<Camera>();
  inside.isMain = false;
  inside.layers = LayerBit(kXRayLayer);
  inside.backgroundTop = kXRayDark;
  inside.backgroundBottom = 0x1C3C78;
  auto& aim = lens.Add<XRayAim>();
  aim.inside = inside;
  aim.halfHeight = kLensWidth * kLensScreen / kLensUnits.x / 2;

  Object& face = AddWorldCanvas(lens, "scanner", kLensUnits, kLensWidth);
  // Its screen's middle on the lens's own place, which the second camera and the radar look out through.
  face.SetLocalPosition({0, -(kLensUnits.y / 2 - 15 - kLensScreen / 2) * kLensWidth / kLensUnits.x, 0});
  AddImage(face, "casing", style::Glossy(hue::kBlue, 340, 36));
  AddImage(face, "view", Picture(Texture(Portrait{.camera = inside, .size = {256, 256}, .live = true})),
           AtTop(0, 15, Vec2(kLensScreen)));
  AddImage(face, "glare", style::Flat(Color(kWhite).WithAlpha(0.15f), 12), AtTop(-70, 30, {100, 30}));
  Image& fill = AddImage(face, "found", style::Flat(hue::kGold.top, 8), AtBottom(40, 18, {190, 22}));
  fill.fillAmount = 0;
  AddTitle(face, "X-RAY", AtBottom(-95, 8, {90, 40}), 30, hue::kBlue);
  AddModel(lens, "scanner handle", robbery::ScannerHandle,
           face.LocalPosition() - Vec3(0, kLensWidth * kLensUnits.y / kLensUnits.x / 2 - 0.02f, 0));

  auto& rules = lens.Add<Thief_XrayController>();
  Object& radar = lens.AddChild("x-ray radar");
  AddBoxCollider(radar, {0.05f, 0.05f, kLensReach}, {0, 0, kLensReach / 2}).AsTrigger();
  auto& hum = radar.Add<AudioSource>(sfx::MachineHumLoop());
  hum.loop = hum.playOnShow = true;
  hum.volume = 0.3f;
  auto& finds = radar.Add<Thief_ObjectRadar>();
  finds.img = fill;
  finds.source = radar.AddChild("chime").Add<AudioSource>(sfx::Ding());

  Object& hint = AddScreen(screen, "lens hint");
  rules.tut = AddHint(hint, {.move = HintMove::Circle, .at = {0, -120}});
  hints.xRayMovementTut = rules.tut;
  Object& ask = AddScreen(screen, "loot question");
  AddRibbon(ask, "Where is the loot? 🔍", AtTop(0, 330), hue::kBlue);
  hints.searchTut = ask;
  Object& tally = AddImage(ask, "finds", style::Chip(hue::kGold), AtTop(0, 470, {200, 90})).GetObject();
  auto& feedback = tally.Add<FindFeedback>();
  tally.Add<HapticSource>(haptic::kMedium);
  feedback.radar = finds;
  feedback.needed = 2;
  feedback.count = AddTitle(tally, "0 / 2", Filling(Vec2(6)), 52, hue::kGold);
  ShowWith(lens, ask);
  ShowWith(lens, hint);
  lens.Hide();
  return lens;
}

void AddHiddenLoot(const RobbedFlat& flat, const Loot& inSofa, const Loot& inUrn) {
  Object& insides = flat.root.AddChild("what the x-ray sees");
  // See-through outlines of the sofa and the urn, to find one's way by.
  AddModel(
      insides, "sofa on x-ray", [] { return board::Sofa(Color(kXRayInk).WithAlpha(0.3f)).Glow(0.8f); },
      RobbedFlat::kSofa);
  AddModel(
      insides, "urn on x-ray", [] { return props::FlowerUrn(Color(kXRayInk).WithAlpha(0.3f)).Glow(0.8f); },
      RobbedFlat::kUrn);
  for (const auto& [loot, place] : {std::pair{&inSofa, RobbedFlat::kInSofa}, {&inUrn, RobbedFlat::kInUrn}}) {
    Object& thing = AddModel(
        insides, "hidden " + loot->name, [shape = loot->shape] { return shape().Glow(0.5f); }, place);
    Object& spot = flat.root.AddChild(loot->name + "'s spot", place);
    spot.tag = kRingTag;
    AddSphereCollider(spot, 0.16f);
    spot.Add<Thief_ObjectReference>().referencedObject = thing;
  }
  PutOnLayer(insides, kXRayLayer);
}

}  // namespace vow
