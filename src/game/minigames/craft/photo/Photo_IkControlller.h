#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vow {

class AudioSource;
class Camera;
class HapticSource;
class Photo_SceneController;
class SpriteRenderer;

/// A posing handle: the target of one of the couple's limbs, dragged onto its spot. Built beside a sphere collider, an
/// AudioSource and a HapticSource, with its looks in its first child.
class Photo_IkControlller : public Behaviour {
 public:
  /// How near its spot a held handle snaps into place, in metres, in all three directions.
  static constexpr float kReach = 0.05f;

  Ref<Object> theBodyPart;    ///< The handle stays in a box round it. Not a joint that this handle moves.
  Vec2 minPos{0}, maxPos{0};  ///< The box's corners in x and y, from the body part.
  float zPos = 0;             ///< The depth in the camera's view at which the finger is read.
  float smoothness = 0.1f;    ///< Seconds that the handle trails the finger by.

  Ref<Object> positionTarget;  ///< The spot to reach.
  Ref<Object> placeIndicator;  ///< Marks the spot; its first child shows `doneIMG` once the handle is there.
  Texture doneIMG;
  Ref<SpriteRenderer> sprite;  ///< The handle's own look, which fades in.
  Ref<Photo_SceneController> photo_SceneController;

  Ref<Object> tut;  ///< Optional: a hint that shows `tutDelay` seconds after the handle appears.
  float tutDelay = 0;

  Ref<Camera> cam;
  Ref<AudioSource> source;
  Ref<HapticSource> hapticSource;
  bool canMove = false;  ///< The finger went down on it and is still down.
  bool isDone = false;

  void TutorialOpen();

  /// Where the finger at `screen` puts the handle: on its drag plane, and inside its box.
  Vec3 DragPoint(Vec2 screen) const;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnPress() override { canMove = true; }
  void OnRelease() override { canMove = false; }
  Routine Complete();

  Tween follow_;  ///< The one follow tween; each frame's replaces it.
};

}  // namespace vow
