#pragma once

namespace vow {

class Object;

/// The front of the wedding hall and its garden, around a hall set with the same parent.
/// Returns the face of the blank signboard over the door, 2.7 by 0.6 m.
Object& AddForecourt(Object& parent);

}  // namespace vow
