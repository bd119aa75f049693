#include "content/kit/effects/EmojiBurst.h"

#include "content/kit/effects/Effects.h"
#include "content/kit/widgets/Widgets.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace vow {
namespace {

constexpr float kSeconds = 1.6f;
constexpr float kRise = 170;     ///< Screen units over its life.
constexpr float kPop = 0.25f;    ///< Seconds to full size.
constexpr float kFadeAt = 0.9f;  ///< Seconds in.
constexpr float kUnitsPerMetre = 400;

/// Runs the burst from its start whenever its screen is shown, and hides it at the end. The emoji is drawn on the
/// screen over its place in the world, so that it always faces the player.
class EmojiRise : public Component {
 public:
  Ref<Object> place;  ///< In the world.
  Ref<Object> sparkle;
  Ref<Image> image;

 private:
  void OnEnable() override {
    time_ = 0;
    sparkle->Hide();
    sparkle->Show();
    Place();
  }
  void OnDisable() override { sparkle->Hide(); }
  void OnUpdate() override {
    time_ += Time().delta;
    if (time_ >= kSeconds) return GetObject().Hide();
    Place();
  }

  void Place() {
    const std::optional<Vec2> point = ScreenPointOf(*place);
    Object& picture = image->GetObject();
    picture.SetActive(point.has_value());
    if (!point) return;
    picture.SetPosition(Vec3(*point + Vec2(0, kRise * time_ / kSeconds), 0));
    picture.SetLocalScale(std::max(Eased(Ease::OutBack, Clamp01(time_ / kPop)), 0.01f));
    image->color = kWhite.WithAlpha(1 - Clamp01((time_ - kFadeAt) / (kSeconds - kFadeAt)));
  }

  float time_ = 0;
};

}  // namespace

Object& AddEmojiBurst(Object& parent, const Emoji& emoji, Vec3 position, float size) {
  Object& place = parent.AddChild("emoji place", position);
  Object& screen = AddScreen(parent, "emoji burst");
  auto& rise = screen.Add<EmojiRise>();
  rise.place = place;
  rise.sparkle = AddHiddenEffect(place, effect::SparkleBurst(), {}, size * 1.4f);
  rise.image = AddImage(screen, "picture", emoji, AtCentre(0, 0, Vec2(size * kUnitsPerMetre)));
  screen.Hide();
  return screen;
}

}  // namespace vow
