/*
 * Holds the recipes for the sounds of bodies and things, each a handful of layers timed by hand.
 * Thump, Ratchet and Debris are the shared parts: a soft impact, a row of clicks and a scatter of
 * fragments. Finish brings every clip to a common loudness, so gains only balance the layers
 * within a recipe, and `decibels` moves the whole. A layer must end within the length given to
 * Synthesise, or its tail is cut; in a loop it wraps round to the start.
 */
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Synth.h"

// The sounds of bodies and things.
namespace vow::sfx {
namespace {

using enum Stuff;

/// Something heavy and soft lands.
void Thump(Synth& synth, float at, float seconds, float gain = 1) {
  // The falling pitch gives the weight. The noise is shorter, so the low tone is what lingers, and
  // `gain` scales both to keep their balance.
  synth.Add(Tone{.at = at, .seconds = seconds, .hz = 170, .toHz = 55, .gain = gain});
  synth.Add(Noise{.at = at, .seconds = 0.7f * seconds, .hz = 420, .toHz = 160, .gain = 0.6f * gain});
}

void Ratchet(Synth& synth, float at, int teeth, float gap, float hz) {
  for (int tooth = 0; tooth < teeth; ++tooth) {
    // Up to 5% of random detuning keeps the teeth from sounding like one click repeated. The last
    // tooth falls at `at` + `gap` * (`teeth` - 1), which callers use to time what follows.
    synth.Add(Strike{at + gap * float(tooth), 0.04f, hz * synth.random.Range(0.95f, 1.05f), Metal, 0.5f});
  }
}

// Early pieces are the loudest, from a gain of about 0.48 down to 0.08, and each has its own pitch
// between 0.6 and 1.6 times `hz`. Wood is cut short where the other stuffs ring, so leave 0.08 s
// or 0.25 s after `seconds` for the last piece.
void Debris(Synth& synth, float at, float seconds, int count, Stuff stuff, float hz) {
  synth.Scatter(at, seconds, count, [&](float time, float left) {
    synth.Add(
        Strike{time, stuff == Wood ? 0.08f : 0.25f, hz * synth.random.Range(0.6f, 1.6f), stuff, 0.08f + 0.4f * left});
  });
}

}  // namespace

// The gain of 1 - `at` makes the second beat softer, 0.73 against 0.98. Both are over by 0.49 s,
// and the silence up to 0.8 s sets a pulse of 75 a minute.
AudioClip Heartbeat() {
  return SynthesiseLoop("heartbeat", 0.8f, [](Synth& synth) {
    for (const float at : {0.02f, 0.27f}) {
      synth.Add(Tone{.at = at,
                     .seconds = 0.22f,
                     .hz = 130,
                     .toHz = 55,
                     .gain = 1 - at,
                     .envelope = {0.012f, 28, 0.04f},
                     .bright = 0.1f});
    }
  });
}

AudioClip Footstep() {
  return Synthesise("footstep", 0.15f, [](Synth& synth) {
    synth.decibels = -8;
    synth.Add(Strike{0, 0.08f, 240});
    // The scuff comes just after the knock, so that the two read as one step rolling onto the
    // floor.
    synth.Add(Noise{.at = 0.04f, .seconds = 0.1f, .hz = 1100, .gain = 0.35f});
  });
}

AudioClip Slap() {
  return Synthesise("slap", 0.3f, [](Synth& synth) {
    synth.reverb = 0.1f;
    synth.Add(Noise{.seconds = 0.14f, .hz = 2200, .toHz = 1200});
    synth.Add(Tone{.seconds = 0.12f, .hz = 480, .toHz = 220});
  });
}

AudioClip Punch() {
  return Synthesise("punch", 0.3f, [](Synth& synth) {
    Thump(synth, 0, 0.3f);
    synth.Add(Noise{.seconds = 0.16f, .hz = 1500, .toHz = 500, .gain = 0.7f});
  });
}

AudioClip Kick() {
  return Synthesise("kick", 0.35f, [](Synth& synth) {
    // A rising swish leads into the blow, which lands at 0.06 s while the swish is still fading.
    synth.Add(Noise{.seconds = 0.08f, .hz = 900, .toHz = 2400, .gain = 0.4f});
    Thump(synth, 0.06f, 0.28f, 1.2f);
  });
}

AudioClip Shot() {
  return Synthesise("shot", 0.45f, [](Synth& synth) {
    synth.decibels = -2;
    // Falls only 10 dB, against the 45 of a struck tone, so the whole slide down in pitch stays
    // audible.
    synth.Add(Tone{.seconds = 0.35f, .hz = 1800, .toHz = 240, .envelope = {0.002f, 10, 0.05f}, .bright = 0.6f});
    synth.Add(Noise{.seconds = 0.12f, .hz = 3000, .toHz = 900, .gain = 0.5f});
  });
}

AudioClip Gulp() {
  return Synthesise("gulp", 0.3f, [](Synth& synth) {
    synth.decibels = -3;
    synth.Add(Tone{.seconds = 0.1f, .hz = 380, .toHz = 150, .envelope = kHeld});
    // The rise after the fall makes the swallow; the gap from 0.1 to 0.13 s separates the two.
    synth.Add(Tone{.at = 0.13f, .seconds = 0.15f, .hz = 170, .toHz = 620, .envelope = {0.01f, 14, 0.03f}});
  });
}

AudioClip Door() {
  return Synthesise("door", 0.95f, [](Synth& synth) {
    synth.reverb = 0.15f;
    Ratchet(synth, 0, 2, 0.05f, 1100);
    // The creak, between the latch and the slam at 0.55 s. A vibrato of 31 Hz is too fast to
    // follow as a wobble and is heard as roughness.
    synth.Add(Tone{.at = 0.1f,
                   .seconds = 0.42f,
                   .hz = 310,
                   .toHz = 470,
                   .gain = 0.15f,
                   .envelope = {0.1f, 0, 0.1f},
                   .bright = 1,
                   .vibrato = 0.04f,
                   .vibratoHz = 31});
    Thump(synth, 0.55f, 0.3f);
    synth.Add(Strike{0.55f, 0.2f, 190, Wood, 0.7f});
  });
}

AudioClip Lock() {
  return Synthesise("lock", 0.4f, [](Synth& synth) {
    Ratchet(synth, 0, 3, 0.04f, 1900);
    // The bolt goes home after the last tooth at 0.08 s: a metal ring with a low wooden knock
    // under it for the body of the door.
    synth.Add(Strike{0.2f, 0.16f, 780, Metal});
    synth.Add(Strike{0.2f, 0.12f, 280});
  });
}

AudioClip Knock() {
  return Synthesise("knock", 0.65f, [](Synth& synth) {
    synth.reverb = 0.1f;
    // The pitch creeps up with time, 220, 225 and 230 Hz, so the three knocks are not identical.
    for (const float at : {0.f, 0.17f, 0.34f}) synth.Add(Strike{at, 0.14f, 220 + 30 * at});
  });
}

AudioClip Bell() {
  return Synthesise("bell", 2.4f, [](Synth& synth) {
    synth.reverb = 0.3f;
    // Two notes a major third apart, the higher first. Each gets a quiet octave below for depth
    // and a partial off the harmonic series for the metallic edge.
    for (const auto& [at, hz] : {std::pair{0.f, 659.3f}, std::pair{0.45f, 523.3f}}) {
      synth.Add(Strike{at, 1.9f, hz, Chime});
      synth.Add(Tone{.at = at, .seconds = 1.9f, .hz = hz / 2, .gain = 0.4f});
      synth.Add(Tone{.at = at, .seconds = 1, .hz = hz * 2.76f, .gain = 0.25f});
    }
  });
}

AudioClip PhoneRing() {
  return SynthesiseLoop("phone-ring", 2, [](Synth& synth) {
    synth.decibels = -3;
    for (const float burst : {0.02f, 0.62f}) {
      for (int hit = 0; hit < 10; ++hit) {
        // Each hit rings for 0.25 s but the next comes after 0.042 s, so the two alternating notes
        // blur into a trill. The last one ends near 1.25 s, leaving the rest of the loop as the
        // pause between rings.
        synth.Add(Strike{burst + 0.042f * float(hit), 0.25f, hit % 2 ? 1319.f : 1568.f, Chime});
      }
    }
  });
}

AudioClip CameraShutter() {
  return Synthesise("camera-shutter", 0.24f, [](Synth& synth) {
    for (const float at : {0.f, 0.11f}) {
      // The second click is duller, at 2410 Hz instead of 3400, so opening and closing differ.
      synth.Add(Noise{.at = at, .seconds = 0.1f, .hz = 3400 - 9000 * at});
      synth.Add(Strike{at, 0.06f, 900, Metal, 0.6f});
    }
    synth.Add(Tone{.at = 0.02f, .seconds = 0.1f, .hz = 700, .gain = 0.2f, .envelope = kHeld, .bright = 1});
  });
}

AudioClip Handcuffs() {
  return Synthesise("handcuffs", 0.8f, [](Synth& synth) {
    for (const float at : {0.f, 0.36f}) {
      Ratchet(synth, at, 6, 0.024f, 2600);
      // Catches just after the last of the six teeth, which falls 0.12 s into the ratchet.
      synth.Add(Strike{at + 0.16f, 0.25f, 1750, Metal, 0.8f});
    }
  });
}

AudioClip JailDoor() {
  return Synthesise("jail-door", 1.9f, [](Synth& synth) {
    synth.reverb = 0.4f;
    // The scrape of the sliding door swells without falling and stops at 0.62 s, exactly when the
    // slam lands.
    synth.Add(
        Noise{.seconds = 0.62f, .hz = 450, .toHz = 900, .gain = 0.25f, .envelope = {0.2f, 0, 0.03f}, .sharpness = 4});
    Ratchet(synth, 0.05f, 11, 0.05f, 620);
    Thump(synth, 0.62f, 0.4f);
    // These pitches are not multiples of one another, which makes a clang rather than a chord.
    for (const float hz : {173.f, 311.f, 587.f}) synth.Add(Strike{0.62f, 1.1f, hz, Metal, 0.6f});
  });
}

AudioClip Lever() {
  return Synthesise("lever", 0.6f, [](Synth& synth) {
    Ratchet(synth, 0, 6, 0.05f, 850);
    // The stop comes at 0.33 s, after the last tooth at 0.25.
    Thump(synth, 0.33f, 0.2f, 0.6f);
    synth.Add(Strike{0.33f, 0.25f, 340, Metal, 0.7f});
  });
}

AudioClip WoodBreak() {
  return Synthesise("wood-break", 0.75f, [](Synth& synth) {
    synth.Add(Noise{.seconds = 0.25f, .hz = 2000, .toHz = 700, .gain = 0.6f});
    Thump(synth, 0.02f, 0.25f, 0.6f);
    Debris(synth, 0, 0.62f, 20, Wood, 480);
  });
}

AudioClip GlassBreak() {
  return Synthesise("glass-break", 0.95f, [](Synth& synth) {
    synth.decibels = -2;
    synth.Add(Noise{.seconds = 0.35f, .hz = 4500});
    // The last shard starts before 0.7 s and rings for 0.25, which just fits the clip's 0.95 s.
    Debris(synth, 0, 0.7f, 24, Metal, 3300);
  });
}

AudioClip MetalDrop() {
  return Synthesise("metal-drop", 0.85f, [](Synth& synth) {
    synth.decibels = -3;
    float at = 0;
    // Height and waiting time shrink together: six bounces, at 0, 0.2, 0.34, 0.43, 0.49 and 0.53
    // s, until the next would be below 0.1.
    for (float bounce = 1; bounce > 0.1f; bounce *= 0.68f) {
      synth.Add(Strike{at, 0.25f, synth.random.Range(1950.f, 2050.f), Metal, bounce});
      at += 0.2f * bounce;
    }
  });
}

AudioClip Thud() {
  return Synthesise("thud", 0.35f, [](Synth& synth) { Thump(synth, 0, 0.35f); });
}

AudioClip Splash() {
  return Synthesise("splash", 0.85f, [](Synth& synth) {
    synth.Add(Noise{.seconds = 0.7f, .hz = 1200, .toHz = 3200, .envelope = {0.02f, 32, 0.1f}, .sharpness = 0.7f});
    synth.Scatter(0, 0.75f, 16, [&](float time, float left) {
      const float hz = synth.random.Range(350.f, 1100.f);
      // Each drop slides up an octave, like a bubble closing, and the later ones are quieter.
      synth.Add(Tone{.at = time, .seconds = 0.08f, .hz = hz, .toHz = 2 * hz, .gain = 0.2f + left});
    });
  });
}

AudioClip Snip() {
  return Synthesise("snip", 0.2f, [](Synth& synth) {
    synth.decibels = -5;
    // The blades' slide swells for 0.06 s and leads into the strike at 0.09, where they meet.
    synth.Add(
        Noise{.seconds = 0.1f, .hz = 3000, .toHz = 5500, .gain = 0.5f, .envelope = {0.06f, 0, 0.01f}, .sharpness = 4});
    synth.Add(Strike{0.09f, 0.09f, 2300, Metal, 0.6f});
  });
}

AudioClip Arrow() {
  return Synthesise("arrow", 0.45f, [](Synth& synth) {
    synth.decibels = -2;
    // The bowstring: its fast vibrato is a buzz, and as a struck tone it dies early, leaving the
    // slower-fading noise as the flight.
    synth.Add(Tone{.seconds = 0.35f, .hz = 240, .toHz = 190, .bright = 0.7f, .vibrato = 0.05f, .vibratoHz = 28});
    synth.Add(Noise{
        .seconds = 0.42f, .hz = 3600, .toHz = 1100, .gain = 0.5f, .envelope = {0.06f, 18, 0.15f}, .sharpness = 4});
  });
}

AudioClip CarHorn() {
  return Synthesise("car-horn", 0.65f, [](Synth& synth) {
    synth.decibels = -1;
    // Both notes sound in a short press and then a long one; the silence from 0.15 to 0.22 s keeps
    // them apart.
    for (const float hz : {349.f, 440.f}) {
      synth.Add(Tone{.seconds = 0.15f, .hz = hz, .envelope = kHeld, .bright = 1});
      synth.Add(Tone{.at = 0.22f, .seconds = 0.4f, .hz = hz, .envelope = kHeld, .bright = 1});
    }
  });
}

AudioClip Crash() {
  return Synthesise("crash", 1.3f, [](Synth& synth) {
    Thump(synth, 0, 0.5f, 1.3f);
    synth.Add(Noise{.seconds = 0.9f, .hz = 1600, .toHz = 600, .sharpness = 0.6f});
    Debris(synth, 0, 0.5f, 9, Metal, 420);
    // Small, high pieces follow the big, low ones. They start before 1.05 s and ring for 0.25, so
    // they end with the clip at 1.3 s.
    Debris(synth, 0.1f, 0.95f, 12, Metal, 2800);
  });
}

AudioClip Explosion() {
  return Synthesise("explosion", 1.6f, [](Synth& synth) {
    synth.Add(Tone{.seconds = 0.8f, .hz = 120, .toHz = 35, .gain = 0.7f});
    synth.Add(Noise{.seconds = 0.4f, .hz = 2200, .toHz = 500, .gain = 0.6f, .sharpness = 0.5f});
    // The rumble runs the full length and falls only 30 dB, so it outlasts the boom and the blast.
    synth.Add(Noise{.seconds = 1.6f, .hz = 520, .toHz = 80, .envelope = {0.01f, 30, 0.4f}, .sharpness = 0.6f});
  });
}

AudioClip Thunder() {
  return Synthesise("thunder", 3, [](Synth& synth) {
    synth.reverb = 0.4f;
    synth.Add(Noise{.seconds = 0.5f, .hz = 2600, .toHz = 600, .sharpness = 0.5f});
    synth.Scatter(0.05f, 1.9f, 12, [&](float time, float left) {
      // Rolls begin lower as they go on, from at most 520 Hz towards 140, and their random gains
      // make the rumble uneven. The last starts before 1.95 s and lasts 1 s, inside the clip's 3.
      synth.Add(Noise{.at = time,
                      .seconds = 1,
                      .hz = 140 + 380 * left,
                      .toHz = 80,
                      .gain = (0.15f + left) * synth.random.Range(0.4f, 1.f),
                      .envelope = {0.03f, 24, 0.3f},
                      .sharpness = 0.7f});
    });
  });
}

}  // namespace vow::sfx
