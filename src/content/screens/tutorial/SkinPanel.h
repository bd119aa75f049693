#pragma once

namespace vow {

class Object;
class TutorialLevelClothPart;
struct Figure;

/// A row of free looks along the bottom of the screen, which `heroine` tries on. It is revealed when its hidden
/// object is shown. The caller links the two cut-scenes.
TutorialLevelClothPart& AddSkinPanel(Object& parent, const Figure& heroine);

}  // namespace vow
