/*
 * Puts up house adverts for a few invented businesses: a full-screen poster with a countdown, and
 * a thin banner strip. A serial number picks the business from a fixed table, and its row supplies
 * the words, colours and picture. Open builds the poster and keeps hold of the parts that move,
 * which ShowCountdown then updates until Close destroys the whole screen; ShowBanner and
 * HideBanner are a separate pair with a root of their own. Both roots hang from the engine's
 * persistent scene, so a change of scene does not take them away.
 */
#include "content/screens/Adverts.h"

#include "content/cast/Cast.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/BlotSilhouette.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Props.h"
#include "platform/AdPresenter.h"

namespace vow {
namespace {

struct Business {
  const char* name;
  const char* slogan;
  const char* offer;  ///< On the sticker.
  const char* praise;
  const char* emoji;
  Hue hue;
  Texture (*picture)(Object& owner);
};

// A serial is turned into an index here, so moving, adding or removing a row changes which
// business a given serial shows. The pictures are functions, so a portrait is made only when a
// poster needs it and belongs to the owner passed in. The emoji is used by the banner alone.
constexpr Business kBusinesses[] = {
    {"Tiers of Joy", "Cakes worth crying over", "Free\ncherry!", "I only came for the cake. And I was the groom.", "🍰",
     hue::kPink, [](Object& owner) { return PortraitOf(owner, "cake", props::Cake); }},
    {"Ring-a-Ding", "Big stones for small fingers", "Extra\nshiny!", "Ships have started steering by my hand.", "💎",
     hue::kBlue, [](Object& owner) { return PortraitOf(owner, "ring", [] { return props::Ring(); }); }},
    {"Toss & Blossom", "Bouquets that fly straight", "Soft\nlanding!", "Caught three this year. No bruises!", "🌷",
     hue::kTeal, [](Object& owner) { return PortraitOf(owner, "bouquet", [] { return props::Bouquet(); }); }},
    {"Frill Seekers", "Gowns with room for dessert", "Has\npockets!", "I twirled so long that I missed the vows.", "👗",
     hue::kPurple, [](Object& owner) { return PortraitOf(owner, cast::Bride(), Framing::Full, "Happy"); }},
    {"Not a Toaster", "Gifts they won't give back", "Bow\nincluded!", "At last! We already have eleven.", "🎁",
     hue::kGold, [](Object& owner) { return PortraitOf(owner, "gift", [] { return props::GiftBox(); }); }},
    {"Warm Feet & Sons", "Suits for nervous grooms", "Free\nsocks!", "Too tight to run away in. Perfect.", "🎩",
     hue::kRed, [](Object& owner) { return PortraitOf(owner, cast::Groom(), Framing::Full, "Wave"); }},
};

// Wraps round the table, so serials may grow without limit: with six rows, serial 7 gives index 1.
// A negative serial also stays in range because of the unsigned cast, but does not count back from
// the end: -1 gives index 3, not 5.
const Business& BusinessFor(int serial) { return kBusinesses[std::size_t(serial) % std::size(kBusinesses)]; }

// Hangs from the persistent root and not from the current scene, so whoever calls this must
// destroy the screen in the end.
Object& AddLastingScreen(std::string name, UiLayer layer) {
  return AddScreen(TheEngine().PersistentScene().Root(), std::move(name), layer);
}

/// Returns the sunburst, to be turned.
Object& AddShowpiece(Object& poster, const Business& business) {
  Image& rays = AddImage(poster, "rays", SilhouetteOf([] { return Blot::Star({}, 0.95f, 16, 0.62f); }),
                         AtCentre(0, 90, Vec2(1180)));
  rays.color = kWhite.WithAlpha(0.3f);
  AddImage(
      poster, "plate",
      style::Chip({Lerp(business.hue.top, kWhite, 0.6f), business.hue.top, business.hue.lip, business.hue.outline}),
      AtCentre(0, 90, Vec2(660)));
  Object& piece = AddImage(poster, "piece", business.picture(poster), AtCentre(0, 100, Vec2(600))).GetObject();
  piece.Add<PopIn>().sound = sfx::Sparkle();

  const Silhouette seal = SilhouetteOf([] { return Blot::Star({}, 0.84f, 14, 0.84f); });
  // Both layers are cut from the same distance function, so a change to the star's shape changes
  // the backing and the seal together.
  const Picture paper{{.source = Silhouette{seal.distance, 0.07f}}, {.source = seal, .color = hue::kGreen.bottom}};
  Object& sticker = AddImage(poster, "sticker", paper, AtCentre(330, -150, Vec2(340))).GetObject();
  sticker.SetLocalEuler({0, 0, 12});
  // A child of the sticker, so it tilts by the same 12 degrees.
  AddTitle(sticker, business.offer, Filling({55, 90}), 54, hue::kGreen);
  return rays.GetObject();
}

void AddCopy(Object& poster, const Business& business) {
  AddTitle(poster, business.name, AtCentre(0, 660, {1000, 220}), 150, business.hue).font = Font::Script;
  AddTitle(poster, business.slogan, AtCentre(0, 520), 60, business.hue);
  Object& review = AddImage(poster, "review", style::Card(), AtCentre(0, -530, {880, 280})).GetObject();
  AddLabel(review, "⭐⭐⭐⭐⭐", AtTop(0, 66), 58);
  AddLabel(review, fmt::format("\"{}\"", business.praise), AtBottom(0, 100, {780, 140}), 50);
}

class Adverts : public AdPresenter {
 public:
  void Open(const HouseAdvert& advert) override {
    const Business& business = BusinessFor(advert.serial);
    // Kept for ShowCountdown, which divides by it, so it must be set before the call at the end of
    // Open and must be above zero.
    seconds_ = advert.seconds;
    screen_ = AddLastingScreen("advert", UiLayer::Adverts);
    Object& poster = AddImage(*screen_, "poster", style::Gradient(business.hue.top, business.hue.bottom)).GetObject();
    // The whole poster answers to a click. The close button hangs from the screen instead, so it
    // is not part of the poster's button.
    poster.Add<Button>().onClick.Add(advert.click);
    rays_ = AddShowpiece(poster, business);
    AddCopy(poster, business);

    AddTitle(*screen_, "Advert", AtTop(0, 90), 44, business.hue);
    const Bar ring = AddRing(*screen_, "countdown", {.anchor = anchor::kTopLeft, .at = {100, -90}, .size = Vec2(120)});
    ring_ = ring.fill;
    count_ = AddTitle(*ring.root, "", Filling(), 52);
    AddRoundButton(*screen_, "Close advert", icon::Cross(), hue::kGrey,
                   {.anchor = anchor::kTopRight, .at = {-100, -90}, .size = Vec2(104)}, advert.close);
    if (advert.format == AdFormat::Rewarded) {
      AddTitle(*screen_, "🎁 Watch to the end for your reward", AtBottom(0, 130), 50, business.hue);
    }
    // Fills in the count, the ring and the angle of the rays at once, so the advert does not wait
    // for the first outside call to look right.
    ShowCountdown(seconds_);
  }

  // Everything is worked out from the time left, with no clock kept here, so the caller sets the
  // pace. With 3.2 of 5 seconds left the ring is 0.36 full, the count reads 4 and the rays stand
  // at 44.8 degrees. Rounding up means that 0 appears only when no time is left.
  void ShowCountdown(float secondsLeft) override {
    ring_->fillAmount = 1 - secondsLeft / seconds_;
    count_->text = std::to_string(int(std::ceil(secondsLeft)));
    rays_->SetLocalEuler({0, 0, secondsLeft * 14});
  }

  // The poster, ring and count go with their root, so ShowCountdown must not be called again until
  // the next Open.
  void Close() override { screen_->Destroy(); }

  /// It stays from scene to scene, so it is a strip below the lowest button, and behind everything else.
  void ShowBanner(int serial, Color background) override {
    const Business& business = BusinessFor(serial);
    banner_ = AddLastingScreen("banner advert", UiLayer::Bubbles);
    Object& strip = AddImage(*banner_, "strip", style::Flat(background), AtBottom(0, 25, {1080, 50})).GetObject();
    AddImage(strip, "face", style::Gradient(business.hue.top, business.hue.bottom), Filling({0, 2}));
    AddTitle(strip, fmt::format("Ad · {} {} · {}", business.emoji, business.name, business.slogan), Filling({20, 0}),
             34, business.hue);
  }

  // Needs a banner put up by ShowBanner. An open poster is left alone.
  void HideBanner() override { banner_->Destroy(); }

 private:
  // This and the next three are set by Open and are of use only until Close.
  Ref<Object> screen_;
  Ref<Object> rays_;
  Ref<Image> ring_;
  Ref<Text> count_;
  // The advert's full length; ShowCountdown is told only what is left of it.
  float seconds_ = 0;
  Ref<Object> banner_;
};

}  // namespace

// The engine takes ownership, and knows the object only as an AdPresenter.
void InstallAdverts() { TheEngine().Install<AdPresenter>(std::make_unique<Adverts>()); }

}  // namespace vow
