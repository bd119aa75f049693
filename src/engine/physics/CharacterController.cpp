#include "engine/physics/CharacterController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Wiring.h"

namespace vow {
namespace {

/// Metres kept between the capsule and what it slides along, so that grazing a wall or standing on a floor never
/// counts as running into it.
constexpr float kSkin = 0.01f;
/// A wall met nearly head-on ends the move; one met more slantwise is slid along, up to this many times a move.
constexpr int kMostSlides = 4;
constexpr float kStill = 1e-5f;  ///< Metres: a move shorter than this is none.

}  // namespace

Vec3 CharacterController::Move(Vec3 velocity) {
  const float seconds = Time().delta;
  if (frame_ != Time().frame) moved_ = Vec3(0);
  frame_ = Time().frame;
  Object& object = GetObject();
  const Vec3 start = object.Position();
  Vec3 left = velocity * seconds;
  Vec3 position = start;
  for (int slide = 0; slide < kMostSlides && capsule && glm::length(left) > kStill; ++slide) {
    const float length = glm::length(left);
    const Vec3 heading = left / length;
    const std::optional<RayHit> hit = SweepCollider(*capsule, left, kSkin, blockedBy);
    if (!hit) {
      position += left;
      object.SetPosition(position);
      break;
    }
    // Back off along the way by as much as keeps the skin between them.
    const float slant = std::max(-glm::dot(heading, hit->normal), 0.1f);
    const float travel = std::max(hit->distance - kSkin / slant, 0.f);
    position += heading * travel;
    object.SetPosition(position);
    left = heading * (length - travel);
    left -= std::min(glm::dot(left, hit->normal), 0.f) * hit->normal;
  }
  Vec3 moved = position - start;
  if (glm::length(moved) < kStill) {
    object.SetPosition(start);
    moved = Vec3(0);
  }
  moved_ += moved;
  velocity_ = seconds > 0 && moved_ != Vec3(0) ? moved_ / seconds : Vec3(0);
  return moved;
}

void CharacterController::CheckWiring(Wiring& wiring) const { wiring.Need(capsule, "capsule"); }

Vec3 CharacterController::Velocity() const { return Time().frame - frame_ <= 1 ? velocity_ : Vec3(0); }

CharacterController& AddCharacterController(Object& object, float radius, float height) {
  auto& controller = object.Add<CharacterController>();
  controller.capsule = AddCapsuleCollider(object, radius, height, {0, height / 2, 0});
  if (!object.TryGet<Rigidbody>()) AddKinematicBody(object);
  return controller;
}

}  // namespace vow
