/*
 * Lets touches pass through an element for 0.3 seconds from each time it is enabled, counted in
 * real time so that slowed or paused game time cannot prolong it.
 */
#include "content/kit/widgets/DoubleTapGuard.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace vow {
namespace {

constexpr double kDoubleTapSeconds = 0.3;

class Guard : public UiGroup {
 private:
  void OnEnable() override {
    shownAt_ = Time().realNow;
    blocksPointer = false;
  }
  void OnUpdate() override { blocksPointer = Time().realNow - shownAt_ >= kDoubleTapSeconds; }

  double shownAt_ = 0;
};

}  // namespace

void GuardAgainstDoubleTap(Object& element) { element.Add<Guard>(); }

}  // namespace vow
