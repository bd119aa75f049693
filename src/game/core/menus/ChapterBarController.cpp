/*
 * Keeps one chapter's bar in step with saved marks, which it polls every frame. The marks are
 * keyed by the chapter's first scene, so two chapters must not share one. A frame notes the
 * player's place, draws the bar, and only then sets the marks from the day, so a chapter just
 * reached gets its open look on the next frame. Both buttons leave through Enter, which saves day
 * and level before it loads the scene.
 */
#include "game/core/menus/ChapterBarController.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/flow/LevelRoute.h"
#include "game/core/flow/SaveManager.h"

namespace vow {

namespace {

// Each is followed by the chapter's first scene.
constexpr const char* kLastPlayedKey = "ChapterDay";
constexpr const char* kOpenKey = "IsOpenChapter";
constexpr const char* kDoneKey = "IsDoneChapter";
constexpr const char* kShownKey = "ChapterShowed";

}  // namespace

void ChapterBarController::OnUpdate() {
  SaveScene();
  ButtonController();
  CheckProgress();
  if (bookPercentage && HoldsActiveScene()) bookPercentage->text = progressTXT->text;
}

void ChapterBarController::SaveScene() {
  if (HoldsActiveScene()) Prefs().SetInt(ItemKey(kLastPlayedKey, chapterStartIndex), TheEngine().ActiveScene().Index());
}

void ChapterBarController::ButtonController() {
  const bool open = IsMarked(kOpenKey);
  const bool done = open && IsMarked(kDoneKey);
  lockIcon->SetActive(!open);
  playAgainBTN->SetActive(done);
  startBTN->SetActive(open && !done);
  tween::Fade(*chapterIMG, open ? 1 : 0.5f, 1);
  tween::Tint(*bg, done ? doneColor : open ? processColor : lockedColor, 0.5f);
  if (!open) return;
  progressTXT->GetObject().SetActive(!done);
  completedTXT->SetActive(done);
  if (done) progressBar->fillAmount = 1;
}

void ChapterBarController::CheckProgress() {
  if (IsMarked(kOpenKey)) {
    // For a chapter from 10 to 18 last played at 14, this is 4 / 8 = 0.5, shown as 50%. Equal ends
    // would divide by zero.
    currentProgress = float(LastPlayed() - chapterStartIndex) / float(chapterFinishIndex - chapterStartIndex);
    // A done chapter's bar stays full.
    if (!IsMarked(kDoneKey)) tween::Fill(*progressBar, currentProgress, 0.25f);
    progressTXT->text = fmt::format("{}%", std::lround(currentProgress * 100));
    Mark(kShownKey);
  }
  const int day = LevelManager::instance->day;
  // Marks are set and never cleared here, so a chapter stays open or done after a replay has
  // lowered the day.
  if (day >= chapterStartIndex) Mark(kOpenKey);
  if (day >= chapterFinishIndex) Mark(kDoneKey);
}

void ChapterBarController::Enter(int scene) {
  // The day off cannot be played, so a place saved on 39 leads to 40, and 40 is also what gets
  // saved.
  if (scene == kDatingScene) ++scene;
  Mark(kShownKey);
  SaveDay(scene);
  TheEngine().LoadScene(scene);
}

void ChapterBarController::SaveDay(int day) {
  LevelManager::instance->day = LevelManager::instance->currentLevel = day;
  SaveManager::instance->SetDay(day);
  SaveManager::instance->SetCurrentLevel(day);
}

bool ChapterBarController::HoldsActiveScene() const {
  const int scene = TheEngine().ActiveScene().Index();
  return scene >= chapterStartIndex && scene <= chapterFinishIndex;
}

int ChapterBarController::LastPlayed() const {
  // A chapter never played reads 0, which the clamp turns into its first scene, for a progress of
  // 0.
  return std::clamp(Prefs().GetInt(ItemKey(kLastPlayedKey, chapterStartIndex)), chapterStartIndex, chapterFinishIndex);
}

bool ChapterBarController::WasShown() const { return IsMarked(kShownKey); }

bool ChapterBarController::IsMarked(const char* mark) const {
  return Prefs().GetInt(ItemKey(mark, chapterStartIndex)) == 1;
}

void ChapterBarController::Mark(const char* mark) { Prefs().SetInt(ItemKey(mark, chapterStartIndex), 1); }

}  // namespace vow
