#pragma once

#include <string>

#include "content/ceremony/Couple.h"
#include "content/ceremony/HallRoom.h"
#include "content/screens/Day.h"
#include "game/ceremony/JudgementController.h"

namespace vow {

class CoupleTurns;
class ProgressDots;

/// The hall where three couples queue in the aisle. Each says their opening as the file rises, and then answers the
/// verdict with one line before they kiss or cry; nobody pleads.
struct ThreeCoupleHall : HallRoom {
  JudgementController& part;
  CoupleTurns& turns;
  ProgressDots& dots;

  /// Joins the queue, which needs exactly three. Where another component drives the day (`part.extraWeddingEvent`,
  /// set beforehand), they stand at their places from the first.
  Couple AddCouple(const CoupleProfile& profile, const MakePartner& man = {}) const;
  /// Gives the couple added last a turn of `event`'s: it is shown in place of their opening, and no verdict is asked.
  /// The event sends them off through `part` (`WalkCoupletogether()`, `WalkSeperate()`), and the hall calls the next
  /// couple once the way to the desk is clear.
  void AddEvent(Object& event) const;
  /// Offers the suspicion button with the couple added last. It draws two lines out of `who`.
  void AddConfession(const Actor& who, const std::string& first, const std::string& second) const;
};

enum class HallOpens {
  AtPlay,
  WhenShown,  ///< Its root starts hidden, for a day that begins elsewhere.
};

ThreeCoupleHall BuildThreeCoupleHall(const Day& day, HallOpens opens = HallOpens::AtPlay);

}  // namespace vow
