/*
 * Handles share one state, whose picture comes from a recipe run on first use, from a bitmap given
 * outright or from a portrait. Edits gather into one rectangle, which TakeChanges hands over and
 * clears.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <optional>
#include <utility>

#include "engine/render/Portrait.h"
#include "engine/render/SharedByKey.h"

namespace vow {

struct Texture::Shared {
  Recipe recipe;
  Sampling sampling;
  std::optional<Portrait> portrait;
  std::once_flag painting;
  std::atomic<bool> painted = false;
  Bitmap bitmap;
  TexelRect changes;
};

// While a handle with this key lives, the recipe and sampling of a later one are ignored.
Texture::Texture(const std::string& key, Recipe recipe, Sampling sampling)
    : shared_(SharedByKey<Shared>(key, [&](Shared& shared) {
        shared.recipe = std::move(recipe);
        shared.sampling = sampling;
      })) {}

Texture::Texture(Bitmap bitmap, Sampling sampling) : shared_(std::make_shared<Shared>()) {
  shared_->bitmap = std::move(bitmap);
  shared_->sampling = sampling;
}

Texture::Texture(const Portrait& portrait) : shared_(std::make_shared<Shared>()) { shared_->portrait = portrait; }

const Bitmap& Texture::Texels() const {
  if (!IsPainted()) {
    std::call_once(shared_->painting, [&] {
      shared_->bitmap = shared_->recipe();
      // Set after the bitmap, so that a thread that sees it true also sees the finished picture.
      shared_->painted = true;
    });
  }
  return shared_->bitmap;
}

Bitmap& Texture::Edit(TexelRect area) const {
  // Texels() paints first if need be, so the area is cut to the real size.
  area = {glm::max(area.min, 0), glm::min(area.max, Texels().size)};
  TexelRect& changes = shared_->changes;
  if (changes.Empty()) {
    changes = area;
  } else if (!area.Empty()) {
    // One box around both: edits of columns 0 to 4 and 10 to 12 become 0 to 12.
    changes = {glm::min(changes.min, area.min), glm::max(changes.max, area.max)};
  }
  return shared_->bitmap;
}

Bitmap& Texture::Edit() const { return Edit({.max = Texels().size}); }

void Texture::Retake() const {
  if (shared_->portrait) shared_->changes = {.max = shared_->portrait->size};
}

bool Texture::HasKey() const { return bool(shared_->recipe); }

// Without a recipe there is nothing to run, so bitmaps and portraits count as painted from the
// start.
bool Texture::IsPainted() const { return !shared_->recipe || shared_->painted; }

Sampling Texture::GetSampling() const { return shared_->sampling; }

const Portrait* Texture::GetPortrait() const { return shared_->portrait ? &*shared_->portrait : nullptr; }

TexelRect Texture::TakeChanges() const { return std::exchange(shared_->changes, {}); }

Texture SoftDot() {
  return {"soft dot", [] {
            return PaintBitmap({64, 64}, [](Vec2 uv) {
              return kWhite.WithAlpha(SmoothStep(0.5f, 0.1f, glm::distance(uv, Vec2(0.5f))));
            });
          }};
}

}  // namespace vow
