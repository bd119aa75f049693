/*
 * Builds the archery minigame and fills in the LoveArrowControl that runs it. AddLoveArrows puts
 * the hidden square, its crowd and the ending under `set`, while the screen, sounds and haptics go
 * under `level`. The aim object carries both camera and bow, and the bow's nock carries the
 * arrow's resting place, so turning the aim moves them all together.
 */
#include "content/sets/plaza/LoveArrows.h"

#include "content/cast/Roster.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Figure.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Steering.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/OpenAir.h"
#include "content/sets/plaza/BowShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/minigames/action/love_arrow/Arrow.h"
#include "game/minigames/action/love_arrow/ArrowChars.h"
#include "game/minigames/action/love_arrow/CameraController.h"
#include "game/minigames/action/love_arrow/LoveArrowControl.h"

namespace vow {
namespace {

/// Out of sight of the hall.
constexpr Vec3 kSquareAt{-80, 0, 0};
/// How far the string comes back when the bow is drawn, in metres.
constexpr float kDraw = 0.28f;

// The parts of a built bow that the control needs: the whole, the point where the arrow sits, and
// the animator with its "Pull" and "Throw" clips.
struct Bow {
  Ref<Object> root, nock;
  Ref<Animator> animator;
};

Bow BuildBow(Object& parent, const std::string& name, Vec3 position, Vec3 degrees) {
  Object& root = parent.AddChild(name, position, degrees);
  AddModel(root, "love bow", BowLimbs);
  Object& rest = AddModel(root, "bow string", [] { return BowString(0); });
  Object& drawn = AddModel(root, "drawn bow string", [] { return BowString(kDraw); });
  drawn.Hide();
  Object& nock = root.AddChild("nock", {0, 0, kBowBend});
  auto& animator = root.Add<Animator>();
  // The string has two fixed models, swapped at 0.1 s, while the nock glides for 0.3 s from z =
  // 0.12 to -0.16. That end is the middle of the drawn string, as both use kDraw.
  animator.Add("Pull")
      .Move(nock, {{0, {0, 0, kBowBend}}, {0.3f, {0, 0, kBowBend - kDraw}, Ease::OutQuad}})
      .Show(drawn, 0.1f)
      .Show(rest, 0, 0.1f);
  // Begins where "Pull" ends and sends the nock home in 0.06 s. The recoil tips the bow by 6
  // degrees and returns it by 0.35 s; its keys are built on `degrees`, without which the bow would
  // lose the tilt it was placed with.
  animator.Add("Throw")
      .Move(nock, {{0, {0, 0, kBowBend - kDraw}}, {0.06f, {0, 0, kBowBend}, Ease::OutQuad}})
      .Turn(root, {{0, degrees}, {0.08f, degrees + Vec3(-6, 0, 0)}, {0.35f, degrees}})
      .Show(rest, 0);
  return {root, nock, animator};
}

/// Someone in the crowd, who falls in love when struck.
void AddPerson(Object& square, const Person& person, Vec3 at, float yaw) {
  const Figure figure = BuildFigure(square, person, at, yaw);
  Object& root = *figure.root;
  // The tag and the collider belong on the same object as ArrowChars. The capsule is 1.6 m tall
  // and centred at 0.8, so it stands on the ground.
  root.tag = ArrowChars::kTag;
  AddCapsuleCollider(root, 0.3f, 1.6f, {0, 0.8f, 0});
  auto& struck = root.Add<ArrowChars>();
  struck.anim = figure.animator;
  struck.rig = figure.root;
  struck.hearts = {AddHiddenEffect(root, effect::Hearts(), {0, 1.9f, 0}, 0.7f),
                   AddHiddenEffect(root, effect::HeartBurst(), {0, 1.2f, 0}, 0.8f)};
  // Index 1 is the burst, so the kiss sounds with that and not with the floating hearts; keep the
  // order of the list above.
  SoundOnShow(*struck.hearts[1], sfx::Kiss());
}

// A recipe rather than an object: each call builds a complete new arrow under the parent it is
// given.
Template ArrowTemplate() {
  return [](Object& parent) -> Object& {
    Object& arrow = parent.AddChild("love arrow");
    AddModel(arrow, "love arrow", LoveArrowShape);
    // As long as the arrow's model, which runs along x from -0.4 to 0.4.
    AddBoxCollider(arrow, {0.8f, 0.05f, 0.05f});
    arrow.Add<Rigidbody>().useGravity = true;
    arrow.Add<AudioSource>(sfx::Whoosh());
    arrow.Add<Arrow>();
    return arrow;
  };
}

}  // namespace

// A bow for show: it has the string at rest, but no nock, animator or drawn string.
Object& AddLoveBow(Object& parent, const std::string& name, Vec3 position, Vec3 degrees) {
  Object& bow = parent.AddChild(name, position, degrees);
  AddModel(bow, "love bow", BowLimbs);
  AddModel(bow, "bow string", [] { return BowString(0); });
  return bow;
}

void AddLoveArrows(Object& set, Object& level, LoveArrowControl& control) {
  Object& square = set.AddChild("love square", kSquareAt);
  square.Hide();
  control.minigame = square;
  AddOpenAir(square, "square grounds");
  AddScenery(square, "square", Square);

  // The aim turns about the eye; the camera and the bow go with it.
  Object& eye = square.AddChild("aim", {0, 1.75f, 0}, {7, 0, 0});
  auto& aim = eye.Add<CameraController>();
  control.control = aim;
  // The camera sits at the aim's origin, so turning the aim swings the view without shifting the
  // eye.
  control.minigameCam = AddHiddenCamera(eye, "along the bow", {}, {0, 0, 10}, 50, 0);
  const Bow bow = BuildBow(eye, "bow", {0.15f, -0.3f, 0.9f}, {0, 0, -14});
  control.arrow = bow.root;
  control.bowAnim = bow.animator;
  // The arrow's model lies along +x, and the turn of -90 degrees points it along +z, at the crowd.
  // Being a child of the nock, the resting place slides back as the string is drawn.
  control.startTransform = bow.nock->AddChild("arrow rest", {}, {0, -90, 0});
  control.arrowTemplate = ArrowTemplate();

  // Guests of other days, out for a stroll.
  constexpr std::pair<const char*, Vec3> kCrowd[] = {
      {"Kofi", {-4.2f, 0, 9.5f}}, {"Hana", {-2.2f, 0, 11.5f}}, {"Bruno", {0.6f, 0, 9}},   {"Clara", {2.8f, 0, 10.8f}},
      {"Ziggy", {4.6f, 0, 13}},   {"Daisy", {-3.6f, 0, 15}},   {"Kai", {1.8f, 0, 16.5f}}, {"Ada", {-0.8f, 0, 18}}};
  for (int index = 0; index < std::ssize(kCrowd); ++index) {
    const auto& [name, spot] = kCrowd[index];
    // The roster is kept by couples, so the name finds the pair, and the next line picks the
    // partner who bears it. Whoever is not the man is taken to be the woman, so a name here must
    // match the roster exactly.
    const CoupleProfile& couple = cast::CoupleOf(name);
    const Person& who = couple.man.person.name == name ? couple.man.person : couple.woman.person;
    // About 180 degrees, so they face the archer, with up to 25 either way for variety. It depends
    // only on the index, so it is the same each time: 180 for the first, about 205 for the second.
    AddPerson(square, who, spot, 180 + 25 * std::sin(float(index) * 1.7f));
  }
  // The two spots are 1.1 m apart at z = 8.2, the point at which the ending's camera and effects
  // are also aimed; move them together.
  control.rightPose = square.AddChild("right spot", {0.55f, 0, 8.2f});
  control.leftPose = square.AddChild("left spot", {-0.55f, 0, 8.2f});
  control.camPos = AddHiddenCamera(square, "the pair", {0.3f, 1.6f, 5.6f}, {0, 1.3f, 8.2f}, 44, 1.2f);
  Timeline& ending = AddCutScene(square, "love at first shot");
  AddEffect(ending.GetObject(), effect::ConfettiRain(), {0, 3.2f, 8.2f});
  AddEffect(ending.GetObject(), effect::Hearts(), {0, 1.8f, 8.2f});
  SoundOnShow(ending.GetObject(), sfx::Applause());
  // Showing the camera is enough to start the ending, with its confetti, hearts and applause.
  ShowWith(*control.camPos, ending.GetObject());

  Object& workings = level.AddChild("love arrows");
  control.hapticSource = workings.Add<HapticSource>(haptic::kMedium);
  control.arrowShootSFX = workings.Add<AudioSource>(sfx::Arrow());
  Object& screen = AddScreen(workings, "bow screen");
  Joystick& stick = AddJoystick(screen);
  aim._floatingJoystick = stick;
  control.floatingJoystick = stick.GetObject();
  control.aim = AddImage(screen, "crosshair", Emoji{"🎯"}, AtCentre(0, 0, {90, 90})).GetObject();
  control.tutorial = AddSteerHint(screen, {0, -450}, "Aim, hold to draw, let go!");
  // The three controls start hidden one by one, while the screen that holds them is left shown.
  for (const auto& part : {control.floatingJoystick, control.aim, control.tutorial}) part->Hide();
}

}  // namespace vow
