/*
 * Queues what is fed in and hands it out at the input phase, at most one press or release and one
 * stroke a frame. With no press or release waiting, the pointer glides toward the last position
 * fed.
 */
#include "engine/input/Input.h"

namespace vow {

Input::Input() {
  TheEngine().AddStep(Phase::Input, [this] {
    StepPointer();
    StepKeyboard();
  });
}

bool Input::KeyDown(Key key) const { return key_ == key; }

void Input::FeedMove(Vec2 position) { target_ = position; }

void Input::FeedPress(Vec2 position) {
  edges_.push_back({position, true});
  target_ = position;
}

void Input::FeedRelease(Vec2 position) {
  edges_.push_back({position, false});
  target_ = position;
}

void Input::FeedKey(Key key) { strokes_.push_back({.key = key}); }

void Input::FeedText(std::string utf8) { strokes_.push_back({.text = std::move(utf8)}); }

void Input::StepPointer() {
  const Vec2 before = pointer.position;
  const int framesLeft = std::max(framesLeft_, 1);
  framesLeft_ = framesLeft - 1;
  pointer.down = pointer.up = false;

  while (!edges_.empty() && edges_.front().press == pointer.held) edges_.pop_front();
  // A drag that ends in this poll still moves over the frames that the edges after it can spare.
  const int spareFrames = framesLeft - int(edges_.size());
  if (edges_.empty()) {
    // With 3 frames left it covers a third of the gap, then half of the rest, then all of it,
    // which makes equal steps.
    pointer.position = Lerp(before, target_, 1.f / float(framesLeft));
  } else if (const Edge edge = edges_.front(); !edge.press && spareFrames > 0 && edge.position != before) {
    // With 3 frames left and only a release queued, 2 are spare: the pointer gets there in two
    // steps and is released on the third.
    pointer.position = Lerp(before, edge.position, 1.f / float(spareFrames));
  } else {
    edges_.pop_front();
    pointer.position = edge.position;
    pointer.held = pointer.down = edge.press;
    pointer.up = !edge.press;
  }
  pointer.delta = pointer.down ? Vec2(0) : pointer.position - before;
}

void Input::StepKeyboard() {
  key_.reset();
  text_.clear();
  if (strokes_.empty()) return;
  key_ = strokes_.front().key;
  text_ = std::move(strokes_.front().text);
  strokes_.pop_front();
}

}  // namespace vow
