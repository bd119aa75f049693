#pragma once

#include <string_view>
#include <vector>

#include "content/kit/sound/Pieces.h"

// Music is written on a grid. Bars are parted by "|", and the words of a bar share its time equally:
//   C4 F#5 Bb3     a note; C4 is middle C
//   1 3 5 7 8 10 12  that step of the bar's chord, counted up from its root
//   c              the whole chord
//   kick hat ...   a drum
//   C4+E4          several at once
//   -              holds what came before
//   .              a rest
namespace vow {

struct Instrument {
  int program = 0;  ///< General MIDI, from 0.
  int bank = 0;
};

inline constexpr Instrument kPiano{0}, kElectricPiano{4}, kCelesta{8}, kGlockenspiel{9}, kVibraphone{11}, kMarimba{12},
    kXylophone{13}, kTubularBells{14}, kNylonGuitar{24}, kUkulele{24, 8}, kDoubleBass{32}, kElectricBass{33},
    kCello{42}, kTremoloStrings{44}, kPizzicato{45}, kHarp{46}, kTimpani{47}, kStrings{48}, kTrumpet{56}, kTrombone{57},
    kTuba{58}, kMutedTrumpet{59}, kHorn{60}, kBrass{61}, kBassoon{70}, kClarinet{71}, kFlute{73}, kClapping{126},
    kDrums{0, 128}, kOrchestraDrums{48, 128};

/// How and when a line is played.
struct Manner {
  std::string_view lowest = "C3";  ///< Chords and roots lie in the octave from here.
  float pan = 0;                   ///< -1 is left.
  int firstBar = 1;
  int lastBar = 0;  ///< The notes repeat up to this bar; 0 is the piece's last.
  int octaves = 0;
  float strum = 0;     ///< Seconds between the notes of a chord.
  bool ring = false;   ///< Notes sound on to the end of their chord.
  bool swell = false;  ///< From soft to loud over its bars.
};

/// What one instrument plays.
struct Melody {
  Instrument instrument;
  float decibels = 0;  ///< Its place in the mix, however loud the instrument is by itself.
  std::string_view notes;
  Manner manner;
};

struct Score {
  const Piece* piece = nullptr;
  std::string_view chords;  ///< On the same grid: "F | Gm C7 | Fmaj7 | Dm7".
  std::vector<Melody> lines;
  float swing = 0.5f;  ///< Where in the beat its second half begins.
  float reverb = 0.3f;
};

struct Note {
  double start = 0;  ///< Seconds.
  double end = 0;
  int key = 60;  ///< MIDI.
  int velocity = 0;
};

/// Throws std::runtime_error for a word that it cannot read, and for notes or chords that do not fill their bars.
std::vector<Note> ReadNotes(const Score& score, const Melody& line);

std::vector<Score> MusicScores();
std::vector<Score> JingleScores();

}  // namespace vow
