#pragma once

#include "content/ceremony/StoryHall.h"
#include "game/ceremony/special/CrookedWedding.h"

namespace vow {

/// Links a crooked wedding to the hall's couple and its way out.
inline void CastCouple(CrookedWedding& wedding, const StoryHall& hall) {
  wedding.man = hall.man.root;
  wedding.manAnim = hall.man.animator;
  wedding.mafiaSource = hall.man.source;
  wedding.woman = hall.woman.root;
  wedding.womanAnim = hall.woman.animator;
  wedding.womanSource = hall.woman.source;
  wedding.mafiaGoTransform = hall.set.spots.rightExit;
}

}  // namespace vow
