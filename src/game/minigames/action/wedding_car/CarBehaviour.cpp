/*
 * Moves the traffic and reports what its triggers touch to DriveCar. A CarSpawnTrigger sets its
 * cars going, each car then moves itself in OnUpdate, and a touch on the player's car ends in
 * DriveCar::Crash, while CarFinish reports the end of the road.
 */
#include "game/minigames/action/wedding_car/CarBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "game/core/flow/GameManager.h"
#include "game/minigames/action/wedding_car/DriveCar.h"

namespace vow {
namespace {

bool IsPlayersSide(std::string_view name) { return name == "Front" || name == "Left" || name == "Right"; }

}  // namespace

void CarBehaviour::OnUpdate() {
  if (!moveStart || LevelIsOver()) return;
  Object& self = GetObject();
  self.SetPosition(self.Position() + self.Rotation() * movPos * speed * Time().delta);
}

void CarBehaviour::OnTriggerEnter(Collider& other) {
  const std::string& side = other.GetObject().name;
  // Checking `fail` first keeps a second car from playing its crash sound and haptics over the
  // first.
  if (!IsPlayersSide(side) || drive->fail || LevelIsOver()) return;
  source->Play();
  hapticSource->Play();
  // Stops this car alone, since each car has its own speed.
  speed = 0;
  drive->Crash(side);
}

void CarBehaviour::CheckWiring(Wiring& wiring) const {
  wiring.Need(source, "source");
  wiring.Need(hapticSource, "hapticSource");
  wiring.Need(drive, "drive");
}

void CarSpawnTrigger::OnTriggerEnter(Collider& other) {
  if (other.GetObject().name != "Front") return;
  for (const auto& traffic : car) traffic->moveStart = true;
}

void CarFinish::OnTriggerEnter(Collider& other) {
  if (other.HasTag(kTag)) drive->Finish();
}

}  // namespace vow
