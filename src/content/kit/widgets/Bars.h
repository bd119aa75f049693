#pragma once

#include <string>

#include "content/kit/widgets/Styles.h"
#include "engine/ui/Slider.h"

namespace vow {

struct Bar {
  Ref<Object> root;
  Ref<Image> fill;  ///< Empty at first: set its fillAmount.
};

/// 640 by 56 unless the place says otherwise. One that is higher than wide fills upward. The icon is optional.
Bar AddBar(Object& parent, std::string name, const Place& place, const Hue& hue = hue::kGreen,
           const Picture& icon = {});

/// A ring that fills clockwise, 200 across unless the place says otherwise.
Bar AddRing(Object& parent, std::string name, const Place& place, const Hue& hue = hue::kGreen);

/// A bar with a knob to drag. The icon, if any, rides on the knob.
Slider& AddSlider(Object& parent, std::string name, const Place& place, const Hue& hue = hue::kPink,
                  const Picture& icon = {});

}  // namespace vow
