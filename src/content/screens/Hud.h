#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace vow {

struct Day;
struct Frame;

inline constexpr Place kMoneyPlace{.anchor = anchor::kTopRight, .at = {-168, -72}, .size = {276, 76}};

/// Money and tickets, at the top right. Each opens the earning screen.
void AddCounters(const Frame& frame);
/// The day banner, and the skip and speed-up buttons. Returns the skip button, if there is one.
Ref<Object> AddDayHud(const Day& day);

}  // namespace vow
