/*
 * Builds the tweens that move, turn, scale and punch an `Object`. A `Property` names what to read
 * and write, and the public functions pair one with a helper, which hands a task to `Start` or
 * `Value`. Turns, jumps and punches have tasks of their own; the other changes go through `Value`.
 * A task reads its start in `Begin`, so a delayed tween sets out from where the object is by then.
 */
#include "engine/tween/Tween.h"

namespace vow::tween {
namespace {

// A getter and setter of the same space, so that one task or helper can serve several properties.
// Mixing local and world here would make the object leap on the first write.
template <class T>
struct Property {
  T (Object::*get)() const;
  void (Object::*set)(T);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kEuler{&Object::Euler, &Object::SetEuler};
constexpr Property<Vec3> kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

/// A tween of one property of an object.
template <class T>
class PropertyTask : public TweenTask {
 protected:
  PropertyTask(Object& object, Property<T> property) : object_(object), property_(property) {}

  T Read() const { return (object_.*property_.get)(); }
  void Write(T value) const { (object_.*property_.set)(value); }

  // A plain reference is enough, because the step drops a task whose target is gone before it
  // calls the task.
  Object& object_;
  T from_{};

 private:
  Property<T> property_;
};

/// Asks `aim()` for its end when it begins.
template <class Aim>
class TurnTask final : public PropertyTask<Quat> {
 public:
  TurnTask(Object& object, Property<Quat> property, Aim aim) : PropertyTask(object, property), aim_(aim) {}

 private:
  float Begin() override {
    from_ = Read();
    to_ = aim_();
    // The angle between the two in degrees, for speed-based tweens: a dot product of 0.7071 gives
    // 90. `abs` is there because q and -q are the same rotation, and the clamp because rounding
    // can push the dot product past 1, where `acos` gives NaN.
    return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from_, to_)))));
  }
  // The last step writes the end itself, free of rounding from the slerp.
  void Apply(float t) override { Write(t < 1 ? glm::normalize(glm::slerp(from_, to_, Curve(t))) : to_); }

  Aim aim_;
  Quat to_{};
};

// Adds a parabola to a straight path. At least one jump is made, whatever number is asked for.
class JumpTask final : public PropertyTask<Vec3> {
 public:
  JumpTask(Object& object, Property<Vec3> property, Vec3 to, float height, int jumps)
      : PropertyTask(object, property), to_(to), height_(height), jumps_(float(std::max(jumps, 1))) {}

 private:
  float Begin() override { return glm::distance(from_ = Read(), to_); }
  void Apply(float t) override {
    // The arcs follow the time as it comes, not the eased time, so they all last equally long.
    // With 2 jumps, t = 0.25 is the top of the first (4 * 0.5 * 0.5 = 1 times the height) and t =
    // 0.5 is back on the line.
    const float arc = glm::fract(t * jumps_);
    Write(t < 1 ? Lerp(from_, to_, Curve(t)) + kUp * (4 * height_ * arc * (1 - arc)) : to_);
  }

  Vec3 to_;
  float height_;
  float jumps_;
};

// Swings around the start value. The ease shapes each swing by itself, not the punch as a whole.
class PunchTask final : public PropertyTask<Vec3> {
 public:
  PunchTask(Object& object, Property<Vec3> property, Vec3 punch, int swings, float elasticity)
      : PropertyTask(object, property), punch_(punch), swings_(std::max(swings, 2)), elasticity_(Clamp01(elasticity)) {}

 private:
  float Begin() override {
    from_ = Read();
    // A speed-based punch lasts the length of `punch` divided by the speed, however many swings it
    // has.
    return glm::length(punch_);
  }

  /// The nth swing takes n shares of the time, so the blow is sharp and the settling slow.
  void Apply(float t) override {
    // With 4 swings there are 10 shares, and the swings end at t = 0.1, 0.3, 0.6 and 1. At t =
    // 0.5, 5 shares have gone: less 1 and 2 that leaves 2, so the third swing is two thirds done.
    float shares = t * float(swings_ * (swings_ + 1)) / 2;
    int swing = 1;
    // Stopping at the last swing keeps rounding from running past it.
    for (; swing < swings_ && shares > float(swing); ++swing) shares -= float(swing);
    Write(t < 1 ? from_ + punch_ * Lerp(Reach(swing - 1), Reach(swing), Curve(shares / float(swing))) : from_);
  }

  /// Where a swing ends, as a share of the punch.
  float Reach(int swing) const {
    // With 4 swings and an elasticity of 0.5, the ends are 1, -0.375, 0.5 and 0. The last must be
    // 0 for the punch to settle where it began.
    if (swing == 0 || swing == swings_) return 0;
    const float strength = 1 - float(swing - 1) / float(swings_);
    return swing % 2 == 1 ? strength : -strength * elasticity_;
  }

  Vec3 punch_;
  int swings_;
  float elasticity_;
};

// The lambdas outlive this call, so they hold `property` by value.
Tween Whole(Object& object, Property<Vec3> property, Vec3 to, float seconds) {
  const auto get = [&object, property] { return (object.*property.get)(); };
  const auto set = [&object, property](Vec3 value) { (object.*property.set)(value); };
  return Value(object, get, set, to, seconds);
}

Tween OneAxis(Object& object, Property<Vec3> property, int axis, float to, float seconds) {
  const auto get = [&object, property, axis] { return float((object.*property.get)()[axis]); };
  const auto set = [&object, property, axis](float value) {
    // Reads the whole vector again at each write, so the other two axes keep what other code or
    // tweens gave them. `MoveX` and `MoveY` can therefore run together on one object.
    Vec3 whole = (object.*property.get)();
    whole[axis] = value;
    (object.*property.set)(whole);
  };
  return Value(object, get, set, to, seconds);
}

// `aim` runs once, when the turn begins. Whatever it captures must still be there after a delay.
template <class Aim>
Tween Turn(Object& object, Property<Quat> property, float seconds, Aim aim) {
  return Start(object, seconds, std::make_unique<TurnTask<Aim>>(object, property, aim));
}

/// Looks along the axes kept by `mask`. An object that stands on the point keeps its rotation.
Tween Look(Object& object, Vec3 point, Vec3 mask, float seconds) {
  // The direction is taken from where the object stands as the turn begins; moving it later does
  // not change the aim.
  return Turn(object, kRotation, seconds, [&object, point, mask] {
    const Vec3 line = (point - object.Position()) * mask;
    return glm::length(line) > 1e-5f ? LookRotation(line) : object.Rotation();
  });
}

// Linear is set before the handle is returned, so a caller's own `Ease` still replaces it.
Tween Arcs(Object& object, Property<Vec3> property, Vec3 to, float height, int jumps, float seconds) {
  return Start(object, seconds, std::make_unique<JumpTask>(object, property, to, height, jumps)).Ease(Ease::Linear);
}

Tween Punch(Object& object, Property<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Rounds down: 10 a second for 0.25 seconds gives 2 swings. The count is settled here from
  // `seconds`, so making the tween speed-based later does not change it.
  const int swings = int(float(vibrato) * seconds);
  return Start(object, seconds, std::make_unique<PunchTask>(object, property, punch, swings, elasticity));
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) { return Whole(object, kPosition, to, seconds); }
Tween MoveX(Object& object, float to, float seconds) { return OneAxis(object, kPosition, 0, to, seconds); }
Tween MoveY(Object& object, float to, float seconds) { return OneAxis(object, kPosition, 1, to, seconds); }
Tween MoveZ(Object& object, float to, float seconds) { return OneAxis(object, kPosition, 2, to, seconds); }
Tween LocalMove(Object& object, Vec3 to, float seconds) { return Whole(object, kLocalPosition, to, seconds); }
Tween LocalMoveX(Object& object, float to, float seconds) { return OneAxis(object, kLocalPosition, 0, to, seconds); }
Tween LocalMoveY(Object& object, float to, float seconds) { return OneAxis(object, kLocalPosition, 1, to, seconds); }
Tween LocalMoveZ(Object& object, float to, float seconds) { return OneAxis(object, kLocalPosition, 2, to, seconds); }

// Goes by rotation, not by angle: from 0 to 350 degrees about one axis it turns 10 degrees back.
// `Spin` would go the long way.
Tween Rotate(Object& object, Vec3 to, float seconds) {
  return Turn(object, kRotation, seconds, [to] { return FromEuler(to); });
}

Tween LocalRotate(Object& object, Vec3 to, float seconds) {
  return Turn(object, kLocalRotation, seconds, [to] { return FromEuler(to); });
}

Tween Spin(Object& object, Vec3 to, float seconds) { return Whole(object, kEuler, to, seconds); }
Tween LocalSpin(Object& object, Vec3 to, float seconds) { return Whole(object, kLocalEuler, to, seconds); }
Tween LookAt(Object& object, Vec3 point, float seconds) { return Look(object, point, {1, 1, 1}, seconds); }
// The mask drops the height difference, so the object stays level.
Tween Face(Object& object, Vec3 point, float seconds) { return Look(object, point, {1, 0, 1}, seconds); }

// Starts two tweens, and copies the pose now, so `pose` may go away afterwards. The handle
// returned reaches only the move: an ease, delay or kill through it leaves the turn as it was,
// while `KillAll` ends both.
Tween ToPose(Object& object, const Object& pose, float seconds) {
  Turn(object, kRotation, seconds, [to = pose.Rotation()] { return to; });
  return Move(object, pose.Position(), seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) { return Whole(object, kScale, to, seconds); }
Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Arcs(object, kPosition, to, height, jumps, seconds);
}

Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Arcs(object, kLocalPosition, to, height, jumps, seconds);
}

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, seconds, vibrato, elasticity);
}

// Works on the local position, so the punch is given along the parent's axes.
Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, kLocalEuler, punch, seconds, vibrato, elasticity);
}

}  // namespace vow::tween
