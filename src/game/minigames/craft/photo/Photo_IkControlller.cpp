/*
 * Lets a held finger drag a handle towards its spot, within a box that moves with a body part.
 * Each update first tests for arrival, then replaces the follow tween. Arrival starts `Complete`,
 * which locks the handle, marks the spot and reports once to the scene controller.
 */
#include "game/minigames/craft/photo/Photo_IkControlller.h"

#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/minigames/craft/photo/Photo_SceneController.h"

namespace vow {
namespace {

Object& FirstChild(const Object& object) { return *object.Children().front(); }

}  // namespace

void Photo_IkControlller::OnStart() {
  hapticSource = GetObject().Get<HapticSource>();
  source = GetObject().Get<AudioSource>();
  cam = &Camera::Main();
  if (sprite) tween::Fade(*sprite, 1, 0.5f);
}

void Photo_IkControlller::OnEnable() {
  if (tut) Invoke(&Photo_IkControlller::TutorialOpen, tutDelay);
}

void Photo_IkControlller::TutorialOpen() {
  // Checked when the delay ends, as the player may have begun or finished the drag by then.
  if (isDone || !tut || canMove) return;
  tut->Show();
}

Vec3 Photo_IkControlller::DragPoint(Vec2 screen) const {
  Vec3 point = cam->ScreenToWorld(screen, zPos);
  const Vec3 body = theBodyPart->Position();
  // Sorts the corners, since `std::clamp` needs low <= high. With the body at x = 1 and corners
  // 0.2 and -0.1, x stays within 0.9 to 1.2.
  const Vec2 low = Vec2(body) + glm::min(minPos, maxPos), high = Vec2(body) + glm::max(minPos, maxPos);
  point.x = std::clamp(point.x, low.x, high.x);
  point.y = std::clamp(point.y, low.y, high.y);
  return point;
}

void Photo_IkControlller::OnUpdate() {
  const Photo_SceneController& scene = *photo_SceneController;
  if (!scene.canMoveIk || isDone) return;
  // Measures the handle, which trails the finger, so the finger may get there first. Letting go
  // before the handle arrives doesn't complete it.
  if (glm::distance(GetObject().Position(), positionTarget->Position()) <= kReach && LevelPointer().held) {
    source->Play();
    hapticSource->Play();
    StartRoutine(Complete());
    return;
  }
  if (!canMove) return;
  if (tut && tut->IsShown()) tut->Hide();
  follow_.Kill();
  follow_ = tween::Move(GetObject(), DragPoint(Pointer().position), smoothness);
}

Routine Photo_IkControlller::Complete() {
  // Set before the first wait, or the next update would complete it again.
  isDone = true;
  canMove = false;
  // A follow tween still running would pull against the snap below.
  follow_.Kill();
  if (tut) tut->Hide();
  GetObject().Get<Collider>().SetEnabled(false);
  FirstChild(GetObject()).Hide();
  Object& done = FirstChild(*placeIndicator);
  done.Get<SpriteRenderer>().texture = doneIMG;
  done.Show();
  tween::Move(GetObject(), placeIndicator->Position(), 0.5f);
  co_await Seconds(0.5f);
  placeIndicator->Hide();
  photo_SceneController->PointController();
  co_await Seconds(1);
  Destroy();  // The handle itself stays, and so does the pose.
}

void Photo_IkControlller::CheckWiring(Wiring& wiring) const {
  wiring.Need(theBodyPart, "theBodyPart");
  wiring.Need(positionTarget, "positionTarget");
  wiring.Need(placeIndicator, "placeIndicator");
  wiring.Need(photo_SceneController, "photo_SceneController");
  wiring.Need(Ref<Collider>(GetObject().TryGet<Collider>()), "a collider beside it");
  wiring.Need(Ref<AudioSource>(GetObject().TryGet<AudioSource>()), "an AudioSource beside it");
  wiring.Need(Ref<HapticSource>(GetObject().TryGet<HapticSource>()), "a HapticSource beside it");
  // Tests `placeIndicator` before looking at its children, so an unset one is reported, not
  // dereferenced.
  wiring.Holds(!GetObject().Children().empty() && placeIndicator && !placeIndicator->Children().empty(),
               "looks in its first child, and a done mark in its spot's");
  wiring.Holds(smoothness > 0, "a smoothness above 0");
}

}  // namespace vow
