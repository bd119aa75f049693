/*
 * Emits particles and draws them as sprites or meshes. `OnLateUpdate` drops those that have
 * outlived their life, then emits what the rate and any burst owe. A particle keeps only the
 * values it was born with: `Looks` works out its place, turn, size and fade from its age, and
 * `Submit` turns those looks into draws. A particle's origin and velocity are in the object's
 * space when `followsObject` is set and in the world's otherwise, so emitting and placing must
 * agree on that flag.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

namespace vow {
namespace {

constexpr float kSwayRadiansPerSecond = 3.5f;

/// Gives each system a seed of its own, the same in every run.
struct ParticleSeeds : System {
  Random random;
};

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetObject().FindAllInChildren<ParticleSystem>()) {
    // A run that does not loop starts afresh even halfway through, with a new burst.
    if (!system->emitting_ || !system->loops) system->BeginRun();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetObject().FindAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetObject().FindAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::BeginRun() {
  emitting_ = true;
  burstOwed_ = true;  // At the end of the frame, when the object stands where its caller wants it.
  runTime_ = 0;
}

void ParticleSystem::OnCreate() {
  random_ = Random(TheEngine().Get<ParticleSeeds>().random.Next());
  if (!texture && !mesh) texture = SoftDot();
}

void ParticleSystem::OnEnable() {
  if (playOnShow) BeginRun();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  const Clock& clock = Time();
  // Done before the check on `emitting_`, so that particles still die off after a stop.
  std::erase_if(particles_, [&](const Particle& particle) { return clock.now - particle.birth >= particle.life; });
  if (!emitting_) return;

  // Carries the fraction over between frames: a rate of 30 with frames of 0.05 s builds up 1.5,
  // which emits 1 and keeps 0.5, so the next frame emits 2.
  owed_ += rate * clock.delta;
  const int due = int(owed_);
  owed_ -= float(due);
  Emit(due + (std::exchange(burstOwed_, false) ? burst : 0));
  runTime_ += clock.delta;
  if (runTime_ < duration) return;
  emitting_ = false;
  // A new run's burst is owed from here and comes out in the next update.
  if (loops) BeginRun();
}

Vec3 ParticleSystem::PickDirection(Vec3 around, float degrees) {
  // An even pick of the cosine, not of the angle, spreads directions evenly over the cap; even
  // angles would crowd them around the middle. `around` must not be zero, as it is normalized.
  const float along = random_.Range(std::cos(glm::radians(degrees)), 1.f);
  const float turn = random_.Range(0.f, kTau);
  const float off = std::sqrt(std::max(1 - along * along, 0.f));
  return Quat(kForward, glm::normalize(around)) * Vec3(off * std::cos(turn), off * std::sin(turn), along);
}

void ParticleSystem::Emit(int count) {
  for (int index = 0; index < count; ++index) {
    // Fixed at birth unless the particles follow, so moving the object later leaves the others
    // where they are. The 1 and 0 in the fourth place below apply the object's translation to the
    // origin but not to the velocity.
    const Mat4 pose = followsObject ? Mat4(1) : GetObject().WorldMatrix();
    const Vec3 place = offset + (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f) * box;
    const Vec3 heading = PickDirection(direction, spread);
    particles_.push_back({.birth = Time().now,
                          .life = Pick(life),
                          .origin = Vec3(pose * Vec4(place, 1)),
                          .velocity = Vec3(pose * Vec4(heading * Pick(speed), 0)),
                          .color = colors.empty() ? kWhite : colors[random_.Range(0, int(colors.size()))],
                          .size = Pick(size),
                          .angle = Pick(angle),
                          .spin = Pick(spin),
                          .axis = PickDirection(kUp, 180)});
  }
}

Vec3 ParticleSystem::PlaceOf(const Particle& particle, float age, float scale) const {
  const bool dragged = drag > 0.01f;
  // The exact path under drag, so the result does not depend on the frame rate. At a drag of 2 and
  // an age of 1, a particle has coasted 0.43 of its velocity rather than 1. A drag near 0 would
  // divide by almost nothing and takes the plain formulas.
  const float coasted = dragged ? (1 - std::exp(-drag * age)) / drag : age;
  const float fallen = gravity * scale * (dragged ? (age - coasted) / drag : age * age / 2);
  // `ToWorld` below scales the flutter of particles that follow, so it is scaled here only for the
  // others.
  const float flutter =
      sway * (followsObject ? 1 : scale) * std::sin(age * kSwayRadiansPerSecond * (1 + particle.axis.y * 0.3f));
  const Vec3 place =
      particle.origin + particle.velocity * coasted + Vec3(particle.axis.x, 0, particle.axis.z) * flutter;
  // The fall is taken off in the world, so it points down however the object is turned.
  return (followsObject ? GetObject().ToWorld(place) : place) - kUp * fallen;
}

std::vector<ParticleSystem::Look> ParticleSystem::Looks(Quat facing) const {
  std::vector<Look> looks;
  looks.reserve(particles_.size());
  // The x scale stands for all three axes.
  const float objectScale = std::abs(GetObject().Scale().x);
  for (const Particle& particle : particles_) {
    const auto age = float(Time().now - particle.birth);
    const float share = age / particle.life;
    // With `growIn` at 0 no share is below it, and the particle has its full size from birth.
    const float grown = share < growIn ? SmoothStep(0, growIn, share) : 1;
    const float degrees = particle.angle + particle.spin * age;
    // `left` stays at 1 until the last `fadeOut` of the life: with 0.3, a share of 0.85 leaves
    // 0.15 / 0.3 = 0.5.
    looks.push_back({.place = PlaceOf(particle, age, objectScale),
                     .turn = facing * glm::angleAxis(glm::radians(degrees), tumbles ? particle.axis : kForward),
                     .width = particle.size * objectScale * grown * Lerp(1.f, endSize, share),
                     .color = particle.color,
                     .left = fadeOut > 0 ? Clamp01((1 - share) / fadeOut) : 1});
  }
  return looks;
}

void ParticleSystem::Submit(DrawList& list) const {
  if (particles_.empty() || !drawnInWorld) return;
  QuadBatch* sprites = mesh ? nullptr : &list.AddFlat(GetObject().Position(), 1);
  for (const Look& look : Looks(list.facing)) {
    if (sprites) {
      AddSprite(*sprites, texture, look.place, look.turn * kRight * (look.width / 2),
                look.turn * kUp * (look.width / 2), look.color.WithAlpha(look.color.a * look.left), blend);
    } else {
      // A mesh shrinks by `left`, while the sprite above puts it into its alpha.
      const Mat4 world = Compose(look.place, look.turn, Vec3(look.width * look.left));
      list.meshes.push_back({.mesh = &mesh, .world = world, .tint = look.color});
    }
  }
}

}  // namespace vow
