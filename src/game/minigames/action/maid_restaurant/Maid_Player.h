#pragma once

#include "engine/audio/AudioClip.h"
#include "game/minigames/action/maid_restaurant/Maid_Shared.h"

namespace vow {

class AudioSource;
class CharacterController;
class Joystick;
class SpriteRenderer;
class Text;
class Maid_TutorialController;

/// The opening lesson: the panel with its two lines and their voices, then the stick and its looping hint. The shift,
/// the maid, the couples and the chef hold still until it ends.
class Maid_TutorialController : public Behaviour {
 public:
  /// Its steps, in seconds: 12 in all.
  static constexpr float kShowSeconds = 1, kTalk1Seconds = 1, kFirstLineSeconds = 4, kTalk2Seconds = 1,
                         kSecondLineSeconds = 4, kStickSeconds = 1;

  bool isTutPlaying = true;
  Ref<Object> tut, firstTXT, secondTXT, loopTut, joystickController;
  Ref<AudioSource> source;  ///< Its own.
  AudioClip talk1, talk2;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartRoutine(Lesson()); }
  Routine Lesson();
};

/// The shift: the countdown, the count of unhappy couples, and the level's one ending.
class Maid_PlayerManager : public Behaviour {
 public:
  /// Unhappy couples that lose the shift.
  static constexpr int kUnhappyToFail = 5;
  /// From the ending to its panel.
  static constexpr float kEndSeconds = 1;

  Ref<Maid_References> references;  ///< Found when it starts.
  Ref<Animator> anim;               ///< The maid's.
  bool isHandFull = false;
  bool isCake = false, isSteak = false;  ///< What the carried pair is.
  bool isGameOver = false;
  float remainingGameTime = 90;  ///< Seconds.
  int failCounter = 0;
  Ref<Text> timeIndicator;

  /// "mm:ss" of a time in seconds, never below "00:00".
  static std::string Countdown(float seconds);

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Maid_TutorialController> tutorial_;
};

/// The maid's walk: the stick drives world x and z, she faces her way at once, and stands while she picks plates up.
class Maid_PlayerMovement : public Behaviour {
 public:
  Ref<Joystick> joystick;
  Ref<Maid_PlayerManager> playerManager;  ///< Found when it starts.
  Ref<Animator> anim;
  Ref<CharacterController> characterController;
  float moveSpeed = 3;  ///< Metres a second at full tilt.
  bool canMove = true;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Maid_TutorialController> tutorial_;
};

/// The maid as the stations and tables reach her: the object tagged "Player", and her two components.
struct Maid_Parts {
  Ref<Object> player;
  Ref<Maid_PlayerManager> manager;
  Ref<Maid_PlayerMovement> movement;
};
Maid_Parts FindMaid();

/// A zone's ring: tinted `inside` as she steps in, white again as she leaves.
void MarkRing(SpriteRenderer& ring, bool entered, Color inside);
/// The tint's time, in seconds.
inline constexpr float kMarkSeconds = 0.2f;

}  // namespace vow
