/*
 * Hangs every piece of the skin shop on the heroine, by layer and index, and hands the lists to a
 * CharacterCustomize on her root, which then loads the saved choice. Costume parts that would
 * clash watch those lists and hide themselves.
 */
#include "content/cast/SkinLayers.h"

#include "content/kit/modelling/Model.h"
#include "content/props/Finery.h"
#include "game/wardrobe/shops/Customize.h"

namespace vow {
namespace {

// Rows follow SkinLayer and columns are the saved indices, so neither may be reordered. The two
// flags are `circles`, then `wings`.
constexpr std::array<std::array<SkinPiece, 6>, 3> kPieces{{
    {{{"Just hair"},
      {"Butterflies", finery::Butterflies},
      {"Rose crown", finery::RoseCrown},
      {"Bunny ears", finery::BunnyBand},
      {"Star halo", finery::StarHalo},
      {"Heart tiara", finery::HeartTiara}}},
    {{{"No wrap"},
      {"Feather boa", finery::FeatherBoa},
      {"Petal collar", finery::PetalCollar},
      {"Snow capelet", finery::Capelet},
      {"Starry cloak", finery::StarryCloak},
      {"Royal mantle", finery::RoyalMantle}}},
    {{{"No frills"},
      {"Balloons", finery::HeartBalloons},
      {"Stardust", finery::Stardust, true},
      {"Fairy wings", finery::FairyWings, false, true},
      {"Doves", finery::Doves, true},
      {"Angel wings", finery::AngelWings, false, true}}},
}};

// Scaled by the frame's time, so the speed doesn't depend on the frame rate.
class Circling : public Component {
  void OnUpdate() override { GetObject().Rotate({0, 50 * Time().delta, 0}); }
};

// Checks each frame, so the worn part comes back as soon as nothing covers it.
class GivingWay : public Component {
 public:
  Ref<Object> heroine;
  Ref<Object> worn;

 private:
  void OnLateUpdate() override {
    const auto& customize = heroine->Get<CharacterCustomize>();
    bool covered = false;
    // Starts at 1 because index 0 is the empty choice. One index walks both lists, so they must be
    // equally long. Among the accessories only the wings count: balloons leave a cape showing,
    // fairy wings hide it.
    for (size_t index = 1; index < customize.outfits.size(); ++index) {
      covered |= customize.outfits[index]->IsShown();
      covered |= customize.accessories[index]->IsShown() && PiecesOf(SkinLayer::Accessory)[index].wings;
    }
    worn->SetActive(!covered);
  }
};

}  // namespace

const std::array<SkinPiece, 6>& PiecesOf(SkinLayer layer) { return kPieces[int(layer)]; }

Object& AddSkinPiece(const Figure& heroine, SkinLayer layer, int index) {
  const SkinPiece& piece = At(PiecesOf(layer), index);
  // An empty object holds the place, keeping list positions equal to piece indices.
  if (!piece.shape) return heroine.root->AddChild("no finery");
  const std::string key = std::string("finery ") + piece.name;
  if (layer == SkinLayer::HairPiece) return AddModel(*heroine.head, key, piece.shape);
  if (!piece.circles)
    return AddModel(heroine.At(Joint::Chest), key, piece.shape, -heroine.body->rig.Rest(Joint::Chest));
  // Hung from the body, not the chest, so it turns about her without following her upper body.
  Object& ring = AddModel(heroine.body->GetObject(), key, piece.shape);
  ring.Add<Circling>();
  return ring;
}

void AddSkinLayers(const Figure& heroine) {
  const auto hang = [&](SkinLayer layer) {
    Objects pieces;
    for (int index = 0; index < std::ssize(PiecesOf(layer)); ++index) {
      pieces.emplace_back(AddSkinPiece(heroine, layer, index));
    }
    return pieces;
  };
  auto& customize = heroine.root->Add<CharacterCustomize>();
  customize.hairStyles = hang(SkinLayer::HairPiece);
  customize.outfits = hang(SkinLayer::Outerwear);
  customize.accessories = hang(SkinLayer::Accessory);
  // Already now, for a heroine who is only ever a portrait's hidden sitter.
  customize.LoadCharacterPrefs();
}

// The component goes on the parent, not on the object it switches off, so `worn` must already hang
// where it is to stay.
void GiveWayToSkinPieces(const Figure& heroine, Object& worn) {
  auto& givingWay = worn.Parent()->Add<GivingWay>();
  givingWay.heroine = heroine.root;
  givingWay.worn = worn;
}

// Sets the scale outright, so repeated calls don't add up: from afro to bob it goes from 1.27 back
// to 1. AddSkinLayers must have run.
void FitHairPieces(const Object& heroineRoot, HairStyle style) {
  const float size = style == HairStyle::Afro ? 1.27f : style == HairStyle::Curly ? 1.08f : 1;
  for (const Ref<Object>& piece : heroineRoot.Get<CharacterCustomize>().hairStyles) piece->SetLocalScale(size);
}

}  // namespace vow
