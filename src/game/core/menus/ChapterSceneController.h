#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Visibility.h"

namespace vow {

class ChapterBarController;
class Image;
class ScrollView;

/// The overlay that announces a new chapter. Build it shown; it hides itself once the chapter has been seen.
class ChapterSceneController : public Behaviour {
 public:
  Ref<Image> fa;                      ///< Fills as the overlay starts.
  Objects closeObjs;                  ///< Hidden while the overlay is shown, and shown when it is hidden.
  Ref<Object> chapterPanel;           ///< The chapter list.
  Ref<ChapterBarController> chapter;  ///< The announced chapter's entry.
  Ref<Object> promotedBTN;            ///< Hidden at first; bound to PromotedBTN.
  Ref<Object> tutorial;               ///< A hint for that button; hidden at first.
  Ref<Object> eventSystem;            ///< Has a UiInputSwitch; hidden while the list scrolls.
  Ref<ScrollView> scrollRect;
  float targetPos = 0;  ///< The scroll position, 0 to 1, that shows the chapter.

  /// Opens the list and scrolls to the chapter.
  void PromotedBTN();
  void TutorialController() { tutorial->Show(); }

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Announce()); }
  void OnUpdate() override;
  void OnDisable() override;
  Routine Announce();
};

}  // namespace vow
