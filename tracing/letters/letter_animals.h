// The letter animals of the two letter scenes (a letter and its capital share one): which animal
// each letter has (a skeleton, a big toy picture, the vase or the xylophone), where it starts, how
// it moves and sounds in its start and replay runs, which animation queue its skeleton plays, and
// where the reward step puts it. What a tap on the animal does is each scene's own.
//
// Points are design points (1024 x 768, y up); the scene multiplies them by POSX and POSY. Scales
// are factors of (POSX, POSY). Times are seconds from the start of the run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "effects/action_effects.h"
#include "engine/types.h"

namespace tracing {

enum class AnimalKind {
    Skeleton,   // Animation_create
    BigToy,     // custom_animation_create
    Vase,       // notebook_method, vase parts
    Xylophone,  // notebook_method, xylophone parts
};

enum class StartMotion {
    FadeAfter,  // delay, then opacity 0 in 0 s
    MoveAfter,  // delay, then a move to `target` in `duration`
    MoveNow,    // a move to `target` in `duration`, then opacity 0
    Jumps,      // `count` jumps of height `amount` (unscaled) in place over `duration`, then opacity 0
    Pulses,     // `count` times a scale to `amount` and back to 1.0, each in `duration`, then opacity 0
    Rocks,      // `count` times a rotation to -`amount` and to `amount`, each in `duration`, then opacity 0
    Parts,      // the vase or xylophone parts' own run (notebook_method)
};

struct Motion {
    StartMotion kind = StartMotion::FadeAfter;
    float delay = 0;
    float duration = 0;
    engine::Vec2 target;
    float amount = 0;
    int count = 0;
};

// Animation queues of the animal skeleton, all on track 0, every queued entry with delay 0.
enum class QueueGroup { None, Tab, Tap, Idel, Idle };

struct QueueEntry {
    const char* name = nullptr;
    bool loop = false;
};

struct AnimationQueue {
    QueueEntry current;
    std::vector<QueueEntry> queued;  // in order, after the current one
};

// The queue of a group; empty (no current name) for None. `taps` is how many "Tap" the Tap group
// plays, which differs between the scenes.
AnimationQueue animationQueue(QueueGroup group, int taps);

// Tag of the repeating idle of a big toy or a vase part, so that a new one replaces it.
inline constexpr engine::Tag kAnimalIdleTag = 0x1d1e;

// What differs between the scenes in the animal runs.
struct AnimalPolicy {
    int tapQueueTaps = 5;
    // A vase or xylophone replay, and the vase's animal-then-reward cut, call the reward step
    // once; else once per part, each at the end of its part's fade.
    bool partsRewardOnce = false;
    // The cut's early demonstration drops the black letter still pending from the set-up, which
    // would otherwise come back after a short demonstration.
    bool earlyDemoDropsLetterShow = false;

    // The reward step's arrival of the animal at its target (animation_call_after_rend).
    // Touch goes off at the arrival; else it keeps what the reward step left.
    bool arrivalPausesTouch = false;
    // When touch comes back, in seconds from the arrival.
    double arrivalTouchBack = 0;
    // A big toy drops every action before its move (a start motion still running would carry it
    // off or fade it); else it drops only an earlier idle, once shown.
    bool bigToyArrivalStopsAll = false;
    // The skeleton shows at its target after this delay; none: at once.
    std::optional<double> skeletonArrivalFade;
};

// What differs between the scenes in the reward step (Img_random_pos) and the show-again and
// trace-again replays after it.
struct RewardPolicy {
    // The step starts afresh: checkpoint 0, every timer dropped but the eraser's step (scheduled
    // again), touch on now and once more 2 s on.
    bool restartsSteps = false;
    // The word banner drops what it still runs before it comes down.
    bool bannerStopsFirst = false;
    // The progress index goes back to 0; else a trace-again's restart reads where it stood.
    bool resetsProgress = false;
    // The black letter goes by a fade of 0 s; else its opacity goes to 0 at once.
    bool blackLetterFades = false;
    // Touch is on as the again buttons fly in; else off until the arrival gives it back.
    bool touchOnAtEntry = false;
    // Entry delays of the trace-again and show-again buttons, by entry side.
    std::array<std::array<float, 2>, 2> entryDelays{};
    // The again buttons squash from POSXY; else from (POSX, POSY).
    bool squashFromUniform = false;
    // How long touch pauses after a show-again tap's replay starts.
    double showAgainTouchPause = 0;
    // The trace-again replay hides the vase's parts first.
    bool traceAgainHidesVase = false;
    // How long touch pauses after a tap on an again button.
    double againTapTouchPause = 0;
};

// What the reward step's second half starts on a big toy.
enum class BigToyIdle {
    None,
    Rock,     // A, B, U: rotations to 5, -5 and 0 in 0.2 s each, a 3.0 s rest, forever
    Breathe,  // N, Y: scale 0.8, then scale to 0.85 and back in 0.2 s each, a 2.0 s rest, forever
};

struct LetterAnimal {
    int letter = 0;  // 1 to 26
    char name = 0;   // 'A' to 'Z'
    AnimalKind kind = AnimalKind::Skeleton;
    // Skeleton letters: the skeleton's name ("cat": "cat.json" and "cat.atlas"); big-toy letters:
    // the picture; V and X: nullptr.
    const char* file = nullptr;
    engine::Vec2 anchor{0.5f, 0.5f};  // the big toy's anchor point
    engine::Vec2 start;               // start point; V and X keep the set-up's positions
    float scale = 1.0f;
    Motion motion;
    // When sound_flag_method cuts the looping animal sound; none: the animal has no sound.
    std::optional<float> soundCut;
    QueueGroup queue = QueueGroup::None;
    // Animal target of the reward step by entry side 1 and 2; for V and X where the parts layer goes.
    std::array<engine::Vec2, 2> targets{};
    // The skeleton's scale once the reward step has placed it; none: it keeps `scale`.
    std::optional<float> rewardScale;
    BigToyIdle idle = BigToyIdle::None;

    std::string skeletonJson() const { return std::string(file ? file : "") + ".json"; }
    std::string skeletonAtlas() const { return std::string(file ? file : "") + ".atlas"; }
};

// Letters 1 (A) to 26 (Z); any other number gets A's row.
const LetterAnimal& letterAnimal(int letter);

// The looping animal sound "animal1_s%d.mp3" of the letter.
std::string animalSound(int letter);

// Reward-step spots of the show-again and trace-again buttons by entry side.
struct RewardSpots {
    engine::Vec2 traceAgain;
    engine::Vec2 showAgain;
    ActionEffects traceAgainEntry = EntryFromBottom;
    ActionEffects showAgainEntry = EntryFromTop;
    float entrySoundsAfter = 0;
};
// Side 1 or 2; any other value gets side 1.
const RewardSpots& rewardSpots(int side);

}  // namespace tracing
