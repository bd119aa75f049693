/*
 * Reads the text of a score into timed MIDI notes. ReadNotes lays out the chords and a line on the
 * same scale of bars, so that a word finds its chord by its start. KeysOf turns the word into
 * keys, and SecondsAt turns bars into seconds, swing included; until then, times are in bars
 * counted from 0. A word that cannot be read throws, which ends the reading of the line.
 */
#include "baker/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vow {
namespace {

/// A word of the grid, and the bars that it lasts.
struct Cell {
  std::string word;
  double start = 0;
  double end = 0;
};

struct Chord {
  int root = 0;            ///< Semitones above C.
  std::vector<int> tones;  ///< Semitones above the root.
};

const std::map<std::string, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
const std::map<std::string, int> kDrumKeys = {{"kick", 36}, {"rim", 37},   {"snare", 38},  {"clap", 39},
                                              {"hat", 42},  {"crash", 57}, {"shaker", 70}, {"triangle", 81}};

template <class Value>
const Value& LookUp(const std::map<std::string, Value>& table, const std::string& word) {
  const auto found = table.find(word);
  if (found == table.end()) throw std::runtime_error("cannot read \"" + word + '"');
  return found->second;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream{std::string(text)};
  for (std::string part; std::getline(stream, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

/// Lays `text` out from bar `first` up to bar `end`, over and over.
std::vector<Cell> ReadGrid(std::string_view text, int first, int end) {
  const std::vector<std::string> bars = Split(text, '|');
  if (bars.empty() || (end - first) % int(bars.size()) != 0) {
    throw std::runtime_error("the bars do not come out even in \"" + std::string(text) + '"');
  }
  std::vector<Cell> cells;
  for (int bar = first; bar < end; ++bar) {
    const std::vector<std::string> words = Split(bars[(bar - first) % bars.size()], ' ');
    for (std::size_t index = 0; index < words.size(); ++index) {
      // "-" moves the end of the last cell, also across a bar line: "G5 - F5" in bar 0 gives G5
      // from 0 to 2/3 and F5 from 2/3 to 1. At the very start there is nothing to hold, so "-"
      // becomes a cell, which is rejected when it is read as a key or chord.
      if (words[index] != "-" || cells.empty())
        cells.push_back({words[index], bar + double(index) / double(words.size())});
      cells.back().end = bar + double(index + 1) / double(words.size());
    }
  }
  return cells;
}

/// Takes a note's letter and its sharp or flat off the front of `word`.
int TakePitchClass(std::string& word) {
  // The place in the string is the semitone, with blanks for the black keys: F is at 5 and B at
  // 11.
  const std::size_t letter = std::string_view("C D EF G A B").find(word[0]);
  if (letter == std::string_view::npos) throw std::runtime_error("cannot read \"" + word + '"');
  const int shift = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  word.erase(0, shift == 0 ? 1 : 2);
  return int(letter) + shift;
}

int ReadKey(std::string word) {
  const int pitchClass = TakePitchClass(word);
  // C4 gives 0 + 12 * 5 = 60, and F#5 gives 6 + 12 * 6 = 78.
  return pitchClass + 12 * (std::stoi(word) + 1);
}

Chord ReadChord(std::string word) {
  // Must come before the look-up, since it strips the root from the word: Bbm leaves m, and F
  // leaves the empty kind, a major chord.
  const int root = TakePitchClass(word);
  return {root, LookUp(kChordKinds, word)};
}

std::vector<int> KeysOf(const std::string& word, const Chord& chord, int lowest) {
  // Moves a pitch class into the octave that starts at `lowest`; the 24 keeps the left side of %
  // from going negative. Each tone of a chord is placed by itself, so an F chord from A3 (57)
  // becomes 57, 60 and 65, with the F on top.
  const auto place = [&](int pitchClass) { return lowest + (pitchClass - lowest % 12 + 24) % 12; };
  std::vector<int> keys;
  for (const std::string& part : Split(word, '+')) {
    if (part == "c") {
      for (const int tone : chord.tones) keys.push_back(place(chord.root + tone));
    } else if (std::isdigit(part[0])) {
      // Two steps of the scale make one tone of the chord, and seven an octave: for 10 the step is
      // 9, an octave plus tone 1, the third. 7 over a triad finds no tone 3 and gives the octave
      // instead.
      const int step = std::stoi(part) - 1;
      const std::size_t tone = step % 7 / 2;
      keys.push_back(place(chord.root) + 12 * (step / 7) + (tone < chord.tones.size() ? chord.tones[tone] : 12));
    } else {
      keys.push_back(std::isupper(part[0]) ? ReadKey(part) : LookUp(kDrumKeys, part));
    }
  }
  std::ranges::sort(keys);
  return keys;
}

double SecondsAt(const Score& score, double bar) {
  double beat = 0;
  const double within = std::modf(bar * score.piece->beatsPerBar, &beat);
  // Stretches the first half of the beat to the share `swing` and squeezes the second into the
  // rest. With 0.58, 0.25 becomes 0.29, 0.5 becomes 0.58 and 0.75 becomes 0.79; a swing of 0.5
  // changes nothing.
  const double swung = within < 0.5 ? 2 * within * score.swing : 1 - 2 * (1 - within) * (1 - score.swing);
  return (beat + swung) * score.piece->BeatSeconds();
}

/// Leans on the beats, and most on the first.
int Accent(double bar, int beatsPerBar) {
  const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < 1e-6; };
  return isWhole(bar) ? 92 : isWhole(bar * beatsPerBar) ? 85 : 77;
}

}  // namespace

std::vector<Note> ReadNotes(const Score& score, const Melody& line) {
  const Piece& piece = *score.piece;
  const Manner& manner = line.manner;
  const int first = manner.firstBar - 1;
  const int end = manner.lastBar > 0 ? manner.lastBar : piece.bars;
  const std::vector<Cell> chords = ReadGrid(score.chords, 0, piece.bars);
  // Starts from the same seed on each call, so a line gets the same velocities in every bake.
  std::minstd_rand touch;

  std::vector<Note> notes;
  for (const Cell& cell : ReadGrid(line.notes, first, end)) {
    if (cell.word == ".") continue;
    // The margin makes a note that begins just where a chord ends take the next chord, despite
    // rounding.
    const auto chord = std::ranges::find_if(chords, [&](const Cell& other) { return other.end > cell.start + 1e-6; });
    if (chord == chords.end()) throw std::runtime_error("a line runs past the last bar");
    const double force = manner.swell ? 0.45 + 0.75 * (cell.start - first) / (end - first) : 1;
    double start = SecondsAt(score, cell.start);
    // The 15 ms gap lets a key go before the next word strikes it again.
    const double stop = SecondsAt(score, manner.ring ? std::max(cell.end, chord->end) : cell.end) - 0.015;
    for (const int key : KeysOf(cell.word, ReadChord(chord->word), ReadKey(std::string(manner.lowest)))) {
      const int velocity = int(force * Accent(cell.start, piece.beatsPerBar)) + int(touch() % 7) - 3;
      notes.push_back({start, std::max(stop, start + 0.01), key + 12 * manner.octaves, velocity});
      start += manner.strum;
    }
  }
  return notes;
}

}  // namespace vow
