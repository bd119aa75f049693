/*
 * Starts the game under test and restarts it on the same save. The constructor writes the
 * configured save to the temporary folder, and Launch then builds an engine, installs the
 * providers and loads scene 0. Relaunch destroys that engine and goes through Launch again, so
 * only the folder, the configuration and the calendar carry over. SavedDay builds on this with a
 * save made by SaveAtDay and waits until its scene is open.
 */
#include "walkthroughs/Playthrough.h"

#include "content/BuildList.h"
#include "content/screens/Adverts.h"
#include "content/screens/menus/Menus.h"
#include "engine/input/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "platform/Providers.h"
#include "walkthroughs/BadNetwork.h"

namespace vow {

Playthrough::Playthrough(PlaythroughConfig config) : config_(std::move(config)), launchedAt_(kFirstNoon) {
  std::set<std::string> keys;
  for (const auto& entry : config_.save) keys.insert(entry.first);
  // Every key of the save is passed as one to write. With an empty save nothing is written, and
  // the game starts without a save from here.
  if (!keys.empty() && !SaveFile(Folder()).Write(config_.save, keys)) throw PlayFailure("cannot write the save");
  Launch();
}

void Playthrough::Relaunch(std::chrono::hours away) {
  // The time must be read before the reset, because the calendar belongs to the engine that is
  // about to be destroyed.
  launchedAt_ = engine_->Now() + away;
  engine_.reset();
  Launch();
}

void Playthrough::Launch() {
  // Calendar time is the launch time plus the whole real seconds that the engine has counted, so
  // it moves on while the game runs.
  const auto calendar = [this] { return launchedAt_ + std::chrono::seconds(int(Time().realNow)); };
  // The seed goes up with each launch, so a relaunch draws different chances, yet a whole
  // playthrough can be repeated. From seed 1, the first engine gets 1 and the next gets 2.
  engine_.emplace(EngineConfig{.scenes = TheBuildList(), .seed = config_.seed++, .calendar = calendar});
  engine_->Get<Screen>().FitWindow(config_.window);
  engine_->Install(std::make_unique<Preferences>(Folder()));
  if (!config_.settings.contains("VOW_PROBE_URL")) engine_->Install<WebService>(std::make_unique<OfflineWeb>());
  // The increment above has already happened, so with seed 1 the engine runs on 1 and the adverts
  // on 2.
  if (config_.unreliableAds) engine_->Install<AdService>(std::make_unique<UnreliableAds>(config_.seed));
  InstallBuiltInProviders(Folder(), [this](const std::string& variable) -> std::optional<std::string> {
    const auto setting = config_.settings.find(variable);
    return setting == config_.settings.end() ? std::nullopt : std::optional(setting->second);
  });
  InstallAdverts();
  engine_->LoadScene(0);
}

SavedValues SaveAtDay(int scene, SavedValues more) {
  // An insert leaves a key that is already there alone, so whatever the caller put in `more` wins
  // over these defaults.
  if (scene > 1) more.insert({{"Day", scene}, {"CurrentLevel", scene}, {"FirstAppOpen", 1}, {"NameSave", "Robin"}});
  // Today's gift has been claimed, so that its popup does not open.
  more.insert({"LastLoginDate", "2026-06-01"});
  // So have the overlays of the chapters so far been seen.
  for (const int start : kChapterStarts) {
    if (start <= scene) more.insert({"ChapterShowed" + std::to_string(start), 1});
  }
  // And the quiz and the upgrade store's tutorial, which come before Play on their days, are done.
  if (scene >= 7) more.insert({"PersonalityTestTaken", 1});
  if (scene >= 12) more.insert({"ShopTutPlayed", 1});
  return more;
}

SavedDay::SavedDay(int scene, SavedValues more, std::map<std::string, std::string> settings)
    : Playthrough({.save = SaveAtDay(scene, std::move(more)), .settings = std::move(settings)}) {
  WaitForScene(scene);
}

void SavedDay::ComeBack(std::chrono::hours away) {
  // Noted before the relaunch, which starts again from scene 0.
  const int scene = SceneIndex();
  Relaunch(away);
  WaitForScene(scene);
}

}  // namespace vow
