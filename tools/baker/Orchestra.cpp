/*
 * Turns a score into finished stereo sound, one line at a time. A FluidSynth synthesizer plays the
 * notes of a line in mono, and the result is brought to its loudness and panned into the mix. Once
 * all lines are in, reverb is added, the ending is treated according to whether the piece loops,
 * and the loudness of the whole is set. The lines share one synthesizer, so each has to leave it
 * silent for the next.
 */
#include "baker/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "content/kit/sound/Mastering.h"

namespace vow {
namespace {

/// Long enough for the last notes and their reverb to die away.
constexpr double kTailSeconds = 4;
/// Each line is brought to this, plus its own decibels, before the lines are added up.
constexpr float kLineLoudness = -30;

/// One player, dry and in mono.
class Sampler {
 public:
  explicit Sampler(const std::string& soundFont) {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Decoding only the instruments that are played saves many seconds.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    // Reverb is added later, to the whole mix, so the lines must come out dry.
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings_.get(), off, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont);
  }

  Samples Play(Instrument instrument, const std::vector<Note>& notes, int frames) {
    if (fluid_synth_program_select(synth_.get(), 0, font_, instrument.bank, instrument.program) != FLUID_OK) {
      throw std::runtime_error("the sound font has no instrument " + std::to_string(instrument.program));
    }
    std::vector<Cue> cues;
    for (const Note& note : notes) {
      cues.push_back({FramesIn(note.start), note.velocity, note.key});
      cues.push_back({FramesIn(note.end), 0, note.key});
    }
    // Where one note ends on the frame that another begins, the release sorts first because its
    // velocity is 0. The other way round, it would let go of a key that has just been struck
    // again.
    std::ranges::sort(cues, {}, [](const Cue& cue) { return std::pair(cue.frame, cue.velocity); });

    Samples sound;
    for (const Cue& cue : cues) {
      RenderUpTo(cue.frame, sound);
      fluid_synth_noteon(synth_.get(), 0, cue.key, cue.velocity);
    }
    RenderUpTo(frames, sound);
    fluid_synth_all_sounds_off(synth_.get(), 0);
    return sound;
  }

 private:
  struct Cue {
    int frame = 0;
    int velocity = 0;  ///< 0 lets the key go.
    int key = 0;
  };

  void RenderUpTo(int frame, Samples& sound) {
    const int count = frame - sound.Frames();
    if (count <= 0) return;
    std::vector<float> left(count);
    std::vector<float> right(count);
    fluid_synth_write_float(synth_.get(), count, left.data(), 0, 1, right.data(), 0, 1);
    for (int index = 0; index < count; ++index) sound.values.push_back(left[index] + right[index]);
  }

  // Members are destroyed in reverse order, so settings_ is declared first and outlives the
  // synthesizer made from it.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

// Pans with constant power: the squares of the two gains add up to 1. A pan of 0 gives 0.71 on
// both sides, and 0.3 gives 0.52 and 0.85. The mix must already hold two values for every frame of
// the line.
void MixIn(const Samples& line, float pan, Samples& mix) {
  const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  const float left = std::cos(angle);
  const float right = std::sin(angle);
  for (std::size_t frame = 0; frame < line.values.size(); ++frame) {
    mix.values[2 * frame] += left * line.values[frame];
    mix.values[2 * frame + 1] += right * line.values[frame];
  }
}

}  // namespace

Samples Perform(const Score& score, const std::string& soundFont) {
  const Piece& piece = *score.piece;
  const int frames = FramesIn(piece.Seconds() + kTailSeconds);
  Sampler sampler(soundFont);
  Samples mix{.channels = 2, .values = std::vector<float>(2 * std::size_t(frames))};
  for (const Melody& line : score.lines) {
    Samples played = sampler.Play(line.instrument, ReadNotes(score, line), frames);
    if (played.Peak() < 1e-4f) throw std::runtime_error("nothing is heard of \"" + std::string(line.notes) + '"');
    played.SetLoudness(kLineLoudness + line.decibels);
    MixIn(played, line.manner.pan, mix);
  }
  // The mix still has its tail here, so the reverb has room to die away after the last bar. Both
  // branches below are then given the length of the piece without the tail.
  AddReverb(mix, score.reverb);
  if (piece.Loops()) {
    WrapAround(mix, FramesIn(piece.Seconds()));
  } else {
    FadeOut(mix, FramesIn(piece.Seconds()), piece.ringOut);
  }
  mix.SetLoudness(piece.Loops() ? kMusicLoudness : kEffectLoudness);
  return mix;
}

}  // namespace vow
