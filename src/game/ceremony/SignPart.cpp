/*
 * Turns the hall's `isDrawing` flag into a visible pen, a hint, a finish button and a scribbling
 * sound, checked at each fixed step.
 */
#include "game/ceremony/SignPart.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/ceremony/WhiteBoard.h"

namespace vow {

void SignPart::OnStart() {
  if (!_whiteBoardMarker) _whiteBoardMarker = Find<WhiteBoardMarker>(Search::IncludeHidden);
  ShowPen(false);
}

void SignPart::OnFixedUpdate() {
  const PointerState& pointer = Pointer();
  if (pointer.up || !isDrawing) source->Stop();
  if (!isDrawing) return ShowPen(false);

  if (pointer.down) source->Play();
  if (pointer.held) {
    finishUI->Show();
    if (tutorial) tutorial->Hide();
  }
  // The lines below run once per signing, when the pen first comes out; otherwise each step would
  // bring back the hint that a touch has hidden.
  if (control_) return;
  ShowPen(true);
  if (tutorial) tutorial->Show();
}

void SignPart::ShowPen(bool shown) {
  control_ = shown;
  if (_whiteBoardMarker) _whiteBoardMarker->GetObject().SetActive(shown);
}

void SignPart::DeleteOld() {
  if (_whiteBoardMarker) _whiteBoardMarker->Clear();
}

}  // namespace vow
