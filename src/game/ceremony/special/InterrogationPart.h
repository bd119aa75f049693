#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class MinigameGate;

/// The questioning of the wanted man, which begins when its object is first shown. Only jailing him wins the day.
class InterrogationPart : public Behaviour {
 public:
  /// The suspect's denial and confession, in seconds.
  static constexpr float kTalk1Seconds = 3, kTalk2Seconds = 3;

  Ref<Object> sorguCam2;
  Ref<Animator> manAnim;
  Ref<Object> talk1, talk2;
  Ref<Object> choice1, choice2;  ///< Before the proof, and after it.
  Ref<Object> proof;
  Ref<Object> jailCam, jailPart;
  Ref<MinigameGate> gate;   ///< Opened when he first speaks; it shows the first choice.
  Ref<Object> weddingPart;  ///< Hidden when he first speaks.
  Ref<AudioSource> source;
  AudioClip clip1, clip2;

  void Interrogation() { StartRoutine(SorguPart()); }
  void GetProof();
  void PutJail();
  void LeaveHim();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { Interrogation(); }
  Routine SorguPart();
  Routine ProofPart();
  Routine PutJailPart();
};

}  // namespace vow
