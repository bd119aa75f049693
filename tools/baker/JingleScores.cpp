/*
 * Builds the scores of the game's short jingles, from the win and fail tunes to a drum roll and
 * applause. Each score names its piece, gives a line of chords and lists the instrument parts that
 * play over it, written as text. Some scores add two numbers of their own at the end.
 */
#include "baker/Score.h"

namespace vow {

// The victory tune is a view of a string literal, which lives as long as the program, so the
// scores may outlast this call.
std::vector<Score> JingleScores() {
  // clang-format off
  const std::string_view victory = "G4 C5 E5 G5 A5 F5 B5 G5 | C6 - - .";
  // Bars are split by "|", and every part has as many as its chord line. Parts may divide the same
  // bar differently: in the shock piece the brass writes twelve steps, the strings three and the
  // timpani six.
  return {
      {&piece::kWin, "C - F G | C",
       {{kTrumpet, 0, victory},
        {kGlockenspiel, -6, victory, {.pan = 0.3f, .octaves = 1}},
        {kBrass, -3, "c - c c | c - - .", {.lowest = "G3", .pan = -0.3f}},
        {kTuba, -7, "1 . 1 1 | 1 - - .", {.lowest = "F2"}},
        {kOrchestraDrums, -8, "snare . snare snare | kick+crash"}}},
      {&piece::kFail, "G7 | Cm",
       {{kMutedTrumpet, 0, "G4 - F#4 - F4 - D4 - | Eb4 D4 C4 - - - . ."},
        {kTrombone, -3, "B3 Bb3 A3 Ab3 | G3 - - .", {.pan = -0.3f}},
        {kTuba, -4, "G2 . G2 . | C2 - - ."}},
       0.5f, 0.15f},
      // The opening of the hall's waltz.
      {&piece::kLoader, "F - C7 | F",
       {{kCelesta, 0, "C5 - F5 - G5 E5 | A5+C6"},
        {kHarp, -3, "1 5 8 10 1 5 | 1+5+8+10+12+15", {.pan = -0.3f, .strum = 0.04f, .ring = true}},
        {kTubularBells, -8, ". | F4", {.pan = 0.3f}}},
       0.5f, 0.4f},
      {&piece::kChapter, "Bb - Eb F | Bb",
       {{kTrumpet, 0, "F4 - F4 Bb4 - D5 Eb5 - G5 F5 - A5 | Bb5 - - ."},
        {kHorn, -3, "c - c c | c - - .", {.lowest = "F3", .pan = -0.3f}},
        {kTimpani, -5, "Bb2 . Eb3 F2 | Bb2"},
        {kHarp, -8, ". | 1+3+5+8+10+12+15+17", {.lowest = "F3", .pan = 0.4f, .strum = 0.035f}},
        {kOrchestraDrums, -9, ". | crash"}}},
      {&piece::kShock, "Cm",
       {{kBrass, 0, "C4+G4 . B3+F#4 . D4+F4+Ab4+B4 - - - - - - -"},
        {kTremoloStrings, -5, ". D5+F5+Ab5 -", {.pan = 0.3f}},
        {kTimpani, -3, "C3 B2 F2 - - -"}}},
      {&piece::kDrumRoll, "C",
       {{kOrchestraDrums, -3, "snare snare snare snare snare snare snare snare snare snare snare snare snare snare "
                              "snare snare snare snare snare snare snare snare snare snare snare snare snare snare "
                              "snare snare snare snare . .", {.swell = true}},
        {kOrchestraDrums, 0, ". . . . . . . . . . . . . . . kick+crash"}},
       0.5f, 0.2f},
      {&piece::kApplause, "C", {{kClapping, 0, "C4+D4"}}},
  };
  // clang-format on
}

}  // namespace vow
