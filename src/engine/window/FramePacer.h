#pragma once

namespace vow {

/// Says how many frames real time owes, so that the game has one speed at any refresh rate.
class FramePacer {
 public:
  /// Time owed beyond this is dropped: a long hitch slows the game, and never makes it jump.
  static constexpr int kMaxFrames = 6;

  /// `elapsed` is the seconds since the last call.
  int FramesOwed(double elapsed);

 private:
  /// In frames. Starts at a half, so that jitter on a 60 Hz display never tips it to none or two.
  double owed_ = 0.5;
};

}  // namespace vow
