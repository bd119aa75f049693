#pragma once

#include <string>

namespace vow {

class Object;
struct Couple;
struct HallRoom;

/// A hidden cut-scene of 2.5 s: an officer runs in and handcuffs the groom, who has a few last `words`.
Object& AddArrest(const HallRoom& room, const Couple& couple, const std::string& words);

}  // namespace vow
