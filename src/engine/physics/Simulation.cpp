/*
 * Moves the dynamic bodies with Bullet, keeping a Mirror there for each of them and for each solid
 * collider in their way. Every step marks the mirrors it still wants, copies poses and velocities
 * in, drops the rest, advances in strides and writes the results back to the objects. The engine's
 * own fields stay the source of truth, so code may change them between steps. Mirrors are kept
 * from step to step while their pieces stay alike, and the touches found are left for PhysicsWorld
 * to read.
 */
#include "engine/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletShapes.h"
#include "engine/scene/Clock.h"

namespace vow {
namespace {

constexpr float kLongestStride = 0.08f;  ///< Metres. A step is cut into shorter ones to keep to it.
constexpr int kMostStrides = 32;
constexpr float kFastestSpin = 20;     ///< Radians a second.
constexpr float kFastestPush = 30;     ///< Metres a second. An obstacle that moves faster was put there, not swung.
constexpr float kTouchingGap = 0.01f;  ///< Metres.
constexpr float kCalmSpeed = 0.02f;
constexpr int kStepsToRest = 30;
constexpr float kAbyss = -200;  ///< A body that has fallen this low stops, so that it costs nothing.

/// One collider in its body's space.
struct Piece {
  std::uint64_t serial;
  Volume volume;
};

// Pieces are worked out anew from world poses in each step, and rounding shifts them a little;
// without a tolerance, mirrors would be rebuilt for nothing. The dot product's sign is dropped
// because q and -q are the same rotation.
bool Alike(const Piece& one, const Piece& other) {
  constexpr float kTolerance = 1e-3f;
  return one.serial == other.serial && one.volume.shape == other.volume.shape &&
         glm::distance(one.volume.centre, other.volume.centre) < kTolerance &&
         glm::distance(one.volume.half, other.volume.half) < kTolerance &&
         std::abs(glm::dot(one.volume.rotation, other.volume.rotation)) > 1 - 1e-5f &&
         (!one.volume.corners || *one.volume.corners == *other.volume.corners);
}

bool IsCalm(const Rigidbody& body) {
  return glm::length(body.velocity) < kCalmSpeed && glm::length(body.angularVelocity) < 5 * kCalmSpeed;
}

// Compares only the pair of serials, so a touch whose point or normal moved is still the same
// touch.
bool Holds(const std::vector<Touch>& touches, const Touch& wanted) {
  return std::any_of(touches.begin(), touches.end(),
                     [&](const Touch& touch) { return touch.serials == wanted.serials; });
}

/// Leaves the obstacles' velocities as they were given, for the whole of a step.
class Dynamics final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 private:
  // Bullet's own version would work the velocities of kinematic objects out again in each stride,
  // over those that MirrorObstacle set.
  void saveKinematicState(btScalar /*seconds*/) override {}
};

}  // namespace

/// Bullet's copy of a moving body, or of one collider that stands in its way.
struct Simulation::Mirror {
  // The mass of 1 only makes the body dynamic; MirrorBody sets the real one before each advance.
  Mirror(Dynamics& dynamics, Rigidbody* moving, std::vector<Piece> parts, const btTransform& pose)
      : world(dynamics), body(moving), pieces(std::move(parts)), rigid(moving ? 1 : 0, nullptr, &compound) {
    for (const Piece& piece : pieces) {
      shapes.push_back(MakeShape(piece.volume));
      compound.addChildShape(ToBullet(piece.volume.centre, piece.volume.rotation), shapes.back().get());
    }
    // A body without solid colliders still falls and drifts, but meets nothing.
    if (pieces.empty()) rigid.setCollisionShape(&nothing);
    if (!body) rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Must be set before the body is added, or Bullet would give it the world's gravity in place
    // of what MirrorBody chooses.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Leads CollectTouches from Bullet's object back to the pieces.
    rigid.setUserPointer(this);
    rigid.setCenterOfMassTransform(pose);
    // Bullet may not put bodies to sleep by itself; Step decides when everything rests.
    rigid.setActivationState(DISABLE_DEACTIVATION);
    // Bullet multiplies the two sides' values, so an obstacle leaves them to the body.
    rigid.setFriction(1);
    rigid.setRestitution(1);
    world.addRigidBody(&rigid);
  }
  ~Mirror() { world.removeRigidBody(&rigid); }

  Dynamics& world;
  Rigidbody* body;  ///< Null for an obstacle.
  std::vector<Piece> pieces;
  // Owned here, since the compound keeps only plain pointers to its children.
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  btCompoundShape compound{false};
  btEmptyShape nothing;
  btRigidBody rigid;
  Vec3 centreOfMass{0};  ///< From the object's origin, along its axes.
  bool wanted = true;
};

struct Simulation::World {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  Dynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
  // Declared last and so destroyed first, while the dynamics world that each mirror removes itself
  // from still exists.
  std::vector<std::unique_ptr<Mirror>> mirrors;

  /// The mirror that has these pieces, which is made when there is none.
  Mirror& Want(Rigidbody* body, std::vector<Piece> pieces, const btTransform& pose) {
    for (const auto& mirror : mirrors) {
      // A body whose pieces changed matches none of its old mirrors and gets a new one; the old
      // one stays unwanted and is dropped by Step.
      if (mirror->body != body || !std::ranges::equal(mirror->pieces, pieces, Alike)) continue;
      mirror->wanted = true;
      return *mirror;
    }
    return *mirrors.emplace_back(std::make_unique<Mirror>(dynamics, body, std::move(pieces), pose));
  }
};

Simulation::Simulation() : world_(std::make_unique<World>()) {}

Simulation::~Simulation() = default;

void Simulation::Step(std::span<const Placed> colliders, std::span<Rigidbody* const> bodies, bool disturbed) {
  const bool calm = !disturbed && std::all_of(bodies.begin(), bodies.end(), [](const Rigidbody* body) {
    return body->isKinematic || (IsCalm(*body) && body->angularImpulse_ == Vec3(0));
  });
  // Anything that stirs starts the count again. At 30 calm steps in a row the simulation stops,
  // and `touches_` stays as it was, so contacts at rest still hold.
  calmSteps_ = calm ? std::min(calmSteps_ + 1, kStepsToRest) : 0;
  if (calmSteps_ == kStepsToRest) return;

  for (const auto& mirror : world_->mirrors) mirror->wanted = false;
  for (const Placed& collider : colliders) {
    // Solid colliders on kinematic bodies and those without a body are obstacles alike.
    if (!collider.collider->isTrigger && !collider.IsDynamic()) MirrorObstacle(collider);
  }
  for (Rigidbody* body : bodies) {
    if (body->isKinematic) continue;
    if (body->GetObject().Position().y > kAbyss) {
      MirrorBody(*body, colliders);
    } else {
      // A fallen body gets no mirror, so it hangs where it is until something lifts it above
      // kAbyss.
      body->velocity = body->angularVelocity = Vec3(0);
    }
  }
  // Before the advance, so that nothing collides with what is gone.
  std::erase_if(world_->mirrors, [](const auto& mirror) { return !mirror->wanted; });
  Advance();
  WriteBack();
}

void Simulation::MirrorObstacle(const Placed& collider) {
  const Volume& volume = collider.volume;
  const btTransform pose = ToBullet(volume.centre, volume.rotation);
  btRigidBody& rigid =
      world_
          ->Want(nullptr, {{collider.serial, {.shape = volume.shape, .half = volume.half, .corners = volume.corners}}},
                 pose)
          .rigid;
  btVector3 velocity;
  btVector3 spin;
  // Reads where the mirror stood in the last step, so it must come before the new pose is set. A
  // new mirror already stands at `pose` and gets no velocity.
  btTransformUtil::calculateVelocity(rigid.getWorldTransform(), pose, kFrameSeconds, velocity, spin);
  // An obstacle that seems to move at 30 metres a second or more is placed without pushing
  // anything.
  const float swung = velocity.length() < kFastestPush ? 1 : 0;
  rigid.setLinearVelocity(velocity * swung);
  rigid.setAngularVelocity(spin * swung);
  rigid.setCenterOfMassTransform(pose);
}

void Simulation::MirrorBody(Rigidbody& body, std::span<const Placed> colliders) {
  const Vec3 position = body.GetObject().Position();
  const Quat rotation = body.GetObject().Rotation();
  const Quat inward = glm::conjugate(rotation);
  std::vector<Piece> pieces;
  Vec4 weighted{0};
  for (const Placed& collider : colliders) {
    if (collider.body != &body || collider.collider->isTrigger) continue;
    const Volume& volume = collider.volume;
    const Vec3 centre = inward * (volume.centre - position);
    pieces.push_back({collider.serial, {volume.shape, centre, inward * volume.rotation, volume.half, volume.corners}});
    // Weighs each centre by its box: weights of 1 at x = 0 and 3 at x = 4 put the centre of mass
    // at 12 / 4 = 3. The floor lets flat surfaces count and keeps the sum above zero.
    weighted += Vec4(centre, 1) * std::max(volume.half.x * volume.half.y * volume.half.z, 1e-9f);
  }
  const Vec3 centreOfMass = pieces.empty() ? Vec3(0) : Vec3(weighted) / weighted.w;
  // Bullet turns a body about its shape's origin, so the pieces are shifted to put the centre of
  // mass there.
  for (Piece& piece : pieces) piece.volume.centre -= centreOfMass;

  const btTransform pose = ToBullet(position + rotation * centreOfMass, rotation);
  Mirror& mirror = world_->Want(&body, std::move(pieces), pose);
  mirror.centreOfMass = centreOfMass;
  btVector3 inertia = ToBullet(Vec3(body.mass));
  // Asks the mirror for its pieces, since the local ones have been moved away. With none, the mass
  // itself serves as inertia on each axis.
  if (!mirror.pieces.empty()) mirror.compound.calculateLocalInertia(body.mass, inertia);

  const Vec3 slides{glm::not_(body.freezePosition)};
  const Vec3 turns{glm::not_(body.freezeRotation)};
  btRigidBody& rigid = mirror.rigid;
  rigid.setLinearFactor(ToBullet(slides));
  rigid.setAngularFactor(ToBullet(turns));
  rigid.setMassProps(body.mass, inertia);
  // Comes after the mass, because setting the pose also works out the world inertia that the twist
  // below is computed from.
  rigid.setCenterOfMassTransform(pose);
  rigid.setFriction(body.friction);
  rigid.setRestitution(body.bounciness);
  rigid.setGravity(ToBullet(body.useGravity ? kGravity : Vec3(0)));
  float thinnest = kEndless;
  for (const Piece& piece : mirror.pieces)
    thinnest = std::min({thinnest, piece.volume.half.x, piece.volume.half.y, piece.volume.half.z});
  const bool swept = body.continuous && thinnest < kEndless;
  // A threshold of 0 turns Bullet's continuous detection off. Half sizes of (0.5, 0.1, 0.3) give a
  // threshold of 0.1 and a sphere of 0.08, which stays inside the shape.
  rigid.setCcdMotionThreshold(swept ? thinnest : 0);
  rigid.setCcdSweptSphereRadius(swept ? thinnest * 0.8f : 0);

  // Taking the impulse resets it, so it acts in one step only.
  const Vec3 twist =
      FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(body.angularImpulse_, Vec3(0))));
  // Locked axes are multiplied by 0. The clamp makes a very large drag stop the spin and not
  // reverse it.
  const Vec3 spin = (body.angularVelocity + twist) * turns * Clamp01(1 - body.angularDrag * kFrameSeconds);
  rigid.setAngularVelocity(ToBullet(MoveTowards(Vec3(0), spin, kFastestSpin)));
  rigid.setLinearVelocity(ToBullet(body.velocity * slides * Clamp01(1 - body.drag * kFrameSeconds)));
}

void Simulation::Advance() {
  float fastest = 0;
  for (const auto& mirror : world_->mirrors) {
    if (mirror->body) fastest = std::max(fastest, mirror->rigid.getLinearVelocity().length());
  }
  // If the fastest body would go 0.2 metres in this frame, 0.2 / 0.08 = 2.5 gives 3 strides.
  // Beyond 32 strides they grow longer again.
  const int strides = std::min(1 + int(fastest * kFrameSeconds / kLongestStride), kMostStrides);
  const std::vector<Touch> before = std::exchange(touches_, {});
  for (int stride = 0; stride < strides; ++stride) {
    // With 0 substeps Bullet takes the time given as one whole step, without its own fixed clock
    // or interpolation.
    world_->dynamics.stepSimulation(kFrameSeconds / float(strides), 0);
    // A new hit ends the step, so that its callback finds an arrow where it struck and not where it bounced to.
    if (CollectTouches(before)) break;
  }
}

/// Returns whether any touch is not among those `before`.
bool Simulation::CollectTouches(const std::vector<Touch>& before) {
  const auto serialOf = [](const btCollisionObject* object, int piece) {
    const auto& pieces = static_cast<const Mirror*>(object->getUserPointer())->pieces;
    // Bullet's child index picks the piece only where there are several.
    return pieces[pieces.size() == 1 ? 0 : piece].serial;
  };
  bool anyNew = false;
  for (int index = 0; index < world_->dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *world_->dispatcher.getManifoldByIndexInternal(index);
    for (int contact = 0; contact < manifold.getNumContacts(); ++contact) {
      const btManifoldPoint& point = manifold.getContactPoint(contact);
      // Points further apart than the gap count only if the solver pushed on them, as in a fast
      // hit that has already bounced off.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      const Touch touch =
          Touch::Between(serialOf(manifold.getBody0(), point.m_index0), serialOf(manifold.getBody1(), point.m_index1),
                         FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
      // The first point found for a pair stands for the whole touch.
      if (!Holds(touches_, touch)) touches_.push_back(touch);
      // Compared with the last step's touches, so a lasting contact does not cut the step short.
      anyNew = anyNew || !Holds(before, touch);
    }
  }
  return anyNew;
}

void Simulation::WriteBack() {
  for (const auto& mirror : world_->mirrors) {
    if (!mirror->body) continue;
    const btRigidBody& rigid = mirror->rigid;
    const Quat rotation = glm::normalize(FromBullet(rigid.getOrientation()));
    Object& object = mirror->body->GetObject();
    // Undoes the shift made in MirrorBody: Bullet holds the centre of mass, while the object's
    // position is its own origin.
    object.SetPosition(FromBullet(rigid.getCenterOfMassPosition()) - rotation * mirror->centreOfMass);
    object.SetRotation(rotation);
    // Hands back what collisions and gravity made of the velocities, for the next step and other
    // code to build on.
    mirror->body->velocity = FromBullet(rigid.getLinearVelocity());
    mirror->body->angularVelocity = FromBullet(rigid.getAngularVelocity());
  }
}

}  // namespace vow
