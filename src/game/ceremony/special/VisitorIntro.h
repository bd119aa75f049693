#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class AudioSource;
class NotebookController;

/// The opening of a day in the standard hall: a visitor walks up and says two lines, and a fade brings on the couples.
class VisitorIntro : public Behaviour {
 public:
  /// The waits of his two lines, in seconds: each visitor's own constants.
  const float talk1Seconds, talk2Seconds;

  Ref<Object> man;
  Ref<Object> walkPose;  ///< Where he stops.
  Ref<Animator> manAnim;
  Ref<Object> talkBubble, talkBubble2;
  Objects couples;  ///< All that stays hidden until he has gone.
  Ref<NotebookController> notebook;
  Ref<AudioSource> source;
  AudioClip clip1, clip2;

  void StartAndWalk() { intro_.Start(*this, &VisitorIntro::ManStartAndWalk); }

  void CheckWiring(Wiring& wiring) const override;

 protected:
  VisitorIntro(float talk1, float talk2) : talk1Seconds(talk1), talk2Seconds(talk2) {}

  virtual Routine ManStartAndWalk() = 0;
  /// The whole intro of a visitor who is in no hurry.
  Routine StrollAndTalk();
  /// Sets off on a walk of `travel` seconds, and stands again after `stride`.
  Routine WalkUp(float travel, float stride);
  Routine OpenHall();

 private:
  IntroOnce intro_;
};

}  // namespace vow
