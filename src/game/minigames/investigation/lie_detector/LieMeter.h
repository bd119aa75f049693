#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class AudioSource;
class HapticSource;

/// A man under the lie detector makes three statements while his partner watches. For each, the detector's pointer
/// slides to the truth or the lie, and the player believes him or gives him a shock; each answer is only stamped right
/// or wrong. Then one of two final buttons alone decides the day.
///
/// It lies under the minigame's root, which is hidden until the intro is over (or shown at once in direct play), and
/// begins when that is shown. Beside it there must be a HapticSource.
class LieMeter : public Behaviour {
 public:
  static constexpr int kStatements = 3;
  // Seconds.
  static constexpr float kOpening = 1;         ///< Before the first statement's lead-in.
  static constexpr float kLeadIn = 1.5f;       ///< Before each statement.
  static constexpr float kSpeaking = 1.5f;     ///< From the statement to the answer buttons and the pointer's slide.
  static constexpr float kSlide = 1;           ///< Of the pointer, either way.
  static constexpr float kPassSeconds = 1.2f;  ///< After a belief.
  static constexpr float kSparksAfter = 0.5f;  ///< Into a shock.
  static constexpr float kChargeHold = 2;      ///< After the sparks.
  static constexpr float kReaction = 1.5f;     ///< From the final choice to the ending.
  static constexpr float kPanelDelay = 2.5f;   ///< From the ending to its panel.

  Ref<Object> lieMeterMain;  ///< The pointer, moved by its position.
  /// The lie side of the scale, the rest, and the truth side.
  std::array<Ref<Object>, 3> lieMeterPoses;
  Ref<Animator> charAnim;   ///< The man under test.
  Ref<Animator> womanAnim;  ///< His partner.
  Ref<Animator> kaskAnim;   ///< His helmet, which gets the same triggers as he does.
  std::array<Ref<Object>, kStatements> bubble;
  Ref<Object> buttonPanel;        ///< Believe him, or shock him. Hidden at first, and by its buttons.
  Ref<Object> narrattiveButtons;  ///< The final two. Hidden at first, and by its buttons.
  /// Each plays when it is shown.
  Ref<Object> electricVfx, evilLaugh, sadEmoji, trueEmoji;
  AudioClip falseSound, trueSound;
  Ref<AudioSource> source;
  Ref<AudioSource> manSource;
  AudioClip clip1m, clip2m, clip3m;
  std::array<bool, kStatements> truths{};
  int bubbleCount = 0;        ///< The statement under way, 0 to 3.
  Ref<AudioSource> electric;  ///< The shock's sound, if it has a clip.
  Ref<Object> winCharsSounds, failCharsSounds;
  Ref<HapticSource> hapticSource;

  // The buttons.
  void Believe() { Answer(true); }
  void DontBelieve() { Answer(false); }
  void Win() { End(true); }
  void Fail() { End(false); }

  void LieMeterCalculate(bool Truth);
  void LieMeterReset();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  Routine Opening();
  Routine Statement();
  void Answer(bool believed);
  Routine Pass();
  Routine Charge();
  void Continue();
  void End(bool won);
  Routine Ending(bool won);
  void TriggerMan(std::string_view gesture);
  const AudioClip& ClipOf(int statement) const;

  Once answered_;  ///< Re-armed as each statement's answers appear.
  Once ended_;
};

}  // namespace vow
