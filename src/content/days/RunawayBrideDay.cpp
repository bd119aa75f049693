/*
 * Plays a runaway bride's escape in two places, a hall where she begs for help and a garden far
 * off where she is led past two guards. EscapeWedding holds the opening and the hidden garden
 * stage; EscapeCharacterController holds the walk, the joystick, the bride who follows and the
 * waiting boyfriend. The two are linked by the walker, the stage and a shared walk camera. Most of
 * the work here is filling in their fields, so an object has to be built before the field that
 * points to it.
 */
#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/Heroine.h"
#include "content/cast/stories/MafiaFolk.h"
#include "content/cast/stories/RunawayBride.h"
#include "content/ceremony/HallRoom.h"
#include "content/days/Days.h"
#include "content/kit/staging/Cameras.h"
#include "content/screens/Day.h"
#include "content/sets/escape/DepthFollow.h"
#include "content/sets/escape/EscapeCues.h"
#include "content/sets/escape/Patrols.h"
#include "content/sets/garden/WeddingGarden.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CharacterController.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/stealth_escape/EscapeCharacterController.h"
#include "game/minigames/action/stealth_escape/EscapeWedding.h"

namespace vow {
namespace {

/// Far from the hall, so that neither is seen from the other.
constexpr Vec3 kGardenAt{80, 0, 0};
constexpr Vec3 kWalkFrom{0, 10.5f, 9}, kWalkAim{0, 0, -2.5f};

constexpr Wedge kSight{.range = 2.3f, .angle = 50};
// The guards sweep opposite ways at slightly different speeds, 3.2 seconds against 3, so their
// timing against each other keeps shifting.
const GuardBeat kNearBeat{.name = "near guard", .z = -4.4f, .fromX = -2, .toX = 2, .seconds = 3.2f, .sight = kSight};
const GuardBeat kFarBeat{.name = "far guard", .z = -9.6f, .fromX = 2, .toX = -2, .seconds = 3, .sight = kSight};

/// She walks at the officiant's side, half a step behind.
constexpr Vec3 kBrideOffset{0.62f, 0, 0.2f};

}  // namespace

void RunawayBrideDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const HallRoom room = BuildHallRoom(day);

  // In the hall: she runs up the aisle and begs.
  const Actor bella(BuildFigure(day.set, cast::RunawayBride(), room.set.spots.waiting[0]->Position(), 180), day.level);
  // She starts at the first waiting spot and is given the judging spot as the pose to walk to.
  auto& intro = day.level.Add<EscapeWedding>();
  intro.woman = bella.root;
  intro.walkPose = room.set.spots.judging;
  intro.womanAnim = bella.animator;
  intro.source = bella.source;
  Script(bella, "Officiant, help! I'm marrying the wrong man! 😱", EscapeWedding::kTalk1Seconds, intro.talkBubble,
         intro.clip1);
  Script(bella, "Leo is waiting at the garden gate. Sneak me past the guards!", EscapeWedding::kTalk2Seconds,
         intro.talkBubble2, intro.clip2);

  // In the garden behind: the officiant leads, Bella follows, Leo waits.
  Object& stage = day.level.AddChild("garden stage", kGardenAt);
  // Stays hidden while the hall scene plays; the opening gets it as its minigame.
  stage.Hide();
  intro.minigame = stage;
  const WeddingGarden garden = BuildWeddingGarden(stage);
  Object& screen = AddScreen(day.level, "walk screen");

  const Figure heroine = BuildHeroine(stage, {0, 0, 1.6f}, 180);
  Object& body = *heroine.root;
  // Marks the body as the player by the shared tag name.
  body.tag = std::string(kPlayerTag);
  auto& walker = body.Add<EscapeCharacterController>();
  intro.walker = walker;
  walker.rb = AddCharacterController(body, 0.28f, 1.6f);
  // The body serves as both the moving object and its mesh, so turning one turns the other.
  walker.charMesh = body;
  walker.anim = heroine.animator;
  walker.joystick = AddJoystick(screen);
  // Joystick and hint start out hidden, so that they do not cover the opening talk.
  walker.joystick->GetObject().Hide();
  walker.tutorial = AddSteerHint(screen, {0, -300}, "Drag to lead her");
  walker.tutorial->Hide();
  AddEscapeCues(walker);

  // Placed at the heroine's start plus the offset, (0.62, 0, 1.8), so she is already in her
  // following place when the stage appears.
  const Figure runaway = BuildFigure(stage, cast::RunawayBride(), kBrideOffset + Vec3(0, 0, 1.6f), 180);
  runaway.root->Add<EscapeBrideFollow>().target = body;
  walker.bride = runaway.root;
  walker.animBride = runaway.animator;

  // He is a child of the gate, so his position is measured from it and he moves along if the gate
  // is moved.
  const Actor leo(BuildFigure(garden.gate, cast::FormerBoyfriend(), {0.9f, 0, -0.4f}, 0), day.level);
  walker.exBFAnim = leo.animator;
  walker.source = leo.source;
  Script(leo, "Bella! Over here! 💕", EscapeCharacterController::kCallSeconds, walker.talkUI, walker.clip1);

  const Prop popper{"party popper", Popper}, confetti{"confetti ball", ConfettiBall};
  // Both guards are given the same walker, so the walker must exist before them.
  AddEscapeGuard(stage, cast::Henchman(0), kNearBeat, walker, popper, ShotOf(confetti, 9));
  AddEscapeGuard(stage, cast::Henchman(1), kFarBeat, walker, popper, ShotOf(confetti, 9));

  Object& walkCam = AddHiddenCamera(stage, "walk camera", kWalkFrom, kWalkAim, 50, 0);
  auto& follow = walkCam.Add<DepthFollow>();
  follow.target = body;
  // Limits are world depths, hence the garden's own z is added. With the garden at z 0 the camera
  // may travel from 9 down to 1, and stays put beyond either end.
  follow.nearest = kGardenAt.z + kWalkFrom.z;
  follow.farthest = kGardenAt.z + kWalkFrom.z - 8;
  // Opening and walker share this one camera, so the view does not change as control passes
  // between them.
  intro.minigameCam = walker.minigameCam = walkCam;
  // Measured from the gate like the man it films: its aim lies at his depth, -0.4, and a little to
  // the side of him.
  walker.camEx = AddHiddenCamera(garden.gate, "Leo camera", {0.1f, 1.7f, 4.6f}, {0.6f, 1.3f, -0.4f}, 42, 1);
  // From behind the two of them and above, looking on past them: at the guard who catches them, or through the
  // gateway at Leo.
  constexpr Vec3 kCaughtOffset{0.5f, 3, -4}, kCaughtAim{0, 0.8f, 1.6f};
  // A world position, whereas the camera below is placed within the stage, so the garden's origin
  // is taken off again. In x that is 80 + 0.5 - 80 = 0.5; in z it is 1.6 - 4 - 0 = -2.4.
  const Vec3 start = body.Position();
  walker.cam2 =
      AddHiddenCamera(stage, "caught camera", start + kCaughtOffset - kGardenAt, start + kCaughtAim - kGardenAt, 42, 0);
  // Keeps the same offsets from the body as it moves, since she may be caught anywhere along the
  // path. These are plain offsets, so the garden's origin plays no part.
  walker.cam2->Get<VirtualCamera>().Chase(body, kCaughtOffset, kCaughtAim, 0.02f);
}

}  // namespace vow
