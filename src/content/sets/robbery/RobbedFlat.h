#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace vow {

/// The flat where the wedding jewels were taken: a living room with a sofa, an urn and a dresser, and a coffee table
/// where the suspects' cards are laid out. Its view cameras, one a stage of the search; only `opening` is shown.
struct RobbedFlat {
  Object& root;
  Object& opening;     ///< On the robbed bride, by the sofa.
  Object& searchCam;   ///< On the sofa and the urn, for the x-ray; cuts in.
  Object& printCam;    ///< On the dresser.
  Object& matchCam;    ///< Down on the coffee table.
  Object& dresserTop;  ///< Its local x runs along the dresser, to the right as the print camera sees it.
  Object& tableTop;    ///< On the coffee table, facing up; its local x to the right, y away from the camera.
  Object& bridesSpot;

  static constexpr Vec3 kSofa{0, 0, 0.78f}, kUrn{0.98f, 0, 0.72f};
  // Where the x-ray finds the loot: inside the sofa, and inside the urn.
  static constexpr Vec3 kInSofa{-0.25f, 0.36f, 0.74f}, kInUrn{0.98f, 0.45f, 0.72f};
};

/// What differs between two flats of the same plan.
struct FlatLook {
  std::string name = "flat";  ///< Names its models, which differ with the rest.
  Color paper = 0xE8F4FF, paperTop = 0xBCD8F8;
  Color floor = 0xD9A070, floorPattern = 0xC98F60;
  Color sofa = 0xFF9DBB, urn = 0xBFE6FF, dresser = 0xF7E6D2;
};

RobbedFlat BuildRobbedFlat(Object& parent, Vec3 position, const FlatLook& look = {});

/// Turns every object from `root` down to `layer`: what only the x-ray sees.
void PutOnLayer(Object& root, int layer);

}  // namespace vow
