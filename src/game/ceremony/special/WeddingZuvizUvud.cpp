#include "game/ceremony/special/WeddingZuvizUvud.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/ceremony/WeddingPart.h"
#include "game/core/flow/GameManager.h"
#include "game/core/shapes/Staging.h"

namespace vow {

void WeddingZuvizUvud::Answer(Object& panel, Reply reply) {
  panel.Hide();
  StartRoutine((this->*reply)());
}

void WeddingZuvizUvud::Decide(Reply reply) {
  Answer(*narrativeUI3, reply);
  GameManager::instance->SpeedTimeEnd();
}

Routine WeddingZuvizUvud::Speak(const char* gesture, std::vector<Line> lines) {
  manAnim->SetBool(gesture, true);
  for (const Line& line : lines) {
    TalkSound(line.clip);
    co_await TalkLine(line.bubble).For(line.seconds);
  }
  manAnim->SetBool(gesture, false);
}

Routine WeddingZuvizUvud::ManStartAndWalk() {
  co_await Seconds(2);
  GameManager::instance->SpeedTimeButtonOpen();
  const std::vector<Line> lines{{manBubble1, clip1, 2.5f}, {manBubble2, clip2, 3.5f}, {manBubble3, clip3, 2.5f}};
  co_await Speak("Talk", lines);
  narrativeUI1->Show();
}

Routine WeddingZuvizUvud::CantMarry() {
  manAnim->SetTrigger("Sad");
  const std::vector<Line> lines{{manBubble4, clip4, 2.5f}, {manBubble5, clip5, 2}};
  co_await Speak("SadTalk", lines);
  narrativeUI2->Show();
}

Routine WeddingZuvizUvud::MeetHer() {
  manAnim->SetTrigger("Happy");
  const std::vector<Line> lines{{manBubble6, clip6, 2.5f}, {manBubble7, clip7, 2}};
  co_await Speak("HappyTalk", lines);
  narrativeUI2->Show();
}

Routine WeddingZuvizUvud::TalkHer() {
  manAnim->SetTrigger("Angry");
  co_await Seconds(2.5f);
  manAnim->SetTrigger("Happy");
  const std::vector<Line> lines{{manBubble8, clip8, 2.5f}};
  co_await Speak("HappyTalk", lines);
  narrativeUI3->Show();
}

Routine WeddingZuvizUvud::Freak() {
  manAnim->SetTrigger("Angry");
  const std::vector<Line> lines{{manBubble9, clip9, 2.5f}, {manBubble10, clip10, 2.5f}};
  co_await Speak("AngryTalk", lines);
  narrativeUI3->Show();
}

Routine WeddingZuvizUvud::Approve() {
  manAnim->SetTrigger("Happy");
  const std::vector<Line> lines{{manBubble11, clip11, 2}};
  co_await Speak("HappyTalk", lines);
  manAnim->SetTrigger("Kiss");
  co_await Seconds(4);
  Leave(true);
}

Routine WeddingZuvizUvud::Reject() {
  manAnim->SetTrigger("Angry");
  const std::vector<Line> lines{{manBubble12, clip12, 1}};
  co_await Speak("AngryTalk", lines);
  manAnim->SetTrigger("Throw");
  co_await Seconds(2);
  zuvizUvud->SetParent(nullptr);
  tween::Move(*zuvizUvud, zuvizuvudThrowPose->Position(), 1);
  co_await Seconds(2);
  Leave(false);
}

void WeddingZuvizUvud::Leave(bool married) {
  WalkOut(*man, *manAnim, *rightTransform, 2);

  WeddingPart& hall = *WeddingPart::instance;
  ++hall.coupleNum;
  if (married) ++hall.falseCount;
  hall.MoveCouple();
}

}  // namespace vow
