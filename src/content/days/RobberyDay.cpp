#include "content/cast/Cast.h"
#include "content/cast/stories/Robbery.h"
#include "content/cast/stories/ShadyCouple.h"
#include "content/ceremony/CutScenes.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/screens/Day.h"
#include "content/screens/MinigameGate.h"
#include "content/sets/robbery/RobberyStages.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Camera.h"
#include "game/minigames/investigation/thief/ThiefLevelController.h"
#include "game/minigames/investigation/thief/Thief_Gameflow.h"
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"

namespace vow {
namespace {

/// The end: the thief in cuffs by the sofa, and the bride with her jewels back.
Object& AddCaught(const RobbedFlat& flat, const Actor& pearl, Object& lines) {
  Timeline& caught = AddCutScene(flat.root, "caught");
  Object& scene = caught.GetObject();
  const Actor sly(BuildFigure(scene, cast::ShadyGroom(), {0.55f, 0, -0.35f}, 195), lines);
  const Actor cop(BuildFigure(scene, cast::Policeman(), {1.15f, 0, -0.2f}, 205), lines);
  Object& view = AddHiddenCamera(scene, "caught view", {-0.1f, 1.5f, -3.3f}, {0, 1.0f, -0.35f}, 44, 0);
  caught.clip.Show(view, 0, 6);
  caught.clip.At(0, [anim = sly.animator] { anim->SetBool("Cuffed", true); });
  caught.clip.At(0, Sounding(sfx::Handcuffs()));
  AddLine(caught, 0.3f, 2.3f, cop, "Got you, Sly! 🚨");
  caught.clip.At(2.3f, Gesturing(pearl.animator, "HappyJump"));
  AddLine(caught, 2.4f, 5.5f, pearl, "My jewels! Thank you, Officiant! 💍");
  return scene;
}

}  // namespace

/// A bride's wedding jewels are stolen in the night: the officiant finds them with an x-ray, then the thief's print,
/// and names the thief.
void RobberyDay(Scene& scene) {
  using Level = ThiefLevelController;
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  const RobbedFlat flat = BuildRobbedFlat(day.set, {80, 0, 0});
  day.AllowDirectPlay(flat.root);
  Object& lines = day.set.AddChild("lines");
  const Actor pearl(
      BuildFigure(flat.root, cast::RobbedBride(), flat.bridesSpot.LocalPosition(), flat.bridesSpot.LocalEuler().y),
      lines);

  auto& level = day.level.Add<Level>();
  level.womanAnim = pearl.animator;
  level.source = pearl.source;
  Script(pearl, "My wedding jewels! Stolen in the night! 😭 Can you find them?", Level::kTalkSeconds, level.talkBubble,
         level.clip);
  level.minigameCam = flat.searchCam;

  auto& hints = day.level.AddChild("hints").Add<Thief_TutorialController>();
  Object& lens = AddXRayLens(flat, day.level, hints);
  day.rig.GetObject().Get<Camera>().layers &= ~LayerBit(kXRayLayer);  // What is inside things, only the lens sees.
  level.xRay = lens;
  AddHiddenLoot(flat);
  Ref<Object> glass;
  Object& things = AddPrintSearch(flat, day.level, hints, Whorl::Loop, glass);
  Object& ending = AddCaught(flat, pearl, lines);
  const std::vector<Suspect> suspects = {{cast::WindowCleaner(), 34, Whorl::Rings},
                                         {cast::ShadyGroom(), 29, Whorl::Loop, true},
                                         {cast::PianoTuner(), 67, Whorl::Arch}};
  Object& match = AddSuspectMatch(flat, day.level, hints, suspects, ending);

  auto& flow = day.level.Add<Thief_Gameflow>();
  flow.xRayCam = flat.searchCam;
  flow.searchPrintCam = flat.printCam;
  flow.microscobeCam = flat.matchCam;
  flow.xRay = lens;
  flow.fingerPrintObjs = things;
  flow.microscobeObjs = match;
  flow.magnyfyingGlass = glass;
  // Dust in the light over the dresser, for the print search.
  flow.xRayScene = AddHiddenEffect(flat.dresserTop, effect::Sparkles(), {0, 0.3f, 0}, 0.6f);
  SoundOnShow(match, sfx::Magic());

  level.rvPanel = AddMinigameGate(
      day.level, {.title = "Catch the thief!",
                  .picture = Emoji{"🔍"},
                  .pitch = "X-ray the flat for the loot, then find whose print it is.",
                  .video = {.placement = "RV_RobbedScene", .event = "RV_RobbedScene", .resumeTime = true},
                  .next = Call(level, &Level::StartSearch),
                  .videoOnly = true});
}

}  // namespace vow
