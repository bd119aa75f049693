#pragma once

#include "content/kit/modelling/Shape.h"

// The quiz show's stage, where the couple sit facing -z with the middle between them at the origin.
namespace vow::quiz {

inline constexpr float kBackWall = 1.6f;
inline constexpr float kStageHeight = 0.13f;  ///< Of its round stage.
inline constexpr float kSignHeight = 1.82f;   ///< Of the middle of an answer sign, over their heads.
inline constexpr float kSignWidth = 0.5f;

/// A round stool, its seat as high as a chair's.
Shape Stool(Color seat);
/// A round sign on a pole, its face `kSignHeight` up and facing -z.
Shape SignPost();
/// The stage and furnishings, with a heart in lights on the back wall.
Shape QuizFittings();

}  // namespace vow::quiz
