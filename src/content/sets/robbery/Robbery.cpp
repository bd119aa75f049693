/*
 * Puts a robbery together in the flat: the victim and her plea, the gate, the x-ray search and the
 * closing cutscene. The level controller holds the plea and the gate, whose button leads to its
 * StartSearch, while the flow holds the cameras of the later stages. Both are given the same lens.
 * The tutorial controller has to exist before the lens is built, because building the lens fills
 * in its hints.
 */
#include "content/sets/robbery/Robbery.h"

#include "content/cast/Cast.h"
#include "content/ceremony/CutScenes.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/MinigameGate.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "game/minigames/investigation/thief/ThiefLevelController.h"
#include "game/minigames/investigation/thief/Thief_Gameflow.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"

namespace vow {
namespace {

/// The end: the thief in cuffs by the sofa, and the victim with her things back.
Object& AddCaught(const RobbedFlat& flat, const RobberyCase& robbery, const Actor& victim, Object& lines) {
  // The thief and the cop belong to the scene and come and go with it; the victim is the figure
  // already standing in the flat.
  Timeline& caught = AddCutScene(flat.root, "caught");
  Object& scene = caught.GetObject();
  const Actor thief(BuildFigure(scene, robbery.thief, {-0.4f, 0, -0.4f}, 185), lines);
  const Actor cop(BuildFigure(scene, cast::Policeman(), {0.12f, 0, -0.3f}, 195), lines);
  Object& view = AddHiddenCamera(scene, "caught view", {-0.68f, 1.5f, -3.6f}, {-0.68f, 1.0f, -0.3f}, 50, 0);
  caught.clip.Show(view, 0, 6);
  // The animator is captured by itself, since the local actor is gone by the time the clip plays.
  caught.clip.At(0, [anim = thief.animator] { anim->SetBool("Cuffed", true); });
  caught.clip.At(0, Sounding(sfx::Handcuffs()));
  AddLine(caught, 0.3f, 2.3f, cop, robbery.caught);
  caught.clip.At(2.3f, Gesturing(victim.animator, "HappyJump"));
  // Her line starts just after the cop's ends at 2.3, and ends at 5.5, half a second before the
  // shot does.
  AddLine(caught, 2.4f, 5.5f, victim, robbery.thanks);
  return scene;
}

}  // namespace

Robbery BuildRobbery(const Day& day, const RobberyCase& robbery) {
  using Level = ThiefLevelController;
  const RobbedFlat flat = BuildRobbedFlat(day.set, {80, 0, 0}, robbery.look);
  Object& lines = day.set.AddChild("lines");
  // The spot and the figure share the flat's root as parent, so the local position and turn carry
  // over unchanged.
  const Actor victim(
      BuildFigure(flat.root, robbery.victim, flat.bridesSpot.LocalPosition(), flat.bridesSpot.LocalEuler().y), lines);

  auto& level = day.level.Add<Level>();
  level.womanAnim = victim.animator;
  level.source = victim.source;
  Script(victim, robbery.plea, Level::kTalkSeconds, level.talkBubble, level.clip);
  level.minigameCam = flat.searchCam;

  auto& hints = day.level.AddChild("hints").Add<Thief_TutorialController>();
  Object& lens = AddXRayLens(flat, day.level, hints);
  level.xRay = lens;
  day.rig.GetObject().Get<Camera>().layers &= ~LayerBit(kXRayLayer);  // What is inside things, only the lens sees.
  AddHiddenLoot(flat, robbery.inSofa, robbery.inUrn);

  auto& flow = day.level.Add<Thief_Gameflow>();
  // The same camera that the level got as its minigameCam, so the search keeps one view.
  flow.xRayCam = flat.searchCam;
  flow.searchPrintCam = flat.printCam;
  flow.microscobeCam = flat.matchCam;
  flow.xRay = lens;
  // Dust in the light over the dresser, for the print search.
  flow.xRayScene = AddHiddenEffect(flat.dresserTop, effect::Sparkles(), {0, 0.3f, 0}, 0.6f);

  level.rvPanel = AddMinigameGate(
      day.level, {.title = "Catch the thief!",
                  .picture = Emoji{"🔍"},
                  .pitch = "X-ray the flat for the loot, then find whose print it is.",
                  .video = {.placement = "RV_RobbedScene", .event = "RV_RobbedScene", .resumeTime = true},
                  .next = Call(level, &Level::StartSearch),
                  .videoOnly = true});
  return {flat, flow, hints, AddCaught(flat, robbery, victim, lines)};
}

}  // namespace vow
