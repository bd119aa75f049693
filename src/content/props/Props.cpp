/*
 * Gathers the common props under their names, each with a recipe that builds it on demand.
 * AllProps lists callables and models nothing itself; a shape comes into being when a caller runs
 * its recipe. Most entries call a single prop function, while a few join parts that are modelled
 * separately, such as the sewing machine and its needle bar. Plants, keepsakes and furniture reach
 * the list through Props.h.
 */
#include "content/props/Props.h"

#include "content/props/Lakeside.h"
#include "content/props/Novelties.h"
#include "content/props/Policing.h"
#include "content/props/Riches.h"
#include "content/props/Science.h"
#include "content/props/Sewing.h"
#include "content/props/Spooky.h"

#include "content/props/Instruments.h"
#include "content/props/Space.h"

namespace vow {

// Returns a fresh vector on each call, in this fixed order. Declaring a prop in a header does not
// list it: LoveGun and HandWheel, for example, have no entry, and a new prop needs its own line
// here to appear.
std::vector<Prop> AllProps() {
  using namespace props;
  // Functions without parameters can be named directly. The others need a lambda even when each
  // parameter has a default, because a function pointer carries no default arguments: Rose on its
  // own would still ask for a Color.
  return {
      {"rose", [] { return Rose(); }},
      {"daisy", [] { return Daisy(); }},
      {"tulips", [] { return Tulips(); }},
      {"reeds", Reeds},
      {"water lilies", WaterLilies},
      {"swan", Swan},
      {"duckling", Duckling},
      {"sailboat", Sailboat},
      {"hot-air balloon", HotAirBalloon},
      {"question mark", QuestionMark},
      {"box of coins", BoxOfCoins},
      {"box lid", BoxLid},
      {"leaf", [] { return Leaf(); }},
      {"long rose", [] { return LongRose(); }},
      {"bouquet", [] { return Bouquet(); }},
      {"flower urn", [] { return FlowerUrn(); }},
      {"potted plant", [] { return PottedPlant(); }},
      {"bush", [] { return Bush(); }},
      {"tree", [] { return Tree(); }},
      {"heart", [] { return Heart(); }},
      {"star", [] { return Star(); }},
      {"gem", [] { return Gem(); }},
      {"bow", [] { return Bow(); }},
      {"ring", [] { return Ring(); }},
      {"coin", [] { return Coin(); }},
      {"gift box", [] { return GiftBox(); }},
      {"harp", Harp},
      {"guitar", Guitar},
      {"cake", [] { return Cake(); }},
      {"candle", [] { return Candle(); }},
      {"balloon", [] { return Balloon(); }},
      {"balloons", [] { return Balloons(); }},
      {"conical flask", [] { return ConicalFlask(); }},
      {"round flask", [] { return RoundFlask(); }},
      {"test tubes", [] { return TestTubes(); }},
      {"dial", [] { return Dial(); }},
      {"spark coil", [] { return SparkCoil(); }},
      {"chair", [] { return Chair(); }},
      {"handcuff", Handcuff},
      {"briefcase", Briefcase},
      {"cake evidence", CakeEvidence},
      {"desk lamp", DeskLamp},
      {"list pen", ListPen},
      {"violin", Violin},
      {"swag sack", SwagSack},
      {"candlestick", Candlestick},
      {"coin stacks", CoinStacks},
      {"gold heap", GoldHeap},
      {"flying saucer", FlyingSaucer},
      {"rocket", Rocket},
      {"ray gun", Blaster},
      {"ray bolt", Bolt},
      {"lottery stall", LotteryStall},
      {"long nose", [] { return LongNose(0xFAC8A2); }},
      {"sprig", Sprig},
      {"toy plinth", ToyPlinth},
      {"table", [] { return Table(); }},
      {"dining table", [] { return DiningTable(); }},
      {"bench", [] { return Bench(); }},
      {"spool", [] { return Spool(); }},
      {"pincushion", Pincushion},
      {"scissors", Scissors},
      {"dress form", DressForm},
      {"sewing machine", [] { return SewingMachine().Add(NeedleBar()); }},
      {"bat", [] { return BatWing().Mirror().Add(BatBody()); }},
      {"tomato juice", TomatoJuice},
      {"crystal ball",
       [] {
         // Move is called on the ball before Add joins the two, so the stand stays on the ground.
         return CrystalStand().Add(CrystalBall().Move({0, kCrystalHeight, 0}));
       }},
      {"lamp post", [] { return LampPost(); }},
      {"window", [] { return Window(); }},
      {"door", [] { return Door().Add(DoorFrame()); }},
      {"curtain", [] { return Curtain(2); }},
      {"swag", [] { return Swag(1.4f, 0.7f); }},
  };
}

}  // namespace vow
