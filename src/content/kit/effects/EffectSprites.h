#pragma once

#include "engine/render/Texture.h"

// The pictures that particles wear. Those without a colour of their own are white, to be tinted.
namespace vow::sprite {

Texture Heart();
Texture Star();
Texture Sparkle();
Texture Drop();
Texture Cloud();
Texture Petal();
Texture Paper();
Texture Ring();
Texture Rays();

}  // namespace vow::sprite
