#pragma once

namespace vow {

struct Day;

/// The phone on the start screen, which opens the dating app, with its two badges and its offer to open it early.
void AddDateAppButton(const Day& day);

}  // namespace vow
