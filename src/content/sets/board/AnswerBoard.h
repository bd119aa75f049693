#pragma once

#include <array>
#include <string>

#include "content/kit/figure/Person.h"
#include "game/minigames/investigation/answer_board/TalkingPart.h"

namespace vow {

class CameraRig;

struct BoardQuestion {
  std::string question;
  std::string trueAnswer, falseAnswer;  ///< Also the buttons' names, so all six differ.
  std::string trueReply, falseReply;    ///< The asker's.
  bool trueFirst = true;                ///< Which button is on the left.
};

struct BoardScript {
  Person asker;
  Person man, woman;  ///< The couple who watch.
  std::string firstLine;
  std::array<BoardQuestion, TalkingPart::kQuestions> questions;
};

struct BoardRoom {
  TalkingPart& board;  ///< Disabled.
  Object& overview;    ///< The camera that the room opens on. Hidden.
};

/// The room with the officiant at her flip board, the asker and the couple who watch, under `minigame`, which should
/// be hidden until the intro shows it.
BoardRoom AddAnswerBoard(Object& minigame, CameraRig& rig, const BoardScript& script);

}  // namespace vow
