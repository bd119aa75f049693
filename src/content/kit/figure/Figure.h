#pragma once

#include "content/kit/figure/Body.h"
#include "content/kit/figure/Face.h"
#include "content/kit/figure/Person.h"

namespace vow {

class Animator;

/// Links to the parts of a built figure.
struct Figure {
  Person person;
  Voice voice;
  Ref<Object> root;  ///< Between the feet and not scaled: the object to move and turn.
  Ref<Body> body;
  Ref<Face> face;
  Ref<Animator> animator;  ///< On `root`.
  Ref<Object> head;        ///< At the centre of the head, and scaled so that the head's radius is 1.
  /// In each fist, by Side. With the forearm held forward and the thumb up, their axes are the figure's.
  std::array<Ref<Object>, 2> sockets;

  Ref<Object> hair;
  Ref<Object> outfit;                    ///< All that is below the head, so one outfit should always be shown.
  std::vector<Ref<Object>> accessories;  ///< In the order of the description.
  Ref<Object> held;                      ///< Empty when nothing is.
  Ref<Object> shadow;                    ///< The blob on the floor: hide it for a figure that is carried or flies.

  Object& At(Joint joint) const { return body->At(joint); }
  /// The parent for a prop in that hand.
  Object& Socket(Side side) const { return *sockets[int(side)]; }
};

/// `drivenBy` is another's animator that poses it, for one of several builds of the same man; else it has its own.
Figure BuildFigure(Object& parent, const Person& person, Vec3 position = {}, float yaw = 0,
                   Animator* drivenBy = nullptr);

// More things for a built figure to wear. Each is a new object, shown, with a MeshRenderer; a hidden one is never
// meshed. An outfit's fabric and an accessory's colour are in material slot 1, and hair is in slot 0.

/// It is pressed down if the figure's own description has a hat.
Object& AddHair(const Figure& figure, const Hair& hair);
Object& AddOutfit(const Figure& figure, const Outfit& outfit);
Object& AddAccessory(const Figure& figure, const Accessory& accessory);

/// A new child of a hand's socket that stays upright however the hand turns: for a drink, a torch, a sign.
Object& AddUprightGrip(const Figure& figure, Side side);

Voice VoiceOf(const Person& person);

}  // namespace vow
