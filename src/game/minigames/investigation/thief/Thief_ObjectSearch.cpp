/*
 * Handles a tap on one thing of the print search: claims the look from Thief_Gameflow, flies the
 * glass past two viewpoints, and then acts on isClear. A thing without a print slides off and
 * gives the look back; the other kind starts the match.
 */
#include "game/minigames/investigation/thief/Thief_ObjectSearch.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tween.h"
#include "game/minigames/investigation/thief/Thief_Gameflow.h"

namespace vow {

void Thief_ObjectSearch::OnStart() {
  tutorialController = Find<Thief_TutorialController>(Search::IncludeHidden);
  flow_ = Find<Thief_Gameflow>(Search::IncludeHidden);
}

void Thief_ObjectSearch::OnPress() {
  // The collider is tested first, because TakeLook claims the look as it answers: a thing already
  // looked at would otherwise hold it with nothing to call EndLook.
  if (!GetObject().Get<Collider>().IsEnabled() || !flow_->TakeLook()) return;
  StartRoutine(SelectObject());
}

Routine Thief_ObjectSearch::SelectObject() {
  selectTut->Hide();
  if (tutorialController && tutorialController->printTut) tutorialController->printTut->Hide();
  GetObject().Get<Collider>().SetEnabled(false);
  Object& glass = *magnifiyngGlass;
  const Object& near = *GetObject().Children()[1];
  const Ref<Object> nearer = *GetObject().Children()[0];
  tween::Move(glass, near.Position(), kFlight).Ease(Ease::OutBack);
  tween::Rotate(glass, near.Euler(), kFlight).Ease(Ease::OutBack).OnComplete(glass, [glass = Ref(glass), nearer] {
    tween::Move(*glass, nearer->Position(), kFlight).Ease(Ease::OutBack);
    tween::Rotate(*glass, nearer->Euler(), kFlight).Ease(Ease::OutBack);
  });
  // Two flights of 1 second each leave about a second at the nearer viewpoint.
  co_await Seconds(kLook);
  if (isClear) {
    tween::LocalMoveX(GetObject(), kSlideTo, kSlideAway);
    selectTut->Show();
    tween::LocalMoveX(glass, kGlassTo, kGlassAside);
    flow_->EndLook();
  } else {
    StartRoutine(flow_->StartFingerPrintMatch());
  }
}

void Thief_ObjectSearch::CheckWiring(Wiring& wiring) const {
  wiring.Need(magnifiyngGlass, "magnifiyngGlass");
  wiring.Need(selectTut, "selectTut");
  wiring.Holds(GetObject().Children().size() >= 2, "two viewpoints for the glass, as its first children");
}

}  // namespace vow
