/*
 * Builds a robbery case in a recoloured flat, with a magnifying glass and a microscope as its
 * tools. The room, victim, heirlooms and thief are set up first, and the later stages are then
 * hung on the game flow that comes with them. Two of the setup calls also hand back objects
 * through their last arguments, which the flow needs as well, so each call comes before the field
 * it feeds.
 */
#include "content/cast/stories/Robbery.h"
#include "content/days/Days.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Keepsakes.h"
#include "content/sets/robbery/Robbery.h"
#include "game/minigames/investigation/thief/Thief_Gameflow.h"

namespace vow {

/// A thief strikes again, at a groom's grandmother's: the x-ray finds her heirlooms, a glass finds the print, and the
/// microscope tells whose it is.
void SecondRobberyDay(Scene& scene) {
  const Day day = BuildDay(scene, {.music = music::Suspense()});
  // The look recolours the room and its furniture; the two hiding places stay the sofa and the
  // urn.
  const Robbery robbery = BuildRobbery(day, {.victim = cast::RobbedGranny(),
                                             .plea = "Burgled! My wedding gift for Leo is gone! 😱 Help me, dear?",
                                             .look = {.name = "granny's flat",
                                                      .paper = 0xFFE6D0,
                                                      .paperTop = 0xF8C8A8,
                                                      .floor = 0xB97A4C,
                                                      .floorPattern = 0xA86A40,
                                                      .sofa = 0x6CC6B0,
                                                      .urn = 0xFFD27A,
                                                      .dresser = 0xE8D0F0},
                                             .inSofa = {"gold watch", [] { return props::Coin().Scale(1.3f); }},
                                             .inUrn = {"diamond", [] { return props::Gem(0xBFF0FF); }},
                                             .thief = cast::CatBurglar(),
                                             .caught = "The cat burglar! Gotcha! 🚨",
                                             .thanks = "My heirlooms! You're a gem, dear! 💎"});

  // Both start empty: the glass search fills the first, the microscope the second.
  Ref<Object> glass, view;
  Thief_Gameflow& flow = robbery.flow;
  flow.fingerPrintObjs = AddGlassSearch(robbery.flat, day.level, Whorl::Arch, glass);
  flow.magnyfyingGlass = glass;
  // The print left behind is an Arch, and the suspect marked true has the Arch. The whorl given to
  // the glass search and this list must change together, and the burglar must stay the same person
  // as the thief named above.
  flow.microscobeObjs = AddMicroscope(robbery.flat, day.level, robbery.hints,
                                      {{cast::WindowCleaner(), 34, Whorl::Rings},
                                       {cast::PianoTuner(), 67, Whorl::Loop},
                                       {cast::CatBurglar(), 31, Whorl::Arch, true}},
                                      robbery.ending, view);
  // Read only after the microscope is built, as the view is empty until then.
  flow.microscobeCam = view;
  // Follows the dereferenced stage object, so the field must be set first.
  SoundOnShow(*flow.microscobeObjs, sfx::Magic());
}

}  // namespace vow
