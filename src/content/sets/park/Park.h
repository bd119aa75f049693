#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/camera/Path.h"
#include "engine/scene/Object.h"

namespace vow {

class Animator;

/// The park's season.
struct ParkLook {
  std::string name = "spring";  ///< Different for every look.
  Color grass = 0x7FD672;
  Color leaves = 0x54B56E;
  Color blossom = 0xFFA6CC;
  Color water = 0x3CBCEE;
};

/// A path that winds along a lake, over a bridge and into the wedding pavilion. Its places are given in metres from
/// where a walk begins.
struct Park {
  static constexpr float kStart = 22;  ///< How far along `path` a walk begins.
  /// Clear of the bridge, the lamps and the benches, with room for a camera.
  static constexpr float kFirstClearing = 16, kSecondClearing = 47;

  Ref<Object> root;
  Path path;
  float doorway = 0;
  Ref<Animator> doors;  ///< The trigger "Open" swings them.

  /// A new object on the ground, `right` metres off the path's middle, that faces the way on.
  Object& AddSpot(std::string name, float metres, float right = 0) const;
};

Park BuildPark(Object& parent, const ParkLook& look = {});

}  // namespace vow
