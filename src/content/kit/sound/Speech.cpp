#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

#include "content/kit/sound/Syllable.h"

namespace vow {
namespace {

/// How much faster than its own pace a voice may go before syllables are left out.
constexpr float kMostHurry = 1.25f;
/// The steps of a pentatonic scale around the voice's pitch: any walk over them is a tune.
constexpr float kSteps[] = {-3, 0, 0, 2, 2, 4};

/// A syllable as it is read.
struct Beat {
  Vowel vowel = Vowel::Uh;
  Onset onset = Onset::None;
  float step = 0;
  bool stressed = false;
  char mark = 0;  ///< The punctuation after it, when it ends a phrase.

  // In plain syllables.
  float Length() const { return mark ? 1.8f : stressed ? 1.1f : 0.85f; }
  float Rest() const { return !mark ? 0 : mark == ',' ? 0.7f : 1.3f; }
};

bool IsOneOf(char letter, std::string_view letters) { return letters.find(letter) != std::string_view::npos; }

std::optional<Vowel> VowelOf(char letter) {
  if (IsOneOf(letter, "iy")) return Vowel::Ee;
  if (letter == 'a') return Vowel::Ah;
  if (letter == 'e') return Vowel::Eh;
  if (letter == 'o') return Vowel::Oh;
  if (letter == 'u') return Vowel::Oo;
  return std::nullopt;
}

Onset OnsetOf(char letter) {
  if (IsOneOf(letter, "ptkcqdg")) return Onset::Click;
  if (IsOneOf(letter, "szxj")) return Onset::Hiss;
  return IsOneOf(letter, "hf") ? Onset::Breath : Onset::Hum;
}

/// One beat for each run of vowels, and at least one. A word always has the same tune.
void ReadWord(std::string_view word, std::vector<Beat>& beats) {
  std::uint64_t seed = 0;
  for (const char letter : word) seed = seed * 31 + letter;
  Random random(seed);
  const auto add = [&, first = beats.size()](Vowel vowel, Onset onset) {
    beats.push_back({vowel, onset, kSteps[random.Range(0, int(std::size(kSteps)))], beats.size() == first});
  };

  const std::size_t before = beats.size();
  for (std::size_t index = 0; index < word.size(); ++index) {
    const std::optional<Vowel> vowel = VowelOf(word[index]);
    const bool silentE = word.substr(index) == "e" && beats.size() > before;
    if (!vowel || silentE || (index > 0 && VowelOf(word[index - 1]))) continue;
    add(*vowel, index > 0 ? OnsetOf(word[index - 1]) : Onset::None);
  }
  if (beats.size() == before) add(Vowel::Uh, Onset::Hum);
}

std::vector<Beat> Read(std::string_view text) {
  std::vector<Beat> beats;
  std::string word;
  for (const unsigned char letter : std::string(text) + ' ') {
    if (std::isalnum(letter)) word += char(std::tolower(letter));
    if (std::isalnum(letter) || letter == '\'') continue;
    if (!word.empty()) ReadWord(std::exchange(word, {}), beats);
    if (!beats.empty() && IsOneOf(char(letter), ",.!?") && beats.back().mark != '?') beats.back().mark = char(letter);
  }
  if (!beats.empty() && !beats.back().mark) beats.back().mark = '.';
  return beats;
}

float Duration(const std::vector<Beat>& beats) {
  float total = 0;
  for (const Beat& beat : beats) total += beat.Length() + beat.Rest();
  return total - beats.back().Rest();
}

/// Leaves out beats until the rest fit in `syllables`. The ends of phrases carry the meaning, so they go last.
void Thin(std::vector<Beat>& beats, float syllables) {
  std::size_t index = 0;
  while (beats.size() > 1 && Duration(beats) > syllables) {
    index = (index + 2) % (beats.size() - 1);
    const auto plain = [](const Beat& beat) { return !beat.mark; };
    auto victim = std::find_if(beats.begin() + std::ptrdiff_t(index), beats.end(), plain);
    if (victim == beats.end()) victim = beats.begin() + std::ptrdiff_t(index);
    beats.erase(victim);
  }
}

std::array<float, 3> TuneOf(const Beat& beat) {
  switch (beat.mark) {
    case '?':
      return {0, 2, 9};
    case '!':
      return {4, 7, 2};
    case '.':
      return {0, -1, -5};
    case ',':
      return {2, 0, 2};
    default:
      return {beat.step - 1, beat.step + (beat.stressed ? 0.5f : 0), beat.step - 0.5f};
  }
}

}  // namespace

AudioClip voice::Say(const Voice& speaker, std::string_view text, float maxSeconds) {
  std::vector<Beat> beats = Read(text);
  if (beats.empty() || maxSeconds <= 0) return {};
  Thin(beats, maxSeconds * speaker.pace * kMostHurry);
  const float seconds = std::min(Duration(beats) / speaker.pace, maxSeconds);
  const float unit = seconds / Duration(beats);

  return Synthesise(VoicedName(speaker, fmt::format("{}-{}", maxSeconds, text)), seconds, [=](Synth& synth) {
    synth.decibels = -1;
    float at = 0;
    for (const Beat& beat : beats) {
      Syllable syllable{.at = at,
                        .seconds = beat.Length() * unit,
                        .tune = TuneOf(beat),
                        .vowel = beat.vowel,
                        .onset = beat.onset,
                        .gain = beat.stressed || beat.mark == '!' ? 1 : 0.8f};
      for (float& step : syllable.tune) step *= speaker.melody;
      Sing(synth, speaker, syllable);
      at += (beat.Length() + beat.Rest()) * unit;
    }
  });
}

}  // namespace vow
