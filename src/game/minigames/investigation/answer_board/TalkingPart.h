#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "game/core/shapes/Once.h"

namespace vow {

class Animator;
class AudioSource;
class CameraRig;

/// The answer board: the asker's first line, then three questions. For each the player picks the true or the false
/// answer, the officiant writes it, the board turns to show it, the asker reacts and the couple claps or boos. Only the
/// third answer decides the day. Build it disabled: the intro enables it.
class TalkingPart : public Behaviour {
 public:
  static constexpr int kQuestions = 3;
  // Seconds.
  static constexpr float kBeforeFirstTalk = 2, kFirstTalkSeconds = 4;
  static constexpr float kWriting = 3;  ///< From the press to the board's turn.
  static constexpr float kShowing = 2;  ///< The written answer, before the cut to the asker.
  static constexpr float kBeforeReaction = 0.5f;
  static constexpr float kReaction = 3.5f;
  static constexpr float kCrowd = 2;     ///< The couple's claps or boos.
  static constexpr float kEndDelay = 2;  ///< From the verdict to its panel.

  Ref<CameraRig> camBrain;
  Ref<Object> girlCam, coupleCam, charCam;  ///< On the asker, the couple and the officiant. Hidden but the asker's.
  Ref<Object> talkUI1, talkUI2, talkUI3;    ///< Each with a true and a false answer. Hidden.
  Ref<Object> firstTalk;
  Ref<Object> girlTalkT1, girlTalkF1, girlTalkT2, girlTalkF2, girlTalkT3, girlTalkF3;
  Ref<AudioSource> source;
  AudioClip defaultclip, t1clip, f1clip, t2clip, f2clip, t3clip, f3clip;
  Ref<Animator> girlAnimator, coupleMan, coupleWoman, mainCharacterAnim;
  Ref<Object> boardFrontFace, boardBackFace;                         ///< The back is shown between answers.
  Ref<Object> boardT1, boardF1, boardT2, boardF2, boardT3, boardF3;  ///< On the front face. Hidden.

  // The answer buttons.
  void TalkTrue1() { Answer(0, true); }
  void TalkFalse1() { Answer(0, false); }
  void TalkTrue2() { Answer(1, true); }
  void TalkFalse2() { Answer(1, false); }
  void TalkTrue3() { Answer(2, true); }
  void TalkFalse3() { Answer(2, false); }

  Routine FirstTalk();
  void ClipPlay(const AudioClip& clip);

  void CheckWiring(Wiring& wiring) const override;

 private:
  struct Reply {
    Ref<Object> board, bubble;
    const AudioClip* clip;
  };

  void OnStart() override;
  void Answer(int question, bool truth);
  Routine AnswerEvent(int question, bool truth);
  Reply ReplyTo(int question, bool truth) const;
  Ref<Object> Questions(int question) const;
  void Cut(Object& to);

  std::array<Once, kQuestions> answered_;
};

}  // namespace vow
