#pragma once

#include "engine/scene/Object.h"

namespace vow {

/// The garden behind the hall, seen from above: a striped lawn on which a stepping-stone path winds between
/// flowerbeds, past a birdbath. Something shiny may be lost in its grass.
struct Garden {
  Object& root;
  Object& camera;    ///< Hidden; looking down on the lawn.
  Object& lostSpot;  ///< On the grass, half hidden by leaves, where the ring lies.
};

Garden BuildGarden(Object& parent, Vec3 position);

}  // namespace vow
