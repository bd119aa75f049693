/*
 * Adds a sprite to the draw list as a flat at its centre, spanned by the pose's x and y columns
 * times half its size, so the object's scale carries through.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace vow {

void SpriteRenderer::Submit(DrawList& list) const {
  if (color.a <= 0) return;
  const Object& object = GetObject();
  const Mat4 pose = billboard ? Compose(object.Position(), list.facing, object.Scale()) : object.WorldMatrix();
  const Vec3 centre(pose[3]);
  AddSprite(list.AddFlat(centre, order), texture, centre, Vec3(pose[0]) * (size.x / 2), Vec3(pose[1]) * (size.y / 2),
            color, blend);
}

}  // namespace vow
