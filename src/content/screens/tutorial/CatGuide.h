#pragma once

#include <string>
#include <vector>

#include "content/kit/widgets/Styles.h"
#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"

namespace vow {

class Animator;

struct GuidePage {
  /// A coloured chip that shows what the words are about.
  struct Sample {
    std::string label;
    Hue hue;
  };

  std::string text;
  std::vector<Sample> samples;   ///< None to two, side by side.
  std::string gesture = "Talk";  ///< One of the pet clips.
};

/// Coco the cat, who explains the game. She is seen only in a live portrait.
class CatGuide {
 public:
  /// `parent` is the scene's root or an unmoved object in it.
  explicit CatGuide(Object& parent);

  /// A shown screen that dims the game until its pages have been tapped through, and then runs `then`.
  Object& AddPages(const std::vector<GuidePage>& pages, Action then) const;
  /// A short word from her under the HUD. It starts hidden, pops when shown, and blocks no touch.
  Object& AddTip(Object& screen, std::string text) const;

 private:
  /// Has her say `text` each time that `object` is shown.
  void SpeakOnShow(Object& object, const std::string& text, const std::string& gesture) const;

  Ref<Object> parent_;
  Ref<Animator> cat_;
  Texture whole_, face_;
};

}  // namespace vow
