#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"
#include "game/wardrobe/closet/ClosetKeys.h"

// Each of these puts a closet's saved choice on a character. An index outside its list shows nothing for that list.
namespace vow {

class Animator;

/// The heroine's hair, dress and glasses, and the instrument that goes with a musician's costume.
class MainCharacterAppearance : public Behaviour {
 public:
  Objects hair, dress;  ///< By closet index.
  Ref<Object> glasses;
  Ref<Object> superheroCostume, arpCostume, guitarCostume;  ///< Three of `dress`.

  /// She plays her costume's instrument when idle. Needs PlayCostumeSongs beside the animator, and all that follows.
  bool musician = false;
  Ref<Animator> playerAnim;
  SharedClips defAnim, harpAnim, guitarAnim;
  Ref<Object> arpProp, guitarProp;  ///< Hidden at first.

  int hairIndex = 0, dressIndex = 0;
  Event<> loaded;  ///< After each Load.

  void Load();
  void CosutmeController();

 private:
  void OnStart() override { Load(); }
  void OnUpdate() override;
  void OnDisable() override { PutInstrumentAway(); }
  void ShowGlasses();
  void Hold(const SharedClips& clips, Ref<Object> instrument);
  void PutInstrumentAway();

  Ref<Object> instrument_;
};

/// The chosen pet.
class Pet_MainCharacterAppearance : public Behaviour {
 public:
  Objects hair;  ///< By closet index; the first stands for no pet.
  int hairIndex = 0;
  /// A load has found a pet chosen. A walk binds RunnerPart::MovePlayerForPet to it.
  Event<> petShown;

  void Load();

 private:
  void OnStart() override { Load(); }
};

/// The heroine on her day off.
class Date_MainCharacterAppearance : public Behaviour {
 public:
  Objects hair, dress;  ///< By closet index.
  Ref<Object> glasses;
  Ref<Object> superheroCostume;  ///< One of `dress`.
  int hairIndex = 0, dressIndex = 0;
  Event<> loaded;  ///< After each change.

  void Load();
  /// Shows the choice made in her everyday closet instead.
  void LoadFromMain();
  /// Shows one hairdo or dress, without saving it.
  void Wear(ClosetType type, int index);

 private:
  void OnStart() override { Load(); }
  void OnUpdate() override { glasses->SetActive(!superheroCostume->IsActive()); }
};

}  // namespace vow
