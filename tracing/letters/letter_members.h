// The members both letter scenes hold alike, beside the tracing core's: the pictures, buttons and
// the letter animal the set-up builds, and the flags of the reward and tap phases.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/letters/letter_scene.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class SkeletonAnimation;
}  // namespace engine

namespace tracing::letters {

// One picture per letter, slot 0 unused.
using LetterSprites = std::array<engine::Sprite*, kLastLetter + 1>;

struct LetterMembers {
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    LetterSprites blackCharacters{};
    LetterSprites greyCharacters{};
    LetterSprites colourCharacters{};
    // The small grey letter is the trace-again button, the small colour letter the show-again one.
    LetterSprites traceAgainButtons{};
    LetterSprites showAgainButtons{};
    // Trace-again point, show-again point, animal point of the reward step.
    std::array<engine::Vec2, 3> rewardPoints{};
    // The eraser brush and its (-1, -1) neighbour in the layer's space, every frame.
    std::array<engine::Vec2, 2> eraserPoints{};
    engine::MenuItemImage* cornerMenuButton = nullptr;
    engine::Menu* cornerMenu = nullptr;
    engine::RenderTexture* revealTexture = nullptr;
    engine::Sprite* eraserBrush = nullptr;
    engine::Sprite* pointerArrow = nullptr;
    engine::Sprite* wordBanner = nullptr;
    engine::Label* wordLabel = nullptr;
    std::uint8_t traceAgainFlag = 0;
    std::uint8_t showAgainFlag = 0;
    std::uint8_t tapPhaseFlag = 0;
    std::uint8_t introCutFlag = 0;
    std::uint8_t letterSoundFlag = 0;  // the letter's voice of the first toy show, once per scene
    std::uint8_t rewardBurstFlag = 0;
    int entrySide = 0;
    engine::SkeletonAnimation* animalSkeleton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* bigToy = nullptr;
    engine::Layer* partsLayer = nullptr;
    std::array<engine::Sprite*, 4> vaseParts{};  // 1 .. 3
    std::array<engine::Sprite*, 7> xyloParts{};  // 1 .. 6
};

}  // namespace tracing::letters
