// The letter animals of the 26 letters and the reward-step spots of the two again buttons.
#include "tracing/letters/letter_animals.h"

#include "engine/log.h"

namespace tracing {
namespace {

using P = engine::Vec2;
using K = AnimalKind;
using Q = QueueGroup;
using I = BigToyIdle;
// Both constants are the same empty value; the two names only tell which optional a row leaves
// unset, soundCut or rewardScale.
constexpr std::nullopt_t kNoSound = std::nullopt;
constexpr std::nullopt_t kKeepScale = std::nullopt;

// The common skeleton motion: gone (opacity 0) after 3.4 s.
constexpr Motion kFade{StartMotion::FadeAfter, 3.4f};
constexpr Motion kParts{StartMotion::Parts};

// What every row shares: its letter, kind and reward targets.
constexpr LetterAnimal row(int letter, K kind, P side1, P side2) {
    LetterAnimal a;
    a.letter = letter;
    // Letter 1 gives 'A' and 26 gives 'Z'; the number is not checked, so a row must pass 1 to 26.
    a.name = static_cast<char>('A' + letter - 1);
    a.kind = kind;
    a.targets = {side1, side2};
    return a;
}

constexpr LetterAnimal skeleton(int letter, const char* file, P start, float scale, Motion motion, float cut,
                                Q queue, P side1, P side2, std::optional<float> rewardScale) {
    LetterAnimal a = row(letter, K::Skeleton, side1, side2);
    a.file = file;
    a.start = start;
    a.scale = scale;
    a.motion = motion;
    a.soundCut = cut;
    a.queue = queue;
    a.rewardScale = rewardScale;
    return a;
}

// Big toys have no scale column: scale stays 1.0 and rewardScale empty. The queue stays None, for
// which animationQueue returns no entries.
constexpr LetterAnimal bigToy(int letter, const char* picture, P anchor, P start, Motion motion,
                              std::optional<float> cut, P side1, P side2, I idle) {
    LetterAnimal a = row(letter, K::BigToy, side1, side2);
    a.file = picture;
    a.anchor = anchor;
    a.start = start;
    a.motion = motion;
    a.soundCut = cut;
    a.idle = idle;
    return a;
}

// Leaves file null and soundCut empty, so code that handles every kind has to test both before
// use.
constexpr LetterAnimal parts(int letter, K kind, P side1, P side2) {
    LetterAnimal a = row(letter, kind, side1, side2);
    a.motion = kParts;
    return a;
}

constexpr P kCentre{0.5f, 0.5f};

// letterAnimal finds a row by its position, letter minus 1, so the rows must stay in order and the
// first argument must agree with the place. A motion in braces reads kind, delay, duration,
// target, amount, count: for letter 2, jumps without delay over 3.2 s, no target, height 15, 7
// times.
const LetterAnimal kAnimals[26] = {
    bigToy(1, "big_toy1.png", kCentre, {1500, 897}, {StartMotion::MoveNow, 0, 3.0f, {-300, 0}}, 3.1f,
           {670, 350}, {500, 250}, I::Rock),
    bigToy(2, "big_toy2.png", kCentre, {480, 400}, {StartMotion::Jumps, 0, 3.2f, {}, 15, 7}, 2.8f, {670, 350},
           {500, 300}, I::Rock),
    skeleton(3, "cat", {385, 250}, 1.0f, kFade, 3.1f, Q::Tap, {490, 250}, {390, 250}, kKeepScale),
    skeleton(4, "dragon", {500, 210}, 1.0f, {StartMotion::MoveAfter, 2.5f, 1.5f, {2000, 210}}, 2.3f, Q::Tab,
             {600, 200}, {420, 100}, kKeepScale),
    skeleton(5, "Elephant", {520, 150}, 0.8f, kFade, 3.1f, Q::Tap, {700, 200}, {550, 120}, 0.6f),
    skeleton(6, "Fox", {420, 250}, 1.0f, kFade, 3.1f, Q::Idle, {550, 300}, {420, 330}, kKeepScale),
    skeleton(7, "Giraffe", {490, 150}, 0.8f, kFade, 3.1f, Q::Tap, {650, 150}, {490, 150}, kKeepScale),
    skeleton(8, "Hippo", {440, 180}, 1.0f, kFade, 3.1f, Q::Tap, {650, 220}, {490, 150}, 0.6f),
    skeleton(9, "Chameleon", {460, 220}, 0.8f, kFade, 3.1f, Q::Tap, {590, 220}, {490, 150}, kKeepScale),
    skeleton(10, "j", {520, 100}, 0.6f, kFade, 3.1f, Q::Tap, {650, 220}, {490, 150}, 0.3f),
    skeleton(11, "Kangaroo_300", {420, 200}, 1.0f, kFade, 3.1f, Q::Idle, {590, 220}, {400, 320}, kKeepScale),
    skeleton(12, "liopord", {450, 170}, 0.8f, kFade, 3.1f, Q::Tap, {590, 150}, {490, 150}, kKeepScale),
    skeleton(13, "Mouse", {490, 170}, 0.6f, kFade, 3.1f, Q::Idel, {590, 320}, {500, 390}, 0.3f),
    bigToy(14, "big_toy14.png", kCentre, {511, 396}, {StartMotion::Pulses, 0, 0.4f, {}, 1.02f, 3}, kNoSound,
           {663, 395}, {508, 464}, I::Breathe),
    skeleton(15, "Ostrich", {250, 150}, 0.8f, kFade, 3.1f, Q::Tap, {450, 200}, {350, 250}, 0.6f),
    skeleton(16, "peacock", {500, 150}, 0.8f, kFade, 3.1f, Q::Tap, {600, 220}, {500, 250}, 0.6f),
    skeleton(17, "Quail", {500, 250}, 1.0f, {StartMotion::MoveAfter, 3.2f, 1.5f, {-2000, 210}}, 1.3f, Q::Tap,
             {590, 320}, {520, 380}, kKeepScale),
    skeleton(18, "R-rooster", {350, 250}, 1.0f, kFade, 3.1f, Q::Tap, {450, 220}, {350, 250}, kKeepScale),
    skeleton(19, "snail", {350, 250}, 1.0f, kFade, 3.1f, Q::Idle, {450, 320}, {350, 320}, kKeepScale),
    skeleton(20, "Turtle", {500, 250}, 0.6f, kFade, 3.1f, Q::Tap, {600, 220}, {450, 150}, kKeepScale),
    bigToy(21, "big_toy21.png", {0.5f, 0}, {470, 210}, {StartMotion::Rocks, 0, 0.5f, {}, 10, 3}, kNoSound,
           {650, 180}, {520, 150}, I::Rock),
    parts(22, K::Vase, {-20, 50}, {-40, 130}),
    skeleton(23, "Fish", {500, 250}, 0.6f, kFade, 3.1f, Q::Tap, {590, 320}, {490, 150}, 0.48f),
    parts(24, K::Xylophone, {100, 30}, {0, -150}),
    bigToy(25, "big_toy25.png", kCentre, {550, 385}, {StartMotion::Jumps, 0, 3.2f, {}, 10, 4}, 2.8f,
           {690, 390}, {550, 350}, I::Breathe),
    skeleton(26, "Zebra", {500, 150}, 0.7f, kFade, 3.1f, Q::Idel, {650, 150}, {490, 150}, kKeepScale),
};

// Index 0 is side 1, index 1 is side 2. The trace-again value comes before the show-again one, for
// the points and for the entries alike.
const RewardSpots kSpots[2] = {
    {{275, 511}, {275, 262}, EntryFromBottom, EntryFromTop, 1.0f},
    {{761, 471}, {254, 476}, EntryFromRight, EntryFromRight, 2.1f},
};

}  // namespace

// Builds a new queue on each call. Every group but None ends in a looping "idle", which keeps the
// skeleton moving once the tap animations are done. Only the Tap group reads `taps`.
AnimationQueue animationQueue(QueueGroup group, int taps) {
    switch (group) {
        case Q::Tab:
            return {{"idle", false}, {{"Tab", false}, {"Tab", false}, {"Tab", false}, {"Tab", false}, {"idle", true}}};
        case Q::Tap: {
            // A count below zero becomes 0, since as a vector size it would turn into a huge
            // number. With taps = 5 the queue ends up with seven entries: five "Tap", then
            // "idle_EB", then the looping "idle".
            AnimationQueue q{{"idle", false}, std::vector<QueueEntry>(taps > 0 ? taps : 0, {"Tap", false})};
            q.queued.push_back({"idle_EB", false});
            q.queued.push_back({"idle", true});
            return q;
        }
        case Q::Idel:
            return {{"idel", true}, {{"Tap", false}, {"idel_EB", false}, {"idle", true}}};
        case Q::Idle:
            // The Tap of this group has its looping flag set, as the animals were made.
            return {{"Idle", true}, {{"Tap", true}, {"Idle_EB", false}, {"idle", true}}};
        case Q::None:
            break;
    }
    return {};
}

// The reference points into the constant table, so it stays valid after the call. 26 reads element
// 25, while 0 or 27 gives the first row, whose letter field says 1 and not the number asked for.
const LetterAnimal& letterAnimal(int letter) {
    return letter >= 1 && letter <= 26 ? kAnimals[letter - 1] : kAnimals[0];
}

// The number goes into the name as given, without letterAnimal's fallback. A letter without a
// sound, such as 14, gets a name too; soundCut tells whether there is one to play.
std::string animalSound(int letter) {
    return engine::format("animal1_s%d.mp3", letter);
}

const RewardSpots& rewardSpots(int side) {
    return kSpots[side == 2 ? 1 : 0];
}

}  // namespace tracing
