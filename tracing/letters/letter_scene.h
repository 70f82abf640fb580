// The layer both letter scenes (upper and lower case) sit on, between the character scene and the
// scene: the letters they show and where the letter stands, the letter's members and set-up
// steps, its voice and its black letter, the hand-over to guided tracing, the letter animal's
// runs and intro cut, the reward step with the animal's arrival, and the show-again and
// trace-again replays. What differs is in the scene's record, its animal and reward policies and
// its named hooks (LetterHooks).
#pragma once

#include <concepts>

#include "engine/types.h"
#include "tracing/character/character_scene.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/letter_members.h"

namespace tracing::letters {

// The letters a scene shows, A to Z.
inline constexpr int kFirstLetter = 1;
inline constexpr int kLastLetter = 26;

// Design point of the black, grey and colour letters: the first two letters stand lower.
engine::Vec2 letterPlace(int letter);

// The set-up steps the letter layer runs, named in a letter scene's recipe; the scene's own
// further steps start at kSceneSteps.
namespace letter_steps {
inline constexpr SetUpStep LetterFlags = SetUpStep::Own1;      // the letter's flags cleared
inline constexpr SetUpStep InstrumentParts = SetUpStep::Own2;  // the vase and xylophone parts
inline constexpr SetUpStep WordBanner = SetUpStep::Own3;       // the word banner, off screen
inline constexpr SetUpStep LetterSteps = SetUpStep::Own4;      // startLetterSteps
inline constexpr SetUpStep kSceneSteps = SetUpStep::Own5;
}  // namespace letter_steps

// What a letter scene provides beside the tracing core's hooks, public: its animal and reward
// policies, the toy show the hand-over to guided tracing schedules
// (static constexpr auto kFirstShow = &S::x), and its demonstration.
template <class S>
concept LetterHooks = TracingHooks<S> && requires {
    { S::animalPolicy() } -> std::same_as<const AnimalPolicy&>;
    { S::rewardPolicy() } -> std::same_as<const RewardPolicy&>;
    { S::kFirstShow } -> std::convertible_to<void (S::*)(float)>;
    static_cast<void (S::*)(float)>(&S::create_hint);
};

// Optional: the scene's own part of a set-up step, run after the letter layer's part.
template <class S>
concept HasSceneSetUp = requires(S& s) {
    s.sceneSetUp(SetUpStep::Own1);
};

template <class S, const CharacterRecord& R>
class LetterScene : public CharacterScene<S, R>, public LetterMembers {
  public:
    // The letter steps of the recipe (letter_steps), then the scene's part.
    void ownSetUp(SetUpStep step);

    // --- presentation ---
    // The letter's voice.
    void voice_over(float dt = 0);
    // The black letter at the letter's place.
    void letter_show(float dt = 0);
    // The hand-over from the demonstration to guided tracing (handOverToTracing).
    void first_time_color_letter_show(float dt = 0);
    // Where the black, grey and colour letters stand.
    engine::Vec2 letterCentre() const;

    // --- the letter animal: the runs at scene start and on a replay, ending in the intro cut ---
    // The letter animal's node (skeleton, big toy or parts layer), or nullptr before it exists.
    engine::Node* letterAnimalNode() const;
    void Animation_create(float dt = 0);
    void custom_animation_create(float dt = 0);
    void notebook_method(float dt = 0);
    // Grow pulses along the xylophone, every 4.0 s once the reward step has placed it.
    void x_animation_method(float dt = 0);
    // At most once per scene, the record's switches decide which sub-activity comes next.
    void intro_cut();
    static constexpr engine::Tag kAnimalIdleTag = tracing::kAnimalIdleTag;

    // --- reward: the reward step, its second half 0.5 s in, and the two replays ---
    // The completion's reward step: the word banner, the burst, the traced letter cleared away,
    // the again buttons flying in from a random side.
    void Img_random_pos(float dt = 0);
    // The letter animal arrives at its target.
    void animation_call_after_rend(float dt = 0);
    // The show-again and trace-again replays, 0.9 s after their taps.
    void color_small_letter_touch(float dt = 0);
    void grey_small_letter_touch(float dt = 0);
    // A tap on the trace-again or show-again button, each once per reward step: true when one
    // took the touch.
    bool againButtonTaps();
    // The word banner leaves upward after the delay.
    void bannerAway(double delay);

  protected:
    // How the first toy show opens: the pop-up menu shown, the letter's voice once per scene.
    void openFirstShow();

    // S is complete here, where a scene is made: a missing hook fails by the concept's name.
    LetterScene() { static_assert(LetterHooks<S>, "the scene lacks a hook of the letter scenes"); }

  private:
    S& self() { return static_cast<S&>(*this); }
    void tapAgainButton(engine::Sprite* button, std::uint8_t& flag, void (LetterScene::*replay)(float));
};

}  // namespace tracing::letters
