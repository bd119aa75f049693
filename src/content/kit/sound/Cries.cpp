/*
 * Makes laughs, sobs, gasps, shouts and animal calls by singing short syllables with a Voice. The
 * helpers at the top place syllables on a Synth, and the public functions choose the clip's name,
 * length, speaker and loudness around them. Functions in voice take any speaker, while those in
 * sfx have fixed ones. Times are in seconds from the start of the clip, so a change to a helper's
 * timing has to be checked against the length its callers give.
 */
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Syllable.h"

// Wordless voices: of a character, of a crowd and of animals.
namespace vow {
namespace {

using enum Vowel;

/// `count` times "ha", each a little lower and softer.
void Chuckle(Synth& synth, const Voice& singer, float at, int count, float gap, float step) {
  // The gain drops by 0.09 a time, so `count` must stay at 12 or below: a thirteenth "ha" would
  // have a gain of -0.08.
  for (int index = 0; index < count; ++index) {
    const auto fall = float(index);
    Sing(synth, singer,
         {.at = at + gap * fall,
          .seconds = gap * (index + 1 < count ? 0.85f : 1.6f),
          .tune = {step - fall, step - fall + 1, step - fall - 3},
          .onset = Onset::Breath,
          .gain = 1 - 0.09f * fall,
          .breath = 0.2f});
  }
}

// Mostly breath, on a rising tune. It takes 0.35 seconds, which the callers' clips must leave room
// for after `at`.
void BreatheIn(Synth& synth, const Voice& singer, float at) {
  Sing(synth, singer, {.at = at, .seconds = 0.35f, .tune = {3, 7, 11}, .vowel = Uh, .toVowel = Ah, .breath = 0.8f});
}

void Sob(Synth& synth, const Voice& singer) {
  synth.decibels = -2;
  Sing(synth, singer,
       {.seconds = 0.95f, .tune = {5, 10, 5}, .vowel = Oo, .toVowel = Ah, .onset = Onset::Hum, .quaver = 0.8f});
  // The hiccups start at 1, 1.22 and 1.44, each one step lower than the last.
  for (const float hiccup : {0.f, 1.f, 2.f}) {
    Sing(synth, singer,
         {.at = 1 + 0.22f * hiccup,
          .seconds = 0.19f,
          .tune = {7 - hiccup, 7 - hiccup, 2 - hiccup},
          .vowel = Oo,
          .onset = Onset::Breath,
          .gain = 0.7f,
          .breath = 0.15f});
  }
  Sing(synth, singer, {.at = 1.8f, .seconds = 0.22f, .tune = {8, 10, 14}, .vowel = Ee, .gain = 0.25f, .breath = 0.9f});
}

/// Has each of a roomful of people `react`, none quite at the same time.
void Crowd(Synth& synth, float spread, const std::function<void(const Voice&, float at)>& react) {
  // Set here for the whole clip, so what a caller adds besides the crowd gets the same reverb.
  synth.reverb = 0.3f;
  for (int person = 0; person < 12; ++person) {
    // Alternates between a low and a high range of pitch, which gives six people of each.
    const float pitch = person % 2 ? synth.random.Range(105.f, 160.f) : synth.random.Range(190.f, 290.f);
    // The start lies within `spread` seconds, so a clip needs `spread` plus the longest reaction.
    // Boo needs 0.3 + 1.3 = 1.6 of its 1.9 seconds.
    react({.pitch = pitch, .rasp = 0.3f * synth.random.Value()}, spread * synth.random.Value());
  }
}

}  // namespace

namespace voice {

AudioClip Laugh(const Voice& speaker) {
  // The sixth "ha" starts at 0.75 and ends at 0.99, just inside the clip. The lambda copies the
  // speaker, so it does not depend on the caller's Voice staying alive.
  return Synthesise(VoicedName(speaker, "laugh"), 1.05f,
                    [=](Synth& synth) { Chuckle(synth, speaker, 0, 6, 0.15f, 8); });
}

AudioClip EvilLaugh(const Voice& speaker) {
  return Synthesise(VoicedName(speaker, "evil-laugh"), 2.2f, [=](Synth& synth) {
    Voice villain = speaker;
    // Roughens a smooth voice but leaves one that is already rougher than 0.6 as it is.
    villain.rasp = std::max(speaker.rasp, 0.6f);
    synth.reverb = 0.35f;
    Sing(synth, villain, {.seconds = 0.45f, .tune = {-4, -1, 4}, .vowel = Oo, .toVowel = Ah, .onset = Onset::Hum});
    // Starts just after the long "ooh-ah" ends at 0.45. The last "ha" is over at about 1.71, which
    // leaves the reverb close to half a second to ring.
    Chuckle(synth, villain, 0.48f, 5, 0.22f, 3);
  });
}

AudioClip Cry(const Voice& speaker) {
  return SynthesiseLoop(VoicedName(speaker, "cry"), 2.2f, [=](Synth& synth) { Sob(synth, speaker); });
}

AudioClip Gasp(const Voice& speaker) {
  return Synthesise(VoicedName(speaker, "gasp"), 0.36f, [=](Synth& synth) {
    synth.decibels = -3;
    BreatheIn(synth, speaker, 0);
  });
}

AudioClip Scream(const Voice& speaker) {
  return Synthesise(VoicedName(speaker, "scream"), 1, [=](Synth& synth) {
    // Fills the clip from end to end, so a longer scream needs both numbers changed.
    Sing(synth, speaker, {.seconds = 1, .tune = {12, 17, 12}, .breath = 0.2f, .quaver = 0.6f});
  });
}

AudioClip Ouch(const Voice& speaker) {
  return Synthesise(VoicedName(speaker, "ouch"), 0.32f, [=](Synth& synth) {
    Sing(synth, speaker, {.seconds = 0.32f, .tune = {6, 9, 0}, .vowel = Ah, .toVowel = Oo, .breath = 0.15f});
  });
}

}  // namespace voice

namespace sfx {

AudioClip Cry() {
  // The same sobbing as voice::Cry gives for kWoman, under a name without a speaker.
  return SynthesiseLoop("cry", 2.2f, [](Synth& synth) { Sob(synth, voice::kWoman); });
}

AudioClip BabyCry() {
  return SynthesiseLoop("baby-cry", 1.8f, [](Synth& synth) {
    const Voice baby{.pitch = 440, .rasp = 0.35f};
    synth.decibels = -3;
    Sing(synth, baby, {.seconds = 0.85f, .tune = {-2, 2, -3}, .vowel = Oo, .toVowel = Eh, .quaver = 0.5f});
    // The second wail comes 0.15 seconds after the first and ends at 1.6, so the loop has 0.2
    // seconds of quiet before it repeats.
    Sing(synth, baby, {.at = 1, .seconds = 0.6f, .tune = {0, 3, -4}, .vowel = Uh, .toVowel = Eh, .quaver = 0.7f});
  });
}

AudioClip Cheer() {
  return Synthesise("cheer", 2.2f, [](Synth& synth) {
    Crowd(synth, 0.35f, [&](const Voice& person, float at) {
      // Drawn once per person and kept, so that the two vowels below belong together: "oo" to "oh"
      // for a whoop, "ee" to "eh" otherwise.
      const bool whoops = synth.random.Chance(0.4f);
      Sing(synth, person,
           {.at = at,
            .seconds = synth.random.Range(0.9f, 1.5f),
            .tune = {4, 11, 6},
            .vowel = whoops ? Oo : Ee,
            .toVowel = whoops ? Oh : Eh,
            .breath = 0.2f});
    });
    // Clapping under the voices: 70 very short bursts of noise at differing pitches.
    synth.Scatter(0.2f, 1.7f, 70, [&](float time, float left) {
      synth.Add(Noise{
          .at = time, .seconds = 0.04f, .hz = synth.random.Range(900.f, 2200.f), .gain = 1 + 2 * left, .sharpness = 2});
    });
  });
}

AudioClip Gasp() {
  return Synthesise("gasp", 0.9f, [](Synth& synth) {
    synth.decibels = -2;
    // The small spread makes the crowd gasp almost as one. The last breath is over by 0.49 seconds
    // at the latest.
    Crowd(synth, 0.14f, [&](const Voice& person, float at) { BreatheIn(synth, person, at); });
  });
}

AudioClip Boo() {
  return Synthesise("boo", 1.9f, [](Synth& synth) {
    Crowd(synth, 0.3f, [&](const Voice& person, float at) {
      Sing(synth, person,
           {.at = at, .seconds = 1.3f, .tune = {0, 2, -3}, .vowel = Oo, .onset = Onset::Hum, .breath = 0.15f});
    });
  });
}

AudioClip Kiss() {
  return Synthesise("kiss", 0.62f, [](Synth& synth) {
    Sing(synth, voice::kWoman, {.seconds = 0.24f, .tune = {0, 2, 5}, .vowel = Oo, .gain = 0.35f});
    // The squeak of the lips overlaps the end of the "oo" before it, and the smack of noise below
    // overlaps the squeak, so the three run together as one sound.
    synth.Add(Tone{.at = 0.2f,
                   .seconds = 0.09f,
                   .hz = 1800,
                   .toHz = 3600,
                   .gain = 0.25f,
                   .envelope = kHeld,
                   .vibrato = 0.15f,
                   .vibratoHz = 90});
    synth.Add(Noise{.at = 0.28f, .seconds = 0.05f, .hz = 2800, .toHz = 1200, .gain = 1.5f, .sharpness = 5});
    Sing(synth, voice::kWoman,
         {.at = 0.3f, .seconds = 0.3f, .tune = {7, 8, 3}, .onset = Onset::Hum, .gain = 0.6f, .breath = 0.3f});
  });
}

AudioClip Bark() {
  return Synthesise("bark", 0.5f, [](Synth& synth) {
    for (const float at : {0.f, 0.27f}) {
      Sing(synth, {.pitch = 200, .rasp = 1},
           {.at = at, .seconds = 0.16f, .tune = {5, 12, 0}, .vowel = Ah, .toVowel = Oo, .breath = 0.35f});
    }
  });
}

AudioClip Meow() {
  return Synthesise("meow", 0.75f, [](Synth& synth) {
    const Voice cat{.pitch = 560, .rasp = 0.1f};
    synth.decibels = -2;
    Sing(synth, cat,
         {.seconds = 0.3f, .tune = {-2, 2, 4}, .vowel = Ee, .toVowel = Eh, .onset = Onset::Hum, .gain = 0.7f});
    // Starts 0.08 seconds before the first syllable ends, and on the step where that one's tune
    // finishes, so the two join into a single "mee-ow".
    Sing(synth, cat, {.at = 0.22f, .seconds = 0.52f, .tune = {4, 3, -3}, .vowel = Ah, .toVowel = Oo});
  });
}

AudioClip Parrot() {
  return Synthesise("parrot", 0.85f, [](Synth& synth) {
    synth.decibels = -2;
    Sing(synth, {.pitch = 620, .rasp = 1.6f},
         {.seconds = 0.34f, .tune = {-3, 4, 0}, .vowel = Eh, .toVowel = Ah, .breath = 0.25f});
    // Two whistles follow the squawk, one sliding up and one down, with a short silence before
    // each.
    synth.Add(Tone{.at = 0.42f, .seconds = 0.14f, .hz = 1300, .toHz = 2500, .gain = 0.4f, .envelope = kHeld});
    synth.Add(Tone{.at = 0.6f, .seconds = 0.22f, .hz = 2400, .toHz = 1200, .gain = 0.4f, .envelope = kHeld});
  });
}

}  // namespace sfx
}  // namespace vow
