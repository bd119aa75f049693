#pragma once

#include "content/kit/modelling/Shape.h"

// What a room needs to look like a show on television.
namespace vow::studio {

inline constexpr float kBackWall = 1.6f;      ///< Of the quiz studio.
inline constexpr float kStageHeight = 0.13f;  ///< Of its round stage.
inline constexpr float kSignHeight = 1.82f;   ///< Of the middle of an answer sign, over their heads.
inline constexpr float kSignWidth = 0.5f;

/// A tall light on a stand, its lamp facing -z and tipped down.
Shape Spotlight();
/// A dark board in a ring of bulbs, around the origin and facing -z, with `symbol` in lights on it.
Shape MarqueeSign(const Shape& symbol, Vec2 size = {0.7f, 0.9f}, Color bulbs = 0xFF6FA0);

/// A round stool, its seat as high as a chair's.
Shape Stool(Color seat);
/// A round sign on a pole, its face `kSignHeight` up and facing -z.
Shape SignPost();
/// The quiz studio's stage and furnishings, with a heart in lights on the back wall.
Shape QuizFittings();

}  // namespace vow::studio
