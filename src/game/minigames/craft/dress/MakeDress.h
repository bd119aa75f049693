#pragma once

#include "game/core/shapes/IntroOnce.h"
#include "game/core/shapes/Staging.h"
#include "game/core/shapes/Visibility.h"
#include "game/minigames/craft/dress/SaveCloth.h"

namespace vow {

/// The dress day: a bride asks for help, a fabric is chosen, DressController sews it, and a cut-scene shows it off.
class MakeDress : public FabricWearer {
 public:
  /// The bride's two lines, in seconds.
  static constexpr float kTalk1Seconds = 4.5f, kTalk2Seconds = 4.5f;

  static constexpr float kClothScale = 2.5f;  ///< What `cloth` grows to.

  // The intro

  Ref<Object> woman, walkPose;
  Ref<Animator> womanAnim;
  Ref<Object> talkBubble, talkBubble2;
  Ref<AudioSource> sourcew;
  AudioClip clip1, clip2;
  Ref<Object> minigamePanel;  ///< Its button hides it, and is bound to HelpHer.

  // The choice. Each list has an entry for every fabric.

  Ref<Object> minigameCam;
  Objects selectableFabric;  ///< The pieces that are touched.
  Objects selectableFabricPose, notSelectedFabricPose, closePoseFabrics;
  Objects fabrics;  ///< Displays, of which only the chosen one is shown.
  Ref<MeshRenderer> clothRenderer;
  Ref<Object> selectButton, selectTutorial, skip;
  bool SelectPart = false;  ///< The choice is open.

  // The sewing and the end

  Ref<Object> dikisCam;
  Ref<Object> cloth, machine, info, warning;
  Ref<Object> timeline;

  /// Runs the intro, as the start does.
  void StartAndWalk() { intro_.Start(*this, &MakeDress::WomanStartAndWalk); }
  void HelpHer();
  void SelectPartFinish();
  void Finish() { StartRoutine(LastTimeline()); }
  Routine LastTimeline();

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnStart() override { StartAndWalk(); }
  void OnUpdate() override;
  void Choose(int fabric);
  Routine WomanStartAndWalk();
  Routine MinigameOpen();
  Routine OpenSewingPart();

  IntroOnce intro_;
};

}  // namespace vow
