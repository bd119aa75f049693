#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace vow {

class Animator;
class Text;

/// The day-by-day progression: the counters, the day banner, the fade, and every way out of a level. Each scene has
/// one, beside a SaveManager.
class LevelManager : public Behaviour {
 public:
  static inline Ref<LevelManager> instance;

  Ref<Text> levelText;                ///< The day banner's text; it ends up black. Optional.
  Ref<Object> Menu;                   ///< Holds the banner, which shows it. Optional.
  std::string localizedDay = "Day";   ///< Stands before the number in the banner.
  Ref<Text> failDayText, winDayText;  ///< Show the day's number. Optional.
  Ref<Animator> Fade;                 ///< Trigger "FadeIn" covers the screen, "FadeOut" uncovers it.
  bool fadeStart = false;             ///< The scene opens covered, and is uncovered at once.
  bool isLoadLevel = false;           ///< Set in the loader, which also needs a LoadingScreen.
  bool interstitialNotShow = false;   ///< No interstitial after this level.
  bool interstitialShow = false;      ///< Overrides `interstitialNotShow`.
  bool noUI = false;                  ///< The hall ends its day without a win or fail panel.
  bool oneLevelSkip = false;          ///< The minigame skip moves on by one scene, not two.
  bool reportsStart = true;           ///< Off where the scene loads again and again with no level begun.

  int day = 1;           ///< As shown to the player; never wraps.
  int currentLevel = 0;  ///< The scene that the loader would open.

  /// Covers the screen now and uncovers it after `time` seconds.
  void UseFade(float time);
  void CloseFade();

  /// Reports the level's end, fades, and a second later counts the day and loads the next level.
  void NextLevel();
  void SkipMinigame();

  /// For a ticket or a video; granted at the show.
  void RestartLevel();
  void RestartLevelFree();
  /// For a ticket or a video watched to its end.
  void SkipLevel();
  void SkipLevelFree();
  /// The skip's grant.
  void OnRewardedVideoCompleted();

  /// Back to the saved level, as from a shop.
  void OpenSaveLevel();
  void OpenSkinLevel();
  void OpenShopLevel();

  void StartLevelEvent(const std::string& levelName);
  void CompleteLevelEvent(const std::string& levelName);
  void SkipLevelEvent(const std::string& levelName);
  /// The level-finish reports.
  void EventsForSpecificLevels();

  /// The game has one language, so there is nothing to translate.
  void Localize() {}

  std::string DayText() const { return std::to_string(day); }

 private:
  void OnCreate() override;
  /// Reads the counters early, for components that start before this one.
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void ReadProgress();
  /// Makes the saved progress name a level, and returns its scene.
  int ResolveSavedLevel();
  void ReportStart();
  Routine DayUpdate();
  void ShowBannerDay(int number);

  void BeginLeaving();
  void ShowInterstitialIfAllowed();
  Routine LoadLevel();
  Routine SkipLoadMinigame();
  Routine RestartLevelEvent();
  /// Saves the counters and loads the level `scenes` further on. False when that wrapped.
  bool MoveOn(int scenes);
  void OpenShop(int scene);

  bool interstitialSkip_ = false;  ///< The minigame skip has counted its day.
  bool skip_ = false;              ///< The level skip has counted its level.
};

}  // namespace vow
