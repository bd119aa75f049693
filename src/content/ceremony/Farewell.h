#pragma once

namespace vow {

struct Couple;
struct HallRoom;

/// Has the officiant's eyes follow the couple to the door as the last of them leaves. A couple with a script or a
/// cut-scene of its own is left to that.
void AddFarewell(const HallRoom& room, const Couple& couple);

}  // namespace vow
