/*
 * Builds bodies and colliders, steps frames and checks what rays hit, where bodies end up and
 * which callbacks run in which order. Listeners made through Listen share one log, which Heard
 * empties as it returns it, so an expectation covers only what was noted since the last call. Some
 * listeners also run an action inside a callback, which changes the scene while contacts are being
 * reported. The expected places follow from the sizes, the speeds and a step of a sixtieth of a
 * second.
 */
#include "engine/input/Input.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears.
class Listener : public Behaviour {
 public:
  // Set by Listen; Note writes through it unchecked, so it has to be set before the first
  // callback.
  std::vector<std::string>* log = nullptr;
  // Runs after each entry, still inside the callback; left empty, it is skipped.
  Action then;
  int stays = 0;

  void OnTriggerEnter(Collider& other) override { Note("enters " + other.GetObject().name); }
  void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("leaves " + other.GetObject().name); }
  void OnCollisionEnter(const Collision& collision) override { Note("hits " + collision.other.GetObject().name); }
  void OnCollisionExit(const Collision& collision) override { Note("parts " + collision.other.GetObject().name); }
  void OnPress() override { Note("pressed"); }
  void OnDrag() override { Note("dragged"); }
  void OnRelease() override { Note("released"); }

 private:
  void Note(const std::string& what) {
    log->push_back(GetObject().name + " " + what);
    if (then) then();
  }
};

class PhysicsTest : public EngineTest {
 protected:
  Listener& Listen(Object& object) {
    auto& listener = object.Add<Listener>();
    listener.log = &log_;
    return listener;
  }
  Object& AddBox(std::string name, Vec3 position, Vec3 size = Vec3(1), bool trigger = false) {
    Object& object = Add(std::move(name), position);
    AddBoxCollider(object, size).isTrigger = trigger;
    return object;
  }
  /// What is heard in the next frames.
  std::vector<std::string> Heard(int frames = 1) {
    Frames(frames);
    return std::exchange(log_, {});
  }

 private:
  std::vector<std::string> log_;
};

TEST_F(PhysicsTest, RaysHitEachShapeAsItIsPosedAndScaled) {
  struct Case {
    const char* name;
    ColliderShape shape;
    Vec3 size;
    Vec3 euler;
    Ray ray;
    std::optional<Vec3> point;
    Vec3 normal;
  };
  const float root2 = std::sqrt(2.f);
  const Case cases[] = {
      {"box", ColliderShape::Box, {1, 1, 3}, {0, 90, 0}, {{2.5f, 0, -9}}, Vec3(2.5f, 0, -1), -kForward},
      {"past a box", ColliderShape::Box, {1, 1, 3}, {}, {{2.5f, 0, -9}}, {}, {}},
      {"away from a box", ColliderShape::Box, {1, 1, 1}, {}, {{0, 0, 9}}, {}, {}},
      {"inside a box", ColliderShape::Box, {1, 1, 1}, {}, {{0, 0, 0}}, {}, {}},
      {"sphere", ColliderShape::Sphere, {1, 1, 1}, {}, {{0.6f, 0, -9}}, Vec3(0.6f, 0, -0.8f), {0.6f, 0, -0.8f}},
      {"a sphere's corner", ColliderShape::Sphere, {1, 1, 1}, {}, {{0.8f, 0.8f, -9}}, {}, {}},
      {"capsule side", ColliderShape::Capsule, {1, 3, 1}, {}, {{0, 1.5f, -9}}, Vec3(0, 1.5f, -1), -kForward},
      {"capsule cap", ColliderShape::Capsule, {1, 3, 1}, {}, {{0, 9, 0}, -kUp}, Vec3(0, 3, 0), kUp},
      {"inside a capsule", ColliderShape::Capsule, {1, 3, 1}, {}, {{0, 0, 0}, kUp}, {}, {}},
      {"surface", ColliderShape::Surface, {2, 2, 0}, {45, 0, 0}, {{0, 1, -9}}, Vec3(0, 1, 1), Vec3(0, 1, -1) / root2},
  };
  Object& object = Add();
  // Doubles every size in the table: the box of length 3 turned sideways reaches x = 3, so a ray
  // at 2.5 hits it, while unturned it ends at x = 1. The sphere of size 1 gets a radius of 1, so
  // at x = 0.6 it is met at z = -0.8.
  object.SetLocalScale(2);
  auto& collider = object.Add<Collider>();
  Frames(1);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    collider.shape = test.shape;
    collider.size = test.size;
    object.SetEuler(test.euler);
    // No frame runs between the changes and the ray, so the ray has to read the collider as it
    // stands.
    const auto hit = Raycast(test.ray);
    ASSERT_EQ(hit.has_value(), test.point.has_value());
    if (!hit) continue;
    EXPECT_THAT(hit->point, IsNear(*test.point));
    EXPECT_THAT(hit->normal, IsNear(test.normal));
  }
}

TEST_F(PhysicsTest, RaysTakeTheNearestWithinLengthAndMaskAsThingsStandNow) {
  Object& board = Add("board", {0, 0, 10});
  AddSurfaceCollider(board, {4, 2});
  board.layer = 3;
  Object& veil = AddBox("veil", {1, -0.5f, 5}, Vec3(1), true);
  veil.Hide();
  Frames(1);
  const Ray ray{{1, -0.5f, 0}};
  // The ray meets the 4 by 2 board at (1, -0.5) from its centre: (1 + 2) / 4 = 0.75 and (-0.5 + 1)
  // / 2 = 0.25.
  EXPECT_THAT(Raycast(ray)->uv, IsNear(Vec2(0.75f, 0.25f)));
  EXPECT_FALSE(Raycast(ray, 9.9f));

  veil.Show();
  EXPECT_EQ(Raycast(ray)->object->name, "veil");
  EXPECT_EQ(Raycast(ray, kEndless, LayerBit(3))->object->name, "board");
  veil.SetPosition({1, -0.5f, 15});
  EXPECT_EQ(Raycast(ray)->object->name, "board");
  board.Get<Collider>().SetEnabled(false);
  EXPECT_FLOAT_EQ(Raycast(ray)->distance, 14.5f);
}

TEST_F(PhysicsTest, BothSidesAndTheCarrierHearOfATriggerMovedByItsParent) {
  Object& zone = AddBox("zone", {5, 0, 0}, Vec3(1), true);
  const Listener& zoneListener = Listen(zone);
  AddBox("floor", {5, -0.9f, 0});  // Overlaps the zone, but no body carries either.
  Object& car = Add("car");
  AddKinematicBody(car);
  Listen(car);
  Object& front = car.AddChild("front", {1, 0.3f, 0});
  AddSphereCollider(front, 0.5f).AsTrigger();
  // Overlaps the front, 0.8 away with radii that add up to 1, yet nothing is heard of it, as one
  // body carries both.
  AddSphereCollider(car.AddChild("seat", {0.2f, 0.3f, 0}), 0.5f);
  Listen(front);
  EXPECT_THAT(Heard(), IsEmpty());

  // The front's centre is 0.4 off the zone's edge in both x and z, so 0.57 from it, beyond the
  // radius of 0.5.
  car.SetPosition({3.1f, 0, 0.9f});  // Their bounds overlap, but not their shapes.
  EXPECT_THAT(Heard(), IsEmpty());
  car.SetPosition({3.1f, 0, 0});
  EXPECT_THAT(Heard(4), ElementsAre("zone enters front", "front enters zone", "car enters zone"));
  // The first of the four frames brings the enter, the other three a stay each.
  EXPECT_EQ(zoneListener.stays, 3);
  car.SetPosition({});
  EXPECT_THAT(Heard(2), ElementsAre("zone leaves front", "front leaves zone", "car leaves zone"));
}

TEST_F(PhysicsTest, CallbacksMayHideAndDestroyWhatIsInContact) {
  Object& player = AddBox("player", {});
  AddKinematicBody(player);
  Object& coin = AddBox("coin", {}, Vec3(1), true);
  Object& gift = AddBox("gift", {}, Vec3(1), true);
  Listen(player);
  Listen(gift);
  // All three overlap from the first frame. The coin's callback hides the gift before the gift's
  // contact is heard, so that contact has to be dropped, and destroying the coin must not bring a
  // leave.
  Listen(coin).then = [&] {
    gift.Hide();
    coin.Destroy();
  };
  EXPECT_THAT(Heard(3), ElementsAre("player enters coin", "coin enters player"));
  gift.Show();
  EXPECT_THAT(Heard(), ElementsAre("player enters gift", "gift enters player"));
  // Hiding and showing with no frame between still makes a new contact, so the enter is heard
  // again without a leave.
  gift.Hide();
  gift.Show();
  EXPECT_THAT(Heard(), ElementsAre("player enters gift", "gift enters player"));
}

TEST_F(PhysicsTest, AKinematicHitFreesABodyThatFallsRestsAndFallsOnWhenItsFloorGoes) {
  Object& floor = AddBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  Object& skull = Add("skull", {0, 2, 0});
  AddBoxCollider(skull.AddChild("jaw", {0, -0.4f, 0}), Vec3(0.2f));
  Rigidbody& body = AddKinematicBody(skull);
  Object& pestle = AddBox("pestle", {3, 1.6f, 0});
  AddKinematicBody(pestle);
  Listen(skull).then = [&] {
    // Frees the body in the middle of the hit. It runs again for the floor, where it changes
    // nothing.
    body.isKinematic = false;
    pestle.Hide();
  };
  EXPECT_THAT(Heard(10), IsEmpty());
  // The jaw's side is at x = 0.1 and the pestle's now at 0.05, so they overlap, and the hit is
  // heard although both bodies are kinematic.
  pestle.SetPosition({0.55f, 1.6f, 0});
  EXPECT_THAT(Heard(180), ElementsAre("skull hits pestle", "skull hits floor"));
  // The jaw's underside is 0.4 + 0.1 below the skull's origin, so that origin rests 0.5 above the
  // floor's top at y = 0.
  EXPECT_THAT(skull.Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));

  floor.SetPosition({0, -50, 0});
  EXPECT_THAT(Heard(60), ElementsAre("skull parts floor"));
  EXPECT_NEAR(body.velocity.y, kGravity.y, 0.05f);
}

TEST_F(PhysicsTest, ForcesImpulsesAndConstraintsMoveABody) {
  Object& box = AddBox("box", {});
  auto& body = box.Add<Rigidbody>();
  body.useGravity = false;
  body.mass = 2;
  body.angularDrag = 0;
  body.freezePosition.y = body.freezeRotation.x = true;
  body.AddImpulse({2, 2, 0});
  body.AddForce({0, 0, 240});
  body.AddAngularImpulse({1, 0.1f, 0});
  RunFor(1);
  // An impulse of 2 on a mass of 2 gives 1 m/s along x. The force lasts one step, so 240 / 60 / 2
  // gives 2 m/s along z. The frozen y takes nothing from its impulse.
  EXPECT_THAT(box.Position(), IsNear(Vec3(1, 0, 2)));
  EXPECT_THAT(body.angularVelocity, IsNear(Vec3(0, 0.3f, 0), 0.01f));  // A cube's inertia is a sixth of its mass.
  EXPECT_NEAR(box.Euler().y, glm::degrees(0.3f), 0.5f);
}

TEST_F(PhysicsTest, AFastArrowStrikesAThinTargetAndCanBeStuckThere) {
  Object& target = AddBox("target", {10, 0, 0}, {0.05f, 2, 2});
  Object& arrow = AddBox("arrow", {}, {0.6f, 0.04f, 0.04f});
  auto& body = arrow.Add<Rigidbody>();
  body.mass = 0.1f;
  // 10 / 0.1 is 100 m/s, about 1.67 m a step, against a target 5 cm thick.
  body.AddImpulse(kRight * 10.f);
  body.AddAngularImpulse(kRight * 10.f);
  Listen(arrow).then = [&] {
    body.isKinematic = true;
    arrow.SetParent(&target);
  };
  EXPECT_THAT(Heard(30), testing::Contains("arrow hits target").Times(1));
  EXPECT_THAT(arrow.Position(), IsNear(Vec3(9.7f, 0, 0), 0.12f));
  EXPECT_THAT(arrow.Right(), IsNear(kRight, 0.1f));
}

/// Flies on by code, a fixed stretch each physics step.
struct Thrown : Component {
  Vec3 velocity{0};
  void OnFixedUpdate() override { GetObject().SetPosition(GetObject().Position() + velocity * kFrameSeconds); }
};

TEST_F(PhysicsTest, AnArrowAtAHundredMetresASecondHitsAPersonOnceWhateverCarriesItAndWhateverThePersonIs) {
  float x = 0;
  for (const bool kinematic : {false, true}) {
    for (const bool trigger : {false, true}) {
      x += 10;  // Out of the way of the arrows before.
      Object& person = Add("person", {x, 0, 0});
      AddCapsuleCollider(person, 0.3f, 1.8f, {0, 0.9f, 0}).isTrigger = trigger;
      // Steps land at -1 and +0.67: at no step's end does it touch the person.
      Object& arrow = Add("arrow", {x, 1.2f, -1});
      AddSphereCollider(arrow, 0.02f);
      auto& body = arrow.Add<Rigidbody>();
      body.isKinematic = kinematic;
      body.useGravity = false;
      body.continuous = true;
      if (kinematic) {
        arrow.Add<Thrown>().velocity = kForward * 100.f;
      } else {
        body.velocity = kForward * 100.f;
      }
      Listen(arrow);
      const std::string heard = trigger ? "arrow enters person" : "arrow hits person";
      EXPECT_THAT(Heard(10), testing::Contains(heard).Times(1))
          << (kinematic ? "kinematic" : "dynamic") << ", " << heard;
    }
  }
}

TEST_F(PhysicsTest, AWalkerDrivenByVelocityIsStoppedByAWall) {
  AddBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  AddBox("wall", {3, 1, 0}, {1, 2, 20});
  Object& walker = Add("walker");
  AddCapsuleCollider(walker, 0.3f, 1.6f, {0, 0.8f, 0});
  auto& body = walker.Add<Rigidbody>();
  body.freezeRotation = glm::bvec3(true);
  RunFor(1);
  for (int frame = 0; frame < 120; ++frame) {
    // Keeps the vertical part so that gravity still acts; a 0 there would undo the fall at each
    // frame.
    body.velocity = {3, body.velocity.y, 0};
    Frames(1);
  }
  // The wall's near face is at x = 2.5 and the capsule's radius is 0.3; unhindered, 120 frames at
  // 3 m/s would cover 6 m.
  EXPECT_THAT(walker.Position(), IsNear(Vec3(2.2f, 0, 0), 0.06f));
}

TEST_F(PhysicsTest, ThePressedColliderKeepsThePointerUntilItsRelease) {
  Add("camera").Add<Camera>();
  Object& card = AddBox("card", {0, 0, 5});
  Listen(card);
  Input& input = TheInput();
  Frames(1);
  input.FeedPress({540, 960});
  EXPECT_THAT(Heard(), ElementsAre("card pressed", "card dragged"));
  // Off the card, whose collider is then switched off as well, so only the remembered press can
  // bring the drag.
  input.FeedMove({10, 10});
  card.Get<Collider>().SetEnabled(false);
  EXPECT_THAT(Heard(), ElementsAre("card dragged"));
  input.FeedRelease({10, 10});
  EXPECT_THAT(Heard(2), ElementsAre("card released"));

  card.Get<Collider>().SetEnabled(true);
  // Claims the pointer for the UI in each frame, so the same press on the same card goes unheard.
  engine.AddStep(Phase::Ui, [&] { input.pointer.overUi = true; });
  input.FeedPress({540, 960});
  EXPECT_THAT(Heard(2), IsEmpty());
}

}  // namespace
}  // namespace vow
