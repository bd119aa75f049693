/*
 * Turns the pointer into ink and the ink into a verdict on one guest. A press creates a stroke,
 * and while it is held two separate rays are cast: one adds points on the paper, the other strikes
 * parts of the name off `nameAreas`. OnUpdate checks that list each frame, and once it is empty
 * the component switches itself off and the ink's colour decides what the guest does.
 */
#include "game/minigames/investigation/guest_list/GuestLevel_Draw.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Wiring.h"
#include "game/core/shapes/LevelPointer.h"
#include "game/minigames/investigation/guest_list/GuestLevel_References.h"
#include "game/minigames/investigation/guest_list/GuestLevel_TheGuestController.h"

namespace vow {

void GuestLevel_Draw::OnStart() {
  guest_References = Find<GuestLevel_References>(Search::IncludeHidden);
  StartRoutine(DrawTutorialControl(kHintAfter, true));
}

// One routine both shows and hides the hint: OnStart asks for it after 0.2 seconds, and each press
// puts it away with no delay.
Routine GuestLevel_Draw::DrawTutorialControl(float seconds, bool isOpen) {
  if (!drawTutorial) co_return;
  co_await Seconds(seconds);
  drawTutorial->SetActive(isOpen);
}

void GuestLevel_Draw::OnUpdate() {
  const PointerState pointer = LevelPointer();
  if (pointer.down) {
    CreateLine();
    StartRoutine(DrawTutorialControl(0, false));
  }
  if (pointer.held && stroking_) {
    DrawLine();
    DrawText();
  }
  if (pointer.up) {
    stroking_ = false;
    if (source) source->Stop();
  }
  CheckSituation();
}

void GuestLevel_Draw::CreateLine() {
  stroking_ = true;
  Object& stroke = GetObject().AddChild("stroke");
  auto& line = stroke.Add<LineRenderer>();
  line.startColor = line.endColor = lineColor;
  line.startWidth = line.endWidth = lineWidth;
  line.worldSpace = true;
  // The stroke object's own position is a placeholder point, which DrawLine overwrites with the
  // first accepted hit on the paper.
  previousPosition = stroke.Position();
  line.points = {previousPosition};
  lineRenderer = line;
}

void GuestLevel_Draw::DrawLine() {
  const std::optional<RayHit> hit = RaycastPointer(kRayLength, drawLayer);
  if (!hit) return;
  // Just off the paper, towards the eye, wherever the paper lies.
  const Vec3 p = hit->point + hit->normal * zOffset;
  // With the default of 0.01, a move of 0.01 metres or less adds no point, so a resting finger
  // does not pile them up.
  if (glm::length(p - previousPosition) <= minDistance) return;
  if (source && !source->IsPlaying()) source->Play();
  const Vec3 start = lineRenderer->GetObject().Position();
  if (glm::length(previousPosition - start) < 1e-5f) {
    lineRenderer->points[0] = p;  // The first point the stroke takes replaces where it began.
  } else {
    lineRenderer->points.push_back(p);
  }
  previousPosition = p;
}

void GuestLevel_Draw::DrawText() {
  const std::optional<RayHit> hit = RaycastPointer(kRayLength, textLayer);
  if (!hit) return;
  // The part under the pointer counts even when DrawLine added no point in this frame.
  std::erase_if(nameAreas, [&](const Ref<Object>& area) { return area.Get() == hit->object.Get(); });
}

void GuestLevel_Draw::CheckSituation() {
  if (isChecked || !nameAreas.empty()) return;
  isChecked = true;
  GuestLevel_TheGuestController& guest = *guestLevel_TheGuestController;
  if (source) source->Stop();
  // Switched off before the verdict is claimed, so if TakeVerdict refuses, this pen still stops
  // and the guest and card are left as they are.
  SetEnabled(false);
  if (!guest.TakeVerdict()) return;
  if (ink == Ink::Red) {
    // The routines are started on the guest and the cop, not on this component, which has just
    // been disabled.
    guest.StartRoutine(guest.RunDelay());
    GuestLevel_TheGuestController& cop = *guest_References->theCop;
    cop.StartRoutine(cop.RunDelay());
  } else {
    guest.StartRoutine(guest.MoveInsideDelay());
  }
  guest.drawCamera->Hide();
  card->Hide();
  guest.Conclude(ink == Ink::Green);
}

void GuestLevel_Draw::CheckWiring(Wiring& wiring) const {
  wiring.Need(guestLevel_TheGuestController, "guestLevel_TheGuestController");
  wiring.Need(card, "card");
  // An empty list would pass for a covered name on the first update.
  wiring.Holds(!nameAreas.empty(), "a name to scribble over");
  wiring.Holds(drawLayer != 0 && textLayer != 0, "layers for the ink and for the name");
}

}  // namespace vow
