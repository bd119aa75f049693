#pragma once

#include <optional>
#include <string>

#include "content/kit/widgets/Styles.h"
#include "engine/scene/Behaviour.h"

namespace vow {

class Image;

/// A lottery card, 1.08 by 0.9 metres and facing -z, whose foil is rubbed off to show three of its symbol.
class ScratchCard : public Behaviour {
 public:
  Ref<Image> foil;
  Texture silver;      ///< The foil's picture.
  Ref<Object> points;  ///< The parent of the hidden points. It starts hidden, so that a touch finds the card itself.

  /// Rubs the foil off at a point in the world, and on the way there from the last of the same stroke.
  void Rub(Vec3 point, bool newStroke);
  /// Blows away what is left of the foil.
  void Reveal();

 private:
  std::optional<Vec2> last_;  ///< In texels.
};

ScratchCard& AddScratchCard(Object& parent, const std::string& title, const std::string& symbol, const Hue& hue);

/// One stamp of the finger on a card. It goes into the foil's picture and then removes itself, so that no amount of
/// scratching adds to the scene.
Object& AddScratchStamp(Object& card);

}  // namespace vow
