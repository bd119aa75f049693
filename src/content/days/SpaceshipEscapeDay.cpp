/*
 * Stages an escape from a space base, in which the heroine sneaks past two guards to a rocket.
 * EscapeShipLevel holds the opening talk and the gate whose button starts the minigame;
 * EscapeShipCharacter holds the walk, the rocket and the cameras for being caught and for
 * take-off. They share the joystick, the hint and the walk camera. The walker is built first,
 * because the guards and the level both take things from it.
 */
#include "content/cast/Actor.h"
#include "content/cast/Heroine.h"
#include "content/cast/stories/SpaceGuards.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/props/Space.h"
#include "content/screens/Day.h"
#include "content/screens/MinigameGate.h"
#include "content/sets/escape/DepthFollow.h"
#include "content/sets/escape/EscapeCues.h"
#include "content/sets/escape/Patrols.h"
#include "content/sets/space_base/SpaceBase.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/stealth_escape/EscapeShipCharacter.h"
#include "game/minigames/action/stealth_escape/EscapeShipLevel.h"

namespace vow {
namespace {

/// The walk's view, high behind her and looking along -z, over the middle of the deck.
constexpr Vec3 kWalkFrom{0, 10.5f, 9}, kWalkAim{0, 0, -2.5f};

// Each guard keeps a lane across the deck; the first is slow, the second quicker and the other way about.
constexpr Wedge kSight{.range = 2.3f, .angle = 50};
// The guards start at opposite ends of their lanes, and the far one crosses in 3 seconds instead
// of 3.2.
const GuardBeat kNearBeat{.name = "near guard", .z = -4.2f, .fromX = -2, .toX = 2, .seconds = 3.2f, .sight = kSight};
const GuardBeat kFarBeat{.name = "far guard", .z = -9.4f, .fromX = 2, .toX = -2, .seconds = 3, .sight = kSight};

// Makes the heroine the player and gives her what she needs to reach the rocket and leave in it.
// Returned by reference, as the component belongs to her body.
EscapeShipCharacter& AddWalker(const SpaceBase& base, const Figure& heroine, Object& screen) {
  Object& body = *heroine.root;
  body.tag = std::string(kPlayerTag);
  auto& walker = body.Add<EscapeShipCharacter>();
  walker.rb = AddCharacterController(body, 0.28f, 1.6f);
  walker.charMesh = body;
  walker.anim = heroine.animator;
  walker.joystick = AddJoystick(screen);
  // Hidden until play begins, like the hint; the level gets hold of both later.
  walker.joystick->GetObject().Hide();
  walker.tutorial = AddSteerHint(screen, {280, -450}, "Drag to sneak");
  walker.tutorial->Hide();
  // A child of the rocket, so the place aboard rises with it.
  walker.finishPose = base.rocket.AddChild("aboard", {0, 0.7f, 0.6f}, {0, 180, 0});
  walker.spaceShip = base.rocket;
  // A child of the base and not of the rocket, since a goal fixed to the rocket would move away as
  // fast as the rocket flew.
  walker.spaceShipPos = base.root.AddChild("orbit", {3, 26, -40});
  AddEscapeCues(walker);

  // Engine sound and smoke both sit on the rocket, and the smoke is hidden until it is wanted.
  auto& liftOff = base.rocket.Add<LiftOff>();
  liftOff.engine = base.rocket.Add<AudioSource>(sfx::Explosion());
  liftOff.flame = AddHiddenEffect(base.rocket, effect::Smoke(), {0, 0.1f, 0}, 2.5f);
  return walker;
}

}  // namespace

void SpaceshipEscapeDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const SpaceBase base = BuildSpaceBase(day.set);
  // Space all round, past the edges of the backdrop.
  auto& lens = day.rig.GetObject().Get<Camera>();
  // Colours the camera's own background, which shows wherever no scenery covers it.
  lens.backgroundTop = 0x140C38;
  lens.backgroundBottom = 0x2A1656;
  day.AllowDirectPlay(base.root);
  Object& screen = AddScreen(day.level, "walk screen");

  const Actor heroine(BuildHeroine(base.root, {0, 0, 1.6f}, 0), day.level);
  EscapeShipCharacter& walker = AddWalker(base, heroine, screen);

  const Prop blaster{"ray gun", props::Blaster}, bolt{"ray bolt", props::Bolt};  // As in the gallery.
  // One ray gun and one bolt description serve both guards, and both watch the same walker.
  AddEscapeGuard(base.root, cast::AlienGuard(0), kNearBeat, walker, blaster, ShotOf(bolt));
  AddEscapeGuard(base.root, cast::AlienGuard(1), kFarBeat, walker, blaster, ShotOf(bolt));

  // The deck is seen first from beside the rocket, which the take-off comes back to.
  Object& spaceCam =
      AddVirtualCamera(base.root, "rocket camera", {5.2f, 3.4f, 0.5f}, {-0.6f, 2.2f, -12}, 48).GetObject();
  walker.spaceCam = AddHiddenCamera(base.root, "take-off camera", {5.6f, 1.3f, -8.5f}, {0, 4.2f, -16}, 55, 1);
  Object& walkCam = AddHiddenCamera(base.root, "walk camera", kWalkFrom, kWalkAim, 50, 1.5f);
  // Follows her depth between z 9 and z 1, so the view keeps to the deck when she is near either
  // end.
  auto& follow = walkCam.Add<DepthFollow>();
  follow.target = heroine.root;
  follow.nearest = kWalkFrom.z;
  follow.farthest = kWalkFrom.z - 8;
  constexpr Vec3 kCaughtOffset{1.4f, 3.2f, 3}, kCaughtAim{0, 0.8f, 0};
  // Used for a camera inside the base without any shift, which holds only while the base sits at
  // the world origin. The camera starts at z 1.6 + 3 = 4.6, behind her as she heads towards -z.
  const Vec3 start = heroine.root->Position();
  walker.cam2 = AddHiddenCamera(base.root, "caught camera", start + kCaughtOffset, start + kCaughtAim, 42, 0);
  // Keeps those offsets from her as she moves, so the view fits wherever on the deck she is
  // caught.
  walker.cam2->Get<VirtualCamera>().Chase(*heroine.root, kCaughtOffset, kCaughtAim, 0.02f);

  auto& level = day.level.Add<EscapeShipLevel>();
  level.spaceCam = spaceCam;
  level.talkCam = AddHiddenCamera(base.root, "officiant camera", {0.5f, 1.6f, 4.6f}, {0, 1.25f, 1.6f}, 40, 1.2f);
  // The same camera that follows her, so the level can switch to it when the talk is over.
  level.minigameCam = walkCam;
  level.judgeAnimator = heroine.animator;
  level.TalkerSource = heroine.source;
  Script(heroine, "Abducted on my day off! 👽", EscapeShipLevel::kTalk1Seconds, level.judgeBubble1, level.clip1);
  Script(heroine, "That rocket is my ride home. Stay out of their lights!", EscapeShipLevel::kTalk2Seconds,
         level.judgeBubble2, level.clip2);
  // The very objects the walker uses, so what the level shows or hides here is what the player
  // steers with.
  level.joystick = walker.joystick->GetObject();
  level.tutorial = walker.tutorial;
  // The minigame starts from this gate, through its next action, and not straight from the talk.
  level.gate = AddMinigameGate(
      day.level,
      {.title = "Sneak to the rocket!",
       .picture = Emoji{"🚀"},
       .pitch = "Steer past the guards. Their lights must not touch you!",
       .video = {.placement = "RV_PlaySpaceshipMinigame", .event = "PlaySpaceshipMinigame", .resumeTime = true},
       .next = Call(level, &EscapeShipLevel::StartMinigame)});
}

}  // namespace vow
