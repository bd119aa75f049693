#pragma once

#include <utility>
#include <vector>

#include "content/kit/figure/Figure.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

/// One build of a figure whose parts swap: its bare body, what it can wear, and the clips that it plays in its own way
/// (roles of the gesture library, as for `Recast`).
struct SwapBuildLook {
  Build build = Build::Man;
  Outfit bare;
  std::vector<Outfit> outfits;
  std::vector<std::pair<const char*, const char*>> ownClips;
};

/// One head: its face, and the eyes and hairs that it can wear. Every head fits every build.
struct SwapHeadLook {
  Features face;
  std::optional<Accessory> eyes;
  std::vector<Hair> hairs;
};

struct SwapFigureLook {
  std::string name;
  Color skin = skin::kPeach;
  std::vector<SwapBuildLook> builds;
  std::vector<SwapHeadLook> heads;
};

/// A figure whose head, eyes, build, outfit and hair swap by showing one of each, and hiding the rest. A build shows
/// while its bare body or one of its outfits is shown; the heads go onto the build that shows. An outfit is the whole
/// body, so the bare body is not drawn under one.
struct SwapFigure {
  struct BuildParts {
    Figure rig;
    Ref<Object> bare;
    Objects outfits;
  };
  struct HeadParts {
    Ref<Object> head;
    Ref<Object> eyes;  ///< Empty for a head without any.
    Objects hairs;
  };

  /// The whole man: its root moves him, and its animator plays on every build.
  Figure figure;
  std::vector<BuildParts> builds;
  std::vector<HeadParts> heads;
};

/// Shows the first build's bare body and the first head, with its eyes.
SwapFigure BuildSwapFigure(Object& parent, const SwapFigureLook& look, Vec3 position = {}, float yaw = 0);

}  // namespace vow
