/*
 * Synthesises the short sounds of the interface, each from a few tones, strikes and bursts of
 * noise. Chimes and Clinks supply the bell notes and coins that several of them share. Each recipe
 * sets the loudness and reverb of its own clip where it needs to, then places sounds at times
 * counted from the clip's start. Most recipes finish a little before the length they ask for, so
 * lengthening a part usually means lengthening the clip.
 */
#include "content/kit/sound/Sfx.h"
#include "content/kit/sound/Signal.h"
#include "content/kit/sound/Synth.h"

// The sounds of buttons, money, verdicts and magic.
namespace vow::sfx {
namespace {

constexpr float kHighC = 1046.5f;

/// Chimes one after another, in semitones from high C.
void Chimes(Synth& synth, float at, float gap, float ring, std::initializer_list<float> steps) {
  // A step of 12 doubles the pitch to 2093 Hz and -12 halves it. Where `ring` is longer than `gap`
  // the notes overlap and build a chord. The clip must hold one gap for each note but the last,
  // plus one ring.
  for (const float step : steps) {
    synth.Add(Strike{at, ring, kHighC * Semitones(step), Stuff::Chime});
    at += gap;
  }
}

void Clinks(Synth& synth, float at, float seconds, int count) {
  // The pitch is drawn anew for each clink, so that a handful of coins does not sound like one
  // coin repeated.
  synth.Scatter(at, seconds, count, [&](float time, float left) {
    synth.Add(Strike{time, 0.22f, synth.random.Range(2100.f, 3600.f), Stuff::Metal, 0.2f + 0.4f * left});
  });
}

}  // namespace

AudioClip Tap() {
  return Synthesise("tap", 0.1f, [](Synth& synth) {
    synth.decibels = -6;
    synth.Add(Tone{.seconds = 0.1f, .hz = 620, .toHz = 980});
    // A quiet knock at twice the tone's starting pitch gives the tap a hard front.
    synth.Add(Strike{.seconds = 0.04f, .hz = 1240, .gain = 0.2f});
  });
}

AudioClip Pop() {
  return Synthesise("pop", 0.12f, [](Synth& synth) {
    synth.decibels = -4;
    // The fast slide upwards, more than two octaves in 0.11 seconds, is what makes it a pop and
    // not a thud.
    synth.Add(Tone{.seconds = 0.11f, .hz = 320, .toHz = 1700, .envelope = {0.004f, 28, 0.01f}});
  });
}

AudioClip Whoosh() {
  return Synthesise("whoosh", 0.4f, [](Synth& synth) {
    synth.decibels = -4;
    synth.Add(Noise{.seconds = 0.4f, .hz = 400, .toHz = 2800, .envelope = {0.18f, 4, 0.22f}, .sharpness = 2});
  });
}

AudioClip Coin() {
  return Synthesise("coin", 0.45f, [](Synth& synth) {
    synth.decibels = -3;
    Clinks(synth, 0, 0.01f, 1);
    // Two notes, the second nine semitones up. It starts at 0.055 and rings until 0.435, just
    // inside the clip.
    Chimes(synth, 0, 0.055f, 0.38f, {7, 16});
  });
}

AudioClip CoinShower() {
  return Synthesise("coin-shower", 1.4f, [](Synth& synth) {
    synth.decibels = -2;
    // The span and a clink's own 0.22 seconds come to 1.37, which is why it stops short of the 1.4
    // of the clip.
    Clinks(synth, 0, 1.15f, 30);
  });
}

AudioClip Purchase() {
  return Synthesise("purchase", 1, [](Synth& synth) {
    synth.Add(Strike{0, 0.08f, 420});
    synth.Add(Noise{.at = 0.02f, .seconds = 0.12f, .hz = 2500, .gain = 0.4f, .envelope = kHeld});
    // So small a gap makes the two notes sound as one bell. They ring until 0.995, almost the
    // whole clip, over the knock and rustle of the drawer and the coins below.
    Chimes(synth, 0.13f, 0.015f, 0.85f, {12, 16});
    Clinks(synth, 0.2f, 0.35f, 7);
  });
}

AudioClip Refuse() {
  return Synthesise("refuse", 0.3f, [](Synth& synth) {
    synth.decibels = -3;
    synth.Add(Tone{.seconds = 0.1f, .hz = 262, .envelope = kHeld, .bright = 0.5f});
    // Lower than the first tone and sagging, after a pause of 0.03 seconds: the falling pair reads
    // as a no.
    synth.Add(Tone{.at = 0.13f, .seconds = 0.16f, .hz = 208, .toHz = 196, .envelope = kHeld, .bright = 0.5f});
  });
}

AudioClip Stamp() {
  return Synthesise("stamp", 0.35f, [](Synth& synth) {
    synth.Add(Tone{.seconds = 0.25f, .hz = 190, .toHz = 70});
    synth.Add(Noise{.seconds = 0.12f, .hz = 900, .toHz = 400, .gain = 0.6f});
    synth.Add(Strike{0.01f, 0.18f, 260, Stuff::Wood, 0.7f});
    // A second, much softer knock as the stamp is lifted.
    synth.Add(Strike{0.16f, 0.06f, 520, Stuff::Wood, 0.25f});
  });
}

AudioClip Right() {
  return Synthesise("right", 0.95f, [](Synth& synth) {
    synth.reverb = 0.15f;
    // A rising major chord: about 784, 1047, 1319 and 1568 Hz. The last note rings until 0.925.
    Chimes(synth, 0, 0.075f, 0.7f, {-5, 0, 4, 7});
  });
}

AudioClip Wrong() {
  return Synthesise("wrong", 0.65f, [](Synth& synth) {
    // The two pitches are a semitone apart and sound together, which makes the buzz harsh. The
    // second buzz keeps that ratio while it slides from 0.8 to 0.7 of the pitch.
    for (const float hz : {185.f, 196.f}) {
      synth.Add(Tone{.seconds = 0.16f, .hz = hz, .envelope = kHeld, .bright = 0.8f});
      synth.Add(
          Tone{.at = 0.2f, .seconds = 0.43f, .hz = 0.8f * hz, .toHz = 0.7f * hz, .envelope = kHeld, .bright = 0.8f});
    }
  });
}

AudioClip Page() {
  return Synthesise("page", 0.36f, [](Synth& synth) {
    synth.decibels = -7;
    synth.Add(Noise{.seconds = 0.25f, .hz = 1800, .toHz = 4500, .gain = 0.5f, .envelope = {0.15f, 0, 0.08f}});
    // The page lands while the swish is still fading, so the turn is heard as one movement.
    synth.Add(Noise{.at = 0.22f, .seconds = 0.13f, .hz = 1400});
  });
}

AudioClip Tick() {
  return Synthesise("tick", 0.07f, [](Synth& synth) {
    synth.decibels = -8;
    synth.Add(Strike{0, 0.06f, 1100});
  });
}

AudioClip Ding() {
  return Synthesise("ding", 0.9f, [](Synth& synth) {
    synth.decibels = -2;
    Chimes(synth, 0, 0, 0.9f, {4});
  });
}

AudioClip Beep() {
  return Synthesise("beep", 0.14f, [](Synth& synth) {
    synth.decibels = -4;
    synth.Add(Tone{.seconds = 0.13f, .hz = 988, .envelope = kHeld, .bright = 0.15f});
  });
}

AudioClip Spin() {
  return Synthesise("spin", 2, [](Synth& synth) {
    synth.decibels = -4;
    // The ticks of a wheel running down: the wait grows from 0.04 seconds to 0.11 after one second
    // and to almost 0.3 at the end, while the pitch sinks from 1000 to about 750 Hz. Stopping at
    // 1.93 leaves room for the last tick.
    for (float at = 0; at < 1.93f; at += 0.04f + 0.07f * at * at) synth.Add(Strike{at, 0.06f, 1000 - 130 * at});
  });
}

AudioClip Sparkle() {
  return Synthesise("sparkle", 0.95f, [](Synth& synth) {
    synth.reverb = 0.3f;
    synth.decibels = -4;
    // The steps leap up and fall back on their way to 28, so it glitters where a plain scale would
    // sound like a run.
    Chimes(synth, 0, 0.055f, 0.35f, {12, 19, 16, 24, 21, 26, 19, 28});
  });
}

AudioClip Magic() {
  return Synthesise("magic", 1.7f, [](Synth& synth) {
    synth.reverb = 0.4f;
    // Fourteen notes climb three octaves. The last starts at 0.65 and rings until 1.35, which
    // leaves time for the reverb.
    Chimes(synth, 0, 0.05f, 0.7f, {-12, -8, -5, -3, 0, 2, 4, 7, 9, 12, 14, 16, 19, 24});
    synth.Add(
        Noise{.seconds = 1.2f, .hz = 2000, .toHz = 8000, .gain = 0.2f, .envelope = {0.5f, 0, 0.6f}, .sharpness = 4});
  });
}

AudioClip Poof() {
  return Synthesise("poof", 0.5f, [](Synth& synth) {
    synth.Add(Tone{.seconds = 0.12f, .hz = 300, .toHz = 90, .gain = 0.8f});
    synth.Add(Noise{.seconds = 0.5f, .hz = 1300, .toHz = 300, .envelope = {0.015f, 36, 0.1f}});
  });
}

AudioClip AlienWarble() {
  return Synthesise("alien-warble", 2, [](Synth& synth) {
    synth.reverb = 0.3f;
    synth.decibels = -2;
    // Shared by both tones, so that they swell and fade as one while their pitches move apart and
    // wobble at different speeds.
    const Envelope swell{0.2f, 0, 0.5f};
    synth.Add(Tone{.seconds = 1.7f, .hz = 480, .toHz = 900, .envelope = swell, .vibrato = 0.18f, .vibratoHz = 8});
    synth.Add(Tone{.seconds = 1.7f,
                   .hz = 360,
                   .toHz = 190,
                   .gain = 0.5f,
                   .envelope = swell,
                   .bright = 0.3f,
                   .vibrato = 0.1f,
                   .vibratoHz = 13});
  });
}

AudioClip Zap() {
  return Synthesise("zap", 0.32f, [](Synth& synth) {
    synth.decibels = -2;
    // Falls almost four octaves in 0.3 seconds. The 55 Hz vibrato is too fast to hear as a wobble
    // and roughens the tone instead.
    synth.Add(Tone{.seconds = 0.3f,
                   .hz = 2200,
                   .toHz = 160,
                   .envelope = {0.002f, 18, 0.05f},
                   .bright = 0.5f,
                   .vibrato = 0.12f,
                   .vibratoHz = 55});
  });
}

}  // namespace vow::sfx
