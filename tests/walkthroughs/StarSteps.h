#pragma once

#include <string_view>

#include "player/Player.h"

// Judging couples by the witch's sphere.
namespace vow::star_steps {

/// From the touch on the sphere to the verdict buttons.
inline constexpr float kReadingSeconds = 2;
/// From a verdict to the next couple's hint at the sphere: the leave sequence, then their walk up.
inline constexpr float kAfterKissSeconds = 0.3f + 4.5f + 1;
inline constexpr float kAfterCrySeconds = 2.5f + 1;
/// From the touch on the second couple's verdict to the panel: their leave sequence alone.
inline constexpr float kLastKissSeconds = 0.3f + 4.5f;
inline constexpr float kLastHappySeconds = 2;
/// From a verdict to its stamp.
inline constexpr float kStampSeconds = 0.75f;

inline constexpr const char* kBlessed = "A match!";
inline constexpr const char* kDoomed = "Doomed!";

/// Taps the sphere, whose hint is showing, and reads the couple's stars.
void ReadTheStars(Player& player, std::string_view signs, std::string_view verdict);
void Judge(Player& player, std::string_view button, std::string_view stamp);

/// From the first couple's hint at the sphere to the panel: a blessed pair whose `first` signs read first, then a
/// doomed pair, each approved or refused as given, with the timings of their leave sequences. Two wrong verdicts fail.
void JudgeBothCouples(Player& player, std::string_view first, std::string_view second, bool approveFirst,
                      bool approveSecond);

}  // namespace vow::star_steps
