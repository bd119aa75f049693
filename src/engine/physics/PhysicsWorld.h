#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Placed.h"
#include "engine/scene/Engine.h"

namespace vow {

class Simulation;

/// Keeps the live colliders and bodies, steps them, and tells behaviours of contacts and touches.
class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers);
  std::optional<RayHit> Sweep(const Collider& collider, Vec3 motion, float shrink, LayerMask layers);

 private:
  /// What a Placed was worked out from.
  struct Source {
    std::uint32_t poseVersion = 0;
    ColliderShape shape = ColliderShape::Box;
    Vec3 size{-1};
    Vec3 centre{0};
    bool isTrigger = false;
    std::vector<Vec3> corners;

    bool operator==(const Source&) const = default;
  };
  struct Contact {
    Touch touch;
    bool trigger = false;

    auto Key() const { return std::pair(touch.serials, trigger); }
  };
  enum class Change { Began, Lasts, Ended };

  void Step();
  void Refresh();
  Rigidbody* BodyAbove(const Object& object) const;
  void Simulate();
  std::vector<Contact> FindContacts() const;
  void Announce(const Contact& contact, Change change);
  const Placed* WithSerial(std::uint64_t serial) const;
  void StepPointer();

  std::vector<Placed> colliders_;  ///< By serial.
  std::vector<Source> sources_;    ///< One for each of `colliders_`.
  std::vector<Rigidbody*> bodies_;
  std::uint64_t nextSerial_ = 0;
  bool bodiesChanged_ = false;
  bool changed_ = false;                    ///< Anything, since contacts were last looked for.
  bool disturbed_ = false;                  ///< Anything solid, since the simulation last ran.
  std::vector<bool> wasKinematic_;          ///< One for each of `bodies_`, as of the last step.
  std::unique_ptr<Simulation> simulation_;  ///< Only while some body is not kinematic.
  std::vector<Contact> contacts_;           ///< By key.
  Ref<Object> pressed_;
};

inline PhysicsWorld& ThePhysics() { return TheEngine().Get<PhysicsWorld>(); }

}  // namespace vow
