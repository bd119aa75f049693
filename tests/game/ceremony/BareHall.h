/*
 * Builds the least that a wedding hall needs to run, with blank labels, images and animators in
 * place of real ones. A test adds couples with AddCouple, calls Begin to show the hall, and then
 * steps frames until something it waits for happens. Judge plays the player's part for one couple.
 */
#pragma once

#include "game/ceremony/CoupleController.h"
#include "game/ceremony/CoupleEvent.h"
#include "game/ceremony/NotebookController.h"
#include "game/ceremony/SignPart.h"
#include "game/ceremony/WeddingPart.h"
#include "support/GameTest.h"

namespace vow {

/// A standard hall without looks. It is hidden until Begin.
class BareHallTest : public GameTest {
 protected:
  BareHallTest() {
    OpenDay(3);
    hall = AddHidden(Root()).Add<WeddingPart>();
    hall->coupleStartPose = Add("waiting", {0, 0, 3});
    hall->couple2Pose = Add("waiting behind", {0, 0, 6});
    // The finish and the first notebook pose share one object.
    hall->coupleFinishPose = hall->notebookPose1 = Add();
    hall->notebookPose2 = Add("raised", {0, 1, 0});
    hall->JudgementUI = AddHidden(Root());
    hall->signCam = AddHidden(Root());

    hall->SignPart = Add().Add<SignPart>();
    hall->SignPart->finishUI = AddHidden(Root());
    hall->SignPart->source = Add().Add<AudioSource>();

    hall->NotebookController = file = Add().Add<NotebookController>();
    // Pointers to the fields let one loop give each its own label.
    for (Ref<Text>* text : {&file->ManName, &file->ManAge, &file->ManPersonality, &file->ManPersonality2,
                            &file->WomanName, &file->WomanAge, &file->WomanPersonality, &file->WomanPersonality2}) {
      *text = AddLabel(Root());
    }
    for (Ref<Image>* mark : {&file->ManPersonalityColor1, &file->ManPersonalityColor2, &file->WomanPersonalityColor1,
                             &file->WomanPersonalityColor2}) {
      *mark = AddBlankImage(Root());
    }
  }

  CoupleEvent& AddCouple(bool approve) {
    Object& root = Add("couple");
    auto& couple = root.Add<CoupleController>();
    const std::vector<std::string> clips{"Walk", "Kiss", "Cry", "Happy", "Talk"};
    couple.Man = root.AddChild("man");
    couple.Woman = root.AddChild("woman");
    couple.ManAnimator = AddBlankAnimator(*couple.Man, clips);
    couple.WomanAnimator = AddBlankAnimator(*couple.Woman, clips);
    couple.rightTransform = Add("right exit", {4, 0, 0});
    couple.leftTransform = Add("left exit", {-4, 0, 0});
    // Numbered before the couple joins the list, so the first is "Groom 0".
    couple.ManName = "Groom " + std::to_string(hall->couples.size());
    hall->couples.emplace_back(couple);
    auto& event = root.Add<CoupleEvent>();
    event.Approve = approve;
    return event;
  }

  void Begin() { hall->GetObject().Show(); }

  /// Gives up after a minute.
  float SecondsUntil(const std::function<bool()>& condition) {
    int frames = 0;
    // The condition is checked before each frame, so one that already holds gives 0. Giving up
    // returns 60 and does not fail the test, so callers must check the time or the state
    // themselves.
    for (; frames < 3600 && !condition(); ++frames) Frames(1);
    return float(frames) * kFrameSeconds;
  }
  float SecondsUntilShown(Ref<Object> object, bool shown = true) {
    return SecondsUntil([=] { return object->IsShown() == shown; });
  }

  void Judge(bool approve) {
    SecondsUntilShown(hall->JudgementUI);
    // A rejection ends here, while an approval runs on for a second and then finishes the signing.
    if (!approve) return hall->Reject();
    hall->Approve();
    RunFor(1);
    hall->SignFinish();
  }

  Ref<WeddingPart> hall;
  Ref<NotebookController> file;
};

}  // namespace vow
