/*
 * Builds tweens for a colour, or its alpha alone, on a material slot or a sprite. The mesh ones
 * look the slot up in `materials` at every read and write rather than holding a reference into the
 * list, which would dangle if the list grew meanwhile.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace vow::tween {

/// The colour of the material in one slot.
inline Tween Tint(MeshRenderer& renderer, Color to, float seconds, int slot = 0) {
  const auto get = [&renderer, slot] { return At(renderer.materials, slot).color; };
  const auto set = [&renderer, slot](Color color) { At(renderer.materials, slot).color = color; };
  return Value(renderer, get, set, to, seconds);
}

// Writes alpha alone, whereas Tint writes the whole colour, so the two overlap in alpha on one
// slot.
inline Tween Fade(MeshRenderer& renderer, float alpha, float seconds, int slot = 0) {
  const auto get = [&renderer, slot] { return At(renderer.materials, slot).color.a; };
  const auto set = [&renderer, slot](float value) { At(renderer.materials, slot).color.a = value; };
  return Value(renderer, get, set, alpha, seconds);
}

inline Tween Tint(SpriteRenderer& sprite, Color to, float seconds) { return Field(sprite, sprite.color, to, seconds); }
inline Tween Fade(SpriteRenderer& sprite, float alpha, float seconds) {
  return Field(sprite, sprite.color.a, alpha, seconds);
}

}  // namespace vow::tween
