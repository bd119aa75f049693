#pragma once

#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/screens/Day.h"
#include "game/ceremony/WeddingPart.h"

namespace vow {

class ProgressDots;

/// The standard hall. Its couples wait in the aisle behind the start screen, and the first comes up after Play.
struct Hall : HallRoom {
  WeddingPart& part;
  Object& couples;  ///< The parent of them all.
  ProgressDots& dots;

  /// Joins the queue, which holds two.
  Couple AddCouple(const CoupleProfile& profile) const;
  /// For a day with an intro: hides the couples and holds the queue until the objects returned are shown.
  Objects HoldQueue() const;
};

Hall BuildHall(const Day& day);

}  // namespace vow
