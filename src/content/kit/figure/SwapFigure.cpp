/*
 * Builds one figure from several whole bodies and a set of heads, then keeps what shows of it
 * consistent. BuildSwapFigure puts every body on one root with one shared animator, and hangs all
 * the heads on a single holder. Callers swap parts just by showing and hiding objects.
 * SwapFigureParts reads those flags in its late update, takes the first build that shows, gives
 * the animator that build's clips and moves the holder onto its head.
 */
#include "content/kit/figure/SwapFigure.h"

#include "content/kit/figure/Face.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Poser.h"

namespace vow {
namespace {

/// Keeps what shows of the figure in step with which of its parts are shown.
class SwapFigureParts : public Component {
 public:
  Ref<Animator> animator;
  Ref<Object> heads;  ///< Holds every head; it rides on the build that shows.
  std::vector<Ref<Face>> faces;
  std::vector<SwapFigure::BuildParts> builds;
  std::vector<SharedClips> ownClips;  ///< By build.

 private:
  void OnStart() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    const SwapFigure::BuildParts* shown = nullptr;
    for (std::size_t index = 0; index < builds.size(); ++index) {
      const SwapFigure::BuildParts& build = builds[index];
      const bool dressed = std::ranges::any_of(build.outfits, [](const Ref<Object>& it) { return it->IsShown(); });
      build.rig.root->SetActive(dressed || build.bare->IsShown());
      // Only the renderer goes off under an outfit. The bare body's shown flag stays as the caller
      // left it, because it helps to decide whether the build shows at all.
      build.bare->Get<MeshRenderer>().SetEnabled(!dressed);
      // The first build that shows wins, but the loop goes on so that later builds still get their
      // root and bare body updated.
      if (shown || !build.rig.root->IsShown()) continue;
      shown = &build;
      animator->SetOverrides(ownClips[index]);
    }
    if (!shown) return;
    if (heads->Parent() != shown->rig.head.Get()) {
      heads->SetParent(shown->rig.head.Get());
      heads->SetLocalPosition({});
      heads->SetLocalRotation({});
      heads->SetLocalScale(1);
    }
    // Hidden heads get the expression too, so a head that is swapped in already wears the current
    // one.
    for (const Ref<Face>& face : faces) face->SetExpression(shown->rig.face->GetExpression());
  }
};

// Fills `parts` and leaves the head, its eyes and its hairs hidden. `wearer` is a temporary figure
// with just a person and a head, for the accessory and hair calls to work on.
Object& AddHead(Object& holder, const SwapFigureLook& look, const SwapHeadLook& head, SwapFigure::HeadParts& parts) {
  Object& object = holder.AddChild("head");
  Figure wearer;
  wearer.person = {.name = look.name, .skin = look.skin, .face = head.face};
  if (!head.hairs.empty()) wearer.person.hair = head.hairs.front();
  wearer.head = object;
  object.Add<Face>(wearer.person);
  if (head.eyes) {
    parts.eyes = AddAccessory(wearer, *head.eyes);
    parts.eyes->Hide();
  }
  for (const Hair& hair : head.hairs) {
    parts.hairs.emplace_back(AddHair(wearer, hair));
    parts.hairs.back()->Hide();
  }
  object.Hide();
  return object;
}

}  // namespace

// `look` needs at least one build and one head, as the first of each is taken without a check.
SwapFigure BuildSwapFigure(Object& parent, const SwapFigureLook& look, Vec3 position, float yaw) {
  Object& root = parent.AddChild(look.name, position, {0, yaw, 0});
  auto& animator = root.Add<Animator>(AllGestures());
  animator.SetRest("Stand");
  SwapFigure swap;
  auto& parts = root.Add<SwapFigureParts>();
  parts.animator = animator;

  for (const SwapBuildLook& build : look.builds) {
    const Person person{.name = look.name, .build = build.build, .skin = look.skin, .outfit = build.bare};
    SwapFigure::BuildParts made{.rig = BuildFigure(root, person, {}, 0, &animator)};
    // The shared heads bring their own faces and hairs. The body's face is disabled but kept, as
    // its expression is what the heads copy.
    made.rig.face->SetEnabled(false);
    made.rig.hair->Hide();
    made.bare = made.rig.outfit;
    for (const Outfit& outfit : build.outfits) {
      made.outfits.emplace_back(AddOutfit(made.rig, outfit));
      made.outfits.back()->Hide();
    }
    // True for the first build alone, since the push into `swap.builds` comes later in the loop.
    made.bare->SetActive(swap.builds.empty());
    made.rig.root->SetActive(swap.builds.empty());
    swap.builds.push_back(made);
    parts.builds.push_back(made);
    // A build without clips still adds an empty entry, because `ownClips` is read by the build's
    // index.
    parts.ownClips.push_back(build.ownClips.empty() ? SharedClips() : Recast(build.ownClips));
  }

  Object& holder = swap.builds.front().rig.head->AddChild("heads");
  parts.heads = holder;
  for (const SwapHeadLook& head : look.heads) {
    SwapFigure::HeadParts made;
    made.head = AddHead(holder, look, head, made);
    parts.faces.emplace_back(made.head->Get<Face>());
    swap.heads.push_back(made);
  }
  swap.heads.front().head->Show();
  if (swap.heads.front().eyes) swap.heads.front().eyes->Show();

  // Starts from the first body, then takes the shared root, animator, holder and face. Hair and
  // outfit are emptied, as no single one stands for the whole figure.
  const Figure& first = swap.builds.front().rig;
  swap.figure = first;
  swap.figure.root = root;
  swap.figure.animator = animator;
  swap.figure.head = holder;
  swap.figure.face = parts.faces.front();
  swap.figure.hair = {};
  swap.figure.outfit = {};
  return swap;
}

}  // namespace vow
