#pragma once

#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;

/// A rounded little car that faces +z, with its decorations in pairs, one for each side, all hidden at first.
struct WeddingCar {
  Ref<Object> root;
  Ref<Object> model;                      ///< Bounces while driving, and is thrown about by a crash.
  std::array<Ref<MeshRenderer>, 2> body;  ///< The lower body and the cabin, whose slot 1 is the paint.
  Objects basicFlower, normalFlower, RVflower;
  Objects teneke, kalp, diamond;
  Ref<Animator> animator;  ///< "Move" (a bool) rolls the wheels; "Left", "Right" and "Front" are crashes.
};

WeddingCar AddWeddingCar(Object& parent, const std::string& name, Vec3 position, float yaw, Color paint);

/// A car of the traffic: the same shape, plain, in its own colour.
Object& AddTrafficCar(Object& parent, const std::string& name, Vec3 position, float yaw, Color paint);

}  // namespace vow
