#pragma once

namespace vow {

struct Actor;
struct Couple;
struct Figure;
struct HallRoom;
class Object;

/// Adds what goes with a couple's kiss and tears: hearts, confetti, teardrops and the guests' reaction.
void AddCoupleMood(const HallRoom& room, const Couple& couple);

// Its halves, for people who are no couple.

/// Teardrops while the person cries, and the guests' sorrow.
void AddTears(const HallRoom& room, const Actor& person);
/// Hearts, petals, confetti and cheers round `around` while `kisser` kisses, or makes another gesture of joy.
void AddKissJoy(const HallRoom& room, const Figure& kisser, Object& around, const char* gesture = "Kiss");

}  // namespace vow
