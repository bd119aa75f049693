#include "content/kit/widgets/BubblePlacing.h"

#include <array>

#include "engine/ui/UiRect.h"

namespace vow {
namespace {

/// Sideways, in bubble widths.
constexpr std::array kShifts = {0.f, -0.2f, 0.2f, -0.4f, 0.4f};
/// Away from the head: above it, or when negative under the chin.
constexpr std::array kLifts = {0.f, 50.f, 100.f, 160.f, 230.f, 310.f, -1.f, -80.f, -160.f};

// Costs are in screen units of distance.
constexpr float kCostOfCovering = 4;  ///< For each unit of the side of a square as large as what is covered.
constexpr float kCostOfBelow = 220;
constexpr float kCostOfMoving = 90;

float Covered(const Rect& a, const Rect& b) {
  const Vec2 shared = glm::max(Intersection(a, b).Size(), 0.f);
  return std::sqrt(shared.x * shared.y);
}

float Cost(const BubbleSetting& setting, int spot) {
  const Vec2 middle = BubbleSpot(setting, spot);
  const Rect box{middle - setting.size / 2.f, middle + setting.size / 2.f};
  float covered = 2 * Covered(box, setting.head);
  for (const Rect& obstacle : setting.obstacles) covered += Covered(box, obstacle);
  const float lift = kLifts[spot / kShifts.size()];
  const float towardMiddle = Lerp(setting.head.Centre().x, setting.room.Centre().x, 0.5f);
  return kCostOfCovering * covered + std::abs(lift) + (lift < 0 ? kCostOfBelow : 0) +
         0.2f * std::abs(middle.x - towardMiddle);
}

}  // namespace

Vec2 BubbleSpot(const BubbleSetting& setting, int spot) {
  const float lift = kLifts[spot / kShifts.size()];
  const Vec2 half = setting.size / 2.f;
  const float reach = kBubbleTailLength + half.y;
  const Vec2 middle{setting.head.Centre().x + kShifts[spot % kShifts.size()] * setting.size.x,
                    lift + (lift < 0 ? setting.head.min.y - reach : setting.head.max.y + reach)};
  return glm::max(setting.room.min + half, glm::min(middle, setting.room.max - half));
}

int BestBubbleSpot(const BubbleSetting& setting, int current) {
  int best = current;
  float least = current < 0 ? INFINITY : Cost(setting, current) - kCostOfMoving;
  for (int spot = 0; spot < int(kShifts.size() * kLifts.size()); ++spot) {
    if (const float cost = Cost(setting, spot); cost < least) {
      least = cost;
      best = spot;
    }
  }
  return std::max(best, 0);
}

}  // namespace vow
