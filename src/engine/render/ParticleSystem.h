#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vow {

/// Each particle draws its own value from between the two.
struct Between {
  float low = 0, high = 0;

  constexpr Between(float value) : low(value), high(value) {}
  constexpr Between(float from, float to) : low(from), high(to) {}
};

/// Metres, seconds and degrees, in the space of the system's object.
struct ParticleStyle {
  // When
  int burst = 0;       ///< At the start of each run.
  float rate = 0;      ///< A second, during a run.
  float duration = 1;  ///< Of a run.
  bool loops = false;
  bool playOnShow = true;

  // Where to
  Between life = 1;
  Vec3 offset{0};  ///< The middle of where they start.
  Vec3 box{0};     ///< They start anywhere in a box of this size.
  Vec3 direction = kUp;
  float spread = 30;  ///< Off the direction, at most; 180 is every way.
  Between speed = 1;
  float gravity = 0;  ///< Metres a second squared, down the world; scaled with the object.
  float drag = 0;     ///< The speed falls by e to this power each second.
  float sway = 0;     ///< How far they flutter sideways.
  bool followsObject = false;

  // Look
  Texture texture;  ///< A sprite that faces the camera; a soft dot when there is neither this nor a mesh.
  Mesh mesh;        ///< Lit, and scaled by the size. It shrinks where a sprite would fade.
  std::vector<Color> colors{kWhite};  ///< Each takes one.
  Blend blend = Blend::Transparent;
  Between size = 0.1f;
  float endSize = 1;     ///< Times its first size.
  float growIn = 0.1f;   ///< The share of its life in which it grows from nothing.
  float fadeOut = 0.3f;  ///< The share in which it fades.
  Between angle = 0;     ///< About the line of sight.
  Between spin = 0;      ///< A second.
  bool tumbles = false;  ///< Spins about any axis, like confetti.
};

/// Only for show: it takes nothing from the game's randomness. Hiding its object clears it.
class ParticleSystem : public Drawable, public ParticleStyle {
 public:
  /// A particle as it is now, in the world.
  struct Look {
    Vec3 place;
    Quat turn;
    float width;
    Color color;
    float left;  ///< Falls from 1 to 0 as it fades.
  };

  explicit ParticleSystem(ParticleStyle style = {}) : ParticleStyle(std::move(style)) {}

  bool drawnInWorld = true;

  // These three also reach the systems below this one.

  /// Starts a run, unless a looping one is under way.
  void Play();
  /// Emits no more; those in the air live on.
  void Stop();
  void Clear();

  void Emit(int count);
  bool IsEmitting() const { return emitting_; }
  /// Emitting, or with particles in the air.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return int(particles_.size()); }

  /// For a viewer who is turned by `facing`.
  std::vector<Look> Looks(Quat facing) const;
  void Submit(DrawList& list) const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  /// Only its birth is kept. Where it is by now is worked out when it is drawn.
  struct Particle {
    double birth;
    float life;
    Vec3 origin;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    Vec3 axis;
  };

  void BeginRun();
  float Pick(Between range) { return random_.Range(range.low, range.high); }
  Vec3 PickDirection(Vec3 around, float degrees);
  Vec3 PlaceOf(const Particle& particle, float age, float scale) const;

  std::vector<Particle> particles_;
  Random random_;
  bool emitting_ = false;
  bool burstOwed_ = false;
  float runTime_ = 0;
  float owed_ = 0;  ///< The part of a particle that the rate has built up.
};

}  // namespace vow
