#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRect.h"

namespace vow {

/// Layers of particles that play together, from the back to the front. Sized for a figure.
struct Effect {
  std::string name;
  std::vector<ParticleStyle> layers;

  /// In one colour, such as a potion's.
  Effect Tinted(Color color) const;
  /// For ParticleSystem::Play to start; it does not play when it is shown.
  Effect OnRequest() const;
};

namespace effect {

// These go on for as long as they are shown.

Effect Hearts();
/// From a wide band; put it 3 m up, or at the top of the screen.
Effect ConfettiRain();
/// Likewise.
Effect Petals();
Effect Sparkles();
/// Two fountains; put it between the eyes.
Effect Tears();
Effect Smoke();
Effect Sparks();
/// Turning rays, to stand behind a prize.
Effect Glow();
/// Breathed along its +y, some 8 m.
Effect Flame();
/// A ball of light that stays with its object.
Effect EnergyBall();
/// Fire and smoke left behind a falling rock.
Effect MeteorTrail();
/// A glowing pellet that stays with its object.
Effect AlienBullet();

// These play once each time they are shown.

Effect HeartBurst();
/// Shot along its +y.
Effect Confetti();
Effect SparkleBurst();
/// Hides a figure for a moment.
Effect Poof();
Effect Stars();
Effect RayBurst();
/// Where an energy ball lands.
Effect EnergyImpact();
/// Where a meteor lands: fire, smoke and flying rock, some 4 m across.
Effect Blast();
/// Where an alien bullet lands.
Effect Zapped();

}  // namespace effect

std::vector<Effect> AllEffects();

/// A child of `parent` that plays whenever it is shown. The system that is returned plays and stops all the layers.
ParticleSystem& AddEffect(Object& parent, const Effect& effect, Vec3 position = {}, float scale = 1);
/// The same, hidden until a component shows it.
Object& AddHiddenEffect(Object& parent, const Effect& effect, Vec3 position = {}, float scale = 1);
/// As a UI element, drawn in its turn among the others. At scale 1 a metre is 400 units.
ParticleSystem& AddUiEffect(Object& parent, const Effect& effect, const Place& place = {}, float scale = 1);
/// For effects that are made while the game runs. Each destroys itself once it is over, unless it loops.
Template EffectTemplate(Effect effect, float scale = 1);

}  // namespace vow
