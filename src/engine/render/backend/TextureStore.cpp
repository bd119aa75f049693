/*
 * Keeps a GL texture for each Texture in use and brings it up to date when it is bound. Painted
 * textures send just the block that changed, with mipmaps made on the CPU. Portraits are filled on
 * the GPU instead: ClaimPortrait decides whether one is due and makes its storage, then
 * StorePortrait copies the finished picture in. Sweep ages the entries and drops those no longer
 * needed.
 */
#include "engine/render/backend/TextureStore.h"

#include <bit>

#include "engine/render/Portrait.h"

namespace vow {
namespace {

/// Few enough that the mipmaps of an edit can be made from a small block around it.
constexpr int kMaxMipmaps = 5;
/// Faces go through dozens of pictures, and sending one again takes a tenth of a millisecond.
constexpr int kMostIdleFrames = 30;

// The shorter side sets the count, so no level shrinks to 0: 20 by 12 gives 3, while 256 by 64
// would give 6 and is held to 5.
int MipmapsOf(const Texture& texture, glm::ivec2 size) {
  const int halvings = int(std::bit_width(unsigned(std::min(size.x, size.y)))) - 1;
  return texture.GetSampling().mipmaps ? std::clamp(halvings, 0, kMaxMipmaps) : 0;
}

Bitmap Halve(const Bitmap& bitmap, TexelRect area) {
  Bitmap half((area.max - area.min) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const Texel* lower = &bitmap.texels[std::size_t(area.min.y + 2 * y) * bitmap.size.x + area.min.x];
    const Texel* upper = lower + bitmap.size.x;
    for (int x = 0; x < half.size.x; ++x, lower += 2, upper += 2) {
      const auto mean = [&](std::uint8_t Texel::*channel) {
        // The added 2 rounds to nearest instead of down.
        return std::uint8_t((lower[0].*channel + lower[1].*channel + upper[0].*channel + upper[1].*channel + 2) / 4);
      };
      half.At(x, y) = {mean(&Texel::r), mean(&Texel::g), mean(&Texel::b), mean(&Texel::a)};
    }
  }
  return half;
}

/// Sends `area` of `bitmap` to `corner` in a level of the bound texture, and halves of it to the levels after.
void Upload(const Bitmap& bitmap, TexelRect area, glm::ivec2 corner, int level, int lastLevel) {
  if (area.Empty()) return;
  const glm::ivec2 size = area.max - area.min;
  // Lets GL step over the rest of each bitmap row, as `area` may be narrower than the bitmap.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.size.x);
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  &bitmap.texels[std::size_t(area.min.y) * bitmap.size.x + area.min.x]);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (level == lastLevel) return;
  const Bitmap half = Halve(bitmap, area);
  Upload(half, {.max = half.size}, corner / 2, level + 1, lastLevel);
}

}  // namespace

TextureStore::Entry& TextureStore::BindEntry(int unit, const Texture& texture) {
  Entry& entry = entries_[texture.Id()];
  entry.idleFrames = 0;
  BindTexture(unit, entry.name);
  // Filters belong to the GL texture, so they are set once, when the entry is new, and only after
  // it is bound.
  if (!entry.texture) {
    entry.texture = texture;
    const Sampling sampling = texture.GetSampling();
    SetFilters(sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
               sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return entry;
}

void TextureStore::Allocate(Entry& entry, glm::ivec2 size) {
  entry.size = size;
  const int mipmaps = MipmapsOf(entry.texture, size);
  // Without this limit GL would expect levels down to 1 by 1 and treat the texture as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps);
  for (int level = 0; level <= mipmaps; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x >> level, size.y >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
}

void TextureStore::Bind(int unit, const Texture& texture) {
  // `clear_` must itself be painted, or this would call itself without end.
  if (!texture || !texture.IsPainted()) return Bind(unit, clear_);
  Entry& entry = BindEntry(unit, texture);
  if (texture.GetPortrait()) return;

  const Bitmap& bitmap = texture.Texels();
  TexelRect changes = texture.TakeChanges();
  if (entry.size != bitmap.size) {
    Allocate(entry, bitmap.size);
    changes = {.max = bitmap.size};
  }
  if (changes.Empty()) return;
  const int mipmaps = MipmapsOf(texture, bitmap.size);
  const int block = 1 << mipmaps;
  // Widened to whole blocks so that the corner halves exactly at each level. With 5 mipmaps a
  // block is 32, and a change from 37 to 50 grows to 32 to 64.
  changes = {changes.min / block * block, glm::min((changes.max + block - 1) / block * block, bitmap.size)};
  Upload(bitmap, changes, changes.min, 0, mipmaps);
}

bool TextureStore::ClaimPortrait(const Texture& portrait, std::int64_t frame) {
  Entry& entry = BindEntry(0, portrait);
  const Portrait& wanted = *portrait.GetPortrait();
  const bool retake = !portrait.TakeChanges().Empty() || wanted.live;
  // A portrait never taken is claimed even without a subject, so that it has storage. Later it is
  // claimed at most once a frame, and keeps its last picture once both subject and camera are
  // gone.
  if (entry.takenInFrame < 0) {
    Allocate(entry, wanted.size);
  } else if (!retake || entry.takenInFrame == frame || !(wanted.subject || wanted.camera)) {
    return false;
  }
  entry.takenInFrame = frame;
  return true;
}

// Relies on ClaimPortrait having allocated the entry. The blit scales if the sizes differ, and the
// mipmaps are made for the texture still bound by BindEntry.
void TextureStore::StorePortrait(const Texture& portrait, GLuint source, glm::ivec2 sourceSize) {
  const Entry& entry = BindEntry(0, portrait);
  const GlFramebuffer target;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.name, 0);
  glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, 0, 0, entry.size.x, entry.size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::Sweep(bool thorough) {
  for (auto& [id, entry] : entries_) ++entry.idleFrames;
  std::erase_if(entries_, [thorough](const auto& entry) {
    const Texture& texture = entry.second.texture;
    // Textures with a key go after 30 idle sweeps even if still held elsewhere, and a later Bind
    // makes the entry anew.
    if (texture.HasKey() && entry.second.idleFrames > kMostIdleFrames) return true;
    // The entry's own handle is then the last one, so nobody can ask for this texture again,
    // except by key, which spares it until a thorough sweep.
    return texture.IsLastHandle() && (thorough || !texture.HasKey());
  });
}

}  // namespace vow
