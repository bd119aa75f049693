/*
 * Builds the looping effects out of three textures: separate strokes, continuous noise and steady
 * tones, with clicks added where a tool makes them. Sound that runs past the end of a loop is laid
 * over its start, and the helpers count on that to hide the seam. The length passed to a helper
 * must therefore be the same as the one given to SynthesiseLoop. The negative decibels keep these
 * sounds below the effects they accompany.
 */
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Synth.h"

// Sounds that go on for as long as something is being done. They lie a little under the other effects.
namespace vow::sfx {
namespace {

/// `count` strokes to and fro over `seconds`, each a little different.
void Strokes(Synth& synth, float seconds, int count, float hz, float sharpness) {
  // The pen has 10 strokes in 1.4 seconds, so a gap of 0.14. `count` must not be 0.
  const float gap = seconds / float(count);
  for (int stroke = 0; stroke < count; ++stroke) {
    // The two ranges do not meet, so a stroke keeps its direction whatever is drawn. At 3400 Hz
    // the low end lies between 2380 and 3060 and the high end between 3740 and 4420.
    const float low = hz * synth.random.Range(0.7f, 0.9f);
    const float high = hz * synth.random.Range(1.1f, 1.3f);
    // Even strokes slide down and odd ones up. A start can slip by 0.3 of a gap and a stroke lasts
    // 1.1 gaps, so neighbours may overlap and the last may run on into the next round.
    synth.Add(Noise{.at = gap * (float(stroke) + 0.3f * synth.random.Value()),
                    .seconds = 1.1f * gap,
                    .hz = stroke % 2 ? low : high,
                    .toHz = stroke % 2 ? high : low,
                    .gain = synth.random.Range(0.6f, 1.f),
                    .envelope = {0.35f * gap, 3, 0.5f * gap},
                    .sharpness = sharpness});
  }
}

/// Noise all through a loop of `seconds`: its end fades into its start.
void Wash(Synth& synth, float seconds, float hz, float gain) {
  // The extra 0.14 seconds is what gets laid over the start. It has to cover the fade of 0.12, or
  // the level would dip at the seam.
  synth.Add(Noise{.seconds = seconds + 0.14f, .hz = hz, .gain = gain, .envelope = {0.12f, 0, 0.12f}});
}

/// A steady buzz. The loop must hold whole cycles of `hz` and of `wobbleHz`.
void Drone(Synth& synth, float seconds, float hz, float gain, float wobble, float wobbleHz) {
  // The overlap cross-fades two copies that are in step, so the level holds.
  const float overlap = 0.05f;
  // If the cycles were not whole, the tail would meet the start out of step and the seam would be
  // heard. A hum of 222 Hz in a loop of 2 seconds makes 444 cycles, and its wobble of 3 Hz makes
  // 6.
  synth.Add(Tone{.seconds = seconds + overlap,
                 .hz = hz,
                 .gain = gain,
                 .envelope = {overlap, 0, overlap},
                 .bright = 0.45f,
                 .vibrato = wobble,
                 .vibratoHz = wobbleHz});
}

}  // namespace

AudioClip PenLoop() {
  return SynthesiseLoop("pen-loop", 1.4f, [](Synth& synth) {
    synth.decibels = -9;
    // An even number of strokes keeps the to and fro going across the seam, where an odd one would
    // put two strokes of the same direction together.
    Strokes(synth, 1.4f, 10, 3400, 2.5f);
  });
}

AudioClip ScratchLoop() {
  return SynthesiseLoop("scratch-loop", 1.2f, [](Synth& synth) {
    synth.decibels = -7;
    Strokes(synth, 1.2f, 8, 1900, 1.2f);
  });
}

AudioClip CuttingLoop() {
  return SynthesiseLoop("cutting-loop", 0.8f, [](Synth& synth) {
    synth.decibels = -6;
    // Four snips, each a slide of the blades and the click as they meet.
    for (int snip = 0; snip < 4; ++snip) {
      const float at = 0.2f * float(snip);
      synth.Add(Noise{.at = at,
                      .seconds = 0.12f,
                      .hz = 2800,
                      .toHz = 5200,
                      .gain = 0.45f,
                      .envelope = {0.07f, 0, 0.02f},
                      .sharpness = 4});
      // The click comes 0.01 seconds before the slide ends, so no gap is heard between them. The
      // last one dies away at 0.78, inside the loop.
      synth.Add(Strike{at + 0.11f, 0.07f, synth.random.Range(2100.f, 2500.f), Stuff::Metal, 0.5f});
    }
  });
}

AudioClip FoldingLoop() {
  return SynthesiseLoop("folding-loop", 1.2f, [](Synth& synth) {
    synth.decibels = -8;
    Strokes(synth, 1.2f, 4, 1300, 0.8f);
    Wash(synth, 1.2f, 700, 0.15f);
  });
}

AudioClip MachineHumLoop() {
  return SynthesiseLoop("machine-hum-loop", 2, [](Synth& synth) {
    synth.decibels = -6;
    Drone(synth, 2, 110, 1, 0.01f, 4);
    Drone(synth, 2, 222, 0.5f, 0.01f, 3);
    Drone(synth, 2, 660, 0.15f, 0.12f, 2);
  });
}

AudioClip SewingLoop() {
  return SynthesiseLoop("sewing-loop", 1, [](Synth& synth) {
    synth.decibels = -5;
    // The wobble of 12 Hz matches the 12 stitches a second, so the motor pulses with the needle.
    // Change the two together.
    Drone(synth, 1, 180, 0.15f, 0.06f, 12);
    for (int stitch = 0; stitch < 12; ++stitch) {
      // The thump falls at 0.2 of a stitch and the lighter metal click at 0.65, which gives the
      // uneven beat of a machine.
      synth.Add(Strike{(float(stitch) + 0.2f) / 12, 0.06f, 380, Stuff::Wood});
      synth.Add(Strike{(float(stitch) + 0.65f) / 12, 0.03f, 1700, Stuff::Metal, 0.4f});
    }
  });
}

AudioClip CreakLoop() {
  return SynthesiseLoop("creak-loop", 1.2f, [](Synth& synth) {
    synth.decibels = -5;
    // A creak is wood sticking and slipping, faster and faster.
    for (const float start : {0.05f, 0.65f}) {
      // The step shrinks from 0.022 seconds to about 0.007 as `time` nears 0.4. It would reach
      // zero near 0.58, and a limit beyond that would never be met.
      for (float time = 0; time < 0.4f; time += 0.022f - 0.038f * time) {
        // The pitch rises through a creak, from 550 to about 670 Hz in the first and from 430 to
        // about 550 in the second. The gain swells from 0.2 to 1 in the middle and sinks back.
        synth.Add(Strike{start + time, 0.035f, 560 - 200 * start + 300 * time, Stuff::Wood,
                         0.2f + 20 * time * (0.4f - time)});
      }
    }
  });
}

AudioClip ScrewLoop() {
  return SynthesiseLoop("screw-loop", 0.9f, [](Synth& synth) {
    synth.decibels = -7;
    for (const float at : {0.02f, 0.47f}) {
      synth.Add(Noise{.at = at,
                      .seconds = 0.25f,
                      .hz = 1500,
                      .toHz = 2200,
                      .gain = 0.5f,
                      .envelope = {0.08f, 0, 0.06f},
                      .sharpness = 14});
      // Three clicks after the turn has ended at 0.25, as of a ratchet going back. The last one
      // ends 0.39 seconds in, before the next turn starts at 0.45.
      for (const float click : {0.27f, 0.31f, 0.35f}) synth.Add(Strike{at + click, 0.04f, 1800, Stuff::Metal, 0.6f});
    }
  });
}

AudioClip SirenLoop() {
  return SynthesiseLoop("siren-loop", 2, [](Synth& synth) {
    synth.decibels = -4;
    // The slow wobble is the wail itself: one rise and fall a second, so two in the loop.
    Drone(synth, 2, 820, 1, 0.27f, 1);
  });
}

AudioClip SprayLoop() {
  return SynthesiseLoop("spray-loop", 1.5f, [](Synth& synth) {
    synth.decibels = -9;
    Wash(synth, 1.5f, 5000, 1);
  });
}

AudioClip FireLoop() {
  return SynthesiseLoop("fire-loop", 2, [](Synth& synth) {
    synth.decibels = -5;
    Wash(synth, 2, 280, 1);
    Wash(synth, 2, 1300, 0.25f);
    for (int crackle = 0; crackle < 26; ++crackle) {
      // A crackle ends by 1.97 at the latest, so none is cut or carried over the seam.
      synth.Add(Noise{.at = synth.random.Range(0.02f, 1.95f),
                      .seconds = 0.02f,
                      .hz = synth.random.Range(1500.f, 4500.f),
                      .gain = 1.5f});
    }
  });
}

AudioClip EngineLoop() {
  return SynthesiseLoop("engine-loop", 2, [](Synth& synth) {
    synth.decibels = -7;
    // The wobble of 15.5 Hz makes 31 whole turns in 2 seconds. In a loop of 1 second it would not
    // fit.
    Drone(synth, 2, 62, 1, 0.2f, 15.5f);
    Drone(synth, 2, 124, 0.7f, 0.03f, 2);
    Wash(synth, 2, 350, 0.25f);
  });
}

}  // namespace vow::sfx
