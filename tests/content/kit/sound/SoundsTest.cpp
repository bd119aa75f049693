/*
 * Renders the game's listed sounds and some synthetic speech, then measures the samples. Loudness,
 * peak and length are compared with limits, and clicks are sought at the ends of effects or at the
 * join of sounds that go round. Speech is checked for fitting its time limit and for its pitch,
 * which is found by comparing the wave with shifted copies of itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/kit/sound/AllSounds.h"
#include "content/kit/sound/Mastering.h"
#include "content/kit/sound/Voice.h"

namespace vow {
namespace {

float At(const Samples& sound, int frame) {
  // Reads the first channel and wraps round, so that frame -1 is the last one. The frame must not
  // lie more than one whole length below 0.
  return sound.values[(frame + sound.Frames()) % sound.Frames() * sound.channels];
}

/// How sharply the wave bends at `frame`, as the sound goes round. A click is a bend that stands out.
float Bend(const Samples& sound, int frame) {
  // The second difference, which is 0 on a straight slope: 1, 2, 3 gives 1 - 4 + 3.
  return std::abs(At(sound, frame - 1) - 2 * At(sound, frame) + At(sound, frame + 1));
}

/// The pitch around `seconds`, by the shortest shift at which the wave repeats.
float PitchAt(const Samples& sound, float seconds) {
  const int start = FramesIn(seconds);
  int period = 0;
  float best = 0;
  // These shifts cover pitches from 80 to 500 Hz.
  for (int shift = kSampleRate / 500; shift < kSampleRate / 80; ++shift) {
    float shared = 0;
    float energy = 0;
    for (int frame = start; frame < start + 800; ++frame) {
      shared += At(sound, frame) * At(sound, frame - shift);
      energy += At(sound, frame - shift) * At(sound, frame - shift);
    }
    // Dividing by the shifted stretch's energy keeps a loud passage from winning by loudness
    // alone. The last factor favours short shifts, since two periods match as well as one.
    const float likeness = shared / std::sqrt(energy) * (1 - float(shift) / 4000);
    if (likeness > best) period = shift;
    // Must follow the comparison above. Silence makes the likeness NaN, which that comparison
    // rejects and which this order of arguments to max leaves out.
    best = std::max(best, likeness);
  }
  return float(kSampleRate) / float(period);
}

TEST(Sounds, AllAreWholeEvenlyLoudAndFreeOfClicks) {
  EXPECT_THAT(MissingSoundFiles(), testing::IsEmpty());
  std::set<std::string> names;
  for (const ListedSound& listed : AllSounds()) {
    SCOPED_TRACE(listed.name);
    EXPECT_TRUE(names.insert(listed.clip.Name()).second) << "the device would take it for another sound";
    const Samples sound = listed.clip.Render();
    ASSERT_NEAR(sound.Seconds(), listed.clip.Length(), 1e-3);
    EXPECT_LT(sound.Peak(), 0.9f);
    if (listed.kind == SoundKind::Music) {
      EXPECT_NEAR(sound.Loudness(), kMusicLoudness, 1);
    } else {
      EXPECT_THAT(sound.Loudness() - kEffectLoudness, testing::AllOf(testing::Gt(-10), testing::Lt(0.5f)));
    }

    if (listed.kind == SoundKind::Effect) {
      EXPECT_LT(std::abs(sound.values.front()), 0.02f);
      EXPECT_LT(std::abs(sound.values.back()), 0.002f);
    } else {
      float usual = 0.001f;
      // Takes the strongest bend near the join as the measure. Frames -1 and 0 are left out
      // because their bends reach across the join, which is what gets tested.
      for (int frame = 2; frame < 100; ++frame) usual = std::max({usual, Bend(sound, frame), Bend(sound, -frame)});
      EXPECT_LE(std::max(Bend(sound, -1), Bend(sound, 0)), 1.5f * usual);
    }
  }
}

TEST(Speech, FitsItsTimeWhateverTheText) {
  const std::string speech = "Well, well, well. I have waited for this extraordinary afternoon since 1987, darling!";
  // Long digits, letters outside ASCII, an emoji and bare commas must all fit, even into 0.05
  // seconds, and still be heard.
  for (const std::string& text :
       {speech, std::string(3000, '7'), std::string("Çok güzel 💍"), std::string("a,b,c,d,e,f")}) {
    for (const float limit : {0.05f, 0.6f, 2.5f}) {
      const AudioClip clip = voice::Say(voice::kOldMan, text, limit);
      EXPECT_LE(clip.Length(), limit) << text;
      EXPECT_GT(clip.Render().Peak(), 0.05f) << text;
    }
  }
  EXPECT_LT(voice::Say(voice::kMan, "No.").Length(), 0.5f);
  EXPECT_GT(voice::Say(voice::kMan, speech).Length(), 2);
  EXPECT_FALSE(voice::Say(voice::kMan, "... 💍"));
}

TEST(Speech, HasTheSpeakersPitchAndRisesOnAQuestion) {
  for (const Voice& speaker : {voice::kMan, voice::kWoman}) {
    const Samples statement = voice::Say(speaker, "You love me.").Render();
    const Samples question = voice::Say(speaker, "You love me?").Render();
    // The question is measured at the statement's time too, so the two endings are compared at the
    // same moment.
    const float end = statement.Seconds() - 0.05f;
    EXPECT_NEAR(PitchAt(statement, 0.07f) / speaker.pitch, 1, 0.33f);
    EXPECT_LT(PitchAt(statement, end), 0.9f * speaker.pitch);
    EXPECT_GT(PitchAt(question, end), 1.3f * speaker.pitch);
  }
}

}  // namespace
}  // namespace vow
