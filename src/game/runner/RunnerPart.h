#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class Animator;
class AudioSource;
class HapticSource;
class PathFollower;
class Runner_Follow;
class Slider;
class Text;

/// The heroine on a walk: the first press sets her off, and she jogs while the screen is held. Its object also has
/// her path follower, disabled at first, and the walk's music. Disabling it halts the pace.
class RunnerPart : public Behaviour {
 public:
  float minSpeed = 2;      ///< Walking, in metres a second.
  float maxSpeed = 4;      ///< The fastest jog.
  float currentSpeed = 0;  ///< At 0 she waits for the first press.
  Ref<Object> startCam, startCam2, walkCam;
  Ref<Object> normalPosition;   ///< Her figure, with its MainCharacterAppearance.
  Ref<Object> forPetTransform;  ///< Where it stands beside a pet.
  Objects dogs;                 ///< Every pet, tagged "Dog" or "Cat".
  std::vector<Ref<Animator>> dogAnimators;
  Ref<AudioSource> petStartSource;
  AudioClip dogBark, catMeow;
  Objects bottomUI;  ///< Leave when the walk starts. Each has a UI_Anims.
  Objects allUi;     ///< Hidden at every stop. Each has a UI_Anims.
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Runner_Follow>> followers;
  Ref<Object> startTut;
  Ref<Object> infoUi;  ///< Has an InfoPanelController. Only needed with `showInfo`.
  bool showInfo = false;
  Ref<Slider> runningFA;
  Ref<Text> speedTXT;
  Ref<Object> sliderUI;
  Ref<HapticSource> hapticSource;

  bool gameStart = false;  ///< Touches count.
  bool isRunning = false;
  bool control = false;  ///< There has been a press.
  float animSpeed = 1;
  Ref<AudioSource> source;
  Ref<PathFollower> follower;

  void GameStart();
  void MovePlayerForPet();
  void InitilaizeStartTut() { startTut->Show(); }
  void FinishStop();
  /// Sets the bools of her animators.
  void SetGait(bool walk, bool jogging);
  /// Pops these out; see UI_Anims.
  void Dismiss(const Objects& controls);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  Routine WalkCamBlend();
  void GreetPet();
  void Press();
  void Hold();
  void Release();
  void CharacterSpeed();
  void Animate(const std::vector<Ref<Animator>>& whom, const char* name, bool value);
};

}  // namespace vow
