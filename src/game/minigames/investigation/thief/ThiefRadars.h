#pragma once

#include "game/minigames/investigation/lens/HoldOverRadar.h"

namespace vow {

class AudioSource;
class Thief_Gameflow;

/// On each thing that a radar of the robbery finds: what is shown punching and then vanishing when it is found.
class Thief_ObjectReference : public Behaviour {
 public:
  Ref<Object> referencedObject;

  void CheckWiring(Wiring& wiring) const override;
};

/// A radar of the robbery: each find punches its thing and shrinks it away with a sound, and once enough are found the
/// search moves on to its next stage, once, with the radar itself switched off.
class ThiefRadar : public HoldOverRadar {
 public:
  static constexpr float kPunch = 0.2f, kPunchSeconds = 0.25f, kShrinkSeconds = 0.25f;

  int index = 0;            ///< Things found.
  Ref<AudioSource> source;  ///< Played at each find, as the thing vanishes.
  bool flowUsed = false;
  Ref<Thief_Gameflow> flow;  ///< Found at the start.

  void CheckWiring(Wiring& wiring) const override;

 protected:
  virtual int Needed() const = 0;
  /// The next stage, started on the radar's own object.
  virtual void Onward() = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Found(Collider& thing) override;
};

/// On the x-ray lens: two finds, then the print search.
class Thief_ObjectRadar : public ThiefRadar {
 protected:
  int Needed() const override { return 2; }
  void Onward() override;
};

/// On the magnifying glass: the print, then the match. The glass goes at once.
class ThiefGlassRadar : public ThiefRadar {
 protected:
  int Needed() const override { return 1; }
  void Onward() override;
};

}  // namespace vow
