#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace vow {

/// How a character sounds.
struct Voice {
  float pitch = 220;  ///< Hz: about 90 to 150 for a man, 190 to 280 for a woman, 330 for a child.
  float pace = 7.5f;  ///< Syllables a second.
  float melody = 1;   ///< How far the tune of a sentence ranges; 0 is a robot.
  float rasp = 0;     ///< From 0, clear, to 1, gravel.
};

namespace voice {

inline constexpr Voice kWoman{.pitch = 235};
inline constexpr Voice kMan{.pitch = 125, .pace = 7};
inline constexpr Voice kOldWoman{.pitch = 205, .pace = 6, .melody = 1.2f, .rasp = 0.4f};
inline constexpr Voice kOldMan{.pitch = 112, .pace = 5.5f, .rasp = 0.55f};
inline constexpr Voice kChild{.pitch = 340, .pace = 8.5f, .melody = 1.3f};
inline constexpr Voice kBrute{.pitch = 84, .pace = 5.5f, .melody = 0.7f, .rasp = 0.8f};
inline constexpr Voice kRobot{.pitch = 150, .pace = 8, .melody = 0};

/// `text` as sung syllables: it pauses at commas, rises on a question and leaps on an exclamation. A long line is
/// hurried and then thinned out to end within `maxSeconds`. A text without letters or digits gives no sound.
AudioClip Say(const Voice& speaker, std::string_view text, float maxSeconds = 2.5f);

AudioClip Laugh(const Voice& speaker);
AudioClip EvilLaugh(const Voice& speaker);
/// Loops.
AudioClip Cry(const Voice& speaker);
AudioClip Gasp(const Voice& speaker);
AudioClip Scream(const Voice& speaker);
/// On being hit.
AudioClip Ouch(const Voice& speaker);

}  // namespace voice
}  // namespace vow
