#pragma once

#include "content/kit/figure/Figure.h"

namespace vow {

class AudioSource;

/// The officiant, in what the player has chosen for her. Her root has a MainCharacterAppearance, and her `hair` and
/// `outfit` hold all those of the closet.
Figure BuildHeroine(Object& parent, Vec3 position = {}, float yaw = 0);

/// The heroine on a date, as the date closet dresses her: her root has a Date_MainCharacterAppearance, and her `hair`
/// and `outfit` hold all those of her everyday closet, by the same indices.
Figure BuildDateHeroine(Object& parent, Vec3 position = {}, float yaw = 0);

/// Makes her a musician: while idle in the harp or guitar costume she plays it, in place of the scene's `music`.
void LetHerPlay(const Figure& heroine, AudioSource& music);

/// Her description with the closet's choice as it is saved now, for a portrait.
Person DressedHeroine();

}  // namespace vow
