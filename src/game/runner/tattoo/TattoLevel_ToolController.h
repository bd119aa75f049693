#pragma once

#include "engine/render/ChangeCounter.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class AudioSource;
class HapticSource;
class Image;
class PaintSurface;
class ParticleSystem;
class TattoLevel_ToolMovement;

enum class ToolType { spray = 0, sponge = 1, laser = 2 };

/// One of the tools that take a tattoo off, which come one after another: each flies in, is dragged over the skin
/// until its counter says that all it watches has changed, and flies out again for the next. The last one ends the
/// minigame with a thank-you, and hands the walk back.
class TattoLevel_ToolController : public Behaviour {
 public:
  static constexpr float kWarmUpSeconds = 0.08f;
  static constexpr float kFlySeconds = 1;
  static constexpr float kPulseSeconds = 0.25f;
  static constexpr float kThanksSeconds = 1.5f, kBubbleSeconds = 3;
  /// How much the remaining work is magnified in the fill, by tool: the bar stays full until all but the last
  /// 1/K of the watched texels have changed, then empties as they go.
  static constexpr int kFillFactor[] = {1150, 600, 900};

  /// What its counter watches: made when the tool starts, it counts what differs from the picture then, so that a
  /// tool can go on from the work of the one before.
  struct Counted {
    Ref<PaintSurface> surface;
    ChangeCounter::Watch watch;
    int tolerance = 0;
  };

  ToolType toolType = ToolType::spray;
  Counted counted;
  Ref<Object> nextTool;  ///< Empty for the last.
  Ref<Object> toolParent;
  Ref<Object> toolStartPosition, toolTargetPosition;
  Ref<Image> fillAm;  ///< Its parent is the bar.
  int processIndex = 0;
  Ref<Object> tut;
  Ref<ParticleSystem> foamVFX;           ///< The spray's.
  Ref<Object> spongePainter;             ///< Paints while shown.
  Ref<Object> laserLight, laserPainter;  ///< Both shown for each pulse.
  float laserAmount = 0.2f;              ///< Seconds between pulses.
  bool canPaint = true;
  Ref<Animator> anim;                           ///< The one whose skin it is: "Idle".
  Ref<Object> canvas, thanksCam, thanksBubble;  ///< Used by the last.
  Ref<Object> toolMesh;                         ///< Hidden at the end.
  Ref<AudioSource> audioSource;
  Ref<HapticSource> hapticSource;  ///< Held while the spray and the sponge work, and for each laser pulse.

  bool IsStarted() const { return isStarted_; }
  /// The fill for `count` changed of `total`, from `startValue` changed at the start; empty where that is all.
  static float Fill(int total, int count, int startValue, int factor);

 private:
  void CheckWiring(Wiring& wiring) const override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void SprayController();
  void SpongeController();
  void LaserController();
  Routine PainterController();
  Routine LaserCloseUp();
  Routine NexTextureDelay();
  Routine FinishLevel();

  const ChangeCounter* changeCounter_ = nullptr;
  Ref<TattoLevel_ToolMovement> movement_;
  int startValueFA_ = 0;
  bool isStarted_ = false;
  bool isChecked_ = false;
};

}  // namespace vow
