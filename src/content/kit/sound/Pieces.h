#pragma once

#include <string>
#include <string_view>

// What the game and the baker both know of each baked sound. The scores are in tools/baker.
namespace vow {

struct Piece {
  std::string_view name;
  int tempo = 120;  ///< Beats a minute.
  int beatsPerBar = 4;
  int bars = 0;
  float ringOut = 0;  ///< Seconds after the last bar. A piece with none is a loop.

  constexpr bool Loops() const { return ringOut == 0; }
  constexpr double BeatSeconds() const { return 60.0 / tempo; }
  constexpr double Seconds() const { return bars * beatsPerBar * BeatSeconds() + ringOut; }
  std::string Asset() const { return "sound/" + std::string(name) + ".wav"; }
};

namespace piece {

inline constexpr Piece kHall{"music-hall", 150, 3, 32};
inline constexpr Piece kOutdoors{"music-outdoors", 116, 4, 16};
inline constexpr Piece kSuspense{"music-suspense", 108, 4, 16};
inline constexpr Piece kShop{"music-shop", 124, 4, 16};
inline constexpr Piece kAction{"music-action", 152, 4, 16};
inline constexpr Piece kHarp{"music-harp", 104, 3, 16};
inline constexpr Piece kGuitar{"music-guitar", 100, 4, 8};
inline constexpr Piece kRomance{"music-romance", 76, 4, 8};

inline constexpr Piece kWin{"win", 190, 4, 2, 0.8f};
inline constexpr Piece kFail{"fail", 168, 4, 2, 0.5f};
inline constexpr Piece kLoader{"loader-jingle", 170, 3, 2, 1};
inline constexpr Piece kChapter{"chapter-fanfare", 160, 4, 2, 1};
inline constexpr Piece kShock{"shock", 150, 4, 1, 0.8f};
inline constexpr Piece kDrumRoll{"drum-roll", 130, 4, 1, 1.2f};
inline constexpr Piece kApplause{"applause", 110, 4, 1, 1.2f};

inline constexpr const Piece* kAll[] = {&kHall,   &kOutdoors, &kSuspense, &kShop,     &kAction,
                                        &kHarp,   &kGuitar,   &kRomance,  &kWin,      &kFail,
                                        &kLoader, &kChapter,  &kShock,    &kDrumRoll, &kApplause};

}  // namespace piece
}  // namespace vow
