/*
 * Builds the studio where the player drags handles to pose the couple like an example photo and
 * then takes the picture. AddPhotoStudio comes first and makes what the photos share: the set, the
 * screen, the example's corner and the flash. AddPoseScene then builds one photo's couple, handles
 * and spots, and wires them to a Photo_SceneController. Limbs follow objects through their Poser
 * targets: the live couple hold the handles, while a hidden second couple hold the spots and are
 * the subject of the example picture.
 */
#include "content/sets/studio/PhotoStudio.h"

#include "content/kit/gestures/Poser.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/studio/StudioShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/Portrait.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "game/minigames/craft/photo/Photo_IkControlller.h"
#include "game/minigames/craft/photo/Photo_SceneController.h"

namespace vow {
namespace {

// The posing camera looks along +z at the couple, so a handle's drag plane is one of constant z: a little in front of
// them, so that the handles and spots show over their heads and bodies.
constexpr Vec3 kPoseEye{0, 1.05f, -4.9f}, kPoseLook{0, 1.05f, 0};
constexpr float kPoseFieldOfView = 46;
constexpr float kPlaneZ = -0.3f;
constexpr float kDragDepth = kPlaneZ - kPoseEye.z;
// The viewfinder, closer in.
constexpr Vec3 kViewEye{0, 1.08f, -4.3f}, kViewLook{0, 1.02f, 0};
constexpr float kViewFieldOfView = 44;
constexpr float kPodiumTop = 0.075f;
constexpr float kPartnersApart = 0.36f;  ///< Each from the middle.
constexpr Color kSweepLow = 0xFFD6E4, kSweepHigh = 0xB9C8FF;

constexpr float kHandleSize = 0.2f;  ///< Metres across.
// The dot is drawn with a radius of about 0.1 m, so a finger may miss its edge by some 6 cm and
// still take it.
constexpr float kGrabRadius = 0.16f;
constexpr float kFollowSeconds = 0.08f;

/// The boxes that a handle keeps to, round a joint that it does not move: the chest for a hand, the hips for a foot.
constexpr Vec2 kHandBoxLow{-0.85f, -0.75f}, kHandBoxHigh{0.85f, 0.75f};
constexpr Vec2 kFootBoxLow{-0.6f, -1.1f}, kFootBoxHigh{0.6f, -0.25f};

/// A tap and a light buzz as a finger takes a handle.
class GripFeel : public Behaviour {
 public:
  Ref<AudioSource> sound;
  Ref<HapticSource> buzz;

 private:
  void OnPress() override {
    sound->Play();
    buzz->Play();
  }
};

Texture HandleLook() {
  return Texture("photo handle", [] {
    return PaintBitmap({128, 128}, [](Vec2 uv) {
      // 0 in the middle and 1 at the middle of each edge. The colour turns white from 0.6 to 0.66
      // for the rim, and the alpha is gone by 0.94, before the bitmap ends, so the disc isn't cut
      // off.
      const float radius = glm::length(uv - 0.5f) * 2;
      const Color core = Lerp(Color(0xFF5C93), Color(0xFF2E6E), SmoothStep(0, 0.6f, radius));
      const Color ring = Lerp(core, Color(kWhite), SmoothStep(0.6f, 0.66f, radius));
      return ring.WithAlpha(1 - SmoothStep(0.86f, 0.94f, radius));
    });
  });
}

Texture SpotLook() {
  return Texture("photo spot", [] {
    return PaintBitmap({128, 128}, [](Vec2 uv) {
      const Vec2 point = uv - 0.5f;
      const float radius = glm::length(point) * 2;
      // The sine is positive ten times round the circle, which gives ten dashes. A whole number
      // keeps the pattern joined where the angle jumps from pi to -pi.
      const float dashes = SmoothStep(-0.2f, 0.2f, std::sin(10 * std::atan2(point.y, point.x)));
      const float ring = SmoothStep(0.72f, 0.76f, radius) * (1 - SmoothStep(0.9f, 0.94f, radius)) * dashes;
      const float inside = 0.28f * (1 - SmoothStep(0.7f, 0.74f, radius));
      // Takes the stronger of the dashed ring and the faint fill: 0.28 at radius 0.3, 1 in a dash
      // at 0.8, and 0 between two dashes there.
      return Color(kWhite).WithAlpha(std::max(ring, inside));
    });
  });
}

Texture DoneLook() {
  return Texture("photo spot done", [] {
    return PaintBitmap({128, 128}, [](Vec2 uv) {
      const Vec2 point = (uv - 0.5f) * 2.f;
      const float radius = glm::length(point);
      // A tick from two strokes.
      const auto stroke = [&](Vec2 a, Vec2 b) {
        const Vec2 along = b - a;
        // Finds the nearest point on the stroke, clamped to its ends, which rounds them. The two
        // ends must differ, or this divides by zero.
        const float t = Clamp01(glm::dot(point - a, along) / glm::dot(along, along));
        return glm::distance(point, a + along * t);
      };
      const float tick = std::min(stroke({-0.42f, 0.02f}, {-0.1f, -0.32f}), stroke({-0.1f, -0.32f}, {0.45f, 0.36f}));
      const Color disc = Lerp(Color(kWhite), Color(0x3CC46A), SmoothStep(0.13f, 0.18f, tick));
      return disc.WithAlpha(1 - SmoothStep(0.86f, 0.92f, radius));
    });
  });
}

Object& AddSprite(Object& parent, std::string name, Texture texture, float size, Vec3 at = {}) {
  Object& object = parent.AddChild(std::move(name), at);
  auto& sprite = object.Add<SpriteRenderer>(std::move(texture), Vec2(size));
  sprite.billboard = true;
  sprite.order = 2;
  return object;
}

/// Where a limb's wrist or ankle is at rest, and where the look puts it; both on the drag plane.
struct Reach {
  Vec3 from, to;
};

// Works out both ends of a drag in world space. Offsets are written for one side and mirrored in x
// for the other. A hand's goal is measured from the resting arm joint, a foot's from its own
// resting place. The z is then overwritten, so just the x and y of the look count.
Reach ReachOf(const Figure& figure, const PoseLimb& limb) {
  const Rig& rig = figure.body->rig;
  const Object& frame = figure.body->GetObject();
  const Vec3 mirror{SignOf(limb.side), 1, 1};
  const Joint end = OnSide(limb.foot ? Joint::FootL : Joint::HandL, limb.side);
  const Joint base = limb.foot ? end : OnSide(Joint::ArmL, limb.side);
  Vec3 from = frame.ToWorld(rig.Rest(end) + Vec3(0.03f, 0, 0) * mirror);
  Vec3 to = frame.ToWorld(rig.Rest(base) + limb.to * mirror);
  from.z = to.z = kPlaneZ;
  return {from, to};
}

struct Pair {
  Figure groom, bride;
  const Figure& Of(const PoseLimb& limb) const { return limb.bride ? bride : groom; }
};

// Used for the live and the example couple alike, so both stand in the same places. The 180 turns
// them to face the cameras at -z.
Pair PlaceCouple(Object& parent, const PhotoStudio& studio) {
  return {BuildFigure(parent, studio.groom.person, {-kPartnersApart, kPodiumTop, 0}, 180),
          BuildFigure(parent, studio.bride.person, {kPartnersApart, kPodiumTop, 0}, 180)};
}

// Ties a hand or foot to an object, so that the limb follows it as it moves. The side picks the
// slot, so a second target for the same limb replaces the first.
void Hold(const Figure& figure, const PoseLimb& limb, Object& target) {
  auto& poser = figure.root->Get<Poser>();
  (limb.foot ? poser.footTargets : poser.handTargets)[int(limb.side)] = target;
}

void AddBackdrop(Object& parent, const PoseLook& look) {
  AddModel(parent, "studio podium", studio::Podium);
  AddModel(parent, look.backdropKey, look.backdrop, {0, 0, 0.7f});
}

/// The couple as the example photo shows them, hidden, and a picture of them.
Texture PoseExample(Object& scene, const PhotoStudio& studio, const PoseLook& look,
                    const std::vector<Ref<Object>>& spots) {
  Object& example = scene.AddChild("posed on the spots");
  // The portrait's subject is this object alone, so the sweep and backdrop are built again inside
  // it.
  AddScenery(example, "studio sweep", [] { return studio::Sweep(kSweepLow, kSweepHigh); });
  AddBackdrop(example, look);
  const Pair model = PlaceCouple(example, studio);
  // Needs a spot for each limb, in the look's order; AddPoseScene fills the list before it calls
  // this.
  for (std::size_t limb = 0; limb < look.limbs.size(); ++limb)
    Hold(model.Of(look.limbs[limb]), look.limbs[limb], *spots[limb]);
  for (const Figure* figure : {&model.groom, &model.bride}) figure->root->Get<Poser>().Freeze("Stand");
  example.Hide();
  // Uses the viewfinder's eye, aim and field of view, so the example is framed like the shot that
  // the player takes.
  return Texture(Portrait{.subject = example,
                          .eye = kViewEye,
                          .lookAt = kViewLook,
                          .fieldOfView = kViewFieldOfView,
                          .background = kSweepHigh,
                          .size = {512, 512}});
}

/// A polaroid for the screen's middle, which settles in the corner.
Object& AddExamplePhoto(const PhotoStudio& studio, const PoseLook& look, Texture picture) {
  Object& photo = AddImage(studio.screen, std::string("example photo: ") + look.name, style::Flat(kWhite, 10),
                           AtCentre(0, 120, {240, 280}))
                      .GetObject();
  AddImage(photo, "picture", std::move(picture), AtTop(0, 110, Vec2(216)));
  AddLabel(photo, look.caption, AtBottom(0, 28, {230, 40}), 24);
  photo.Hide();
  return photo;
}

/// The print that flies out of the camera, of whatever is shown in the studio when it is first drawn.
Object& AddPrint(Object& level, const PhotoStudio& studio, const PoseLook& look) {
  // Hung on the level, not in the studio: its snapshot has studio.root as subject, so a print in
  // there would belong to its own picture. It starts 0.75 m below the eye, and photoPlace lies
  // 0.02 m above the eye, both 1 m ahead.
  Object& print = level.AddChild(std::string("photo: ") + look.name, kViewEye + Vec3(0, -0.75f, 1), {0, 0, 4});
  Object& canvas = AddWorldCanvas(print, "print", {600, 700}, 0.34f);
  AddImage(canvas, "paper", style::Flat(kWhite, 14), Filling());
  AddImage(canvas, "snapshot",
           Texture(Portrait{.subject = studio.root,
                            .eye = kViewEye,
                            .lookAt = kViewLook,
                            .fieldOfView = kViewFieldOfView,
                            .background = kSweepHigh,
                            .size = {560, 560}}),
           AtTop(0, 300, Vec2(560)));
  AddLabel(canvas, "Just married! 💍", AtBottom(0, 66, {560, 80}), 44);
  print.Hide();
  return print;
}

Object& AddPhotoPanel(Object& level, Photo_SceneController& scene) {
  Object& panel = AddScreen(level, "photo panel");
  auto& click = level.AddChild("shutter").Add<HapticSource>(haptic::kMedium);
  AddImage(panel, "viewfinder", style::Flat(Color(kWhite).WithAlpha(0), 0), Filling({60, 420}));
  for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 at = corner * Vec2(400, 470) + Vec2(0, 120);
    // Two bars meet at each corner. At the top right, (400, 590), the flat one runs from x = 315
    // to 405 and the upright one from y = 505 to 595.
    AddImage(panel, "viewfinder corner", style::Flat(kWhite, 4), AtCentre(at.x - corner.x * 40, at.y, {90, 12}));
    AddImage(panel, "viewfinder corner", style::Flat(kWhite, 4), AtCentre(at.x, at.y - corner.y * 40, {12, 90}));
  }
  AddTitle(panel, "Say cheese! 🧀", AtTop(0, 340));
  AddButton(panel, {.label = "Snap it!", .icon = Emoji{"📸"}, .throbs = true}, AtBottom(0, 200),
            InOrder({Call(scene, &Photo_SceneController::TakePhotoBTN), Sounding(sfx::CameraShutter()),
                     Call(click, &HapticSource::Play)}));
  panel.Hide();
  return panel;
}

}  // namespace

PhotoStudio AddPhotoStudio(Object& level, const Partner& groom, const Partner& bride) {
  Object& root = level.AddChild("photo studio");
  root.Add<Lighting>(Light{.toSun = {-0.3f, 0.7f, -0.65f}, .hazeStart = 8, .hazeEnd = 20, .shadowDistance = 7});
  AddScenery(root, "studio sweep", [] { return studio::Sweep(kSweepLow, kSweepHigh); });
  AddModel(root, "studio petals", studio::Petals);
  for (const float side : {-1.f, 1.f}) {
    AddModel(root, "softbox", studio::Softbox, {side * 1.3f, 0, 1.1f}, {0, side * 15, 0});
  }
  root.Hide();

  Object& screen = AddScreen(level, "studio screen");
  Object& place = AddElement(screen, "example photo's corner",
                             {.anchor = anchor::kTopRight, .at = {-150, -kHudHeight - 190}, .size = {240, 280}});
  Object& flashScreen = AddScreen(level, "flash", UiLayer::Panels);
  Image& flash = AddImage(flashScreen, "flash", style::Flat(kWhite), Filling());
  // Starts clear, as a white image over the whole screen would hide the game. The controllers get
  // it as photoTakeFX.
  flash.color = flash.color.WithAlpha(0);
  return {root, screen, flash, place, groom, bride};
}

// Builds one of the two photos; `second` picks which of the controller's scene and example fields
// are filled. The spots must come before the example, whose couple hold them. ReachOf gives world
// positions, which are used here as places within the scene, so the scene and its parents must
// stay at the origin, unturned and unscaled.
Photo_SceneController& AddPoseScene(const PhotoStudio& studio, Object& level, const PoseLook& look, bool second) {
  Object& scene = studio.root.AddChild(look.name);
  // The first scene's controller stays outside its scene, which is hidden while it brings in the second photo.
  Object& rules = second ? scene : studio.root.AddChild(std::string("rules of ") + look.name);
  auto& controller = rules.Add<Photo_SceneController>();
  controller.SecondScene = second;
  controller.suggestedPhotoPlace = studio.examplePlace;
  // Live as its scene shows. The second cuts in, as its handles may move at once.
  AddVirtualCamera(scene, "pose camera", kPoseEye, kPoseLook, kPoseFieldOfView).blendIn = second ? 0.f : 1.5f;
  (second ? controller.secondPoseScene : controller.firstPoseScene) = scene;
  controller.photoTakeFX = studio.flash;
  controller.photoTakeCam = AddHiddenCamera(scene, "viewfinder camera", kViewEye, kViewLook, kViewFieldOfView, 0.6f);
  controller.photoTakeCam->Hide();

  AddBackdrop(scene, look);
  const Pair couple = PlaceCouple(scene, studio);

  const int count = int(look.limbs.size());
  std::vector<Ref<Object>> handles(count), spots(count);
  for (int order = 0; order < count; ++order) {
    const PoseLimb& limb = look.limbs[order];
    const Figure& figure = couple.Of(limb);
    const Reach reach = ReachOf(figure, limb);

    // A quarter wider than the handle, so the dashes still show round a handle that covers the
    // spot.
    Object& spot = AddSprite(scene, std::string("spot for ") + limb.name, SpotLook(), kHandleSize * 1.25f, reach.to);
    AddSprite(spot, "done", DoneLook(), kHandleSize).Hide();
    // Begins and ends at scale 1, so the 1.2 s pulse loops without a jump.
    spot.Add<Animator>().Add("Idle").Scale(spot, {{0, Vec3(1)}, {0.6f, Vec3(1.15f)}, {1.2f, Vec3(1)}}).Loop();

    Object& handle = scene.AddChild(limb.name, reach.from);
    Object& dot = AddSprite(handle, "handle", HandleLook(), kHandleSize);
    // Keeps the tap's sound and buzz apart from the handle's own sources, which are added below
    // for the ding.
    Object& grip = handle.AddChild("grip");
    auto& feel = handle.Add<GripFeel>();
    feel.sound = grip.Add<AudioSource>(sfx::Tap());
    feel.buzz = grip.Add<HapticSource>(haptic::kLight);
    AddSphereCollider(handle, kGrabRadius);
    handle.Add<AudioSource>(sfx::Ding());
    handle.Add<HapticSource>(haptic::kMedium);
    auto& ik = handle.Add<Photo_IkControlller>();
    ik.theBodyPart = figure.At(limb.foot ? Joint::Hips : Joint::Chest);
    ik.minPos = limb.foot ? kFootBoxLow : kHandBoxLow;
    ik.maxPos = limb.foot ? kFootBoxHigh : kHandBoxHigh;
    // A distance from the camera, not a world z: 4.6 m ahead of the eye at -4.9 is the plane at
    // -0.3.
    ik.zPos = kDragDepth;
    ik.smoothness = kFollowSeconds;
    ik.positionTarget = spot;
    ik.placeIndicator = spot;
    ik.doneIMG = DoneLook();
    ik.sprite = dot.Get<SpriteRenderer>();
    ik.sprite->color = ik.sprite->color.WithAlpha(0);
    ik.photo_SceneController = controller;
    ik.tut = AddHint(studio.screen, {.move = HintMove::Swipe, .target = handle, .to = spot});
    ik.tut->Hide();
    // The first waits for the example photo to settle.
    ik.tutDelay = order == 0 && !second ? 5.5f : 1.2f;
    // From here on the limb follows the handle. That starts 3 cm to the side of the resting wrist
    // or ankle, so the pose begins close to rest.
    Hold(figure, limb, handle);
    handles[order] = handle;
    spots[order] = spot;

    // The handle keeps to this box round the joint, so a spot outside it could not be reached. The
    // joint's position is read when the rule runs, while the eye, box and mark are copies.
    StateRule(scene, std::string("the spot for ") + limb.name + " on its drag plane and inside its box",
              [eye = kPoseEye, box = std::array{ik.minPos, ik.maxPos}, body = ik.theBodyPart, mark = reach.to] {
                const Vec2 from = Vec2(mark) - Vec2(body->Position());
                return std::abs(mark.z - eye.z - kDragDepth) < Photo_IkControlller::kReach / 2 &&
                       glm::all(glm::greaterThanEqual(from, box[0])) && glm::all(glm::lessThanEqual(from, box[1]));
              });
  }
  // Entry 0 is the handle shown first; each placing then shows the entry at the count still to place.
  controller.index = count;
  for (int entry = 0; entry < count; ++entry) {
    // With 3 limbs the entries hold limbs 0, 2, 1. After the first placing 2 are left, so entry 2
    // shows limb 1, and then entry 1 shows limb 2. With 4 limbs they hold 0, 3, 2, 1.
    const int order = entry == 0 ? 0 : count - entry;
    controller.pointControllers.push_back(handles[order]);
    controller.placements.push_back(spots[order]);
    if (entry != 0) HideAll({handles[order], spots[order]});
  }

  const Texture example = PoseExample(scene, studio, look, spots);
  (second ? controller.suggestedPhoto2 : controller.suggestedPhoto) = AddExamplePhoto(studio, look, example);
  controller.photoUi = AddPhotoPanel(level, controller);
  controller.photo = AddPrint(level, studio, look);
  controller.photoPlace =
      level.AddChild(std::string("where the photo lands: ") + look.name, kViewEye + Vec3(0, 0.02f, 1));
  if (second) scene.Hide();
  return controller;
}

}  // namespace vow
