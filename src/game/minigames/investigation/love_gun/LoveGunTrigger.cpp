/*
 * Turns trigger contacts into counting on the touched target and a status text. Targets report
 * back by raising fullCount, and the next update that finds two full ends the scan.
 * finishCalculate is then polled by LoveScan, while stopControl halts the lens.
 */
#include "game/minigames/investigation/love_gun/LoveGunTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Text.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/investigation/lens/XRayController.h"
#include "game/minigames/investigation/love_gun/LoveGunTarget.h"

namespace vow {
namespace {

/// A collider tagged "Trigger" that is no target, such as a lever, is none of the beam's business.
LoveGunTarget* TargetOf(const Collider& collider) {
  // Searches upwards, so the collider may sit on a child of the object that holds the target.
  return collider.HasTag(kScanTargetTag) ? collider.GetObject().FindInParents<LoveGunTarget>() : nullptr;
}

}  // namespace

void LoveGunTrigger::OnUpdate() {
  // The second test makes the ending happen once, although fullCount stays at two.
  if (fullCount < kTargets || finishCalculate) return;
  finishCalculate = true;
  xray->stopControl = true;
}

void LoveGunTrigger::OnTriggerEnter(Collider& other) {
  LoveGunTarget* target = TargetOf(other);
  if (!target) return;
  // A full target just shows its status again; restarting its count would raise fullCount a second
  // time.
  if (target->full) {
    Full();
  } else {
    Calculate();
    target->Calculate();
  }
}

void LoveGunTrigger::OnTriggerExit(Collider& other) {
  LoveGunTarget* target = TargetOf(other);
  if (!target) return;
  Searching();
  target->CalculateStop();
}

void LoveGunTrigger::Status(const char* text, Color color) {
  textValue->text = text;
  textValue->color = color;
}

void LoveGunTrigger::CheckWiring(Wiring& wiring) const {
  wiring.Need(xray, "xray");
  wiring.Need(textValue, "textValue");
}

}  // namespace vow
