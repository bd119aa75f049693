#pragma once

namespace vow {

struct Day;
class Object;

/// The poor man's luck: a lottery stall in the park, its three cards, and his fortune. Returns the hidden root that
/// starts it, in place of `hall`.
Object& AddLottery(const Day& day, Object& hall);

}  // namespace vow
