#pragma once

#include "engine/scene/Behaviour.h"

namespace vow {

class AudioSource;
class WhiteBoardMarker;

/// Signing: brings out the pen, the hint and the finish button, and scribbles while the finger is down.
class SignPart : public Behaviour {
 public:
  Ref<Object> tutorial;  ///< Shown until the first touch. Optional.
  Ref<Object> finishUI;  ///< Shown at the first touch; the scene hides it again.
  Ref<AudioSource> source;
  Ref<WhiteBoardMarker> _whiteBoardMarker;  ///< The scene's first pen, unless linked.

  bool isDrawing = false;  ///< Set and cleared by the hall.

  /// Wipes the board.
  void DeleteOld();

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  void ShowPen(bool shown);

  bool control_ = false;  ///< The pen is out.
};

}  // namespace vow
