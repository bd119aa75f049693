#pragma once

#include <functional>
#include <vector>

#include "content/kit/modelling/Shape.h"
#include "content/kit/painting/Palette.h"

// Props are life-size, stand on the origin and show their front to -z, unless they say otherwise.
namespace vow::props {

std::vector<Color> WeddingColors();

/// A head of radius 1 around the origin, facing up.
Shape Rose(Color color = palette::kRose);
/// A head of radius 1 around the origin, facing up.
Shape Daisy(Color color = kWhite);
/// 1 long, growing up from the origin.
Shape Leaf(Color color = palette::kLeaf);
Shape LongRose(Color color = palette::kRose);
/// A dome of roses with a collar of leaves, around the origin.
Shape Posy(float radius, int roses = 9, const std::vector<Color>& colors = WeddingColors());
/// Held at the origin.
Shape Bouquet(const std::vector<Color>& colors = WeddingColors());
/// Roses of radius `size` and their leaves along `path(0 to 1)`, facing -z.
Shape Garland(const std::function<Vec3(float)>& path, int roses, float size,
              const std::vector<Color>& colors = WeddingColors());

Shape FlowerUrn(Color urn = palette::kCream);
Shape PottedPlant(Color pot = 0xF08A62);
Shape Bush(Color leaves = palette::kLeaf);
Shape Tree(Color leaves = palette::kLeaf);

}  // namespace vow::props
