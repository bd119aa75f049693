/*
 * Builds the keys of numbered items, reads and sets the marks under them, and stamps the time of
 * an interstitial.
 */
#include "game/core/flow/SaveManager.h"

namespace vow {

std::string ItemKey(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

int SaveManager::Owned(std::string_view kind, int num) { return Prefs().GetInt(ItemKey(kind, num)); }

void SaveManager::Own(std::string_view kind, int num) { Prefs().SetInt(ItemKey(kind, num), 1); }

// Field and saved value change together, and the flush follows at once.
void SaveManager::UpdateLastInterstitialTime() {
  lastInterstitialTime = float(Time().now);
  Prefs().SetFloat("LastInterstitialTime", lastInterstitialTime);
  Prefs().Flush();
}

}  // namespace vow
