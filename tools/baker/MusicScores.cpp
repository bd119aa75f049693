/*
 * Holds eight scores as data: chords and lines of notes, written as text on a grid of bars. Each
 * function fills in a Score by position: the piece, its chords, its lines, then swing and reverb
 * where the defaults will not do. To the compiler the music is only text, so a misspelt word or a
 * wrong count of bars comes to light when ReadNotes reads it. The bars of a pattern must divide
 * evenly into the bars that it covers.
 */
#include "baker/Score.h"

namespace vow {
namespace {

// clang-format off

/// A light waltz: the flute has the tune, and the clarinet answers.
Score Hall() {
  // Shared by the flute and the celesta. A Score keeps only views of its text, which stay valid
  // after the return because they point into string literals; a local std::string would leave them
  // dangling.
  const std::string_view secondHalf =
      "C5 F5 G5 | A5 - C6 | D6 - - C6 Bb5 A5 | G5 - F5 | A5 - - G5 F5 A5 | G5 - E5 | F5 | .";
  // The chords span 32 bars, but a line may be shorter and come round again: the triangle's
  // pattern of four bars sounds in bars 1, 5, 9 and so on.
  return {&piece::kHall,
      "F  | Am | Bb | F  | Gm | C7 | F | C7 | F  | Am | Bb | Bbm | F  | C7 | F | F7 |"
      "Bb | C7 | Am | Dm | Gm | C7 | F | F7 | Bb | C7 | Am | D7  | Gm | G7 | C | C7",
      {{kFlute, 0, "C5 F5 G5 | A5 - E5 | F5 - - G5 F5 D5 | C5 - . | Bb4 D5 G5 | G5 - - F5 E5 G5 | A5 - F5 | G5 - .",
        {.lastBar = 8}},
       {kFlute, 0, secondHalf, {.firstBar = 9, .lastBar = 16}},
       {kCelesta, -6, secondHalf, {.pan = 0.3f, .firstBar = 9, .lastBar = 16}},
       {kClarinet, 0,
        "D5 - F5 | E5 - - D5 C5 D5 | E5 - C5 | A4 - . | Bb4 - D5 | C5 - - Bb4 A4 G4 | A4 C5 F5 | Eb5 - . |"
        "D5 F5 Bb5 | G5 - - F5 E5 G5 | A5 - E5 | F#5 - A5 | Bb5 - - A5 G5 F5 | D5 - F5 | E5 - G5 | . G4 A4 Bb4 C5 Bb4",
        {.firstBar = 17}},
       {kPizzicato, -5, ". c c", {.lowest = "A3", .pan = -0.35f}},
       {kDoubleBass, -4, "1 - .", {.lowest = "A1"}},
       {kHarp, -7, "1 5 8 10 12 10", {.pan = 0.4f, .firstBar = 17, .ring = true}},
       {kStrings, -11, "c", {.lowest = "F3", .pan = 0.2f, .firstBar = 9}},
       {kDrums, -22, "triangle | . | . | .", {.pan = 0.5f}}}};
}

/// A stroll in the sun.
Score Outdoors() {
  // In bar 7 the chord changes from G to D halfway. Of the bass's "1 - . 1 5 - . 5", the first
  // four words are read over G and the last four over D, so 5 is an A there. The 0.58 at the end
  // is the swing: the middle of a beat falls 58% of the way through it.
  return {&piece::kOutdoors,
      "G | C | G | D | G | C | G D | G | Em | Bm | C | G | Am | Em | C | D7",
      {{kMarimba, 0,
        "B4 D5 . G5 - D5 B4 D5 | E5 - G5 E5 - - . . | D5 B4 . D5 - G5 A5 B5 | A5 - . F#5 D5 - . . |"
        "B4 D5 . G5 - D5 B4 D5 | E5 - G5 C6 - - B5 A5 | B5 G5 A5 F#5 | G5 - . D5 G4 - . .",
        {.lastBar = 8}},
       {kFlute, -1,
        "G5 - E5 G5 - B5 - . | F#5 - D5 F#5 - B5 - . | E5 - C5 E5 - G5 A5 G5 | D5 - - - . B4 C5 D5 |"
        "E5 - C5 E5 - A5 - . | G5 - E5 G5 - B5 - . | C6 - B5 A5 - G5 E5 G5 | A5 F#5 D5 C5",
        {.firstBar = 9}},
       {kGlockenspiel, -12, "1 . 5 .", {.lowest = "G5", .pan = 0.4f, .firstBar = 9}},
       {kUkulele, -4, "c - c c - c c c", {.lowest = "B3", .pan = -0.35f, .strum = 0.012f}},
       {kDoubleBass, -4, "1 - . 1 5 - . 5", {.lowest = "G1"}},
       {kDrums, -10, "kick+shaker shaker clap shaker kick+shaker shaker clap shaker", {.pan = 0.15f}}},
      0.58f, 0.18f};
}

/// On tiptoe, more nosy than afraid.
Score Suspense() {
  // Played by the pizzicato and, an octave lower, by the bassoon: its octaves of -1 turns D4, key
  // 62, into 50. The rests between the words keep the notes short.
  const std::string_view tiptoe =
      "D4 . F4 . A4 G#4 A4 . | . . F4 . D4 . . . | G4 . Bb4 . D5 C#5 D5 . | . . A4 . F4 . . . |"
      "F4 . Ab4 . Bb4 . Ab4 F4 | E4 . G4 . A4 . C#5 . | D5 . A4 . F4 E4 D4 . | . . C#4 . A3 . . .";
  return {&piece::kSuspense,
      "Dm | Dm | Gm | Dm | Bb7 | A7 | Dm | A7 | Gm | Gm | Dm | Dm | E7 | Bb7 | A7 | A7",
      {{kPizzicato, 0, tiptoe, {.pan = -0.2f, .lastBar = 8}},
       {kBassoon, -4, tiptoe, {.pan = 0.2f, .lastBar = 8, .octaves = -1}},
       {kVibraphone, 0,
        "D5 - - Bb4 - - G4 A4 | Bb4 - D5 E5 - - . . | F5 - - D5 - - A4 D5 | F5 - E5 D5 - - . . |"
        "G#4 - B4 D5 - - E5 - | F5 - D5 Ab4 - - . . | A4 - C#5 E5 - - G5 - | F5 E5 C#5 A4 - - . .",
        {.firstBar = 9}},
       {kTremoloStrings, -11, "c", {.lowest = "G3", .pan = 0.35f}},
       {kDoubleBass, -3, "1 . 5 . 8 . 5 . | 1 . 3 . 5 . 3 .", {.lowest = "G1"}},
       {kDrums, -15, "hat . rim hat hat . rim hat", {.pan = -0.3f}}},
      0.64f};
}

/// A boutique bossa.
Score Shop() {
  // The guitar's two bars and the rim's go together: both strike on words 1, 4 and 7 of the first
  // bar and on words 3 and 6 of the second. Whoever moves one has to move the other to keep the
  // rhythm.
  return {&piece::kShop,
      "Cmaj7 | Am7 | Dm7 | G7 | Em7 | A7 | Dm7 | G7 | Fmaj7 | Fm | Em7 | A7 | Dm7 | G7 | Cmaj7 | G7",
      {{kVibraphone, 0,
        "E5 - G5 B5 - A5 G5 - | E5 - - - . C5 D5 E5 | F5 - A5 C6 - A5 F5 - | D5 - - - . B4 C5 D5 |"
        "G5 - B5 D6 - B5 G5 - | E5 - - C#5 - E5 G5 - | F5 - - E5 - D5 A5 - | G5 - . .",
        {.lastBar = 8}},
       {kFlute, -1,
        "A5 - - G5 - A5 C6 - | Ab5 - - G5 - F5 - . | G5 - - E5 - G5 B5 - | A5 - - G5 - E5 - . |"
        "F5 - E5 D5 - F5 A5 - | G5 - F5 D5 - B4 D5 - | C5 - - . | . . . G4 A4 B4 C5 D5",
        {.firstBar = 9}},
       {kNylonGuitar, -5, "c - . c - . c - | . . c - . c - .", {.lowest = "G3", .pan = -0.4f, .strum = 0.006f}},
       {kElectricPiano, -11, "c", {.lowest = "C4", .pan = 0.4f}},
       {kDoubleBass, -4, "1 - - 5 5 - - 1", {.lowest = "G1"}},
       {kDrums, -13, "kick+rim hat hat rim kick+hat hat rim hat | kick+hat hat rim hat kick+hat rim hat hat",
        {.pan = 0.2f}}},
      0.5f, 0.2f};
}

/// A cartoon chase.
Score Chase() {
  const std::string_view run =
      "A4 . C5 E5 - D5 C5 B4 | A4 . E4 . A4 - . . | A4 . C5 F5 - E5 D5 C5 | B4 . G#4 . E4 - . . |"
      "A4 . C5 E5 - D5 C5 E5 | F5 . D5 . A5 - G5 F5 | E5 . D5 . C5 . B4 . | A4 - . .";
  return {&piece::kAction,
      "Am | Am | F | E7 | Am | Dm | E7 | Am | F | G | C | Am | Dm | Am | B7 | E7",
      {{kBrass, 0, run, {.lastBar = 8}},
       {kXylophone, -7, run, {.pan = 0.3f, .lastBar = 8, .octaves = 1}},
       {kTrumpet, 0,
        "C5 - - A4 - C5 F5 - | D5 - - B4 - D5 G5 - | E5 - - D5 - C5 D5 - | E5 - - . |"
        "F5 - - E5 - D5 F5 - | E5 - - D5 - C5 E5 - | D#5 B4 F#5 D#5 | E5 . D5 . B4 . G#4 .",
        {.firstBar = 9}},
       {kPizzicato, -6, ". c . c . c . c", {.lowest = "A3", .pan = -0.4f}},
       {kStrings, -9, "c", {.lowest = "E3", .pan = 0.4f, .firstBar = 9}},
       {kElectricBass, -3, "1 1 8 1 1 8 5 8", {.lowest = "E1"}},
       {kDrums, -5, "kick hat snare hat kick kick snare hat | kick hat snare hat kick hat snare snare"}},
      0.5f, 0.15f};
}

// Two harps, one for the tune and one for broken chords. Over D, with G2 as the lowest, 1 5 8 10
// 12 are D3 A3 D4 F#4 A4, and ring lets each sound until the chord ends, as undamped strings do.
Score Harp() {
  return {&piece::kHarp,
      "D | F#m | G | D | Em | Bm | G | A7 | D | F#m | G | Bm | G | A7 | D | A7",
      {{kHarp, 0,
        "F#5 - A5 | C#6 - - B5 A5 F#5 | G5 B5 D6 | A5 | G5 - - F#5 E5 G5 | F#5 - D5 | B4 D5 G5 | E5 |"
        "F#5 - A5 | C#6 - - D6 E6 C#6 | D6 B5 G5 | F#5 - B5 | B5 - - A5 G5 B5 | A5 E5 C#5 | D5 | . A4 B4 C#5 D5 E5",
        {.pan = 0.2f}},
       {kHarp, -3, "1 5 8 10 12 10", {.lowest = "G2", .pan = -0.2f, .ring = true}}},
      0.5f, 0.45f};
}

/// A serenade.
Score Guitar() {
  // In bar 7 the broken chord has Bm for its first four words and E7 for the rest, and ring stops
  // the Bm notes where E7 begins. The strum of 0.018 starts the three notes of a triad at 0, 18
  // and 36 ms.
  return {&piece::kGuitar,
      "A | C#m | D | E | F#m | D | Bm E7 | A",
      {{kNylonGuitar, 0,
        "C#5 - - B4 A4 - E4 A4 | G#4 - B4 C#5 E5 - - - | F#5 - - E5 D5 - A4 D5 | B4 - - - . G#4 A4 B4 |"
        "C#5 - - E5 F#5 - E5 C#5 | D5 - F#5 A5 - - F#5 E5 | D5 - C#5 B4 - - G#4 B4 | A4 - - .",
        {.pan = 0.2f}},
       {kNylonGuitar, -3, "1 5 8 10 5 8 10 8", {.lowest = "E2", .pan = -0.25f, .ring = true}},
       {kNylonGuitar, -10, ". c . c", {.lowest = "G3", .pan = -0.5f, .strum = 0.018f}}}};
}

// The celesta rests for three and a half bars out of four, then plays a rising broken chord: over
// Eb in bar 4, over Bb7 in bar 8.
Score Romance() {
  return {&piece::kRomance,
      "Eb | Gm | Ab | Eb | Cm | Ab Abm | Eb Bb7 | Eb Bb7",
      {{kPiano, 0,
        "Bb4 - G5 - - - F5 Eb5 | D5 - - Eb5 D5 - Bb4 - | C5 - Ab5 - - - G5 F5 | G5 - - . |"
        "G5 - C6 - - - Bb5 G5 | Ab5 - C5 Eb5 Ab5 - - F5 | G5 - Eb5 - F5 - - D5 | Eb5 - - ."},
       {kHarp, -4, "1 5 8 10 12 10 8 5", {.lowest = "G2", .pan = -0.35f, .ring = true}},
       {kStrings, -7, "c", {.lowest = "G3", .pan = 0.35f}},
       {kCello, -8, "1 -", {.lowest = "C2"}},
       {kCelesta, -12, ". | . | . | . . . . 5 8 10 12", {.lowest = "C5", .pan = 0.5f, .ring = true}}},
      0.5f, 0.45f};
}

// clang-format on

}  // namespace

std::vector<Score> MusicScores() {
  return {Hall(), Outdoors(), Suspense(), Shop(), Chase(), Harp(), Guitar(), Romance()};
}

}  // namespace vow
