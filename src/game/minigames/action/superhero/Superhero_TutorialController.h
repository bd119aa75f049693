#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class SkillToggle;

/// The fight's opening: two lines of the superhero's, and then the skills one at a time, each with its hints, until
/// the first meteor frees all three. Until then the aliens hold their fire and the ball and the flame hurt no one.
class Superhero_TutorialController : public Behaviour {
 public:
  // The speech, in seconds from the start.
  static constexpr float kPanelSeconds = 1;  ///< Until the panel shows.
  static constexpr float kFirstVoice = 1;    ///< Then until the first line's voice.
  static constexpr float kLine1Seconds = 4;  ///< The first line.
  static constexpr float kLine2Seconds = 4.5f;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kFirstSkill = 1;   ///< From the panel's going until the first skill.
  static constexpr float kSecondSkill = 2;  ///< After the first ball, until the fire.
  static constexpr float kLoopHint = 0.25f;
  static constexpr float kFreeAll = 1;  ///< After the first meteor, until all three are free.

  Ref<Object> speakMain;  ///< Holds the two bubbles.
  Ref<Object> speakBaloon1, speakBaloon2;
  Ref<AudioSource> source;
  AudioClip speakClip1, speakClip2;
  Ref<Object> skillTut1, skillTut2, skillTut3;  ///< Pointing at the toggles.
  Ref<Object> hitEnemyTut, loopTut, hitGroundTut;
  Ref<Object> skillBTN1, skillBTN2, skillBTN3;  ///< The ball's, the fire's and the meteor's toggles.
  bool isTutPlaying = true;

  Routine StartSpeak();
  void ManSound(const AudioClip& clip);

  Routine EnemyHitTut();
  Routine SecondSkillTut();
  Routine LoopTut();
  Routine ThirdSkillTut();
  Routine GroundHitTut();
  Routine EndOfTut();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  SkillToggle& Toggle(const Ref<Object>& button) const;
};

}  // namespace vow
