/*
 * Registers each listed sound as a clip whose lambda holds its own copy and renders on demand.
 */
#include "content/kit/sound/AllSounds.h"
#include "playtest/gallery/Gallery.h"

namespace vow {
namespace {

const GalleryWing wing([](Gallery& gallery) {
  for (const ListedSound& sound : AllSounds()) {
    gallery.sounds.emplace_back(sound.name, sound.clip.Length(), [clip = sound.clip] { return clip.Render(); });
  }
});

}  // namespace
}  // namespace vow
