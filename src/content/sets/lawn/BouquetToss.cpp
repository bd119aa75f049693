/*
 * Builds the bouquet toss: a hidden root under `set` with the garden, guests, hand and reticle,
 * and a disabled controller with its screen under `level`. The joystick is given to the reticle's
 * aim, and aim and hand refer to each other. The arm's "Throw" clip raises the event that calls
 * HandAnimEvent::Throw, and the bouquet and the guests' catch zones carry tags that BouqetNPC
 * defines. Every guest has a camera of their own, and showing it shows the scene of their catch.
 */
#include "content/sets/lawn/BouquetToss.h"

#include "content/cast/Actor.h"
#include "content/ceremony/CutScenes.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Steering.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Props.h"
#include "content/sets/lawn/ThrowingHand.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/minigames/action/bouquet/BouqetAim.h"
#include "game/minigames/action/bouquet/BouqetNPC.h"
#include "game/minigames/action/bouquet/BouqetTossController.h"
#include "game/minigames/action/bouquet/HandController.h"

namespace vow {
namespace {

/// Where the bride stands, on the step outside the doors, and how far off the guests wait.
constexpr Vec3 kBride{0, 0, 9.1f};
constexpr float kRowZ = 19;
constexpr float kReach = 0.45f;  ///< Metres either way that the reticle may go past the row's ends, and its depth.
constexpr float kReticleSize = 1.1f;

// Three layers, one over the other: a soft white ring, a thinner dark one drawn in by 50, and the
// flowers in the middle two fifths.
Picture Reticle() {
  return {
      {.source = RoundedRect{.radius = style::kRound, .softness = 6, .border = 34}, .color = kWhite.WithAlpha(0.9f)},
      {.source = RoundedRect{.radius = style::kRound, .border = 10},
       .color = style::kInk.WithAlpha(0.5f),
       .grow = Vec2(-50)},
      {.source = Emoji{"💐"}, .part = {{0.3f, 0.3f}, {0.7f, 0.7f}}}};
}

/// The garden round the guests: a hedge behind their row, trees, balloons and urns down the carpet's sides, so that the
/// bride's view has more than sky over the row.
Shape TossGarden() {
  Shape side = props::Tree(palette::kBlush).Scale(1.3f).Move({3.6f, 0, kRowZ + 2.6f});
  side.Add(props::Tree(), {5.4f, 0, kRowZ + 0.6f}, {}, 1.4f)
      .Add(props::Tree(), {2.2f, 0, kRowZ + 4.5f}, {}, 1.2f)
      .Add(props::Balloons(), {2.9f, 0, kRowZ - 0.6f})
      .Add(props::LampPost(), {1.45f, 0, kRowZ - 5})
      .Add(props::FlowerUrn(), {1.2f, 0, kRowZ - 7.5f});
  // The mirror below turns these three into six, a metre apart from -2.5 to 2.5, and the turns of
  // 20, 60 and 100 degrees keep them from looking alike.
  for (const float x : {0.5f, 1.5f, 2.5f}) side.Add(props::Bush(), {x, 0, kRowZ + 1.3f}, {0, 40 * x, 0}, 1.1f);
  return side.Mirror();
}

/// A glowing ring on the grass, with a trigger that finds whom it is under.
BouqetAim& AddReticle(Object& root, float from, float to) {
  // Slightly above the ground, so that the flat ring doesn't flicker into the grass.
  Object& reticle = root.AddChild("reticle", {0, 0.04f, kRowZ});
  Object& canvas = AddWorldCanvas(reticle, "ring", {300, 300}, kReticleSize);
  canvas.SetLocalEuler({90, 0, 0});
  auto& aim = reticle.Add<BouqetAim>();
  aim.aimUI = AddImage(canvas, "reticle", Reticle());
  AddBoxCollider(reticle, {0.4f, 0.3f, 0.4f}, {0, 0.15f, 0}).AsTrigger();
  AddKinematicBody(reticle);
  // With guests from -1.5 to 1.5 the reticle may go from -1.95 to 1.95 in x and from 18.55 to
  // 19.45 in z.
  aim.low = {from - kReach, kRowZ - kReach};
  aim.high = {to + kReach, kRowZ + kReach};
  return aim;
}

/// The bouquet in her hand: a body that is kinematic until it is thrown, and a ribbon of petals behind it.
Object& AddBouquet(Object& palm) {
  Object& bouquet = palm.AddChild("bouquet", {}, {-20, 0, 0});
  AddModel(bouquet, "tossed bouquet", [] { return props::Bouquet(); }, {0, -0.08f, 0});
  bouquet.tag = BouqetNPC::kBouquetTag;
  AddSphereCollider(bouquet, 0.14f).AsTrigger();
  auto& body = bouquet.Add<Rigidbody>();
  body.isKinematic = true;
  body.mass = 0.4f;
  body.continuous = true;
  return bouquet;
}

Object& AddTrail(Object& bouquet) {
  Object& trail = bouquet.AddChild("trail");
  auto& ribbon = trail.Add<TrailRenderer>();
  ribbon.startColor = Color(0xFF9DBB).WithAlpha(0.8f);
  ribbon.endColor = Color(0xFFF0FA).WithAlpha(0);
  ribbon.startWidth = 0.12f;
  ribbon.endWidth = 0.02f;
  ribbon.time = 0.35f;
  AddEffect(trail, effect::Petals(), {}, 0.4f);
  // Hidden while the bouquet is in the hand, where the ribbon would trace the arm's movements.
  trail.Hide();
  return trail;
}

/// What follows a catch, while the catcher's camera is live: delight for the right one, a puff and a remark for others.
Object& AddCatchScene(Object& root, const Actor& catcher, const Catcher& who) {
  Timeline& scene = AddCutScene(root, who.person.name + " catches");
  const Vec3 at = catcher.root->Position();
  if (who.right) {
    AddEffect(scene.GetObject(), effect::HeartBurst(), at + Vec3(0, 1.4f, 0));
    AddEffect(scene.GetObject(), effect::ConfettiRain(), at + Vec3(0, 3, 0));
    SoundOnShow(scene.GetObject(), sfx::Cheer());
  } else {
    AddEffect(scene.GetObject(), effect::Poof(), at + Vec3(0, 1.2f, 0));
    SoundOnShow(scene.GetObject(), sfx::Gasp());
  }
  AddLine(scene, 0.5f, 3, catcher, who.line, who.right ? "Cheer" : "Shrug");
  return scene.GetObject();
}

}  // namespace

BouquetToss AddBouquetToss(Object& set, Object& level, const std::vector<Catcher>& catchers) {
  Object& root = set.AddChild("bouquet toss");
  root.Hide();
  Object& workings = level.AddChild("bouquet toss");
  auto& flow = workings.Add<BouqetTossController>();
  flow.SetEnabled(false);

  AddScenery(root, "toss garden", TossGarden);
  Object& camera = AddHiddenCamera(root, "bride's eyes", kBride + Vec3(0, 1.65f, -0.6f), {0, 0.15f, kRowZ - 1}, 56, 0);

  const ThrowingHand arm = AddThrowingHand(root, kBride + Vec3(0.24f, 1.22f, 0));
  auto& hand = arm.root->Add<HandController>();
  hand.hapticSource = arm.root->Add<HapticSource>(haptic::kHeavy);
  hand.handAnim = arm.animator;
  hand.bouqet = AddBouquet(*arm.palm);
  hand.trail = AddTrail(*hand.bouqet);
  auto& release = arm.model->Add<HandAnimEvent>();
  release.controller = hand;
  // The name has to match the event in the arm's "Throw" clip, which fires 0.12 seconds into the
  // swing. The release comes first and the whoosh after it.
  arm.animator->On("Throw", InOrder({Call(release, &HandAnimEvent::Throw), Sounding(sfx::Whoosh())}));
  flow.hand = arm.root;

  // Both start from 0, so the range takes in the row's middle even if the guests stand to one
  // side: x of 1 and 2 gives 0 to 2, and an empty list gives 0 to 0.
  float from = 0, to = 0;
  for (const Catcher& who : catchers) {
    from = std::min(from, who.x);
    to = std::max(to, who.x);
  }
  BouqetAim& aim = AddReticle(root, from, to);
  aim.controller = hand;
  hand.reticle = aim.GetObject();
  flow.aimUI = aim.GetObject();

  Object& screen = AddScreen(workings, "toss screen");
  // Low on the screen, so that the stick never hides the row.
  Joystick& stick =
      AddJoystick(screen, {.anchor = anchor::kBottom, .at = {0, 760}, .size = {0, 880}, .stretch = {1, 0}});
  aim.joystick = stick;
  flow.joystick = stick.GetObject();
  flow.joystick->Hide();
  // One hint is shared by the controller and the hand, so hiding it through either hides it for
  // both.
  flow.orjTuto = hand.tutorial = AddSteerHint(screen, {0, -420}, "Aim, and let go to throw!");
  flow.orjTuto->Hide();

  for (const Catcher& who : catchers) {
    const Actor guest(BuildFigure(root, who.person, {who.x, 0, kRowZ}, 180), root);
    guest.animator->SetRest(who.rest);
    Object& zone = guest.root->AddChild("catch zone");
    zone.tag = BouqetNPC::kTag;
    AddBoxCollider(zone, {0.5f, 1.8f, 0.4f}, {0, 0.9f, 0}).AsTrigger();
    auto& npc = zone.Add<BouqetNPC>();
    npc.right = who.right;
    npc.anim = guest.animator;
    npc.bouqet = hand.bouqet;
    npc.handParent = AddUprightGrip(guest, Side::Right);
    npc.currentBouqet = npc.handParent->AddChild("held bouquet", {0, 0.06f, 0});
    // Follows seven tenths of the guest's x and stands half a metre to the side: x 2 puts it at
    // 1.9, and x -2 at -0.9.
    npc.cam = AddHiddenCamera(root, who.person.name + "'s catch", {who.x * 0.7f + 0.5f, 1.5f, kRowZ - 2.2f},
                              {who.x, 1.25f, kRowZ}, 46, 0.5f);
    Object& scene = AddCatchScene(root, guest, who);
    (who.right ? npc.vfxGood : npc.vfxBad) = scene;
    // The npc has a slot for a good and a bad ending, and a guest has just one scene. The other
    // slot gets this empty object, so that neither is left unset.
    Object& none = root.AddChild("no scene");
    none.Hide();
    (who.right ? npc.vfxBad : npc.vfxGood) = none;
    ShowWith(*npc.cam, scene);
    npc.canvas = screen;
    // The rest points out whom to aim for and fills single fields of the controller, so it expects
    // one right catcher: a second would replace the first, and none would leave the fields unset.
    if (!who.right) continue;
    flow.camTuto = AddHiddenCamera(root, "who catches", {who.x - 0.5f, 1.45f, kRowZ - 3}, {who.x, 1.1f, kRowZ}, 40, 1);
    WhenShown(*flow.camTuto, Gesturing(guest.animator, "Wave"));
    flow.tutoUI = AddBanner(screen, "Toss it to " + who.person.name + "! 🌻", hue::kPink);
    flow.tutoUI->Hide();
  }
  return {root, camera, flow};
}

}  // namespace vow
