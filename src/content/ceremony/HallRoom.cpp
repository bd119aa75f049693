#include "content/ceremony/HallRoom.h"

#include "content/screens/Day.h"
#include "engine/camera/VirtualCamera.h"
#include "game/core/flow/GameManager.h"

namespace vow {
namespace {

class ShowListener : public Component {
 public:
  Action action;

 private:
  void OnEnable() override { action(); }
};

}  // namespace

HallRoom BuildHallRoom(const Day& day) {
  Object& root = day.set.AddChild("wedding hall");
  const HallSet set = BuildHallSet(root);
  HallRoom room{root, set, AddGuests(set), AddShotCamera(set.shots.desk, 0.5f), BuildDesk(root, set)};
  room.deskCam.Show();
  WhenShown(*day.game.trueDecisionEffect, Call(room.guests, &Guests::React, Reaction::Clap, 0.f));
  WhenShown(*day.game.falseDecisionEffect, Call(room.guests, &Guests::React, Reaction::Gasp, 0.f));
  return room;
}

Object& AddShotCamera(const HallShot& shot, float blendSeconds) {
  Object& object = shot.pose->AddChild("camera");
  auto& camera = object.Add<VirtualCamera>();
  camera.fieldOfView = shot.fieldOfView;
  camera.blendIn = blendSeconds;
  object.Hide();
  return object;
}

void WhenShown(Object& object, Action action) { object.Add<ShowListener>().action = std::move(action); }

}  // namespace vow
