#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

/// The card scratch: pick a card, and rub it until enough of its hidden points are uncovered.
class PoorMan : public Behaviour {
 public:
  static constexpr int kPointsToUncover = 50;
  /// Metres from the camera to each stamp, and so to where the card should be.
  static constexpr float kScratchDepth = 7;

  Ref<Object> minigameCam, minigameUI, minigameMap, mainMap;
  Ref<Object> cardPose;
  Objects cards;          ///< Tagged "Card", with points tagged "Trigger".
  Objects cardsTutorial;  ///< Shown until the first stroke.
  Ref<Object> camGambling;
  Ref<Object> info;
  Ref<Object> card;     ///< The chosen one.
  Template maskPrefab;  ///< One scratch stamp.
  Ref<Object> finishUI;
  Ref<Object> finishTimeline;
  Ref<AudioSource> stratchSound;

  bool selectCard = false;
  bool isDrawing = false;
  int triggerCount = 0;  ///< Points uncovered since the finish panel was last shown.

  void Finish() { StartRoutine(Ending()); }

 private:
  void OnStart() override { StartRoutine(Opening()); }
  void OnUpdate() override;
  void Scratch();
  void PickCard();
  Routine Opening();
  Routine BringCard();
  Routine Ending();
};

}  // namespace vow
