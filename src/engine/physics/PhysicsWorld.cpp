/*
 * Runs physics in two registered steps, one for the pointer and one for bodies and contacts.
 * Refresh compares each collider with the Source that its Placed was worked out from and flags
 * what differs. Simulate moves the dynamic bodies and refreshes again, FindContacts rebuilds the
 * sorted contact list, and Announce tells both sides what began, lasts or ended. Raycast and Sweep
 * refresh too, so they see poses set since the last step. `colliders_` and `sources_` run in
 * parallel and must grow and shrink together.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/input/Input.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Sweep.h"
#include "engine/scene/Behaviour.h"

namespace vow {
namespace {

/// Calls `message(Behaviour&)` for the object's behaviours, for as long as it stays active.
template <class Message>
void Tell(Object& object, const Message& message) {
  // By index, since a callback may add components.
  const std::size_t count = object.Components().size();
  // The count is taken once, so behaviours that a callback adds do not hear this message.
  for (std::size_t index = 0; index < count && object.IsActive(); ++index) {
    auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[index].get());
    if (behaviour) Guarded(behaviour, [&] { message(*behaviour); });
  }
}

bool Sweeps(const Placed& placed) { return placed.body && placed.body->continuous; }

/// Where a collider's way in this step began: only continuous ones are followed along it, and the rest stand where
/// they are now.
const Volume& WayFrom(const Placed& placed) { return Sweeps(placed) ? placed.before : placed.volume; }

/// Quick, and never false for two that meet on their ways.
bool MayMeet(const Placed& one, const Placed& other) {
  const auto [centre, reach] = SweptBox(WayFrom(one), one.volume);
  const auto [otherCentre, otherReach] = SweptBox(WayFrom(other), other.volume);
  return glm::all(glm::lessThanEqual(glm::abs(centre - otherCentre), reach + otherReach));
}

// Tries where the two stand now first, so a touch at the end of the way is preferred to one met
// earlier along it.
std::optional<Touch> Meet(const Placed& one, const Placed& other) {
  if (std::optional<Touch> touch = Overlap(one, other)) return touch;
  const std::optional<SweptTouch> met = FirstTouch(WayFrom(one), one.volume, WayFrom(other), other.volume);
  return met ? std::optional(Touch::Between(one.serial, other.serial, met->point, met->normal)) : std::nullopt;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  TheEngine().AddStep(Phase::Touches, [this] { StepPointer(); });
  TheEngine().AddStep(Phase::Physics, [this] { Step(); });
}

// Defaulted here because deleting `simulation_` needs the full Simulation type, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  // Serials only grow and new entries go to the back, which keeps `colliders_` sorted for
  // WithSerial. `before` starts at the present volume, so a continuous collider does not sweep in
  // from some earlier place.
  colliders_.push_back({.collider = &collider, .serial = nextSerial_++, .before = Volume::Of(collider)});
  // A fresh Source has a size of -1, which no collider of ordinary size matches, so the next
  // Refresh works this one out.
  sources_.emplace_back();
}

void PhysicsWorld::Remove(Collider& collider) {
  // Expects a collider that was added before. Its source goes first, because the index comes from
  // `found`, which erasing from `colliders_` invalidates.
  const auto found = std::ranges::find(colliders_, &collider, &Placed::collider);
  sources_.erase(sources_.begin() + (found - colliders_.begin()));
  colliders_.erase(found);
  // Refresh has no entry left to compare, so the loss must be flagged by hand.
  changed_ = disturbed_ = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
  bodies_.push_back(&body);
  bodiesChanged_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  std::erase(bodies_, &body);
  bodiesChanged_ = true;
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float length, LayerMask layers) {
  Refresh();
  std::optional<RayHit> nearest;
  for (const Placed& placed : colliders_) {
    Object& object = placed.collider->GetObject();
    if (!(layers & LayerBit(object.layer))) continue;
    std::optional<RayHit> hit = placed.volume.Cast(ray);
    if (!hit || hit->distance > length) continue;
    // Each hit shortens the ray for the rest: after hits at 5 and then 3, one at 4 is passed over.
    length = hit->distance;
    hit->collider = placed.collider;
    hit->object = object;
    nearest = hit;
  }
  return nearest;
}

std::optional<RayHit> PhysicsWorld::Sweep(const Collider& collider, Vec3 motion, float shrink, LayerMask layers) {
  constexpr float kThinnest = 1e-3f;
  Refresh();
  Volume from = Volume::Of(collider);
  // The floor keeps a shrink larger than the shape from turning its half size negative.
  from.half = glm::max(from.half - shrink, kThinnest);
  Volume to = from;
  to.centre += motion;
  const auto [centre, reach] = SweptBox(from, to);
  const Rigidbody* body = BodyAbove(collider.GetObject());
  const float length = glm::length(motion);
  std::optional<RayHit> nearest;
  for (const Placed& placed : colliders_) {
    Object& object = placed.collider->GetObject();
    const bool own = placed.collider == &collider || (body && placed.body == body);
    if (own || placed.collider->isTrigger || !(layers & LayerBit(object.layer))) continue;
    if (!glm::all(glm::lessThanEqual(glm::abs(placed.volume.centre - centre), placed.reach + reach))) continue;
    // The other collider stands still, so its way begins and ends in the same volume.
    const std::optional<SweptTouch> met = FirstTouch(from, to, placed.volume, placed.volume);
    // `share` is the part of the motion covered before the touch: 0.25 of a motion 4 long gives a
    // distance of 1.
    if (!met || (nearest && met->share * length >= nearest->distance)) continue;
    // What is touched from the start blocks only motion into it, so a collider resting on a floor
    // can slide along it or leave it.
    if (met->share <= 0 && glm::dot(met->normal, motion) >= 0) continue;
    nearest = RayHit{.collider = placed.collider,
                     .object = object,
                     .point = met->point,
                     .normal = met->normal,
                     .distance = met->share * length};
  }
  return nearest;
}

void PhysicsWorld::Step() {
  if (bodies_.empty()) {
    // With no bodies there can be no contacts, and the old ones go without an exit being
    // announced.
    contacts_.clear();
    simulation_.reset();
    return;
  }
  Refresh();
  Simulate();

  std::vector<Contact> before;
  // Cleared before any callback runs, so that changes made by callbacks stay flagged for the next
  // step.
  const bool changed = std::exchange(changed_, false);
  if (changed) {
    before = std::exchange(contacts_, FindContacts());
    // Moves on only after FindContacts has used the old values as the beginnings of the ways.
    for (Placed& placed : colliders_) placed.before = placed.volume;
  }
  const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
  };
  for (const Contact& contact : before) {
    if (!holds(contacts_, contact)) Announce(contact, Change::Ended);
  }
  // When nothing changed, the old list still stands and is announced as lasting, which keeps
  // OnTriggerStay coming for things at rest.
  for (const Contact& contact : contacts_) {
    Announce(contact, changed && !holds(before, contact) ? Change::Began : Change::Lasts);
  }
}

void PhysicsWorld::Refresh() {
  for (std::size_t index = 0; index < colliders_.size(); ++index) {
    Placed& placed = colliders_[index];
    const Collider& collider = *placed.collider;
    Source source{collider.GetObject().PoseVersion(), collider.shape, collider.size, collider.centre,
                  collider.isTrigger};
    if (collider.shape == ColliderShape::Hull) source.corners = collider.corners;
    // A change among the bodies reworks all colliders, since any of them may now belong to another
    // body without having moved.
    if (source == sources_[index] && !bodiesChanged_) continue;
    changed_ = true;
    // A trigger that stays a trigger never disturbs the simulation, but one that turns solid, or
    // was solid until now, does.
    disturbed_ = disturbed_ || !source.isTrigger || !sources_[index].isTrigger;
    sources_[index] = std::move(source);
    placed.body = BodyAbove(collider.GetObject());
    placed.volume = Volume::Of(collider);
    placed.reach = placed.volume.Reach();
  }
  // The exchange stands first so that it always runs; after a true `disturbed_`, the || would skip
  // it and leave the flag set.
  disturbed_ = std::exchange(bodiesChanged_, false) || disturbed_;
}

// Climbs from the object itself, so the nearest enabled body wins over those further up.
Rigidbody* PhysicsWorld::BodyAbove(const Object& object) const {
  for (const Object* above = &object; above; above = above->Parent()) {
    for (Rigidbody* body : bodies_) {
      if (&body->GetObject() == above) return body;
    }
  }
  return nullptr;
}

void PhysicsWorld::Simulate() {
  // New entries start as false, so a body that is kinematic from the start counts as a change.
  wasKinematic_.resize(bodies_.size());
  bool anyDynamic = false;
  for (std::size_t index = 0; index < bodies_.size(); ++index) {
    Rigidbody& body = *bodies_[index];
    if (wasKinematic_[index] != body.isKinematic) changed_ = disturbed_ = true;
    wasKinematic_[index] = body.isKinematic;
    if (body.isKinematic) body.velocity = body.angularVelocity = Vec3(0);
    anyDynamic = anyDynamic || !body.isKinematic;
  }
  if (!anyDynamic) {
    simulation_.reset();
    return;
  }
  if (!simulation_) simulation_ = std::make_unique<Simulation>();
  simulation_->Step(colliders_, bodies_, disturbed_);
  // Takes in the poses that the simulation has just written, so that contacts are looked for where
  // the bodies are now.
  Refresh();
  // Must follow the Refresh, which flags the simulation's own moves as disturbances; left set,
  // they would keep it from coming to rest.
  disturbed_ = false;
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
  std::vector<Contact> contacts;
  if (simulation_) {
    for (const Touch& touch : simulation_->Touches()) contacts.push_back({touch});
  }
  for (const Placed& one : colliders_) {
    if (!one.body) continue;
    for (const Placed& other : colliders_) {
      // Two colliders that both have bodies come up twice, once from each side; only the turn of
      // the lower serial counts.
      const bool seenFromOther = other.body && other.serial < one.serial;
      if (other.body == one.body || seenFromOther) continue;
      const bool swept = Sweeps(one) || Sweeps(other);
      if (!(swept ? MayMeet(one, other) : MayOverlap(one, other))) continue;
      const bool trigger = one.collider->isTrigger || other.collider->isTrigger;
      // Solid pairs with a dynamic body are left to the simulation, whose touches were added
      // above.
      if (!trigger && (one.IsDynamic() || other.IsDynamic())) continue;
      if (const auto touch = swept ? Meet(one, other) : Overlap(one, other)) contacts.push_back({*touch, trigger});
    }
  }
  // Step's binary searches and its comparison of old with new rely on this order.
  std::ranges::sort(contacts, {}, &Contact::Key);
  return contacts;
}

void PhysicsWorld::Announce(const Contact& contact, Change change) {
  if (change == Change::Lasts && !contact.trigger) return;
  // A collider that was disabled is no longer found, and one enabled again has a new serial, so
  // old contacts never reach it.
  const Placed* first = WithSerial(contact.touch.serials.first);
  const Placed* second = WithSerial(contact.touch.serials.second);
  if (!first || !second) return;

  const auto tell = [&](const Placed& side, Collider& other, Vec3 normal) {
    const Collision collision{other, contact.touch.point, normal};
    const auto message = [&](Behaviour& behaviour) {
      if (change == Change::Lasts) {
        behaviour.OnTriggerStay(other);
      } else if (contact.trigger) {
        change == Change::Began ? behaviour.OnTriggerEnter(other) : behaviour.OnTriggerExit(other);
      } else {
        change == Change::Began ? behaviour.OnCollisionEnter(collision) : behaviour.OnCollisionExit(collision);
      }
    };
    Object& object = side.collider->GetObject();
    Tell(object, message);
    // The body's object hears too, but not twice when it carries the collider itself.
    if (side.body && &side.body->GetObject() != &object) Tell(side.body->GetObject(), message);
  };
  // Copies: a callback may enable or disable colliders, though it frees none before the frame ends.
  const Placed one = *first;
  const Placed other = *second;
  tell(one, *other.collider, contact.touch.normal);
  tell(other, *one.collider, -contact.touch.normal);
}

const Placed* PhysicsWorld::WithSerial(std::uint64_t serial) const {
  // Removals leave gaps, so the serial is checked: among 0, 2 and 5, a search for 3 lands on 5 and
  // gives null.
  const auto found = std::ranges::lower_bound(colliders_, serial, {}, &Placed::serial);
  return found != colliders_.end() && found->serial == serial ? &*found : nullptr;
}

void PhysicsWorld::StepPointer() {
  const PointerState& pointer = Pointer();
  if (pointer.down) {
    const std::optional<RayHit> hit = pointer.overUi ? std::nullopt : RaycastPointer();
    // A press over the UI or on nothing also clears the object held until then.
    pressed_ = hit ? hit->object : nullptr;
    if (pressed_) Tell(*pressed_, [](Behaviour& behaviour) { behaviour.OnPress(); });
  }
  if (!pressed_) return;
  if (pointer.held) {
    Tell(*pressed_, [](Behaviour& behaviour) { behaviour.OnDrag(); });
  } else {
    // Drags and the release go to the object that was pressed, wherever the pointer is by then. It
    // is let go before the callbacks run.
    Tell(*std::exchange(pressed_, nullptr), [](Behaviour& behaviour) { behaviour.OnRelease(); });
  }
}

}  // namespace vow
