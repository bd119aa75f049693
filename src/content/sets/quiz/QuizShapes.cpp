/*
 * Models the quiz show's stools, answer signs and stage. The heights and widths come from
 * constants that QuizStage.cpp also uses to place the couple and the sign faces, so the models and
 * what stands on them change together.
 */
#include "content/sets/quiz/QuizShapes.h"

#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Palette.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/props/Stage.h"

namespace vow::quiz {

using namespace palette;

// The seat's top is at props::kSeatHeight, the same value the sitting partner's pose is given.
Shape Stool(Color seat) {
  const float height = props::kSeatHeight;
  return Cylinder({0, height - 0.04f, 0}, {0, height, 0}, 0.24f, 18)
      .Paint(seat)
      .Add(Cylinder({0, 0, 0}, {0, height - 0.04f, 0}, 0.035f, 8).Paint(kGold, 1))
      .Add(Torus(0.16f, 0.018f, 16, 4).Paint(kGold, 1).Move({0, 0.16f, 0}))
      .Add(Cylinder({0, 0, 0}, {0, 0.02f, 0}, 0.2f, 14).Paint(kGold, 1));
}

/// A round sign on a pole, its face at the top facing -z.
Shape SignPost() {
  // The pole stands at z 0.09, behind the disc, so it doesn't show through the face. The disc's
  // front is at 0.03 and its radius is 0.28, enough for a picture 0.5 wide.
  return Cylinder({0, 0, 0.09f}, {0, kSignHeight, 0.09f}, 0.025f, 8)
      .Paint(kIron, 0.6f)
      .Add(Cylinder({0, 0, 0.09f}, {0, 0.02f, 0.09f}, 0.18f, 14).Paint(kIron, 0.6f))
      .Add(Cylinder({0, kSignHeight, 0.03f}, {0, kSignHeight, 0.06f}, kSignWidth * 0.56f, 24).Paint(kWhite))
      .Add(Torus(kSignWidth * 0.56f, 0.03f, 24, 6).Paint(kGold, 1).Turn({90, 0, 0}).Move({0, kSignHeight, 0.03f}));
}

namespace {

Shape Heart() { return Extrude(HeartOutline(0.36f, 40), 0.05f, 0.02f).Paint(0xFF4F7E, 1).Glow(0.8f); }

}  // namespace

Shape QuizFittings() {
  Shape stage;
  // Two steps: a wide base up to 0.01 below the top, and a slightly narrower, paler floor that
  // ends at kStageHeight.
  stage.Add(Cylinder({0, 0, -0.1f}, {0, kStageHeight - 0.01f, -0.1f}, 2, 40).Paint(0xFF9DBE))
      .Add(Cylinder({0, kStageHeight - 0.01f, -0.1f}, {0, kStageHeight, -0.1f}, 1.9f, 40).Paint(0xFFD9E6));
  stage.Add(props::Spotlight(), {-2.2f, 0, -0.8f}, {0, 35, 0}).Add(props::Spotlight(), {2.2f, 0, -0.8f}, {0, -35, 0});
  stage.Add(props::MarqueeSign(Heart(), {1.1f, 1}), {0, 2.8f, kBackWall - 0.05f});
  stage.Add(props::PottedPlant(0xFF8FB4), {-1.9f, 0, 1}, {}, 1.2f)
      .Add(props::PottedPlant(0x6CC6FA), {1.9f, 0, 1}, {}, 1.2f);
  return stage;
}

}  // namespace vow::quiz
