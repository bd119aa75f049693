/*
 * Locks start-screen buttons and hangs badges on them. A locked button hands its padlock and day
 * label to a ShopButtonManagers on its own object, while a badge follows the button's interactable
 * flag frame by frame.
 */
#include "content/screens/menus/MenuLock.h"

#include "content/kit/widgets/Widgets.h"
#include "game/core/shell/MenuControls.h"

namespace vow {
namespace {

class ShownWhileUsable : public Component {
 public:
  Ref<Button> button;
  Ref<Object> target;

 private:
  // This runs on the button's object, not on the target, so switching the target off leaves the
  // component's own object active.
  void OnLateUpdate() override { target->SetActive(button->interactable); }
};

}  // namespace

void LockUntilItsDay(Button& button, bool isCloset) {
  Object& face = FaceOf(button).GetObject();
  button.interactable = false;
  auto& lock = button.GetObject().Add<ShopButtonManagers>();
  lock.button = button;
  lock.dress = isCloset;
  lock.kilit =
      AddImage(face, "lock", style::Outlined(icon::Lock(), hue::kPurple.outline), AtCentre(0, 8, Vec2(84))).GetObject();
  lock.text = AddTitle(face, isCloset ? "Day 6" : "Day 12", AtTop(0, 0, {160, 48}), 36, hue::kGold).GetObject();
}

Object& AddMenuBadge(Button& button) {
  Object& corner = AddElement(FaceOf(button).GetObject(), "corner");
  auto& keeper = button.GetObject().Add<ShownWhileUsable>();
  keeper.button = button;
  keeper.target = corner;
  return AddBadge(corner);
}

}  // namespace vow
