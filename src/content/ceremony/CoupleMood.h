#pragma once

namespace vow {

struct Couple;
struct HallRoom;

/// Adds what goes with a couple's kiss and tears: hearts, confetti, teardrops and the guests' reaction.
void AddCoupleMood(const HallRoom& room, const Couple& couple);

}  // namespace vow
