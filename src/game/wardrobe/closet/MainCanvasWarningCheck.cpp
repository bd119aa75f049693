/*
 * Keeps the warning badges and the haptics level in step with the player's money and the saved
 * settings. The save methods record a warning as seen, and the next update hides its badge. The
 * skin badge differs: while closetCanBuy holds it is shown, seen or not.
 */
#include "game/wardrobe/closet/MainCanvasWarningCheck.h"

#include "engine/haptics/Haptics.h"
#include "engine/storage/Preferences.h"
#include "game/core/money/MoneyManager.h"
#include "game/wardrobe/closet/Closets.h"

namespace vow {
namespace {

constexpr const char* kSkinSeen = "SkinWarning";
constexpr const char* kShopSeen = "ShopWarning";
constexpr const char* kPhoneSeen = "PhoneWarning";

bool CanBuyAny(const std::vector<Ref<ClosetItemController>>& items) {
  const int money = MoneyManager::instance->playerMoney;
  // An empty list gives false, and a price equal to the money counts as affordable.
  return std::any_of(items.begin(), items.end(),
                     [money](const auto& item) { return !item->isSold && item->price <= money; });
}

void HideOnceSeen(const Ref<Object>& badge, const char* key) {
  if (badge && badge->IsShown() && Prefs().GetInt(key) == 1) badge->Hide();
}

}  // namespace

void MainCanvasWarningCheck::SaveSkinWarning() {
  Prefs().SetInt(kSkinSeen, 1);
  closetCanBuy = false;
}

void MainCanvasWarningCheck::SaveShopWarning() { Prefs().SetInt(kShopSeen, 1); }

void MainCanvasWarningCheck::SavePhoneWarning() { Prefs().SetInt(kPhoneSeen, 1); }

void MainCanvasWarningCheck::OnUpdate() {
  if (closetController) closetCanBuy = CanBuyAny(closetController->hair) || CanBuyAny(closetController->dress);

  const int haptics = Prefs().GetInt("HapticOpen", 1);
  // Nothing saved counts as 1, full output; a value other than 0 or 1 leaves the level alone.
  if (haptics == 0 || haptics == 1) TheHaptics().outputLevel = float(haptics);

  if (!closetCanBuy) {
    HideOnceSeen(skinWarning, kSkinSeen);
  } else if (skinWarning) {
    skinWarning->Show();
  }
  HideOnceSeen(shopWarning, kShopSeen);
  HideOnceSeen(phoneWarning, kPhoneSeen);
}

}  // namespace vow
