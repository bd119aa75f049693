#include "content/sets/barber/BarberShop.h"

#include <numbers>

#include "content/cast/Actor.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Modelling.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/sets/Room.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Lighting.h"
#include "game/runner/groom_shave/GroomShave_GameFlow.h"
#include "game/runner/groom_shave/GroomShave_MachineController.h"

namespace vow {
namespace {

using namespace palette;

/// Out of sight of the park, and of the tattoo parlour.
constexpr Vec3 kShop{-150, 0, 0};
// The beard, in the head's own measure (its radius is 1): rings from the cheeks down past the chin, all as far from
// the head's upright axis, so that a blade going straight up and down in front of it meets every ring.
constexpr int kRings = 6, kPerRing = 9;
constexpr float kPieceRadius = 0.2f, kBeardReach = 0.95f;
/// Metres from the head's axis to the close-up.
constexpr float kOrbitDistance = 1.5f;
/// The shaver is built for a hand; he is drawn larger than life.
constexpr float kShaverScale = 2;

Shape Shaver() {
  Shape shaver = RoundedBox({0, -0.06f, 0}, {0.045f, 0.12f, 0.03f}, 0.012f, 2).Paint(0x3A7BE0, 0.6f);
  shaver.Add(RoundedBox({0, -0.065f, -0.016f}, {0.02f, 0.05f, 0.004f}, 0.003f, 1).Paint(kWhite, 0.3f))
      .Add(RoundedBox({0, 0.008f, 0}, {0.055f, 0.018f, 0.035f}, 0.006f, 1).Paint(0xC8CCD8, 0.9f));
  return shaver;
}

Shape Blade() { return Box({0, 0, 0}, {0.05f, 0.004f, 0.03f}).Paint(0xE8ECF4, 1).Glow(0.2f); }

Shape BeardPiece(Color hair) { return Ball({0, 0, 0}, kPieceRadius, 8).Paint(hair, 0.1f); }

Shape BarberPole() {
  Shape pole = Cylinder({0, 0, 0}, {0, 1, 0}, 0.09f, 16).Paint(kWhite, 0.5f);
  for (int i = 0; i < 5; ++i) {
    pole.Add(Cylinder({0, 0.1f + 0.18f * float(i), 0}, {0, 0.16f + 0.18f * float(i), 0}, 0.092f, 16)
                 .Paint(i % 2 ? 0x3A7BE0 : 0xE8404A, 0.5f));
  }
  return pole.Add(Ball({0, 1.04f, 0}, 0.1f, 12).Paint(kGold, 0.9f)).Add(Ball({0, -0.02f, 0}, 0.1f, 12).Paint(kGold));
}

void AddShopRoom(Object& root) {
  root.Add<Lighting>(Light{.haze = {0.95f, 0.9f, 0.85f, 0.1f}, .hazeStart = 6, .hazeEnd = 14, .shadowDistance = 8});
  const RoomLook look{.size = {6, 3.4f, 6},
                      .paper = {0xE8F4F0, 0x7ACAB8, 1.1f},
                      .skirting = 0x2A6A5A,
                      .floor = 0xF4F0E8,
                      .floorPattern = 0x2A2A34,
                      .tile = {0.35f, 0.35f}};
  AddRoom(root, "barber shop room", look).SetLocalPosition({0, 0, 1.2f});
  AddModel(root, "barber pole", BarberPole, {-1.2f, 0.9f, 3.9f});
  AddModel(root, "barber mirror", [] { return props::Window({1.2f, 1.1f}); }, {0.9f, 1.1f, 4.15f}, {0, 180, 0});
  AddModel(root, "barber plant", [] { return props::PottedPlant(); }, {1.9f, 0, 3.3f});
}

/// The beard: rings of pieces hugging the jaw, each a trigger that the blade can reach as the close-up circles.
std::vector<Ref<Object>> AddBeard(const Figure& groom, Color hair) {
  Object& head = *groom.head;
  Object& beard = head.AddChild("beard");
  std::vector<Ref<Object>> pieces;
  for (int ring = 0; ring < kRings; ++ring) {
    const float y = -0.25f - 0.15f * float(ring);
    const float reach = kBeardReach;
    for (int i = 0; i < kPerRing; ++i) {
      const float angle = glm::radians(-80 + 160 * float(i) / float(kPerRing - 1) + (ring % 2 ? 8.f : 0.f));
      Object& piece = AddModel(beard, "beard piece", [hair] { return BeardPiece(hair); },
                               {reach * std::sin(angle), y, reach * std::cos(angle)});
      AddSphereCollider(piece, kPieceRadius).AsTrigger();
      pieces.emplace_back(piece);
    }
  }
  return pieces;
}

Template CutPuff(Color hair) {
  return [hair](Object& parent) -> Object& {
    Object& puff = parent.AddChild("snipped");
    AddEffect(puff, effect::Poof().Tinted(hair), {}, 0.08f);
    puff.Add<AudioSource>();
    return puff;
  };
}

}  // namespace

Object& AddBarberShop(const Day& day, const Person& who) {
  Object& root = day.level.AddChild("barber shop", kShop);
  root.Hide();
  AddShopRoom(root);
  Object& screens = day.level.AddChild("shave screens");  // Screens must not move with the shop.
  ShowWith(root, screens);
  Object& screen = AddScreen(screens, "shave screen");

  auto& flow = root.AddChild("shave").Add<GroomShave_GameFlow>();
  Person shaven = who;
  shaven.face.whiskers = Whiskers::None;  // The beard is made of pieces that can be cut.
  const Figure duncan = BuildFigure(root, shaven, {0, 0, 1}, 180);
  flow.playerAnim = duncan.animator;
  flow.beards = AddBeard(duncan, who.hair.color);
  flow.realBeards = flow.beards;

  // Under his head, which is posed only once he is seen.
  Object& chin = duncan.head->AddChild("chin", {0, -0.6f, 0});
  flow.startCam = AddVirtualCamera(root, "arrival view", {0.7f, 1.5f, -1.8f}, {0, 1.05f, 1}, 44).GetObject();
  OrbitCamera& orbit = AddOrbitCamera(root, "beard close-up", chin, kOrbitDistance, 0, 50);
  orbit.aim = {0, 0, 0};
  orbit.maxSpeed = 150;
  orbit.GetObject().Hide();
  flow.beardCam = orbit.GetObject();
  flow.beardCamCine = orbit;
  flow.endCam = AddHiddenCamera(root, "end view", {0, 1.3f, -1.4f}, {0, 1.15f, 1}, 44, 0.8f);
  flow.thanksCam = AddHiddenCamera(root, "thanks view", {-0.5f, 1.35f, -1.5f}, {0, 1.1f, 1}, 42, 1);

  // The shaver rides with the close-up, so that as it circles the blade comes round the whole jaw.
  Object& shaver = orbit.GetObject().AddChild("shaver");
  shaver.SetLocalScale(kShaverScale);
  AddModel(shaver, "shaver", Shaver);
  Object& flap = shaver.AddChild("shaver guard", {0, 0.018f, -0.018f});
  AddModel(flap, "shaver guard", [] { return RoundedBox({0, 0, 0}, {0.05f, 0.006f, 0.01f}, 0.002f, 1).Paint(kWhite); });
  auto& shaverAnim = shaver.Add<Animator>();
  shaverAnim.Add("Open").Turn(flap, {{0, {0, 0, 0}}, {0.1f, {-70, 0, 0}}}).Stay();
  shaverAnim.Add("Close").Turn(flap, {{0, {-70, 0, 0}}, {0.1f, {0, 0, 0}}}).Stay();
  auto& machine = shaver.Add<GroomShave_MachineController>();
  machine.anim = shaverAnim;
  machine.baerdCamCine = orbit.GetObject().Get<VirtualCamera>();
  shaver.SetLocalEuler({GroomShave_MachineController::kRestingTilt, 0, 0});
  // From the cheeks to below the chin, with the blade at the beard's own distance from his axis.
  WhenStarted(shaver, [shaver = Ref(shaver), machine = Ref(machine), head = duncan.head] {
    const float radius = glm::distance(head->ToWorld({1, 0, 0}), head->Position());
    shaver->SetLocalPosition({0, 0, kOrbitDistance - kBeardReach * radius - 0.02f * kShaverScale});
    machine->minY = head->Position().y - 1.5f * radius;  // The blade comes out below the beard.
    machine->maxY = head->Position().y - 0.15f * radius;
    shaver->SetPosition({shaver->Position().x, head->Position().y - 0.5f * radius, shaver->Position().z});
  });
  flow.shaveMachine = shaver;

  Object& blade = AddModel(shaver, "blade", Blade, {0, 0.022f, 0.03f});
  machine.cutter = blade;
  blade.Hide();
  AddSphereCollider(blade, 0.022f).AsTrigger();  // Scaled with the shaver.
  AddKinematicBody(blade);
  blade.Add<HapticSource>(haptic::kLight);
  auto& cutter = blade.Add<GroomShave_Cutter>();
  cutter.groomShave_MachineController = machine;
  cutter.groomShave_GameFlow = flow;
  cutter.cutVFX = CutPuff(who.hair.color);
  cutter.cutSFXS = {sfx::Snip(), sfx::Pop(), sfx::Tick()};
  auto& buzz = shaver.Add<AudioSource>(sfx::MachineHumLoop());
  buzz.loop = true;
  WhenShown(blade, [buzz = Ref(buzz)] { buzz->Play(); });

  flow.perfectTXT = AddBanner(screen, "Shave time! 💈", hue::kTeal);
  flow.shaveBeardTXT = AddBanner(screen, "Swipe up to shave! 🪒", hue::kTeal);
  flow.shaveBeardTXT->Hide();
  flow.beardTutorial = AddHint(screen, {.move = HintMove::Swipe, .at = {0, -420}, .reach = {0, 380}});
  flow.beardTutorial->Hide();
  flow.camTutorial = AddHint(screen, {.move = HintMove::SideToSide, .at = {0, -560}, .reach = {300, 0}});
  flow.camTutorial->Hide();
  const Actor groom(duncan, screen);
  flow.thanksTXT = groom.Say("I can see my chin again! Fiona will faint! 😍", 3).bubble;
  flow.skipBTN = AddRoundButton(screen, "Skip", icon::Cross(), hue::kGrey,
                                {.anchor = anchor::kTopRight, .at = {-70, -330}, .size = Vec2(104)},
                                Call(flow, &GroomShave_GameFlow::Skip))
                     .GetObject();
  return root;
}

}  // namespace vow
