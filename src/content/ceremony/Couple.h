#pragma once

#include <functional>

#include "content/cast/Actor.h"
#include "content/cast/Roster.h"
#include "game/ceremony/CoupleController.h"
#include "game/ceremony/CoupleEvent.h"

namespace vow {

struct HallRoom;

/// A couple in the hall, she on the left of the screen and he on the right. Hearts, tears and the guests' reactions
/// follow their kissing and crying, whoever starts it.
struct Couple {
  Object& root;
  Object& scripts;  ///< Unmoved: the parent for their bubbles, choices, event objects and cut-scenes.
  Actor man, woman;
  CoupleController& controller;
  CoupleEvent& event;

  const Actor& BubbleSpeaker(Who who) const { return who == Who::Man ? man : woman; }

  /// Hands their arrival to a new T, whose object is shown as they start their 1.5 s walk to the desk.
  template <class T>
  T& OnArrival() const {
    return ArrivalObject().Add<T>();
  }
  /// Hands their approval to a new T, whose object is shown once the certificate is signed.
  template <class T>
  T& OnApproval() const {
    return ApprovalObject().Add<T>();
  }
  Object& ArrivalObject() const;
  Object& ApprovalObject() const;
};

/// Makes a partner under `root`, at `at`, in place of the one that the profile describes: for a man who was made.
using MakePartner = std::function<Figure(Object& root, Vec3 at)>;

/// At the judging spot, under the unmoved `parent`. Each speech of the profile that has lines becomes a talk; without
/// them the couple just kisses or cries. The profile still names and describes a man who is made by `man`.
Couple BuildCouple(const HallRoom& room, Object& parent, const CoupleProfile& profile, const MakePartner& man = {});

/// How long a line's bubble should stay to be read.
float ReadingSeconds(const std::string& line);

}  // namespace vow
