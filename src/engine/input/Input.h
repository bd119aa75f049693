#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"

namespace vow {

/// The mouse or the first finger, in screen units, as it is in this frame.
struct PointerState {
  Vec2 position{0};
  Vec2 delta{0};        ///< Movement since the last frame; zero on the frame of a press.
  bool down = false;    ///< Went down in this frame.
  bool held = false;    ///< From the frame of the press to the one before the release.
  bool up = false;      ///< Went up in this frame.
  bool overUi = false;  ///< Set by the UI before the game's callbacks run.
  /// Set by the UI from the frame of a press to its release when the press began over a UI element, or while time
  /// stood still: the press belongs to the screens, not to the level under them.
  bool claimed = false;
};

enum class Key { F, Backspace, Enter, Escape };

/// Turns what the window or a test feeds in into per-frame state.
class Input : public System {
 public:
  Input();

  PointerState pointer;
  /// Set by the text input that has the focus. The window then sends text and shows a keyboard.
  bool typing = false;

  bool KeyDown(Key key) const;
  /// UTF-8 typed or pasted in this frame.
  const std::string& TypedText() const { return text_; }

  // Feeding. Presses, releases, keys and text each get a frame of their own, in order, so none is lost.

  void FeedMove(Vec2 position);
  void FeedPress(Vec2 position);
  void FeedRelease(Vec2 position);
  void FeedKey(Key key);
  void FeedText(std::string utf8);
  /// Spreads the movement fed so far over the next `frames` frames, so that a steady drag never seems to rest.
  void SpreadOver(int frames) { framesLeft_ = frames; }

 private:
  struct Edge {
    Vec2 position;
    bool press;
  };
  struct Stroke {
    std::optional<Key> key;
    std::string text;
  };

  void StepPointer();
  void StepKeyboard();

  std::deque<Edge> edges_;
  Vec2 target_{0};
  int framesLeft_ = 0;
  std::deque<Stroke> strokes_;
  std::optional<Key> key_;
  std::string text_;
};

inline Input& TheInput() { return TheEngine().Get<Input>(); }
inline const PointerState& Pointer() { return TheInput().pointer; }

}  // namespace vow
