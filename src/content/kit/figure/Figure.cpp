#include "content/kit/figure/Figure.h"

#include "content/kit/gestures/Poser.h"

namespace vow {

Figure BuildFigure(Object& parent, const Person& person, Vec3 position, float yaw) {
  Figure figure{.person = person, .root = parent.AddChild(person.name, position, {0, yaw, 0})};
  Object& frame = figure.root->AddChild("Body");
  auto& body = frame.Add<Body>();
  figure.body = body;
  body.rig = RigFor(person.build, person.age, person.height);
  frame.SetLocalScale(body.rig.scale);
  for (int index = 0; index < kJointCount; ++index) {
    const auto joint = Joint(index);
    Object& above = joint == Joint::Hips ? frame : body.At(ParentOf(joint));
    body.joints[index] = above.AddChild(std::string(NameOf(joint)), body.rig.Offset(joint));
  }
  figure.head = body.At(Joint::Head).AddChild("Face", body.rig.headCentre - body.rig.Rest(Joint::Head));
  figure.head->SetLocalScale(body.rig.headRadius);
  figure.face = figure.head->Add<Face>();
  for (Side side : {Side::Left, Side::Right}) {
    figure.sockets[int(side)] =
        body.At(OnSide(Joint::HandL, side)).AddChild("Socket", {SignOf(side) * -0.03f, -0.06f, 0}, {90, 0, 0});
  }
  figure.animator = AnimateFigure(figure);
  return figure;
}

}  // namespace vow
