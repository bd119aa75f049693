#pragma once

#include <vector>

#include "content/kit/modelling/Shape.h"

// What is made of fabric has it in material slot 1, unless it says otherwise.
namespace vow::workshop {

inline constexpr float kBackWall = 2.6f;
inline constexpr Vec3 kTableTop{0, 0.7f, -2.55f};  ///< Its middle.

/// All that is along the back wall, and the rug.
Shape Fittings();
/// With its mat and tools.
Shape WorkTable();
/// A roll, with a length of it pulled out toward -z.
Shape FabricBolt();
/// To put on a dress form.
Shape DisplayGown();

// The dress that is sewn lies flat, with the middle of its hem at the origin and its neck along +z.

/// The cut cloth, all in slot 0.
Shape CutCloth();
/// Pinned on the cloth, until the pieces cover it.
Shape PaperPattern();

struct DressPiece {
  Vec3 centre;
  Vec3 size;
  std::function<Shape()> shape;  ///< In its place on the dress.
};

/// In the order in which they are sewn.
std::vector<DressPiece> DressPieces();

}  // namespace vow::workshop
