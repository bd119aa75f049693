/*
 * Adds the talking cycles, one for each temper, and a few silent or closing ones beside them. Each
 * starts from a base pose that sets the mouth going and the face, and its steps change the arms,
 * head and chest. None owns the legs, so a figure can talk while it walks or sits; Poser then
 * drops the small shifts of hips and feet that some of them make.
 */
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Vocabulary.h"

namespace vow {

using namespace arm;
using namespace mood;

void AddTalks(ClipSet& set) {
  const auto add = [&](const char* name, float beat, const std::vector<Pose>& poses) {
    AddCycle(set, name, beat, 3, poses);
  };
  const Pose talk = Pose().Talking().Looking(kWarm);
  const Pose keen = talk.Looking(kKeen);
  // Arms count x outward, so the same shift raises either hand and moves it away from the body.
  const Vec3 lift{0.02f, 0.08f, 0};

  // The head dips as a hand is offered and rises as it opens, with pitches of 3, -5, 4, -4, 4 and
  // -3, so the nods fall on the beat.
  add("Talk", 0.5f,
      {talk.Right(kOffering).Head(3, 4, -4).Chest(2, -4), keen.Right(kSpread.Moved(lift)).Head(-5, 0, -6).Chest(-2, 3),
       talk.Right(kOffering).Head(4, -3, 0).Chest(3), keen.Both(kSpread).Head(-4, 0, 5).Chest(-3),
       talk.Both(kOffering).Head(4, 3, 5).Chest(3, 4), talk.Right(kOffering.Moved(lift)).Head(-3, 5, 0)});

  const Pose heartfelt = talk.Left(kOnHeart);
  add("Talk1", 0.55f,
      {heartfelt.Right(kOffering).Head(4, 0, 7).Chest(3),
       heartfelt.Right(kSpread.Moved(lift)).Head(-6, 5, -4).Chest(-3, 5), heartfelt.Right(kOffering).Head(2, -3, 3),
       heartfelt.Right(kSpread).Head(-4, 0, 9).Looking(kContent)});

  const Pose lecture = keen.Left(kOnHip).Hips({-0.015f, 0, 0});
  const Pose point = lecture.Right(kFingerUp.Moved({0.03f, 0.06f, -0.03f})).Head(-5, 0, 5).Chest(-2);
  // From `point` to here the finger comes down by 0.12 and forward by 0.09 while the head goes
  // from -5 to 5, which hammers the word home.
  const Pose stress = lecture.Right(kFingerUp.Moved({-0.02f, -0.06f, 0.06f})).Head(5, 0, 2).Chest(4);
  add("Talk2", 0.36f, {point, stress, point, stress, lecture.Right(kSpread).Head(-3, 6, -6), lecture.Right(kOffering)});

  add("Talk3", 0.5f,
      {talk.Both(kOffering.Moved({-0.1f, 0, 0.02f})).Head(5).Chest(4),
       keen.Both(kSpread.Moved(lift)).Head(-7, 0, 6).Chest(-4), talk.Both(kOffering).Head(3, 6).Chest(2, 8),
       keen.Both(kRaised).Head(-5, -4, -6).Chest(-3, -5)});

  const Pose glad = talk.Looking(kJoy);
  // The clasped hands look the same mirrored, so only the lean changes sides: the head's roll goes
  // from 9 to -9.
  const Pose bob = glad.Both(kClasped).Head(2, 0, 9).Chest(2, 0, 4).Hips({0, -0.025f, 0});
  add("HappyTalk", 0.38f, {bob, keen.Both(kRaised).Head(-7), bob.Mirrored(), glad.Both(kSpread.Moved(lift)).Head(-7)});

  const Pose low = talk.Looking(kSad);
  add("SadTalk", 0.75f,
      {low.Both(kOnHeart.Moved({0.02f, -0.04f, 0})).Head(10, 8, 5).Chest(6),
       low.Both(kOffering).Head(0, 0, -6).Chest(3), low.Left(kOnHeart).Right(kAtEye).Head(8, 6, -6).Chest(6),
       low.Left(kOnHeart).Head(12, -8).Chest(7)});

  // Answers that she likes, with a nod, and answers that she does not, with a shake of the head.
  const Pose pleased = glad.Left(kOnHeart);
  // Only the pitch swings, between -6 and 8, with yaw at 0: a nod. TalkF holds the pitch at 4 or 8
  // and swings the yaw instead.
  add("TalkT", 0.3f,
      {pleased.Right(kOffering).Head(-6, 0, 5), pleased.Right(kSpread.Moved(lift)).Head(8, 0, 5),
       pleased.Right(kOffering).Head(-6, 0, -4), pleased.Right(kFingerUp).Head(8, 0, -4)});
  const Pose let = talk.Looking(kWorried).Left(kOnHip);
  add("TalkF", 0.3f,
      {let.Right(kSpread).Head(4, 14).Chest(3), let.Right(kSpread.Moved(lift)).Head(4, -14).Chest(3),
       let.Right(kOnHead).Head(8, 12, 6).Looking(kSad), let.Right(kSpread).Head(4, -14)});

  // Feet with one argument sets both, and x is outward, so this widens the stance.
  const Pose cross = talk.Looking(kCross).Left(kOnHip).Feet({{0.04f, 0, 0}});
  add("AngryTalk", 0.25f,
      {cross.Right(kFingerUp).Chest(2, 4).Head(-4),
       cross.Right(kPointing).Chest(12, -10).Head(-5, 8).Looking(kShouting)});

  const Pose rant = talk.Looking(kShouting).Left(kFistUp).Right(kHigh.Shaped(kFist)).Chest(4, 0, 4).Head(-6, 8);
  // Both fists replace the raised ones, and Head without a yaw faces front again.
  const Pose slam = rant.Both(kFistDown).Chest(14).Head(-10).Hips({0, -0.04f, -0.02f});
  // Listing a pose again lengthens the cycle: four swings from side to side, then two slams.
  add("AngryTalk2", 0.24f, {rant, rant.Mirrored(), rant, rant.Mirrored(), slam, slam.Head(-10, -8)});

  const Pose proud = keen.Left(kOnHip).Chest(-6).Feet({{0.06f, 0, 0}});
  add("ApproveTalk", 0.5f,
      {proud.Right(kOnHeart.Shaped(kFist)).Head(2), proud.Right(kHigh.Shaped(kFist)).Head(-6, 6, 5),
       proud.Right(kFistUp).Head(0, 0, 3), proud.Right({{0.3f, 0.9f, 0.26f}, kIn, HandShape::ThumbUp}).Looking(kWink)});

  // Dusts off the hands, and waves the matter away.
  const Pose smug = talk.Looking(kSly).Head(-5, 0, 4);
  const Arm flat{{0.06f, 0.8f, 0.23f}, kIn};
  // One hand is at 0.86 and the other at 0.75. The mirror image swaps them, so the palms brush
  // past each other by 0.11.
  const Pose dust = smug.Left(flat.Moved({0, 0.06f, 0})).Right(flat.Moved({0, -0.05f, 0}));
  const Pose away = smug.Left(kOnHip).Right(kRaised).Head(-8, -16, 4).Chest(-4);
  add("Done", 0.3f,
      {dust, dust.Mirrored(), dust, dust.Mirrored(), away, away.Right(kSpread), away, away.Right(kSpread)});

  // The right fist keeps this place in both photo clips; only the left arm, chest, head and face
  // change.
  const Pose photo = Pose().Right({{0.3f, 0.97f, 0.27f}, kIn, kFist, {0, 0.2f, 0.6f}, kElbowDown}).Left(kOnHip);
  AddCycle(set, "PhotoIdle", 1.2f, 2.4f, {photo.Looking(kUnmoved).Head(0, 0, 4), photo.Looking(kCross).Head(2, 6, 0)});
  // Talking is added here, as the idle clip keeps the mouth still.
  const Pose accuse = photo.Talking().Looking(kCross);
  add("PhotoTalk", 0.4f,
      {accuse.Left(kOffering).Head(4, 8).Chest(4), accuse.Left(kSpread.Moved(lift)).Head(-4, -3, 5)});
}

}  // namespace vow
