/*
 * Plays the running engine as a person with one finger would: it looks at the screen, feeds input
 * and lets frames pass. Looking takes no time; waiting and touching go through Step, which runs
 * one engine frame between the two frame events. The waits for something to happen are built on
 * WaitUntil, and taps by name on Aim, which finds a place that a finger can reach. When a thing
 * cannot be read, reached or awaited, GiveUp throws with an account of the scene and the screen.
 */
#include "player/Player.h"

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "player/Sight.h"

namespace vow {
namespace {

constexpr float kTapSeconds = 3 * kFrameSeconds;
/// Frames that a thing must stay reachable before it is tapped; a person needs at least as long.
constexpr int kReactionFrames = 15;
constexpr float kRestingSpeed = 4;  ///< Screen units a frame.
constexpr int kMaxScrolls = 40;
constexpr float kThumbSeconds = 0.1f;  ///< To tilt a stick from one way to another.

// At least 1, so that even a wait of 0 seconds lets a frame pass.
int FramesOf(float seconds) { return std::max(1, int(std::lround(seconds / kFrameSeconds))); }

// Several things may share a name, so those that do not show are passed over.
Object* FirstSeen(std::string_view name) {
  for (Object* object : sight::Named(name)) {
    if (sight::PlaceOf(*object)) return object;
  }
  return nullptr;
}

Object* FirstReachable(std::string_view name) {
  for (Object* object : sight::Named(name)) {
    if (sight::Obstacle(*object).empty()) return object;
  }
  return nullptr;
}

}  // namespace

bool Player::Sees(std::string_view name) const { return FirstSeen(name) != nullptr; }

int Player::CountSeen(std::string_view name) const {
  const std::vector<Object*> named = sight::Named(name);
  return int(std::count_if(named.begin(), named.end(), [](const Object* object) { return sight::PlaceOf(*object); }));
}

bool Player::CanTap(std::string_view name) const { return FirstReachable(name) != nullptr; }

bool Player::Reads(std::string_view words) const {
  const std::vector<std::string> texts = sight::Texts();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return text.find(words) != text.npos; });
}

std::string Player::Read(std::string_view name) const {
  const Object* element = FirstSeen(name);
  const Text* text = element ? element->FindInChildren<Text>() : nullptr;
  if (!text) GiveUp(fmt::format("cannot read \"{}\"", name));
  return text->text;
}

int Player::ReadNumber(std::string_view name) const {
  const std::string text = Read(name);
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  if (digits.empty()) GiveUp(fmt::format("\"{}\" shows no number: \"{}\"", name, text));
  // Without a minus sign, find gives npos, the largest value, and the test is false. "-$1,250"
  // gives -1250, while in "3-4" the minus comes after a digit and 34 is read.
  const bool negative = text.find('-') < text.find_first_of("0123456789");
  return (negative ? -1 : 1) * std::stoi(digits);
}

// Looks only at the first coat of the picture, and counts a texel as shown if it has any opacity
// at all: 300 out of 1200 give 0.25.
float Player::ShareShown(std::string_view name) const {
  const Object* element = FirstSeen(name);
  const Image* image = element ? element->TryGet<Image>() : nullptr;
  const Texture* texture =
      image && !image->picture.coats.empty() ? std::get_if<Texture>(&image->picture.coats[0].source) : nullptr;
  if (!texture) GiveUp(fmt::format("cannot make out the picture \"{}\"", name));
  const std::vector<Texel>& texels = texture->Texels().texels;
  return float(std::count_if(texels.begin(), texels.end(), [](Texel texel) { return texel.a > 0; })) /
         float(texels.size());
}

bool Player::HearsAny(const std::function<bool(const AudioMixer::Sound&)>& which) const {
  const std::vector<AudioMixer::Sound> sounding = Mixer().Sounding();
  return std::any_of(sounding.begin(), sounding.end(),
                     [&](const AudioMixer::Sound& sound) { return sound.loudness >= kFaintestSound && which(sound); });
}

bool Player::Hears(const AudioClip& clip) const {
  return HearsAny([&](const AudioMixer::Sound& sound) { return sound.clip == clip; });
}

bool Player::HearsMusic() const {
  return HearsAny([](const AudioMixer::Sound& sound) { return sound.loops; });
}

bool Player::HearsAVoice() const {
  return HearsAny([](const AudioMixer::Sound& sound) { return sound.clip.Name().starts_with("voice-"); });
}

bool Player::Feels(float strength) const { return TheHaptics().Strength() >= strength; }

Vec2 Player::PlaceOf(std::string_view name) const {
  const Object* object = FirstSeen(name);
  if (!object) GiveUp(fmt::format("cannot see \"{}\"", name));
  return *sight::PlaceOf(*object);
}

int Player::SceneIndex() const { return TheEngine().ActiveScene().Index(); }

double Player::Watch() const { return Time().realNow; }

void Player::Step() {
  beforeFrame();
  TheEngine().Step();
  afterFrame();
}

void Player::Wait(float seconds) {
  for (int frames = FramesOf(seconds); frames > 0; --frames) Step();
}

// Tests the condition before the first step, so what is already true costs no frame and returns 0.
// Patience is counted in frames but the result in game time, so the two differ when the game runs
// slow or fast. The condition gets a last test after the final step.
float Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
  const double start = Time().now;
  for (int frames = FramesOf(patience); !condition(); --frames) {
    if (frames == 0) GiveUp(fmt::format("waited {} s for {}", patience, what));
    Step();
  }
  return float(Time().now - start);
}

float Player::WaitFor(std::string_view name, float patience) {
  return WaitUntil([&] { return Sees(name); }, fmt::format("\"{}\"", name), patience);
}

float Player::WaitToRead(std::string_view words, float patience) {
  return WaitUntil([&] { return Reads(words); }, fmt::format("the words \"{}\"", words), patience);
}

float Player::WaitForScene(int index, float patience) {
  return WaitUntil([&] { return SceneIndex() == index && !TheEngine().SceneIsNew(); }, fmt::format("scene {}", index),
                   patience);
}

float Player::WaitToHear(const AudioClip& clip, float patience) {
  return WaitUntil([&] { return Hears(clip); }, "a sound", patience);
}

float Player::WaitToFeel(float strength, float patience) {
  return WaitUntil([&] { return Feels(strength); }, fmt::format("a buzz of {}", strength), patience);
}

// Earlier names win when several can be tapped. WaitUntil returns only after a test that
// succeeded, so `found` points at a name by then.
std::string Player::WaitForAny(const std::vector<std::string>& names, float patience) {
  auto found = names.end();
  const auto anyReachable = [&] {
    found = std::find_if(names.begin(), names.end(), [&](const std::string& name) { return CanTap(name); });
    return found != names.end();
  };
  WaitUntil(anyReachable, fmt::format("any of {}", fmt::join(names, ", ")), patience);
  return *found;
}

// Looks once a frame and returns after 15 reachable frames in a row, if the thing has moved no
// more than 4 units since the frame before. A frame out of reach starts the count again. The 15
// frames come on top of the patience, so even with a patience of 0 a thing at rest is found.
Vec2 Player::Aim(std::string_view name, float patience) {
  Vec2 place;
  int framesReachable = 0;
  for (int frames = FramesOf(patience) + kReactionFrames; frames > 0; --frames, Step()) {
    const Object* object = FirstReachable(name);
    framesReachable = object ? framesReachable + 1 : 0;
    if (!object) continue;
    const Vec2 before = std::exchange(place, *sight::PlaceOf(*object));
    if (framesReachable >= kReactionFrames && glm::distance(before, place) <= kRestingSpeed) return place;
  }
  const std::vector<Object*> named = sight::Named(name);
  GiveUp(fmt::format("cannot touch \"{}\": it is {}", name,
                     named.empty()         ? "not shown"
                     : framesReachable > 0 ? "on the move"
                                           : sight::Obstacle(*named.front())));
}

void Player::TapAt(Vec2 place) { Hold(place, kTapSeconds); }

void Player::Hold(Vec2 place, float seconds) {
  Press(place);
  Wait(seconds);
  Release();
}

// Needs at least one point. Each leg takes the same time whatever its length: three points in 1 s
// make two legs of 0.5 s. A single point makes a short touch.
void Player::Drag(const std::vector<Vec2>& points, float seconds) {
  Press(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i], seconds / float(points.size() - 1));
  Release();
}

// The thing has to exist but need not show yet, and its place is looked up anew after each stroke.
// With no scroll view around it there is nothing to drag, and the method returns quietly.
void Player::ScrollTo(std::string_view name) {
  WaitUntil([&] { return !sight::Named(name).empty(); }, fmt::format("\"{}\"", name));
  const Ref thing = sight::Named(name).front();
  const Ref view = thing->FindInParents<ScrollView>();
  for (int scrolls = 0; view && thing && scrolls < kMaxScrolls; ++scrolls) {
    const std::optional<Rect> window = VisibleRect(view->GetObject());
    // A stroke starts at the centre, so 45% of the window keeps the finger inside it.
    const Vec2 reach = window ? window->Size() * 0.45f : Vec2(0);
    const int axis = view->axis == ScrollAxis::Vertical ? 1 : 0;
    Vec2 offset;
    if (window) offset[axis] = thing->Position()[axis] - window->Centre()[axis];
    if (std::abs(offset[axis]) <= reach[axis] && CanTap(name)) return;
    if (std::abs(offset[axis]) > reach[axis]) {
      Press(window->Centre());
      // The content follows the finger, so the finger goes against the offset. With a reach of
      // 450, a thing 700 from the centre takes one full stroke and is then about 250 away, near
      // enough if it can be tapped.
      MoveTo(window->Centre() - glm::clamp(offset, -reach, reach), 0.3f);
    }
    // A finger that rests before it lifts leaves no glide.
    Wait(0.25f);
    Release();
  }
  if (view) GiveUp(fmt::format("cannot scroll to \"{}\"", name));
}

void Player::Steer(const std::vector<Vec2>& tilts, float secondsEach, std::string_view area) {
  const Vec2 place = Aim(area);
  // The thumb's reach is what the base shows.
  const auto* stick = dynamic_cast<const Joystick*>(TheUi().ControlAt(place));
  if (!stick) GiveUp(fmt::format("\"{}\" is no stick", area));
  const float reach = stick->radius;
  Press(place);
  for (const Vec2& tilt : tilts) {
    MoveTo(place + reach * tilt, kThumbSeconds);
    // Moving the thumb counts towards the time of the tilt: 1 s is 0.1 s of moving and 0.9 s of
    // holding. At least one frame is held, however short the time.
    Wait(std::max(secondsEach - kThumbSeconds, kFrameSeconds));
  }
  Release();
}

// The finger stays down until Release, so the two belong in pairs, as in Hold and Drag.
void Player::Press(Vec2 place) {
  touching();
  TheInput().FeedPress(place);
  Step();
}

void Player::MoveTo(Vec2 place, float seconds) {
  TheInput().FeedMove(place);
  TheInput().SpreadOver(FramesOf(seconds));
  Wait(seconds);
}

void Player::Release() {
  TheInput().FeedRelease(Pointer().position);
  Step();
}

void Player::Type(std::string utf8) {
  if (!TheInput().typing) GiveUp("there is nothing to type into");
  TheInput().FeedText(std::move(utf8));
  Step();
}

void Player::PressKey(Key key) {
  TheInput().FeedKey(key);
  Step();
}

// Never returns, and callers rely on that: after their check they use the pointer or iterator
// without a further test.
void Player::GiveUp(std::string_view reason) const {
  throw PlayFailure(fmt::format("{} (scene {}, {:.1f} s in; the screen reads: {})", reason, SceneIndex(),
                                Time().realNow, fmt::join(sight::Texts(), " | ")));
}

}  // namespace vow
