#pragma once

namespace vow {

class Object;
struct Day;

/// The reward, the multiplier needle and the coin burst. Returns the panel's contents.
Object& AddWinPanel(const Day& day);

}  // namespace vow
