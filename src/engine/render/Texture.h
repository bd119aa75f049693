#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace vow {

struct Portrait;

struct Sampling {
  bool repeats = false;
  bool mipmaps = true;  ///< Turn off for one that is edited often and never drawn much smaller than it is.
};

/// A shared handle to a picture. Its uv runs from the bottom left.
class Texture {
 public:
  /// Runs on any thread, at most once, so it must hold what it needs by value.
  using Recipe = std::function<Bitmap()>;

  Texture() = default;
  /// Painted only when something draws it. Textures with the same `key` are one texture.
  Texture(const std::string& key, Recipe recipe, Sampling sampling = {});
  /// A picture that is shared with no other, such as a sheet that the player draws on.
  explicit Texture(Bitmap bitmap, Sampling sampling = {.mipmaps = false});
  /// A picture that the renderer takes, once something draws it.
  explicit Texture(const Portrait& portrait);

  explicit operator bool() const { return shared_ != nullptr; }
  bool operator==(const Texture&) const = default;

  /// Paints it now if that has not been done. Any thread may ask. Empty for a portrait.
  const Bitmap& Texels() const;
  /// The texels, for a change that stays within `area`. Only that much is sent to the graphics card again.
  Bitmap& Edit(TexelRect area) const;
  /// For a change anywhere, even of the size.
  Bitmap& Edit() const;
  /// Has a portrait taken again when it is next drawn.
  void Retake() const;

  // For the renderer

  const void* Id() const { return shared_.get(); }
  bool IsLastHandle() const { return shared_.use_count() == 1; }
  bool HasKey() const;
  bool IsPainted() const;
  Sampling GetSampling() const;
  /// Null unless it is one.
  const Portrait* GetPortrait() const;
  /// What was edited since the last call.
  TexelRect TakeChanges() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

/// A white dot that fades toward its edge: the picture of a sprite or particle that names no other.
Texture SoftDot();

}  // namespace vow
