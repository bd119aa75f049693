/*
 * Plays a looping hint in which a gloved hand presses, moves and lifts, with a ripple, a trail of
 * dots and a caption. AddHint builds the parts under an "art" element and hands them to a
 * HintHand, which poses them anew in each late update. One clock drives it all: its share of the
 * loop, `t`, goes through PathAt for the fingertip and through smooth steps for lift, fade and
 * ripple.
 */
#include "content/kit/widgets/HintHand.h"

#include "content/kit/widgets/Glove.h"
#include "content/kit/widgets/Labels.h"
#include "content/kit/widgets/Screens.h"
#include "engine/input/Screen.h"

namespace vow {
namespace {

constexpr int kTrailDots = 12;
// The last of the 12 dots is 0.216 of a loop behind the finger.
constexpr float kTrailLag = 0.018f;  ///< From dot to dot, as a share of the loop.

bool Taps(HintMove move) { return move == HintMove::Tap || move == HintMove::Mash; }

class HintHand : public Component {
 public:
  Hint hint;
  Ref<Object> art;  ///< Keeps to the target, and leaves the hint's own object to the game.
  Ref<Object> hand;
  Ref<Image> ripple;
  std::vector<Ref<Image>> trail;
  Ref<Text> caption;

 private:
  // The finger is down between these shares of the loop.
  static constexpr float kDown = 0.14f;
  float Up() const { return Taps(hint.move) ? 0.42f : 0.84f; }
  float LoopSeconds() const { return hint.move == HintMove::Mash ? 0.3f : hint.move == HintMove::Tap ? 0.9f : 1.8f; }

  void OnEnable() override {
    seconds_ = 0;
    art->Get<UiGroup>().alpha = 0;
  }

  void OnLateUpdate() override {
    seconds_ += kFrameSeconds;
    const bool inView = FollowTarget();
    // Fades in over a sixth of a second. The clock runs on while the target is out of sight, so
    // the hint returns in mid-loop.
    art->Get<UiGroup>().alpha = inView ? Clamp01(seconds_ * 6) : 0;

    const float t = std::fmod(seconds_ / LoopSeconds(), 1.f);
    // 1 is raised and 0 is pressed. For a tap it falls to 0 by t = 0.14, stays there until 0.42
    // and is back at 1 by 0.57.
    const float lifted = 1 - SmoothStep(0, kDown, t) + SmoothStep(Up(), Up() + 0.15f, t);
    // Takes the raised hand back to its start by t = 1, so that the loop closes without a jump.
    const float goneBack = SmoothStep(Up() + 0.04f, 1, t);
    hand->SetLocalPosition(Vec3(Lerp(PathAt(t), PathAt(0), goneBack) + lifted * Vec2(22, -30), 0));
    hand->SetLocalScale(Lerp(0.9f, 1.05f, lifted));

    const bool holding = hint.move == HintMove::Hold;
    // For a hold the ring is full just as the finger lifts, at 0.84. For taps the ripple is fully
    // spread at 0.74, for other moves at 0.44.
    const float spread = Clamp01((t - kDown) / (holding ? Up() - kDown : Taps(hint.move) ? 0.6f : 0.3f));
    ripple->GetObject().SetLocalPosition(Vec3(PathAt(0), 0));
    ripple->GetObject().SetLocalScale(holding ? 1 : 0.3f + spread);
    ripple->fillAmount = holding ? spread : 1;
    ripple->color.a = t < kDown ? 0 : 1 - (holding ? goneBack : spread * spread);

    for (std::size_t dot = 0; dot < trail.size(); ++dot) {
      // Early in the loop a dot's time is negative. SmoothStep holds that at the start of the
      // path, so the dots wait there and then string out.
      trail[dot]->GetObject().SetLocalPosition(Vec3(PathAt(t - float(dot + 1) * kTrailLag), 0));
      trail[dot]->color.a = t < kDown ? 0 : 1 - goneBack;
    }
  }

  /// False while the target is out of sight.
  bool FollowTarget() {
    if (hint.target) {
      const std::optional<Vec2> point = ScreenPointOf(*hint.target);
      if (!point) return false;
      art->SetPosition(Vec3(*point + hint.at, 0));
    }
    const Vec2 origin = art->Position();
    // If the end point is out of sight, the last known reach is kept.
    if (hint.to) hint.reach = ScreenPointOf(*hint.to).value_or(origin + hint.reach) - origin;
    if (caption) {
      const float half = caption->Layout().size.x / 2 + 30;
      // Keeps the caption on the screen. If it is too wide for that, the left limit wins.
      const float x = std::max(half, std::min(origin.x + 40, kScreenWidth - half));
      const float below = origin.y + std::min(PathAt(1).y, 0.f) - kGloveSize - 40;
      // Below the glove if there is room. With the path level, an origin at y = 500 puts the
      // caption at 220; from 300 it would be at 20, so it goes above, to 450.
      caption->GetObject().SetPosition({x, below > 60 ? below : origin.y + 150, 0});
    }
    return true;
  }

  /// Where the fingertip is at a share of the loop.
  Vec2 PathAt(float t) const {
    const float way = SmoothStep(kDown, Up(), t);
    switch (hint.move) {
      case HintMove::Swipe:
        return hint.reach * way;
      case HintMove::SideToSide:
        // One full sine wave: half the reach out, back through the middle, as far the other way,
        // and home.
        return hint.reach * 0.5f * std::sin(way * kTau);
      case HintMove::Scribble:
        // Two and a half swings from side to side while sinking from 90 to -90.
        return {130 * std::sin(way * 2.5f * kTau), 90 - 180 * way};
      case HintMove::Circle:
        return 130.f * Vec2(std::sin(way * kTau), std::cos(way * kTau));
      default:
        return {};
    }
  }

  float seconds_ = 0;
};

}  // namespace

Object& AddHint(Object& screen, const Hint& hint) {
  Object& root = AddElement(screen, "hint", {.at = hint.at});
  auto& motion = root.Add<HintHand>();
  motion.hint = hint;
  Object& art = AddElement(root, "art");
  art.Add<UiGroup>();
  motion.art = art;

  // Taps and holds stay on one spot, so they get no trail.
  if (!Taps(hint.move) && hint.move != HintMove::Hold) {
    for (int dot = 0; dot < kTrailDots; ++dot) {
      const Place place{.size = Vec2(Lerp(46.f, 14.f, float(dot) / kTrailDots))};
      motion.trail.emplace_back(AddImage(art, "trail", style::Flat(kWhite.WithAlpha(0.7f), style::kRound), place));
    }
  }
  const Picture ring{{.source = RoundedRect{.radius = style::kRound, .border = 26}, .grow = Vec2(5)},
                     {.source = RoundedRect{.radius = style::kRound, .border = 16},
                      .color = hue::kGold.top,
                      .bottom = hue::kGold.bottom}};
  motion.ripple = AddImage(art, "ripple", ring, {.size = Vec2(160)});
  motion.ripple->fillFrom = FillFrom::Radial;
  // Added after the trail and the ripple, so that the hand lies over both.
  motion.hand = AddGlove(art);
  if (!hint.caption.empty()) motion.caption = AddTitle(art, hint.caption, {.size = {900, 0}}, 56);
  return root;
}

}  // namespace vow
