#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class DriveCar;
class HapticSource;

/// A car of the traffic. Once started it drives along `movPos` in its own axes until the level ends, and a touch
/// on the player's car ("Front", "Left" or "Right") is a crash. Build it beside a HapticSource and a trigger.
class CarBehaviour : public Behaviour {
 public:
  Vec3 movPos{0, 0, 1};
  float speed = 6;          ///< Metres a second.
  Ref<AudioSource> source;  ///< The crash.
  Ref<HapticSource> hapticSource;
  Ref<DriveCar> drive;
  bool moveStart = false;

  void CheckWiring(Wiring& wiring) const override;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};

/// A zone of the road: the player's car driving into it starts its cars.
class CarSpawnTrigger : public Behaviour {
 public:
  std::vector<Ref<CarBehaviour>> car;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// On the player's car's follower: the end of the road.
class CarFinish : public Behaviour {
 public:
  static constexpr const char* kTag = "Finish";
  Ref<DriveCar> drive;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vow
