#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/backend/Gl.h"

namespace vow {

/// Keeps textures on the graphics card.
class TextureStore {
 public:
  /// Sends first whatever of it is new. No texture reads as clear.
  void Bind(int unit, const Texture& texture);

  /// Whether `portrait` has to be taken for this frame. It says yes only once.
  bool ClaimPortrait(const Texture& portrait, std::int64_t frame);
  /// Scales the picture in the framebuffer `source` into `portrait`.
  void StorePortrait(const Texture& portrait, GLuint source, glm::ivec2 sourceSize);

  /// Once a frame. As MeshStore::Sweep; besides, a painted picture that has not been drawn lately leaves the card.
  void Sweep(bool thorough);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Texture texture;
    GlTexture name;
    glm::ivec2 size{0};
    std::int64_t takenInFrame = -1;
    int idleFrames = 0;
  };

  Entry& BindEntry(int unit, const Texture& texture);
  static void Allocate(Entry& entry, glm::ivec2 size);

  std::unordered_map<const void*, Entry> entries_;
  Texture clear_{Bitmap({1, 1}), Sampling{}};
};

}  // namespace vow
