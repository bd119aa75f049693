#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

/// On the holder of the tattoo tools: follows the finger within bounds while the tool at work may move, and tilts
/// toward where the finger has gone since the press.
class TattoLevel_ToolMovement : public Behaviour {
 public:
  static constexpr float kResetSeconds = 0.5f;
  /// The share of the gap closed in a frame is this times the frame's seconds.
  static constexpr float kFollowRate = 20;

  float rotationSpeed = 0.05f;                                         ///< Degrees for each pixel of travel.
  float minPosX = -1, maxPosX = 1, minPosY = -1, maxPosY = 1;          ///< Metres, in the world.
  float minRotX = -200, maxRotX = 200, minRotY = -200, maxRotY = 200;  ///< Pixels of travel since the press.
  bool canMove = false;                                                ///< Set by the tool at work.

  void ResetPosAndRot();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void MouseMovement();

  Vec3 startPosition_{0}, startRotation_{0};
  Vec3 offset_{0};
  Vec2 lastMousePosition_{0};
};

}  // namespace vow
