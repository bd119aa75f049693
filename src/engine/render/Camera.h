#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace vow {

/// Looks along its object's +z. Screen places are in screen units from the bottom left.
class Camera : public Component {
 public:
  float fieldOfView = 46;  ///< Vertical, on a 9:16 screen. A taller screen keeps the width and sees more.
  float nearPlane = 0.1f;
  float farPlane = 200;
  std::uint32_t layers = ~0U;  ///< A bit for each Object::layer that it sees.
  Color backgroundTop = 0xBFE6FF;
  Color backgroundBottom = 0xFFE8EE;
  bool isMain = true;  ///< Clear it on a camera that only feeds a Portrait.

  /// The camera that draws the screen: the main one that was enabled last. Null when there is none.
  static Camera* TryMain();
  /// As TryMain, where having none is a wiring fault.
  static Camera& Main();

  /// z is the depth in front of the camera, in metres; negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point, float depth) const;
  /// From the camera's position.
  Ray ScreenRay(Vec2 point) const;

  /// The tangents of half the field of view on the screen, across and up.
  Vec2 HalfExtent() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vow
