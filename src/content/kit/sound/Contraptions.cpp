#include "content/kit/sound/Contraptions.h"

#include "content/kit/sound/Synth.h"

namespace vow::sfx {

AudioClip LoveMeterRun() {
  return Synthesise("love-meter-run", 11, [](Synth& synth) {
    for (int tooth = 0; tooth < 6; ++tooth) synth.Add(Strike{0.05f * float(tooth), 0.06f, 850, Stuff::Wood, 0.6f});
    synth.Add(Strike{0.36f, 0.3f, 340, Stuff::Metal});

    // The motor winds up for three seconds and then runs down.
    synth.Add(Tone{0.5f, 3.1f, 70, 330, 0.3f, {0.3f, 0, 0.1f}, 0.4f, 0.04f, 9});
    synth.Add(Tone{3.5f, 6, 330, 60, 0.3f, {0.1f, 10, 1}, 0.4f, 0.04f, 7});

    // A rising note for each lamp, over a heartbeat.
    for (int cycle = 0; cycle < 5; ++cycle) {
      float at = 0.5f + 2 * float(cycle);
      for (const float hz : {659.f, 784.f, 988.f}) {
        synth.Add(Strike{at, 0.35f, hz, Stuff::Chime, 0.5f});
        at += 0.5f;
      }
      if (cycle < 4) {
        for (const float beat : {0.f, 0.2f}) synth.Add(Tone{at + beat, 0.2f, 95, 50});
      }
    }
    synth.Add(Strike{10, 0.95f, 1319, Stuff::Chime});
  });
}

}  // namespace vow::sfx
