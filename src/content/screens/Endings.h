#pragma once

namespace vow {

struct Day;

/// The verdict stamps and the win and fail panels.
void AddEndings(const Day& day);

}  // namespace vow
