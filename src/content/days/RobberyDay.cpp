/*
 * Builds a robbery case in stages that share one game flow. The room, victim, hidden jewels and
 * thief come first; the print search and the line-up of suspects are then hung on that flow. The
 * thief appears both in the robbery and in the line-up, and his print has to agree with the one
 * left at the scene.
 */
#include "content/cast/stories/Robbery.h"
#include "content/cast/stories/ShadyCouple.h"
#include "content/days/Days.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Keepsakes.h"
#include "content/sets/robbery/Robbery.h"
#include "content/sets/robbery/RobberyShapes.h"
#include "game/minigames/investigation/thief/Thief_Gameflow.h"

namespace vow {

/// A bride's wedding jewels are stolen in the night: the officiant finds them with an x-ray, then the thief's print,
/// and names the thief.
void RobberyDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  // Each hidden piece pairs a name with a function that builds its model.
  const Robbery robbery = BuildRobbery(day, {.victim = cast::RobbedBride(),
                                             .plea = "My wedding jewels! Stolen in the night! 😭 Can you find them?",
                                             .inSofa = {"necklace", [] { return robbery::Necklace(0xFFF4E4); }},
                                             .inUrn = {"ring", [] { return props::Ring(0xFF5F9A).Scale(1.6f); }},
                                             .thief = cast::ShadyGroom(),
                                             .caught = "Got you, Sly! 🚨",
                                             .thanks = "My jewels! Thank you, Officiant! 💍"});
  day.AllowDirectPlay(robbery.flat.root);

  // Starts empty and is filled in by the print search, so it can be handed to the flow only after
  // that call.
  Ref<Object> glass;
  Thief_Gameflow& flow = robbery.flow;
  flow.fingerPrintObjs = AddPrintSearch(robbery.flat, day.level, robbery.hints, Whorl::Loop, glass);
  flow.magnyfyingGlass = glass;
  // The print to find is a Loop, and the suspect marked true is the one with a Loop. Change the
  // two together, and keep the others' prints different, or the match has no single answer.
  flow.microscobeObjs = AddSuspectMatch(robbery.flat, day.level, robbery.hints,
                                        {{cast::WindowCleaner(), 34, Whorl::Rings},
                                         {cast::ShadyGroom(), 29, Whorl::Loop, true},
                                         {cast::PianoTuner(), 67, Whorl::Arch}},
                                        robbery.ending);
  SoundOnShow(*flow.microscobeObjs, sfx::Magic());
}

}  // namespace vow
