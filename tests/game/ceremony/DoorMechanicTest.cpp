/*
 * Moves a kinematic visitor into a door's trigger and out again, and reads where the leaf has come
 * to rest 2 s later.
 */
#include "game/ceremony/DoorMechanic.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using DoorMechanicTest = EngineTest;

TEST_F(DoorMechanicTest, OpensOnlyForThePlayerAndIgnoresHerWhileItSlides) {
  constexpr Vec3 kAway{0, 0, 9};
  Object& sensor = Add("sensor");
  AddBoxCollider(sensor, Vec3(2)).AsTrigger();
  auto& door = sensor.Add<DoorMechanic>();
  const Ref<Object> leaf = door.doorA = Add("leaf");
  door.doorB = Add("other leaf");
  door.doorANormalPosition = door.doorBNormalPosition = sensor;
  door.doorATargetPosition = door.doorBTargetPosition = Add("open", kRight);
  const Ref<Object> visitor = Add("visitor", kAway);
  AddSphereCollider(*visitor, 0.3f);
  AddKinematicBody(*visitor);
  const auto openingAfterVisit = [&](float seconds) {
    visitor->SetPosition({});
    RunFor(seconds);
    visitor->SetPosition(kAway);
    RunFor(2);
    return leaf->Position().x;
  };

  EXPECT_FLOAT_EQ(openingAfterVisit(0.5f), 0);
  // Only the tag changes, and the leaf now goes to x = 1. She leaves after 0.5 s, with the door
  // still sliding, so her exit passes unheeded and the door stays open.
  visitor->tag = "Player";
  EXPECT_FLOAT_EQ(openingAfterVisit(0.5f), 1);
  // Staying 1.5 s outlasts the slide, so this exit closes the door.
  EXPECT_FLOAT_EQ(openingAfterVisit(1.5f), 0);
}

}  // namespace
}  // namespace vow
