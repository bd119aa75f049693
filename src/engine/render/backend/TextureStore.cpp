#include "engine/render/backend/TextureStore.h"

#include "engine/render/Portrait.h"

namespace vow {

TextureStore::Entry& TextureStore::BindEntry(int unit, const Texture& texture) {
  Entry& entry = entries_[texture.Id()];
  BindTexture(unit, entry.name);
  if (!entry.texture) {
    entry.texture = texture;
    const Sampling sampling = texture.GetSampling();
    SetFilters(sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
               sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return entry;
}

void TextureStore::Allocate(Entry& entry, glm::ivec2 size, const Texel* texels) {
  entry.size = size;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

void TextureStore::Bind(int unit, const Texture& texture) {
  if (!texture || !texture.IsPainted()) return Bind(unit, clear_);
  Entry& entry = BindEntry(unit, texture);
  if (texture.GetPortrait()) return;

  const Bitmap& bitmap = texture.Texels();
  const TexelRect changes = texture.TakeChanges();
  if (entry.size != bitmap.size) {
    Allocate(entry, bitmap.size, bitmap.texels.data());
  } else if (!changes.Empty()) {
    const glm::ivec2 size = changes.max - changes.min;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.size.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changes.min.x, changes.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.texels[std::size_t(changes.min.y) * bitmap.size.x + changes.min.x]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  } else {
    return;
  }
  if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

bool TextureStore::ClaimPortrait(const Texture& portrait, std::int64_t frame) {
  Entry& entry = BindEntry(0, portrait);
  const Portrait& wanted = *portrait.GetPortrait();
  const bool retake = !portrait.TakeChanges().Empty() || wanted.live;
  if (entry.takenInFrame < 0) {
    Allocate(entry, wanted.size, nullptr);
  } else if (!retake || entry.takenInFrame == frame || !(wanted.subject || wanted.camera)) {
    return false;
  }
  entry.takenInFrame = frame;
  return true;
}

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
  std::erase_if(entries_, [thorough](const auto& entry) {
    const Texture& texture = entry.second.texture;
    return texture.IsLastHandle() && (thorough || !texture.HasKey());
  });
}

}  // namespace vow
