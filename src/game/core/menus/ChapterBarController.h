#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Image;
class Text;

/// One chapter of the chapter book. It notes the player's place and opens the chapter only while it is active.
class ChapterBarController : public Behaviour {
 public:
  Color doneColor, processColor, lockedColor;  ///< For the background.
  int chapterStartIndex = 0;                   ///< Its first scene.
  int chapterFinishIndex = 1;                  ///< Its last scene; after the first.
  Ref<Image> bg;
  Ref<Image> chapterIMG;   ///< Half transparent while locked.
  Ref<Image> progressBar;  ///< The bar's fill.
  Ref<Text> progressTXT;
  Ref<Text> bookPercentage;  ///< Elsewhere in the menu; mirrors the current chapter's percentage. Optional.
  Ref<Object> completedTXT;  ///< The "done" caption; hidden at first.
  Ref<Object> lockIcon;
  Ref<Object> playAgainBTN, startBTN;  ///< Bound to PlayAgainBTN and StartBTN.

  float currentProgress = 0;  ///< 0 to 1.

  /// Resumes the chapter where the player last was.
  void StartBTN() { Enter(LastPlayed()); }
  void PlayAgainBTN() { Enter(chapterStartIndex); }
  /// Sets both the day and the level.
  void SaveDay(int day);
  /// Whether the player has seen the chapter open in the book.
  bool WasShown() const;

  // The steps of each frame.
  void SaveScene();
  void ButtonController();
  void CheckProgress();

 private:
  void OnUpdate() override;
  bool HoldsActiveScene() const;
  int LastPlayed() const;
  bool IsMarked(const char* mark) const;
  void Mark(const char* mark);
  void Enter(int scene);
};

}  // namespace vow
