#include <set>

#include "Gallery.h"
#include "content/cast/Cast.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Poser.h"
#include "engine/tween/Tween.h"

namespace vow {
namespace {

constexpr int kGesturesPerSheet = 10;
constexpr int kFrames = 4;

/// A groom and a bride with her bouquet play the clip, as they would stand at the desk.
Exhibit Show(const std::string& name, const Gesture& gesture) {
  Exhibit exhibit{.label = name, .target = {0, 0.92f, 0}, .height = 2.15f, .moments = {}};
  const bool strides = gesture.PoseAt(0).striding > 0;
  exhibit.build = [name, strides](Object& stage) {
    const float yaw = strides ? 120 : 180;
    const float apart = strides ? 0.45f : 0.36f;
    for (const float side : {-1.f, 1.f}) {
      const Figure figure = BuildFigure(stage, side < 0 ? cast::Groom() : cast::Bride(), {side * apart, 0, 0}, yaw);
      figure.animator->SetBool(name, true);
      if (!strides) continue;
      // Passes its mark in the middle of the pictures.
      const Vec3 run = figure.root->Forward() * (name == "Walk" || name == "Sneak" ? 0.7f : 1.8f);
      figure.root->SetPosition(figure.root->Position() - run);
      tween::Move(*figure.root, figure.root->Position() + run * 2.f, 1.4f).Ease(Ease::Linear);
    }
  };
  // A cycle is shown from its second round on, when it has faded in.
  const float period = gesture.Period();
  const float first = period < gesture.Length() ? period * std::ceil(0.3f / period) : 0.3f;
  const float span = period < gesture.Length() ? period * (kFrames - 1) / kFrames : std::max(period - 0.5f, 0.3f);
  for (int frame = 0; frame < kFrames; ++frame) {
    const float moment = strides ? 0.58f + 0.08f * float(frame) : first + span * float(frame) / (kFrames - 1);
    exhibit.moments.push_back(std::round(moment * 100) / 100);
  }
  return exhibit;
}

const GalleryWing wing([](Gallery& gallery) {
  std::set<const Clip*> shown;
  for (const auto& [name, clip] : AllGestures()->Clips()) {
    if (!shown.insert(clip.get()).second) continue;
    const int index = int(shown.size()) - 1;
    if (index % kGesturesPerSheet == 0) {
      gallery.sheets.push_back({.name = fmt::format("gestures-{}", index / kGesturesPerSheet + 1),
                                .cell = {250, 250},
                                .columns = 2 * kFrames});
    }
    gallery.sheets.back().exhibits.push_back(Show(name, dynamic_cast<const Gesture&>(*clip)));
  }
});

}  // namespace
}  // namespace vow
