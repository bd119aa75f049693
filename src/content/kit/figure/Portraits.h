#pragma once

#include "content/kit/figure/Figure.h"
#include "content/kit/modelling/Model.h"

// Square pictures with a clear background, for tiles, posters, cards and photos. A Texture converts to a UI Picture.
// Each costs nothing until it is drawn, and lasts as long as `owner`, under which its sitter is hidden.
namespace vow {

enum class Framing { Face, Bust, Full, Outfit };

Texture PortraitOf(Object& owner, const Person& person, Framing framing = Framing::Bust,
                   std::string_view gesture = "Stand");

/// A figure that stands in the scene, as it is when first drawn and at each Texture::Retake.
Texture PortraitOf(const Figure& figure, Framing framing = Framing::Bust);

/// A prop, fitted to the picture and seen from its -z side after it is turned by `degrees`. `key` is as for Model.
Texture PortraitOf(Object& owner, const std::string& key, ShapeRecipe recipe, Vec3 degrees = {-15, 25, 0});

}  // namespace vow
