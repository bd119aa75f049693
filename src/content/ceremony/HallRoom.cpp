/*
 * Assembles the room, guests, cameras and desk that the halls share, all under one root in the
 * day's set. The guests react when the day's decision effects are shown, so no code here has to
 * tell them of a verdict.
 */
#include "content/ceremony/HallRoom.h"

#include "content/kit/staging/Cameras.h"
#include "content/screens/Day.h"
#include "game/core/flow/GameManager.h"

namespace vow {
namespace {

class Foreshortening : public Component {
 public:
  Ref<Object> judging, waiting;

 private:
  // Sets the scale on being shown, without waiting for the first late update at the old size.
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    constexpr float kWaitingScale = 0.7f;
    // The share of the way back from the desk to the waiting spot: 1 gives a scale of 0.7, 0.5
    // gives 0.85 and 0 gives full size. Clamping holds anyone farther back at 0.7. The two spots
    // must differ in depth, as the distance divides.
    const float back = judging->ToLocal(GetObject().Position()).z / judging->ToLocal(waiting->Position()).z;
    GetObject().SetLocalScale(Lerp(1.f, kWaitingScale, Clamp01(back)));
  }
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

void ShrinkWhileWaiting(const HallSet& set, Object& couple) {
  auto& foreshortening = couple.Add<Foreshortening>();
  foreshortening.judging = set.spots.judging;
  foreshortening.waiting = set.spots.waiting[0];
}

// An x of 0.39 puts the camera at 0.858 but its target at about 0.02, so it stands to one side and
// still looks at the middle.
Object& AddCloseUp(Object& parent, float x) {
  return AddHiddenCamera(parent, "close-up", {x * 2.2f, 1.8f, -2.3f}, {x * 0.05f, 1.5f, 0}, 62, 0.6f);
}

}  // namespace vow
