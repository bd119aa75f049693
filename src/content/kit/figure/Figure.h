#pragma once

#include "content/kit/figure/Body.h"
#include "content/kit/figure/Face.h"
#include "content/kit/figure/Person.h"

namespace vow {

class Animator;

/// Links to the parts of a built figure.
struct Figure {
  Person person;     ///< With the name and the voice.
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

  Object& At(Joint joint) const { return body->At(joint); }
  /// The parent for a prop in that hand.
  Object& Socket(Side side) const { return *sockets[int(side)]; }
};

Figure BuildFigure(Object& parent, const Person& person, Vec3 position = {}, float yaw = 0);

}  // namespace vow
