#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/ReturningHint.h"

namespace vow {

class Animator;
class AudioSource;
class Image;

/// The dance: a pointer sweeps to and fro along a bar, and each tap is judged by where on the bar it stands. Green
/// turns the couple, yellow steps them aside, red ends the day; every scoring tap quickens the sweep. 100 points win.
/// Build it disabled, beside a HapticSource.
class DanceLearnController : public Behaviour {
 public:
  enum class Zone { Green, Yellow, Red };

  /// The zones' edges, in the bar's units along its local x. An edge belongs to the yellow zone.
  static constexpr float kGreenEdge = 65, kRedEdge = 170;
  static constexpr float kWinningPoints = 100;
  static constexpr float kGreenPoints = 20, kYellowPoints = 10;
  /// What a scoring tap takes off `pointSpeed`, which stays above a floor so that the pointer keeps moving.
  static constexpr float kGreenQuickening = 5, kYellowQuickening = 2, kFastestSweep = 3;
  /// How long the pointer holds still while each reaction plays. A red tap waits a second, and its panel another.
  static constexpr float kTurnSeconds = 2.3f, kSideStepSeconds = 3.5f, kFailSeconds = 1;
  static constexpr float kWinPanelSeconds = 3;

  static Zone ZoneAt(float x);

  Ref<Animator> mainChar, womanAnim;  ///< The two dancers.
  Ref<Object> PointPose;              ///< The pointer, a child of the bar.
  Ref<Object> posleft, posright;      ///< The ends of the sweep, its siblings.
  Ref<Object> finishCam;
  Ref<Object> canvas;                 ///< The bar and the progress; hidden until the dance starts.
  Ref<Image> fillImage;               ///< The progress.
  Ref<Object> tutorial;               ///< Shows where to tap, until the first tap and again after each pause. Optional.
  Ref<Object> greenWord, yellowWord;  ///< Shown while each reaction plays. Optional.
  Ref<AudioSource> source;
  AudioClip greenSound, yellowSound, redSound;
  Ref<HapticSource> hapticSource;

  bool press = false;     ///< A tap's reaction is playing: the sweep stands and taps are not taken.
  float pointSpeed = 24;  ///< The sweep's time scale in seconds; each leg takes at most this long.
  float timer = 0;        ///< Seconds into this leg.
  bool left = true;       ///< The leg toward `posright`.
  bool right = false;     ///< The leg toward `posleft`.
  float Point = 0;
  bool yellow = false, green = false, red = false;  ///< The zone of the last tap.
  bool finish = false;
  int queRL = 0;  ///< 0 sends the next side step left, 1 right.

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Tap();
  /// One frame of a leg toward `end`; true when it has arrived.
  bool Sweep(const Object& end);
  void Quicken(float by);
  void React(const AudioClip& sound, HapticClip buzz);
  void TriggerBoth(std::string_view gesture);
  Routine Fail();
  Routine Turn();
  Routine SideStep();

  ReturningHint hint_;
};

}  // namespace vow
