#pragma once

#include <vector>

#include "content/cast/Roster.h"
#include "content/kit/figure/Rig.h"
#include "content/kit/modelling/Model.h"
#include "engine/scene/Object.h"

namespace vow {

class Image;
class Photo_SceneController;

/// The photo studio, hidden until it is shown. The couple stands on its origin, facing the camera at -z.
struct PhotoStudio {
  Object& root;
  Object& screen;    ///< For the example photos, under the level, not the studio: no picture takes it.
  Ref<Image> flash;  ///< White, over everything, and clear until a photo is taken.
  Ref<Object> examplePlace;
  Partner groom, bride;
};

PhotoStudio AddPhotoStudio(Object& level, const Partner& groom, const Partner& bride);

/// One limb to pose: where its wrist or ankle is to go, from its shoulder or its ankle at rest, in the rig's measures,
/// with +x outward on its side.
struct PoseLimb {
  bool bride = false;
  bool foot = false;
  Side side = Side::Right;
  Vec3 to{0};
  const char* name;  ///< Of the handle; its spot is "spot for" this.
};

struct PoseLook {
  const char* name;
  std::vector<PoseLimb> limbs;  ///< In the order that they are posed.
  ShapeRecipe backdrop;
  const char* backdropKey;
  const char* caption;  ///< Under the example photo.
};

/// A pose scene with its couple, handles, spots, hints, example photo, viewfinder, photo panel and taken photo. The
/// first is shown with the studio; a later one is hidden until the one before hands over to it.
Photo_SceneController& AddPoseScene(const PhotoStudio& studio, Object& level, const PoseLook& look, bool second);

}  // namespace vow
