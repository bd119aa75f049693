/*
 * Holds the script for dating five suitors, each with a figure, a short profile and two dates. A
 * date is an opening line and two questions, and an answer holds a label, the words said, the
 * suitor's reply and the index of the next question, or kEnds. All ten dates have one shape: two
 * answers to the first question lead on and the third ends the date, while both answers to the
 * second question end it. Suitors puts the five into one list on first use and hands out a
 * reference to it.
 */
#include "content/cast/stories/Suitors.h"

#include "content/cast/RestingFaces.h"

namespace vow::cast {
namespace {

using A = DateAnswer;

Suitor Leo() {
  // Answers and outfits are filled by position. The two empty braces in the outfit hold the places
  // of the second and third colours, so that 0x5A6FA8 lands in the fourth; without them it would
  // become the second. In the same way, an answer that sets the sixth value has to write out false
  // for the fifth.
  return {
      .person = {.name = "Leo",
                 .skin = skin::kPeach,
                 .face = {.iris = 0x6A8A3A, .freckles = true, .rest = kGentle},
                 .hair = {HairStyle::Curly, hair::kChestnut},
                 .outfit = {Garment::Sweater, 0xF2B04A, {}, {}, 0x5A6FA8}},
      .age = 29,
      .blurb = "Bakes bread at dawn. Will share the crusts. 🥐",
      .about = "Leo owns the bakery on the corner. He names his loaves and says goodnight to them.",
      .first = {.opening = "I brought you a croissant. Is that too much for a first date?",
                .questions = {{
                                  A{"It's perfect!", "It's perfect! Is it still warm?",
                                    "Baked it at five this morning. So... what makes you smile?", 1},
                                  A{"Two would be better", "Honestly? Two would be better.",
                                    "Ha! A woman who knows her pastry. What makes you smile?", 1},
                                  A{"I only eat salad", "Sorry, I only eat salad.",
                                    "No bread? I... I need a moment. Alone.", A::kEnds, false, true},
                              },
                              {
                                  A{"Happy couples", "Happy couples. I marry them for a living!",
                                    "You make people happy? I'd like to be one of them.", A::kEnds, true},
                                  A{"Other people's toast", "Burnt toast. Other people's.",
                                    "Oh. That's... a bit mean to toast.", A::kEnds},
                              }}},
      .second = {.opening = "I baked a heart-shaped loaf. It came out a bit... potato-shaped.",
                 .questions = {{
                                   A{"I love potatoes", "I love potatoes. And hearts.",
                                     "Then we're set! Would you come to the bakery at dawn?", 1},
                                   A{"Is it edible?", "Is it... safe to eat?",
                                     "Probably! Would you come to the bakery at dawn?", 1},
                                   A{"I'm gluten-free", "I'm gluten-free since Tuesday.",
                                     "Since Tuesday? Then I'm free since today. Bye!", A::kEnds, false, true},
                               },
                               {
                                   A{"Yes, with jam!", "Yes! I'll bring the jam.",
                                     "The jam and the girl. My dough is rising!", A::kEnds, true},
                                   A{"Dawn? Never.", "Dawn? I don't do dawn.", "Bread waits for no one. Sorry.",
                                     A::kEnds},
                               }}},
  };
}

// The second question has no text of its own: it is asked at the end of the reply that leads to
// it. Both replies that lead on must therefore end in the same question, here the one about the
// moon or the stars, and the answers listed next must fit it. Rewording one reply means checking
// the other reply and both of those answers.
Suitor Kai() {
  // The opening of the second date has a star named after the player, which picks up the promise
  // in his blurb, so the two texts should be edited together.
  return {
      .person = {.name = "Kai",
                 .skin = skin::kBrown,
                 .face = {.iris = 0x3A2A1E, .rest = kShy},
                 .hair = {HairStyle::Locs, hair::kBlack},
                 .outfit = {Garment::Shirt, 0x3E4FA8, {}, {}, 0x2E2E48},
                 .accessories = {{Item::RoundGlasses}}},
      .age = 30,
      .blurb = "Stargazer. Will name a star after you (a small one). ✨",
      .about = "Kai counts stars at the observatory. He has counted to a million twice, to be sure.",
      .first = {.opening = "Did you know the light of that star is older than the moon?",
                .questions = {{
                                  A{"Tell me more!", "Really? Tell me more!",
                                    "Gladly! Which do you like more, the moon or the stars?", 1},
                                  A{"Is that a line?", "Is that a chat-up line?",
                                    "A true one! Which do you like more, the moon or the stars?", 1},
                                  A{"The sun is a star", "Boring. The sun is a star too.",
                                    "She called the sun boring. I'm off to cry into a telescope.", A::kEnds, false,
                                    true},
                              },
                              {
                                  A{"The one I'm with", "The one I'm having dinner with.",
                                    "Stop it! I'm blushing in every wavelength.", A::kEnds, true},
                                  A{"Street lamps", "Street lamps. They're closer.",
                                    "Closer... but so much less romantic.", A::kEnds},
                              }}},
      .second = {.opening = "I did it. There's a star called after you now. It's tiny, but it's yours.",
                 .questions = {{
                                   A{"That's so sweet!", "That's the sweetest thing ever!",
                                     "Will you come and see it through the telescope?", 1},
                                   A{"How tiny?", "How tiny are we talking?",
                                     "Tiny, but it twinkles hard! Will you come and see it?", 1},
                                   A{"I wanted a planet", "I was hoping for a planet.",
                                     "A planet? I... I need some space.", A::kEnds, false, true},
                               },
                               {
                                   A{"Tonight!", "Tonight! I'll bring a blanket.",
                                     "A blanket and you. The universe approves!", A::kEnds, true},
                                   A{"I'm afraid of the dark", "I'm a bit afraid of the dark.",
                                     "Oh. That makes my whole job hard.", A::kEnds},
                               }}},
  };
}

// Five paths run through each date: two answers that lead on, times two endings, plus the early
// exit. Two of the five reach an ending with the fifth value true. On the first date they are "My
// hero!" or "Was it a big cat?", each followed by "Love for everyone". The lists keep a steady
// order, with the early exit third in the first question and the happy ending first in the second.
Suitor Theo() {
  // His waistcoat gives all four colours, so it needs no empty braces to reach the last one.
  return {
      .person = {.name = "Theo",
                 .skin = skin::kFair,
                 .face = {.jaw = Jaw::Square, .iris = 0x3C7AD0, .rest = kGentle},
                 .hair = {HairStyle::Quiff, hair::kBlond},
                 .outfit = {Garment::Waistcoat, 0xD8343C, kWhite, 0xFFC94A, 0x2E2E48}},
      .age = 27,
      .blurb = "Firefighter. Saves cats, hearts and burnt toast. 🚒",
      .about = "Theo is a firefighter who rescues a cat from the same tree every Sunday. The cat likes him.",
      .first = {.opening = "Sorry I'm late. A cat was stuck in a tree. Again. Same cat.",
                .questions = {{
                                  A{"My hero!", "My hero! Is the cat all right?",
                                    "She's fine, she just likes me. So, what's your big dream?", 1},
                                  A{"Was it a big cat?", "How big a cat are we talking?",
                                    "Lion-sized. Fine, kitten-sized. What's your big dream?", 1},
                                  A{"I'm a dog person", "Oh. I'm more of a dog person.",
                                    "A dog person? The cat was right about you. Bye!", A::kEnds, false, true},
                              },
                              {
                                  A{"Love for everyone", "A world where everyone finds love.",
                                    "Wow. I'd carry that dream up any ladder.", A::kEnds, true},
                                  A{"Never cook again", "To never cook again.",
                                    "Fair. But I'd still have to come round with the hose.", A::kEnds},
                              }}},
      .second = {.opening = "I got us tickets to the fire station open day. There's a bouncy castle!",
                 .questions = {{
                                   A{"I love bouncing!", "I love a bouncy castle!",
                                     "Yes! Will you ride the big red truck with me?", 1},
                                   A{"Do you bounce too?", "Do firefighters bounce too?",
                                     "Professionally! Will you ride the big red truck with me?", 1},
                                   A{"Sounds childish", "Sounds a bit childish.",
                                     "Childish? I'll take my helmet and go.", A::kEnds, false, true},
                               },
                               {
                                   A{"Only with the siren", "Only if we turn the siren on!",
                                     "Nee-naw! You've set off the alarm in my heart.", A::kEnds, true},
                                   A{"I get truck-sick", "I get truck-sick, sorry.", "Truck-sick... that's a new one.",
                                     A::kEnds},
                               }}},
  };
}

// His two dates form one running joke: the song has one line on the first date and a second line,
// rhyming with cheese, on the second. The dates are therefore not interchangeable, and a change to
// the first opening has to be carried into the second. The answers about cheese rest on that rhyme
// as well.
Suitor Marco() {
  // The suit stops at its third colour, so the fourth keeps its default, unlike the outfits of the
  // other four suitors.
  return {
      .person = {.name = "Marco",
                 .skin = skin::kTan,
                 .face = {.whiskers = Whiskers::Moustache, .iris = 0x4A3020, .rest = kSly},
                 .hair = {HairStyle::Slick, hair::kBlack},
                 .outfit = {Garment::Suit, 0x2FA888, kWhite, 0xF0527A}},
      .age = 31,
      .blurb = "Plays the ukulele. Knows one song. It's about you. 🎶",
      .about = "Marco plays in the park on Sundays. He knows one song, and he plays it with feeling.",
      .first = {.opening = "I wrote you a song. It has one line. Want to hear it?",
                .questions = {{
                                  A{"Sing it!", "Yes! Sing it for me!", "La la la, you're nice! ...Do you sing too?",
                                    1},
                                  A{"Just one line?", "Only one line?", "It's a very good line. Do you sing too?", 1},
                                  A{"Please don't", "Please, please don't.",
                                    "Ouch. My ukulele and I will see ourselves out.", A::kEnds, false, true},
                              },
                              {
                                  A{"Let's sing a duet", "Only in duets. Shall we?",
                                    "A duet! Now my song has two lines!", A::kEnds, true},
                                  A{"Only in the shower", "Only in the shower. Loudly.",
                                    "Ah... I'll stick to my ukulele.", A::kEnds},
                              }}},
      .second = {.opening = "Good news! My song has a second line now. Bad news: it rhymes with 'cheese'.",
                 .questions = {{
                                   A{"I love cheese!", "I love cheese! Sing it!",
                                     "You're the one! Will you dance while I play?", 1},
                                   A{"What rhymes?", "What else rhymes with cheese?",
                                     "Please! Knees! Breeze! Will you dance while I play?", 1},
                                   A{"I'm lactose-intolerant", "I can't stand cheese.",
                                     "You can't stand cheese? Then you can't stand my song. Farewell!", A::kEnds, false,
                                     true},
                               },
                               {
                                   A{"Right here!", "Right here, under the lamps!",
                                     "My heart is strumming! You've made my day.", A::kEnds, true},
                                   A{"I have two left feet", "I have two left feet.",
                                     "Then it's a one-man show. Again.", A::kEnds},
                               }}},
  };
}

// His sneezing links the blurb, the first opening and the second, where he is proud of not having
// sneezed once. The early exit on the first date uses it again, as does the answer "The ones you
// sneeze at", which ends that date without the fifth value.
Suitor Felix() {
  // The overalls skip the second and third colours with empty braces, as Leo's sweater does, so
  // that 0xFFE27A is the fourth.
  return {
      .person = {.name = "Felix",
                 .skin = skin::kDeep,
                 .face = {.iris = 0x5A3A20, .rest = kGentle},
                 .hair = {HairStyle::Crop, hair::kBlack},
                 .outfit = {Garment::Overalls, 0x7EC8E8, {}, {}, 0xFFE27A},
                 .accessories = {{Item::Buttonhole}}},
      .age = 33,
      .blurb = "Runs a flower shop. Allergic to pollen. Tragic. 🌷",
      .about = "Felix sells the finest tulips in town, between sneezes. He says it is worth every tissue.",
      .first = {.opening = "These roses are for you. Achoo! Sorry. Do you like flowers?",
                .questions =
                    {{
                         A{"I adore them!", "I adore them! Bless you!", "Thank you! What's your favourite flower?", 1},
                         A{"Have a tissue", "Here, have a tissue.", "You're kind. What's your favourite flower?", 1},
                         A{"I prefer plastic", "I prefer plastic ones.",
                           "Plastic? That's the saddest thing I've ever... Achoo! Bye!", A::kEnds, false, true},
                     },
                     {
                         A{"Sunflowers", "Sunflowers. They're always smiling.",
                           "Like you! I'll fill my shop with them.", A::kEnds, true},
                         A{"The ones you sneeze at", "The ones that make you sneeze!",
                           "That's... all of them. You're cruel.", A::kEnds},
                     }}},
      .second = {.opening = "I grew a new tulip and called it after you. I haven't sneezed once!",
                 .questions = {{
                                   A{"A miracle!", "A tulip for me? It's a miracle!",
                                     "Will you help me in the shop on Saturday?", 1},
                                   A{"What colour?", "What colour is it?",
                                     "Pink, like your cheeks now. Will you help in the shop on Saturday?", 1},
                                   A{"I'd rather a cactus", "I'd rather have a cactus.",
                                     "A cactus! That was prickly. Goodbye.", A::kEnds, false, true},
                               },
                               {
                                   A{"I'll wrap bouquets", "I'll wrap the bouquets!",
                                     "Then every bouquet comes with a smile. Perfect!", A::kEnds, true},
                                   A{"I sleep on Saturdays", "Saturdays are for sleeping.",
                                     "Ah. The flowers and I will miss you.", A::kEnds},
                               }}},
  };
}

}  // namespace

// Callers share one constant list that lasts until the program shuts down, so they may keep the
// reference but have to copy a suitor to change him. The order below is the order in which
// StoryPeople adds them to its own list.
const std::vector<Suitor>& Suitors() {
  // A local static is initialised once, on the first call, and the language makes that hold even
  // if several threads arrive together. Later calls skip the five builders and the copying of all
  // their text. A new suitor needs a function above and a place in this list.
  static const std::vector<Suitor> suitors{Leo(), Kai(), Theo(), Marco(), Felix()};
  return suitors;
}

}  // namespace vow::cast
