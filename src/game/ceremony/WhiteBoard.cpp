/*
 * Lets a held pointer draw on a texture. The marker casts a ray from the pointer, turns the hit
 * into a texel position and joins it to the previous one with a row of square blocks. The board
 * owns the texture, and NewTexture both creates and wipes it.
 */
#include "game/ceremony/WhiteBoard.h"

#include "engine/physics/Raycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/core/shapes/Names.h"

namespace vow {
namespace {

constexpr float kReach = 50;
constexpr int kBlocksInALine = 100;

}  // namespace

void WhiteBoard::NewTexture() {
  const glm::ivec2 size(textureSize);
  // A texture of the right size is kept and only painted over; a change of `textureSize` brings a
  // new one.
  if (!texture || texture.Texels().size != size) texture = Texture(Bitmap(size));
  std::vector<Texel>& texels = texture.Edit().texels;
  std::fill(texels.begin(), texels.end(), ToTexel(kWhite));
  Material material = _material;
  material.texture = texture;
  GetObject().Get<MeshRenderer>().materials = {material};
}

void WhiteBoardMarker::Clear() {
  if (_whiteboard) _whiteboard->NewTexture();
}

// The ink is read once, so a later change to the tip's colour does not reach it.
void WhiteBoardMarker::OnStart() { ink_ = ToTexel(At(tip->Get<MeshRenderer>().materials, 0).color); }

void WhiteBoardMarker::OnUpdate() {
  if (LevelPointer().held) Draw();
  // Forgetting the last position on release keeps the next stroke from being joined to this one.
  if (LevelPointer().up) lastTouchPos_.reset();
}

void WhiteBoardMarker::Draw() {
  const std::optional<RayHit> hit = RaycastPointer(kReach);
  if (!hit || hit->object->tag != kBoardTag.name) return;
  if (!_whiteboard) _whiteboard = hit->object->Get<WhiteBoard>();

  const int halfBlock = penSize / 2;
  // Centres the block on the hit: at uv 0.5 on 2048 texels with a pen of 5, the corner is 1024 - 2
  // = 1022 and the block covers 1022 to 1026.
  const glm::ivec2 corner(hit->uv * _whiteboard->textureSize - float(halfBlock));
  if (!Rect{{0, 0}, _whiteboard->textureSize}.Contains(corner)) return;
  // The first touch of a stroke only records its corner; ink starts with the next draw.
  if (lastTouchPos_) {
    Stroke(*lastTouchPos_, corner);
    GetObject().SetRotation(lastTouchRot_);
  }
  lastTouchPos_ = corner;
  lastTouchRot_ = GetObject().Rotation();
}

void WhiteBoardMarker::Stroke(glm::ivec2 from, glm::ivec2 to) const {
  const glm::ivec2 size(_whiteboard->textureSize);
  Bitmap& sheet = _whiteboard->texture.Edit({glm::min(from, to), glm::min(glm::max(from, to) + penSize, size)});
  // The 100 blocks overlap or touch while a step is no longer than the pen: a move of 300 texels
  // along one axis steps by 3, within a pen of 5.
  for (int block = 1; block <= kBlocksInALine; ++block) {
    const glm::ivec2 corner(Lerp(Vec2(from), Vec2(to), float(block) / kBlocksInALine));
    // Both ends lie on the sheet, so every corner between them does too, and only the far edges
    // need clipping.
    const glm::ivec2 end = glm::min(corner + penSize, size);
    for (int y = corner.y; y < end.y; ++y) {
      for (int x = corner.x; x < end.x; ++x) sheet.At(x, y) = ink_;
    }
  }
}

void WhiteBoard::CheckWiring(Wiring& wiring) const { wiring.Tagged(GetObject(), kBoardTag); }

}  // namespace vow
