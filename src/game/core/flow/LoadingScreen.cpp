/*
 * Plays the loader's sound, then loads the wanted scene in the background and moves the bar once
 * per frame until the load is done.
 */
#include "game/core/flow/LoadingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/services/AppOpenManager.h"

namespace vow {

namespace {

/// What a background load reports once everything is in.
constexpr float kFullProgress = 0.9f;

}  // namespace

Routine LoadingScreen::LoadAsynchronouslyAfterAds(int sceneIndex) {
  co_await Seconds(0.05f);
  source->Play();
  co_await Seconds(0.5f);
  if (Prefs().GetInt(AppOpenManager::kFirstAppOpenKey) == 0) {
    Prefs().SetInt(AppOpenManager::kFirstAppOpenKey, 1);
    LogInfo("APPOPENNOADS");
  }
  const auto load = TheEngine().LoadSceneInBackground(sceneIndex);
  while (!load->done) {
    // Rescaled so that a load at 0.45 shows half a bar and one at 0.9 a full one; the clamp keeps
    // anything beyond at full.
    slider->fillAmount = Clamp01(load->progress / kFullProgress);
    co_await NextFrame();
  }
}

void LoadingScreen::ShowAdIfReady() { Log(LogLevel::Info, AppOpenManager::IsAdReady() ? "READY" : "NOTREADY"); }

}  // namespace vow
