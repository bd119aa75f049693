/*
 * Lays out one disc per step on a glossy bar and hands the discs, the bar, the banner and both
 * backgrounds to a ProcessIndicators, in the order of `steps`.
 */
#include "content/kit/widgets/StepBar.h"

#include "content/kit/widgets/Screens.h"
#include "content/kit/widgets/Styles.h"
#include "engine/ui/Image.h"
#include "game/core/shapes/ProcessIndicators.h"

namespace vow {
namespace {

constexpr float kDisc = 96;
constexpr float kGap = 24;  // Narrow enough to stay clear of the coin counter.

}  // namespace

ProcessIndicators& AddStepBar(Object& minigame, Object& hud, const std::vector<Picture>& steps, Ref<Object> banner) {
  const float width = float(steps.size()) * (kDisc + kGap) + kGap;
  Object& row = AddImage(hud, "step bar", style::Glossy(hue::kPurple, 140), AtTop(0, 82, {width, 140})).GetObject();
  auto& indicators = minigame.Add<ProcessIndicators>();
  indicators.processParent = row;
  indicators.dayUi = banner;
  indicators.defaultBG = style::Chip(hue::kPurple);
  indicators.selectedBG = style::Chip(hue::kGold);
  for (std::size_t step = 0; step < steps.size(); ++step) {
    // Centres the discs with a gap at either end. Three steps make a bar 384 wide with discs at
    // -120, 0 and 120, so the first starts 24 from the left edge.
    const float x = (kGap + kDisc) * (float(step) + 0.5f) - width / 2 + kGap / 2;
    Image& disc = AddImage(row, "step", indicators.defaultBG, AtCentre(x, 0, Vec2(kDisc)));
    AddImage(disc.GetObject(), "icon", steps[step], Filling(Vec2(16)));
    indicators.indicators.emplace_back(disc);
  }
  row.Hide();
  return indicators;
}

}  // namespace vow
