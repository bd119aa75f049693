#pragma once

#include "game/ceremony/special/VisitorIntro.h"

namespace vow {

class HapticSource;

/// An officer warns of a wanted man, and leaves his poster.
class PolicePart : public VisitorIntro {
 public:
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f;
  PolicePart() : VisitorIntro(kTalk1Seconds, kTalk2Seconds) {}

  Ref<Object> Poster;

 private:
  Routine ManStartAndWalk() override;
};

/// On the event object of the wanted man's couple, which never reaches the verdict buttons.
class CriminalEvent : public Behaviour {
 public:
  /// His answer to the suspicion, in seconds.
  static constexpr float kAnswerSeconds = 3.5f;

  Ref<Object> suspiciousUI;
  Ref<Object> arrestUI;  ///< The second choice, once he has answered.
  Ref<Animator> criminal;
  Ref<Object> bubbleSuspicious;
  Ref<Object> arrestTimeline;
  Ref<AudioSource> source;
  AudioClip bubbleClip, evilLauhgh;  ///< Optional.
  Ref<Object> InterregationPart, sorguCam;
  Ref<Object> weddingPart;  ///< The hall's root.
  Ref<HapticSource> hapticSource;

  void Suspicious() { Choose(SuspiciousEvent()); }
  void Arrest() { Choose(ArrestEvent()); }
  void Approve() { Choose(ApproveEvent()); }

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(StartEvent()); }
  void Choose(Routine outcome);
  Routine StartEvent();
  Routine SuspiciousEvent();
  Routine ArrestEvent();
  Routine ApproveEvent();
};

}  // namespace vow
