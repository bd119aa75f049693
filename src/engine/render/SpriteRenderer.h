#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace vow {

/// An unlit picture in its object's xy plane, seen from both sides.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Texture picture = SoftDot(), Vec2 metres = Vec2(1), Color tint = kWhite)
      : texture(std::move(picture)), size(metres), color(tint) {}

  Texture texture;
  Vec2 size;  ///< Metres, before the object's scale.
  Color color;
  Blend blend = Blend::Transparent;
  bool billboard = false;  ///< Faces the camera, whatever the object's rotation.
  /// Among see-through things, higher is drawn later; equals go far to near. Use -1 for marks on the floor.
  int order = 0;

  void Submit(DrawList& list) const override;
};

}  // namespace vow
