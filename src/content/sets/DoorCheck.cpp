#include "content/sets/DoorCheck.h"

#include "content/cast/stories/GuestList.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Screens.h"
#include "content/sets/Forecourt.h"
#include "content/sets/hall/HallParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/investigation/guest_list/GuestLevel_GameFlow.h"
#include "game/minigames/investigation/guest_list/GuestLevel_References.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

namespace vow {
namespace {

constexpr float kFirstInLine = 11.2f, kSpacing = 1.15f;  ///< Metres along the path.
constexpr float kCopX = 1.05f;  ///< Before the doorway, on the guests' left, in front of the urn.
// The close-ups look from the doorway at the face of whoever stands at the checkpoint.
constexpr Vec3 kCloseUpEye{0.05f, 1.5f, hall::kFarZ - 1.5f}, kCloseUpLook{0, 1.02f, DoorCheck::kCheckpointZ};
/// Where a card is held up, from the close-up's eye and in its frame: high enough to clear the guest list.
constexpr Vec3 kCardHeldUp{0, 0.07f, 0.87f};

GuestLevel_TheGuestController& AddCop(Object& root) {
  const Figure cop = BuildFigure(root, cast::DoorCop(), {kCopX, 0, hall::kFarZ + 1.5f});
  auto& chaser = cop.root->Add<GuestLevel_TheGuestController>();
  chaser.isCop = true;
  chaser.anim = cop.animator;
  chaser.moveSpeed = 1.8f;
  chaser.runDelayValue = 0.3f;
  auto& whistle = cop.root->Add<AudioSource>();
  whistle.clip = sfx::Footstep();
  chaser.runSource = whistle;
  return chaser;
}

}  // namespace

Vec3 DoorCheck::WaitingSpot(int place) const { return {0, 0, kFirstInLine + kSpacing * float(place)}; }

Object& DoorCheck::AddCloseUp(const std::string& name) const {
  return AddHiddenCamera(grounds, name, kCloseUpEye, kCloseUpLook, 36, 0);
}

DoorCheck BuildDoorCheck(Object& parent, Vec3 position) {
  // Unmoved, for the screens; the grounds are moved off to one side.
  Object& root = parent.AddChild("door check");
  Object& grounds = root.AddChild("door grounds", position);
  const HallSet hall = BuildHallSet(grounds);
  Object& sign = AddWorldCanvas(AddForecourt(grounds), "sign", {900, 200}, 2.7f);
  AddTitle(sign, "Guests only", Filling(), 140).font = Font::Script;
  // The doors stand open for the guests.
  for (const HallDoor& door : {hall.leftDoor, hall.rightDoor}) door.leaf->PlaceAt(*door.slidOpen);

  auto& references = root.Add<GuestLevel_References>();
  references.checkpointTarget = grounds.AddChild("checkpoint", {0, 0, DoorCheck::kCheckpointZ});
  references.insideTarget = grounds.AddChild("inside", {0, 0, 4.5f});
  references.dissapointTarget = grounds.AddChild("back down the path", {0, 0, 24});
  references.runTarget = grounds.AddChild("over the lawn", {11, 0, 12.5f});
  const Quat facing = LookRotation(kCloseUpLook - kCloseUpEye);
  Object& heldUp = grounds.AddChild("card held up", kCloseUpEye + facing * kCardHeldUp);
  heldUp.SetRotation(grounds.Rotation() * facing);
  references.idShowTarget = heldUp;
  GuestLevel_TheGuestController& cop = AddCop(grounds);
  references.theCop = cop;

  auto& queue = root.Add<GuestLevel_GameFlow>();
  Object& view = AddVirtualCamera(grounds, "path view", {4.4f, 3.5f, 21.5f}, {0.5f, 1.1f, 11}, 42).GetObject();
  root.Hide();
  return {root, grounds, AddScreen(root, "door screen"), references, queue, cop, view};
}

}  // namespace vow
