#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class AudioSource;
class GuestLevel_References;
class GuestLevel_TheGuestController;
class LineRenderer;

/// Scribbling over a guest's name on the list, with the pen the player picked: once every part of the name is
/// covered, the ink judges them, red turning them away and green letting them in.
class GuestLevel_Draw : public Behaviour {
 public:
  enum class Ink { Red, Green };
  static constexpr float kRayLength = 500;
  static constexpr float kHintAfter = 0.2f;

  bool isChecked = false;
  Vec3 previousPosition;           ///< The stroke's last point, in the world.
  Ref<LineRenderer> lineRenderer;  ///< The stroke being drawn.
  Ref<GuestLevel_TheGuestController> guestLevel_TheGuestController;
  Ref<GuestLevel_References> guest_References;  ///< Found at the start.
  Color lineColor;
  float minDistance = 0.01f;  ///< Metres between two points of a stroke.
  float zOffset = 0;          ///< Metres towards the camera, so that the ink lies over the paper.
  float lineWidth = 0.02f;    ///< Metres.
  LayerMask drawLayer = 0;    ///< What takes ink.
  LayerMask textLayer = 0;    ///< The parts of the name.
  Objects nameAreas;          ///< Those not covered yet.
  Ref<AudioSource> source;    ///< The scratch of the pen.
  Ink ink = Ink::Red;         ///< One colour to a scribble.
  Ref<Object> drawTutorial;
  Ref<Object> card;  ///< What it writes on, put away once it has judged.

  void CreateLine();
  void DrawLine();
  void DrawText();
  void CheckSituation();
  Routine DrawTutorialControl(float seconds, bool isOpen);

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool stroking_ = false;  ///< The press that began the stroke was the level's.
};

}  // namespace vow
