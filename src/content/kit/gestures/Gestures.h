#pragma once

#include <utility>
#include <vector>

#include "content/kit/gestures/Gesture.h"

namespace vow {

/// The clips that every figure knows.
const SharedClips& AllGestures();

/// Overrides under which each first name plays the library's clip of the second:
/// `animator.SetOverrides(Recast({{"Idle", "Harp"}, {"Fail", "Evil"}}))`.
SharedClips Recast(std::initializer_list<std::pair<const char*, const char*>> roles);
SharedClips Recast(const std::vector<std::pair<const char*, const char*>>& roles);

// The library's chapters.
void AddStances(ClipSet& set);
void AddTalks(ClipSet& set);
void AddFeelings(ClipSet& set);
void AddActions(ClipSet& set);
void AddStunts(ClipSet& set);
/// For two who dance: "Turn", "Left" and "Right".
void AddDances(ClipSet& set);
/// For a fight: "BasicAttack" for either hand, "FireAttack", "Meteor", "Shoot" and the boss's "Attack".
void AddCombat(ClipSet& set);

}  // namespace vow
