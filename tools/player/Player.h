#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"

namespace vow {

/// The player could not do what was asked, or waited in vain.
struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the running engine, and can only do what a person can: look, touch, drag, type and wait. Things are named
/// as for sight::Named. Seconds are real seconds. Whatever cannot be done throws PlayFailure.
class Player {
 public:
  /// How long the player waits for something before giving up.
  static constexpr float kPatience = 60;
  /// Quieter than this, a sound goes unheard (a gain from 0 to 1).
  static constexpr float kFaintestSound = 0.02f;
  static constexpr float kFaintestBuzz = 0.01f;

  Event<> beforeFrame;
  Event<> afterFrame;
  /// Just before the finger goes down.
  Event<> touching;

  // Looking

  bool Sees(std::string_view name) const;
  bool CanTap(std::string_view name) const;
  /// How many of the things of that name show.
  int CountSeen(std::string_view name) const;
  /// Whether any text that shows holds `words`.
  bool Reads(std::string_view words) const;
  /// The text on the named element, or the first one in it.
  std::string Read(std::string_view name) const;
  /// The share of the named picture that is not see-through, from 0 to 1: how much is left of a foil scratched off.
  float ShareShown(std::string_view name) const;
  /// The whole number shown on the named element, its other signs skipped: 1500 for "1,500", 37 for "%37".
  int ReadNumber(std::string_view name) const;
  Vec2 PlaceOf(std::string_view name) const;
  int SceneIndex() const;
  /// What a watch on the wrist shows: real seconds since the launch, however fast the game runs.
  double Watch() const;

  // Hearing and feeling

  /// Whether the clip sounds now, loud enough to be heard.
  bool Hears(const AudioClip& clip) const;
  /// Whether something plays in a loop, as the music does, loud enough to be heard.
  bool HearsMusic() const;
  /// Whether the phone buzzes now, at least this strongly (0 to 1).
  bool Feels(float strength = kFaintestBuzz) const;
  /// Whether someone speaks now, loud enough to be heard: a clip named "voice-...", as the kit's voices are.
  bool HearsAVoice() const;

  // Waiting

  void Wait(float seconds);
  /// These return the game seconds that it took.
  float WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
  float WaitFor(std::string_view name, float patience = kPatience);
  float WaitToRead(std::string_view words, float patience = kPatience);
  float WaitToHear(const AudioClip& clip, float patience = kPatience);
  float WaitToFeel(float strength = kFaintestBuzz, float patience = kPatience);
  float WaitForScene(int index, float patience = kPatience);
  /// Waits until one of them can be tapped, and returns its name.
  std::string WaitForAny(const std::vector<std::string>& names, float patience = kPatience);
  /// Waits until a touch would reach the thing and it has come to rest, and returns where it is.
  Vec2 Aim(std::string_view name, float patience = kPatience);

  // Touching

  void Tap(std::string_view name, float patience = kPatience) { TapAt(Aim(name, patience)); }
  void TapAt(Vec2 place);
  void Hold(Vec2 place, float seconds);
  /// One stroke through the points, at an even pace from each to the next.
  void Drag(const std::vector<Vec2>& points, float seconds);
  /// Drags the scroll view that holds the thing until it can be tapped.
  void ScrollTo(std::string_view name);
  /// Puts a thumb down in the middle of the named stick's area, tilts it to each of `tilts` in turn (as the stick
  /// reads them: -1 to 1 on each axis) and holds each for `secondsEach`, then lifts the thumb.
  void Steer(const std::vector<Vec2>& tilts, float secondsEach, std::string_view area = "joystick");
  void Steer(Vec2 tilt, float seconds, std::string_view area = "joystick") { Steer(std::vector{tilt}, seconds, area); }
  void Press(Vec2 place);
  void MoveTo(Vec2 place, float seconds);
  void Release();

  void Type(std::string utf8);
  void PressKey(Key key);

 private:
  void Step();
  [[noreturn]] void GiveUp(std::string_view reason) const;
  bool HearsAny(const std::function<bool(const AudioMixer::Sound&)>& which) const;
};

}  // namespace vow
