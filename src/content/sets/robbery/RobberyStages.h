#pragma once

#include <vector>

#include <string>

#include "content/kit/figure/Person.h"
#include "content/kit/modelling/Model.h"
#include "content/props/Thumbprints.h"
#include "content/sets/robbery/RobbedFlat.h"

namespace vow {

class Thief_TutorialController;

/// What lies inside things, which only the x-ray lens's camera sees: keep it off the main camera.
inline constexpr int kXRayLayer = 24;

/// The x-ray lens: a hand scanner whose screen is a live view, through a second camera, of what lies inside things.
/// Hidden, with its radar and its hint; `screen` is for the hint and the count of finds.
Object& AddXRayLens(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints);

/// What was stolen and hidden: one thing inside the sofa, one inside the urn, seen only through the lens.
struct Loot {
  std::string name;  ///< Its model is "hidden " and the name.
  ShapeRecipe shape;
};
void AddHiddenLoot(const RobbedFlat& flat, const Loot& inSofa, const Loot& inUrn);

/// The things on the dresser, for a tap to look at with the glass. The jewel box has the thief's print. Returns the
/// root, hidden; `glass` gets the magnifying glass, hidden.
Object& AddPrintSearch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints, Whorl thief,
                       Ref<Object>& glass);

/// The print search by glass: a finger holds a magnifying glass over the dresser until it finds the print. Returns the
/// dresser's things, hidden; `glass` gets the glass, hidden, which starts the search when shown.
Object& AddGlassSearch(const RobbedFlat& flat, Object& level, Whorl thief, Ref<Object>& glass);

struct Suspect {
  Person person;
  int age = 0;
  Whorl thumb = Whorl::Rings;
  bool thief = false;
};

/// The suspects' cards on the coffee table, the thief's print over them, and the slot they are dropped in. Returns the
/// root, hidden. `ending` plays when the thief is named.
Object& AddSuspectMatch(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints,
                        const std::vector<Suspect>& suspects, Object& ending);

/// The microscope on the coffee table, the print found, and a card of each suspect's print to put under it. Returns
/// the root, hidden; `view` gets its camera, hidden. `ending` plays when the thief's print matches.
Object& AddMicroscope(const RobbedFlat& flat, Object& screen, Thief_TutorialController& hints,
                      const std::vector<Suspect>& suspects, Object& ending, Ref<Object>& view);

}  // namespace vow
