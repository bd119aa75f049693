/*
 * Builds a magnifying glass to be dragged by a finger, with a trigger box that looks through it
 * and a ring that shows progress. The glass hangs under `parent`, while the disabled controller
 * and its hint go under `level`, so hiding the glass does not hide those.
 */
#include "content/ceremony/special/SearchLens.h"

#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Science.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/minigames/investigation/lens/XRayController.h"

namespace vow {
namespace {

/// The glass sits over the fingertip, which holds the handle.
constexpr Vec3 kGlassOverFinger{0, props::kGlassRadius + 0.06f, 0};

}  // namespace

SearchLens AddSearchLens(Object& parent, Object& level, const Object& eye, float reach) {
  Object& rig = parent.AddChild("search lens");
  // Placed in the world from the eye's pose, not attached to it: if the eye moves later, the
  // resting glass stays behind.
  rig.SetPosition(eye.ToWorld({0, -0.22f, 1}));
  rig.SetRotation(eye.Rotation());
  AddKinematicBody(rig);
  AddModel(rig, "magnifying glass", props::MagnifyingGlass, kGlassOverFinger);

  // Along the line from the eye, a lens-depth behind, through the middle of the glass.
  Object& radar = rig.AddChild("radar", kGlassOverFinger);
  // The glass is above the finger, so a line from one metre behind the finger through its middle
  // slopes upwards. That metre matches the resting depth above.
  radar.SetLocalRotation(LookRotation(kGlassOverFinger + kForward));
  // Centred at half its length, the box starts at the glass: a reach of 4 covers 0 to 4.
  AddBoxCollider(radar, {0.05f, 0.05f, reach}, {0, 0, reach / 2}).AsTrigger();
  auto& search = radar.Add<AudioSource>(sfx::Heartbeat());
  search.loop = search.playOnShow = true;
  search.volume = 0.35f;
  search.pitch = 1.6f;

  Object& fillRing = AddWorldCanvas(rig, "lens fill", Vec2(300), 2.5f * props::kGlassRadius);
  fillRing.SetLocalPosition(kGlassOverFinger);
  Image& fill = *AddRing(fillRing, "found", AtCentre(0, 0, Vec2(300)), hue::kGold).fill;
  fillRing.Hide();

  auto& lens = level.AddChild("lens").Add<XRayController>();
  lens.SetEnabled(false);
  lens.vr = rig;
  lens.tutorial2 = fillRing;
  Object& hints = AddScreen(level, "lens hints");
  lens.tutorial = AddHint(hints, {.move = HintMove::Circle});
  lens.tutorial->Hide();
  return {lens, radar, fill};
}

}  // namespace vow
