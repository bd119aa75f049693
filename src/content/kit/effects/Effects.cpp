/*
 * Turns an Effect, a plain list of particle styles, into scene objects. AddEffect and AddUiEffect
 * make and scale a root, then AddLayers puts the first layer on that root and the others on
 * children. The hidden and template forms build on AddEffect and reach the root through the system
 * it returns.
 */
#include "content/kit/effects/Effects.h"

#include "engine/ui/UiParticles.h"

namespace vow {
namespace {

constexpr float kUnitsPerMetre = 400;

ParticleSystem& AddLayers(Object& root, const Effect& effect, bool onCanvas) {
  for (const ParticleStyle& style : effect.layers) {
    // Compares addresses, so `style` must stay a reference into `layers`; a copy would never
    // match.
    const bool first = &style == &effect.layers.front();
    Object& layer = first ? root : onCanvas ? AddElement(root, "Layer") : root.AddChild("Layer");
    auto& system = layer.Add<ParticleSystem>(style);
    if (onCanvas) layer.Add<UiParticles>(system);
  }
  // This is the first layer's system, so an effect needs at least one layer.
  return root.Get<ParticleSystem>();
}

}  // namespace

Effect Effect::Tinted(Color color) const {
  Effect tinted = *this;
  for (ParticleStyle& layer : tinted.layers) layer.colors = {color, Lerp(color, kWhite, 0.35f)};
  return tinted;
}

Effect Effect::OnRequest() const {
  Effect waiting = *this;
  for (ParticleStyle& layer : waiting.layers) layer.playOnShow = false;
  return waiting;
}

ParticleSystem& AddEffect(Object& parent, const Effect& effect, Vec3 position, float scale) {
  Object& root = parent.AddChild(effect.name, position);
  root.SetLocalScale(scale);
  return AddLayers(root, effect, false);
}

Object& AddHiddenEffect(Object& parent, const Effect& effect, Vec3 position, float scale) {
  Object& root = AddEffect(parent, effect, position, scale).GetObject();
  root.Hide();
  return root;
}

ParticleSystem& AddUiEffect(Object& parent, const Effect& effect, const Place& place, float scale) {
  Object& root = AddElement(parent, effect.name, place);
  root.SetLocalScale(scale * kUnitsPerMetre);
  return AddLayers(root, effect, true);
}

Template EffectTemplate(Effect effect, float scale) {
  return [effect = std::move(effect), scale](Object& parent) -> Object& {
    Object& root = AddEffect(parent, effect, {}, scale).GetObject();
    float seconds = 0;
    // The last particle may be born as a layer ends and live its longest: a duration of 0.5 and
    // lives up to 1.2 need 1.7 seconds. The slowest layer decides, and a single looping layer
    // cancels the destruction.
    for (const ParticleStyle& layer : effect.layers) {
      if (layer.loops) return root;
      seconds = std::max(seconds, layer.duration + layer.life.high);
    }
    root.Destroy(seconds);
    return root;
  };
}

}  // namespace vow
