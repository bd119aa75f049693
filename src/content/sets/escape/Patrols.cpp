/*
 * Puts together a patrolling guard and the bolt he fires. AddEscapeGuard builds the body, the two
 * ends of his beat and his cone of sight, then links them through EscapeSecurity and RadarEscape,
 * which refer to each other's objects and to the walker. ShotOf makes the template that can be
 * passed in as his bolt.
 */
#include "content/sets/escape/Patrols.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Modelling.h"
#include "content/kit/sound/Sfx.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/action/stealth_escape/EscapeWalker.h"
#include "game/minigames/action/stealth_escape/Projectile.h"
#include "game/minigames/action/stealth_escape/RadarEscape.h"

namespace vow {
namespace {

Shape Post() {
  return Cylinder({0, 0, 0}, {0, 0.03f, 0}, 0.42f, 20)
      .Paint(0x4A3A8A, 0.6f)
      .Add(Torus(0.36f, 0.025f, 24, 4).Scale({1, 0.4f, 1}).Paint(0xFF5C8A).Glow(1), {0, 0.035f, 0});
}

/// Facing along +x or -x, a degree off so that each turn at an end goes by -z, his back to the camera.
float YawToward(float fromX, float toX) { return toX > fromX ? 91.f : 269.f; }

}  // namespace

EscapeSecurity& AddEscapeGuard(Object& stage, const Person& who, const GuardBeat& beat, EscapeWalker& walker,
                               const Prop& gun, Template bolt) {
  // Walking from -3 to 3 gives 91 going out and 269 coming back. They are 178 degrees apart by way
  // of 180, so the shorter turn passes through -z in both directions.
  const float out = YawToward(beat.fromX, beat.toX), back = YawToward(beat.toX, beat.fromX);
  Object& body = stage.AddChild(beat.name, {beat.fromX, 0, beat.z}, {0, out, 0});
  const Figure guard = BuildFigure(body, who);
  AddModel(guard.Socket(Side::Right), gun.name, gun.recipe);

  auto& security = body.Add<EscapeSecurity>();
  // Each end holds the heading he has on reaching it: back at the start, out at the far end. The
  // body itself begins at the start, already facing out.
  security.pos1 = stage.AddChild(beat.name + "'s start", {beat.fromX, 0, beat.z}, {0, back, 0});
  security.pos2 = stage.AddChild(beat.name + "'s end", {beat.toX, 0, beat.z}, {0, out, 0});
  // A pad at each end, so that his beat reads before he walks it.
  for (const Ref<Object>& end : {security.pos1, security.pos2}) AddModel(*end, "guard's post", Post);
  security.speed = beat.seconds;
  security.anim = guard.animator;
  security.projectile = std::move(bolt);
  // A child of the body, so the muzzle turns with him.
  security.projectilePose = body.AddChild("muzzle", {0.25f, 1.25f, 0.5f});
  security.shotSource = body.Add<AudioSource>(sfx::Shot());

  Collider& sight = AddVisionCone(body, beat.sight, Color(0xFFE45C, 0.7f));
  security.radar = sight.GetObject();
  // Shares the object with the cone's collider, which is also the one stored as the guard's radar.
  auto& radar = sight.GetObject().Add<RadarEscape>();
  radar.security = security;
  radar.walker = walker;
  return security;
}

Template ShotOf(const Prop& bolt, float speed) {
  // Copies the prop and the speed, because the template is run later, after this function has
  // returned.
  return [bolt, speed](Object& parent) -> Object& {
    Object& shot = parent.AddChild("shot");
    AddModel(shot, bolt.name, bolt.recipe);
    // A trigger on a kinematic body reports overlaps without being pushed about by what it meets;
    // its motion is left to Projectile.
    AddSphereCollider(shot, 0.15f).AsTrigger();
    AddKinematicBody(shot);
    auto& flight = shot.Add<Projectile>();
    flight.speed = speed;
    flight.explo = EffectTemplate(effect::Stars(), 0.8f);
    return shot;
  };
}

}  // namespace vow
