#include "content/cast/Heroine.h"
#include "content/cast/stories/MafiaFolk.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/widgets/Screens.h"
#include "content/kit/widgets/Steering.h"
#include "content/sets/escape/DepthFollow.h"
#include "content/sets/escape/EscapeCues.h"
#include "content/sets/escape/Patrols.h"
#include "content/sets/hideout/Hideout.h"
#include "content/sets/hideout/HideoutShapes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Joystick.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/stealth_escape/EscapeMafia.h"

namespace vow {
namespace {

/// The walk's view, high behind her and looking along -z down the hall.
constexpr Vec3 kWalkOffset{0, 10.5f, 7.4f}, kWalkAim{0, 0, -4.1f};

// Each guard keeps a lane across the hall; the first is slow, the second quicker and the other way about.
constexpr Wedge kSight{.range = 2.3f, .angle = 50};
const GuardBeat kNearBeat{
    .name = "near guard", .z = -11.2f, .fromX = -2.2f, .toX = 2.2f, .seconds = 3.2f, .sight = kSight};
const GuardBeat kFarBeat{.name = "far guard", .z = -16.4f, .fromX = 2.2f, .toX = -2.2f, .seconds = 3, .sight = kSight};

}  // namespace

EscapeMafia& AddSneakOut(const Hideout& hideout, Object& level, const FistFight& fistFight) {
  MafiaFight& fight = fistFight.fight;
  // Shown by the fight's hand-over, she and the guards of the hall at once, so that their beats start with her walk.
  Object& stage = hideout.root.AddChild("sneak");
  stage.Hide();
  fight.escapeChar = stage;
  fight.tavan = hideout.ceiling;

  Object& screen = AddScreen(level, "walk screen");
  const Vec3 start = fight.charMain->Position();
  Object& body = stage.AddChild("sneaking heroine", start);
  body.tag = std::string(kPlayerTag);
  const Figure heroine = BuildHeroine(body, {}, 180);
  auto& walker = body.Add<EscapeMafia>();
  walker.rb = AddCharacterController(body, 0.28f, 1.6f);
  walker.charMeshWoman = walker.charMesh = heroine.root;
  walker.anim = heroine.animator;
  walker.joystick = AddJoystick(screen);
  fight.floatingJoystick = walker.joystick->GetObject();
  fight.floatingJoystick->Hide();
  walker.tutorial = fight.tutorial2 = AddSteerHint(screen, {0, -300}, "Drag to sneak");
  walker.tutorial->Hide();
  AddEscapeCues(walker);

  const Prop gun{"cork gun", hideout::CorkGun}, cork{"cork", hideout::Cork};
  AddEscapeGuard(stage, cast::Henchman(1), kNearBeat, walker, gun, ShotOf(cork, 9));
  AddEscapeGuard(stage, cast::SleepyGuard(), kFarBeat, walker, gun, ShotOf(cork, 9));

  Object& walkCam = AddHiddenCamera(hideout.root, "walk camera", start + kWalkOffset, start + kWalkAim, 50, 0);
  auto& follow = walkCam.Add<DepthFollow>();
  follow.target = body;
  follow.nearest = start.z + kWalkOffset.z;
  follow.farthest = -hideout::kRoomSize.z - hideout::kBackHallLength + 9;
  fight.escapeCam = walkCam;
  constexpr Vec3 kCaughtOffset{0.4f, 4.6f, 5.4f}, kCaughtAim{0, 0.7f, -1.2f};
  walker.cam2 = AddHiddenCamera(hideout.root, "caught camera", start + kCaughtOffset, start + kCaughtAim, 42, 0);
  walker.cam2->Get<VirtualCamera>().Chase(body, kCaughtOffset, kCaughtAim, 0.02f);
  return walker;
}

}  // namespace vow
