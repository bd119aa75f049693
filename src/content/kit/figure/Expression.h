#pragma once

#include "engine/base/Math.h"

namespace vow {

enum class Eye {
  Open,
  Shut,      ///< A blink, sleep, a kiss.
  Happy,     ///< Shut and arched.
  Squeezed,  ///< Screwed up: > <
  Wide,      ///< Shock: small irises.
  Teary,
  Hearts,
  Dizzy,
};

enum class Mouth {
  Own,  ///< The one that the figure wears at rest.
  Smile,
  Laugh,
  Grin,
  Oh,
  Frown,
  Smirk,
  Flat,
  Kiss,
  Wail,     ///< Wide open, corners down: crying, shouting.
  Grimace,  ///< Clenched teeth.
  Wobble,   ///< Worried.
  Ah,       ///< Talking, open.
  Eh,       ///< Talking, half open.
  Oo,       ///< Talking, small and round.
};

/// What a face is doing, on top of its own features. The numbers may change smoothly; they are drawn in steps.
struct Expression {
  float lid = 0;       ///< 0 open, 0.4 heavy; from 0.75 the eye is shut.
  float slope = 0;     ///< Of the lids: 0.3 cross, -0.3 sad.
  float browTilt = 0;  ///< 0.09 cross, -0.09 worried.
  float browLift = 0;  ///< -0.09 to 0.09.
  Vec2 gaze{0};        ///< -1 to 1; +x is the figure's right.
  Eye eyes = Eye::Open;
  bool wink = false;  ///< The left eye is happily shut.
  float blush = 0;    ///< 0 to 1.
  Mouth mouth = Mouth::Own;

  bool operator==(const Expression&) const = default;
};

}  // namespace vow
