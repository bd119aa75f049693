/*
 * Tests playback twice over: first by the clock alone, asking sources whether they are playing,
 * and then by ear, with a mixer that feeds a loopback device whose output is captured and
 * measured. The test clip changes its note after a second, so the measured pitch also tells the
 * place in the clip. The WAV reader and writer are tested at the end.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "player/TempFolder.h"
#include "support/EngineTest.h"

namespace vow {
namespace {

// The sound that belongs to one engine step, at 60 steps a second.
constexpr int kStepFrames = kSampleRate / 60;

/// A sine of 300 Hz in its first second and 600 Hz after, so that the place in the clip can be heard.
Samples TwoNotes(float seconds) {
  Samples sound;
  for (int frame = 0; frame < FramesIn(seconds); ++frame) {
    const float hz = frame < kSampleRate ? 300 : 600;
    sound.values.push_back(0.5f * std::sin(kTau * hz * float(frame) / kSampleRate));
  }
  return sound;
}

class AudioTest : public EngineTest {
 protected:
  // A scene with nothing in it, for the test that loads one to see which sounds survive.
  AudioTest() : EngineTest({.scenes = {{"empty", [](Scene&) {}}}}) {}

  AudioSource& AddSource() { return Add().Add<AudioSource>(clip); }

  // Counts how often the clip's samples are made. Timing a clip needs none, and playing it over
  // and over needs them once.
  int renders = 0;
  AudioClip clip{"two notes", 2, [this] { return ++renders, TwoNotes(2); }};
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
  struct Case {
    float sourcePitch, mixerPitch, timeScale, seconds;
  };
  // The expected time is 2 seconds over the product of the pitches. The last case gives 2 / (0.5 *
  // 4) = 1, and its time scale of 1.5 changes nothing.
  for (const Case& test : {Case{1, 1, 1, 2}, {1, 1, 0, 2}, {2, 1, 1, 1}, {0.5f, 4, 1.5f, 1}}) {
    AudioSource& source = AddSource();
    source.pitch = test.sourcePitch;
    Mixer().SetFloat("Pitch", test.mixerPitch);
    Time().scale = test.timeScale;
    source.Play();
    RunFor(test.seconds - 0.04f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.07f);
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_EQ(renders, 0);
}

TEST_F(AudioTest, PlayStartsOverButGoesOnAfterAPause) {
  AudioSource& source = AddSource();
  source.Play();
  RunFor(1.5f);
  source.Play();
  // Only 1.5 seconds in, since the second Play went back to the start. The pause therefore leaves
  // half a second, which ends between the checks at 0.4 and 0.6.
  RunFor(1.5f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  RunFor(5);
  source.Play();
  RunFor(0.4f);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASourceFollowsItsObject) {
  AudioSource& source = AddSource();
  source.playOnShow = source.loop = true;
  RunFor(5);
  EXPECT_TRUE(source.IsPlaying());

  source.GetObject().Hide();
  // Neither call may start anything on a hidden object. Showing it starts the source again through
  // `playOnShow`.
  source.Play();
  source.PlayOneShot(clip);
  EXPECT_FALSE(source.IsPlaying());
  source.GetObject().Show();
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AnUnknownParameterIsAFault) { EXPECT_ANY_THROW(Mixer().SetFloat("Volme", 0)); }

/// Listens to the real mix.
class MixTest : public AudioTest {
 protected:
  struct Heard {
    float peak = 0;
    float hz = 0;
  };

  void SetUp() override {
    auto loopback = AudioDevice::OpenLoopback();
    ASSERT_TRUE(loopback);
    // The mixer takes over the device and the engine the mixer, so this pointer is good only as
    // long as the engine keeps that mixer.
    device = loopback.get();
    engine.Install(std::make_unique<AudioMixer>(std::move(loopback)));
  }

  /// Plays for `seconds`, and tells what the last tenth of a second was like.
  Heard Listen(float seconds = 0.2f, bool stepping = true) {
    std::vector<float> mix;
    for (int frame = 0; frame < int(std::lround(seconds * 60)); ++frame) {
      // Without stepping, the device plays on while the engine stands still, as when frames are
      // late.
      if (stepping) engine.Step();
      const Samples part = device->Capture(kStepFrames);
      mix.insert(mix.end(), part.values.begin(), part.values.end());
    }
    Heard heard;
    // The mix interleaves left and right, so steps of two stay on the left channel. Each rise
    // through zero in a tenth of a second stands for 10 Hz: 30 of them make 300. The look back at
    // `left - 2` needs a recording longer than that tenth.
    for (std::size_t left = mix.size() - 2 * FramesIn(0.1); left < mix.size(); left += 2) {
      heard.peak = std::max(heard.peak, std::abs(mix[left]));
      if (mix[left - 2] < 0 && mix[left] >= 0) heard.hz += 10;
    }
    return heard;
  }

  static constexpr float kSilence = 1e-5f;
  AudioDevice* device = nullptr;
};

TEST_F(MixTest, VolumesAndPitchesMultiply) {
  AudioSource& source = AddSource();
  source.Play();
  const Heard plain = Listen();
  EXPECT_GT(plain.peak, 0.25f);
  EXPECT_NEAR(plain.hz, 300, 10);

  source.volume = source.pitch = 0.5f;
  // -6.02 dB halves the loudness, and with the source's own half a quarter is left. The pitch
  // becomes 300 * 0.5 * 1.5 = 225 Hz.
  Mixer().SetFloat("Volume", -6.02f);
  Mixer().SetFloat("Pitch", 1.5f);
  const Heard changed = Listen();
  EXPECT_NEAR(changed.peak / plain.peak, 0.25f, 0.01f);
  EXPECT_NEAR(changed.hz, 225, 10);

  Mixer().SetFloat("Volume", -80);
  EXPECT_LT(Listen().peak, kSilence);
  EXPECT_EQ(renders, 1);
}

TEST_F(MixTest, MusicGoesOnFromItsPlaceAfterAPauseAndAReset) {
  AudioSource& music = AddSource();
  music.loop = true;
  music.Play();
  Mixer().SetFloat("Volume", -6);
  // Ends at 1.2 seconds, within the 600 Hz note. Were the music to start over after the pause or
  // the reset, 300 Hz would be heard.
  const Heard before = Listen(1.2f);

  engine.SetPaused(true);
  EXPECT_LT(Listen(1, false).peak, kSilence);
  engine.SetPaused(false);
  EXPECT_NEAR(Listen().hz, 600, 10);

  Mixer().Reset();
  const Heard after = Listen();
  EXPECT_NEAR(after.hz, 600, 10);
  // The reset leaves the volume of -6 dB as it was.
  EXPECT_NEAR(after.peak, before.peak, 0.01f);
  // From 1.6 seconds on to 2.4, which is 0.4 into the next round and back on the first note.
  EXPECT_NEAR(Listen(0.8f).hz, 300, 10);
}

TEST_F(MixTest, AClipIsNotHeardTwiceWhenTheFramesFallBehind) {
  AddSource().Play();
  Listen();
  // The device plays the clip to its end while the engine's clock has moved only 0.2 seconds. The
  // steps that follow must not start it again.
  Listen(2, false);
  EXPECT_LT(Listen().peak, kSilence);
}

TEST_F(MixTest, ASceneTakesItsSoundsWithItButNotTheMixersOwn) {
  AddSource().Play();
  const float one = Listen().peak;
  Mixer().PlayOneShot(clip, 0.5f);
  engine.LoadScene(0);
  // Only the mixer's own shot is left, at half the volume of the source that went with the scene.
  EXPECT_NEAR(Listen().peak / one, 0.5f, 0.01f);
}

TEST_F(MixTest, APileOfSoundsNeitherClipsNorJamsTheDevice) {
  AudioSource& source = AddSource();
  // Added up plainly, 400 equal sounds would peak far above 1. The mix must stay loud but within
  // range, and the source must still stop and play afterwards.
  for (int shot = 0; shot < 400; ++shot) source.PlayOneShot(clip);
  EXPECT_THAT(Listen().peak, testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
  source.Stop();
  EXPECT_LT(Listen().peak, kSilence);
  source.Play();
  EXPECT_NEAR(Listen().hz, 300, 10);
}

TEST(Wav, ComesBackUnlessItIsCutShort) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "sound.wav";
  // The values of 3 and -3 lie outside the range and come back as 1 and -1.
  ASSERT_TRUE(WriteWav(file, {.channels = 2, .values = {0.5f, -0.25f, 3, -3}}));
  const Samples read = ReadWav(file).value();
  EXPECT_EQ(read.channels, 2);
  EXPECT_THAT(read.values, testing::Pointwise(testing::FloatNear(1e-4f), {0.5f, -0.25f, 1.f, -1.f}));

  // Cuts off part of the samples that the header announces, and the read then fails as a whole.
  std::filesystem::resize_file(file, 48);
  EXPECT_FALSE(ReadWav(file));
  EXPECT_FALSE(ReadWav(folder.Path() / "missing.wav"));
}

}  // namespace
}  // namespace vow
