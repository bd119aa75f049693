/*
 * Plays chosen ways of scenes 8 and 9, then checks which fabric index is saved and, for all but
 * one way, that the bride's cloth renderers wear it.
 */
#include <gmock/gmock.h>

#include "content/props/Fabrics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/craft/dress/SaveCloth.h"
#include "walkthroughs/Way.h"

// What the dress's ways leave behind, which a player sees only in the bride's cloth and on a later day.
namespace vow {
namespace {

const Way& WayNamed(int scene, std::string_view name) {
  const auto& ways = AllWays();
  const auto way =
      std::find_if(ways.begin(), ways.end(), [&](const Way& way) { return way.scene == scene && way.name == name; });
  // Throws, so that a renamed way fails the test instead of quietly dropping out of it.
  if (way == ways.end()) throw std::invalid_argument(std::string(name));
  return *way;
}

struct Sewn {
  int scene;
  const char* way;
  int fabric;
};

TEST(Dress, TheBrideWearsTheFabricChosenAndTheChoiceIsKept) {
  for (const Sewn& sewn : {Sewn{8, "hearts", 0}, Sewn{8, "second thoughts", 2}, Sewn{8, "never let go", 2},
                           Sewn{9, "marry both", 0}, Sewn{9, "refuse both", 2}}) {
    SCOPED_TRACE(sewn.way);
    const Way& way = WayNamed(sewn.scene, sewn.way);
    Playthrough game({.save = SaveFor(way), .seed = way.seed});
    // The way must have played through before the save and the scene are worth reading.
    ASSERT_EQ(PlayWay(way, game).failure, "");
    EXPECT_EQ(Prefs().GetInt("WomanDressMinigame"), sewn.fabric);
    // The cast makes this compare text; two plain char pointers would compare addresses. This way
    // is checked for its saved choice only.
    if (sewn.way == std::string_view("never let go")) continue;
    for (const Ref<MeshRenderer>& dress : Require<FabricWearer>().charClothRenderer) {
      EXPECT_EQ(dress->materials[1], Fabric(sewn.fabric));
    }
  }
}

}  // namespace
}  // namespace vow
