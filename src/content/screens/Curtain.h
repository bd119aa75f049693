#pragma once

namespace vow {

class Animator;
class Object;

/// The fade between scenes and shots. It starts closed; "FadeOut" opens it and "FadeIn" closes it.
Animator& AddCurtain(Object& parent);

}  // namespace vow
