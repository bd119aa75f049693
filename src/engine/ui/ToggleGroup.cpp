/*
 * Keeps at most one toggle of a group on, and recharges a spent skill toggle over game time.
 * Members are weakly held, so each walk skips those that are gone.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/Engine.h"

namespace vow {

void ToggleGroup::Join(Toggle& toggle) {
  std::erase_if(members_, std::logical_not());
  members_.emplace_back(toggle);
  toggle.group_ = *this;
  if (toggle.IsOn()) TurnOffAllBut(toggle);
}

Toggle* ToggleGroup::On() const {
  for (const Ref<Toggle>& member : members_) {
    if (member && member->IsOn()) return member.Get();
  }
  return nullptr;
}

void ToggleGroup::TurnOffAllBut(const Toggle& kept) {
  for (const Ref<Toggle>& member : members_) {
    if (member && member.Get() != &kept) member->SetOn(false);
  }
}

void SkillToggle::Spend() {
  SetOn(false);
  charge_ = 0;
  ShowCharge();
}

void SkillToggle::SetCharge(float charge) {
  const bool was = IsCharged();
  charge_ = Clamp01(charge);
  ShowCharge();
  // Fires only on the step up to full, not when a full charge is set again.
  if (!was && IsCharged()) onCharged();
}

void SkillToggle::OnUpdate() {
  // With 5 seconds to charge, a frame of 0.1 adds 0.02; zero or less charges at once.
  if (!IsCharged()) SetCharge(chargeSeconds > 0 ? charge_ + Time().delta / chargeSeconds : 1);
}

void SkillToggle::Clicked() {
  if (IsCharged()) Toggle::Clicked();
}

void SkillToggle::ShowCharge() {
  if (ring) ring->fillAmount = charge_;
}

}  // namespace vow
