#pragma once

#include <string>

namespace vow {

class CatGuide;
class Object;
struct Desk;

/// The hints to approve, to sign and to finish, for a first couple who must be approved. They count their time from
/// when `queue`, an unmoved object, is shown.
void AddSigningLesson(Object& queue, const Desk& desk, const CatGuide& guide);

/// Leads the player to approve the first couple of a three-couple hall, with `tip` from the guide.
void AddFirstCoupleLesson(Object& queue, const Desk& desk, const CatGuide& guide, std::string tip);

}  // namespace vow
