// What a letter scene provides to the steps both letter scenes share: the set-up steps, the animal
// runs and the intro cut, and the reward step. A scene without a hook fails where it calls the
// step, naming the concept and the missing expression. Steps are scheduler steps, void (float), of
// the scene or of a base; hooks must be public.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "engine/node.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/types.h"
#include "tracing/letters/letter_animals.h"

class ParticleSetup;

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace tracing::letters {

template <class S>
using LetterStep = void (S::*)(float);

// The letter animal: the running letter, its animal policy and the nodes the animal is made of.
template <class S>
concept HoldsLetterAnimal = std::derived_from<S, engine::Layer> && requires(S& s, const S& cs) {
    { cs.character() } -> std::convertible_to<int>;
    { S::animalPolicy() } -> std::same_as<const AnimalPolicy&>;
    // The skeleton, the big toy or the parts layer; null before it exists.
    { cs.letterAnimalNode() } -> std::convertible_to<engine::Node*>;
    { s.animalSkeleton } -> std::same_as<engine::SkeletonAnimation*&>;
    { s.bigToy } -> std::same_as<engine::Sprite*&>;
    { s.partsLayer } -> std::convertible_to<engine::Node*>;
    { s.vaseParts } -> std::same_as<std::array<engine::Sprite*, 4>&>;  // 1 .. 3
    { s.xyloParts } -> std::same_as<std::array<engine::Sprite*, 7>&>;  // 1 .. 6
};

// The presentation steps the set-up schedules, and the intro cut and the replays keep, drop or run
// at once.
template <class S>
concept HasPresentationSteps = requires(S& s) {
    static_cast<LetterStep<S>>(&S::voice_over);
    static_cast<LetterStep<S>>(&S::letter_show);
    static_cast<LetterStep<S>>(&S::create_hint);
    static_cast<LetterStep<S>>(&S::first_time_color_letter_show);
    static_cast<LetterStep<S>>(&S::move_animation);
    s.letter_show();
    s.first_time_color_letter_show();
};

// The animal runs (Animation_create, custom_animation_create, notebook_method,
// x_animation_method) and the intro cut that ends them (animal_steps.h).
template <class S>
concept LetterAnimalScene = HoldsLetterAnimal<S> && HasPresentationSteps<S> && requires(S& s) {
    s.tapPhaseFlag = 1;
    s.introCutFlag = 1;
    s.lastEffectId = std::uint32_t{};
    static_cast<LetterStep<S>>(&S::sound_flag_method);
    static_cast<LetterStep<S>>(&S::Img_random_pos);
    s.Img_random_pos();
    // The scene's own cut: introCut with its switches.
    s.intro_cut();
};

// The reward step's shared parts and the two replays (reward_steps.h).
template <class S>
concept LetterRewardScene = HoldsLetterAnimal<S> && HasPresentationSteps<S> && requires(S& s, const S& cs) {
    { cs.particles() } -> std::convertible_to<ParticleSetup*>;
    s.entrySide = 1;
    s.showAgainFlag = 1;
    s.rewardBurstFlag = 1;
    s.currentCheckpoint = 1;
    s.dragging = 0;
    // Trace-again point, show-again point, animal point.
    { s.rewardPoints[2] } -> std::same_as<engine::Vec2&>;
    { s.traceAgainButtons[1] } -> std::convertible_to<engine::Sprite*>;
    { s.showAgainButtons[1] } -> std::convertible_to<engine::Sprite*>;
    { s.colourCharacters[1] } -> std::convertible_to<engine::Sprite*>;
    { s.revealTexture } -> std::convertible_to<engine::RenderTexture*>;
    { s.background } -> std::convertible_to<engine::Node*>;
    { s.panel } -> std::convertible_to<engine::Node*>;
    static_cast<LetterStep<S>>(&S::set_touch);
    static_cast<LetterStep<S>>(&S::x_animation_method);
    s.animal_create();
    s.clearStrokes();
};

// The set-up's start (startLetterSteps) and the hand-over to guided tracing (handOverToTracing,
// letter_parts.h).
template <class S>
concept LetterSetUpScene = std::derived_from<S, engine::Layer> && HasPresentationSteps<S> &&
    requires(S& s, const S& cs) {
    { cs.character() } -> std::convertible_to<int>;
    { cs.letterCentre() } -> std::convertible_to<engine::Vec2>;
    { s.eraserBrush } -> std::convertible_to<engine::Node*>;
    { s.blackCharacters[1] } -> std::convertible_to<engine::Sprite*>;
    { s.colourCharacters[1] } -> std::convertible_to<engine::Sprite*>;
    { s.greyCharacters[1] } -> std::convertible_to<engine::Sprite*>;
    s.traceAgainFlag = 0;
    { s.showAgainFlag } -> std::convertible_to<bool>;
    s.currentCheckpoint = 1;
    s.dragging = 0;
    s.rearmCompletion();
    static_cast<LetterStep<S>>(&S::Animation_create);
    // The core's checkpoints and toys, then the animal's start run.
    s.animal_run();
    s.dumy_create();
    s.animal_create();
    s.custom_animation_create();
    s.notebook_method();
};

}  // namespace tracing::letters
