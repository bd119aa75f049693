#pragma once

#include "player/Player.h"

// What a player does at the wedding hall's desk.
namespace vow::hall_steps {

/// Waits for the verdict buttons and reads the file: a couple with two bad traits or more is to be refused.
bool DeservesApproval(Player& player);

/// Signs the certificate once it takes ink, without pressing Done.
void Sign(Player& player);
void ApproveAndSign(Player& player);
void Reject(Player& player);
/// Waits for a refused couple's plea, and answers it.
void AnswerPlea(Player& player, bool relent);

// These read the file, give a verdict, and stand by it if the couple pleads.
void JudgeRightly(Player& player);
void JudgeWrongly(Player& player);

/// Presses Play, and checks when the visitor's two lines begin and when the couples come on.
void HearVisitor(Player& player, const char* first, const char* second, Vec3 seconds);

/// How many of the dots under the day banner show that mark.
int Marks(const std::string& mark);

}  // namespace vow::hall_steps
